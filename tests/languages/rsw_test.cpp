#include "languages/germanic/rsw.h"

#include <gtest/gtest.h>

#include "engine/toolkit.h"
#include "tests/languages/language_fixture.h"

namespace rsw_test {

constexpr std::uint8_t kRsw = 87;

// The verb list of data/verbs.
class Rsw : public language_test::BuiltVerbsTest<Rsw, kRsw> {};

TEST_F(Rsw, WeakVerbInEveryTense) {
  ExpectForms({
      {"kalla", 0, "kallaR;kalla/kallaR/kallaR/kallum/kallin/kalla/"},
      {"kalla", 2, "kallaþa/kallaþiR;kallaþi/kallaþi/kallaþum/kallaþin/kallaþu/"},
      // The imperative's first cell is always empty; without "6p" the others
      // hold the bare stem.
      {"kalla", 8, "/kall/kall/kall/kall/kall/"},
      // "0z{a>}" took the ending off; the infinitive puts it back.
      {"kalla", 20, "kalla/"},
      {"kalla", 22, "kallat/"},
      // The dental of the weak past after a t.
      {"rista", 2, "rista/ristiR;risti/risti/ristum/ristin/ristu/"},
  });
}

TEST_F(Rsw, StrongVerbsAndWholeParadigms) {
  ExpectForms({
      {"bita", 2, "b*æit/b*æi+st/b*æit/b+itum/b+itin/b+itu/"},
      {"bita", 22, "b+itinn/"},
      {"bæra", 0, "bær/bær/bær/bærum/bærin/bæra/"},
      {"wesa", 0, "*æm/*æst/*æs;*æR/*æRum/*æRin/*æRu/"},
      {"witu", 0, "w*æit/w*æi+st/w*æit/witum/witin/witu/"},
  });
}

// Compound 1 asks for the second series: every cell opened by the backslash
// pair. The ids the language has no route for answer "". No type has a
// second mood of its own: 1, 3, 11 and 13 give bare stems.
TEST_F(Rsw, SecondSeriesAndTheOtherIds) {
  ExpectForms({
      {"kalla", 10, "\\\\kallaR;kalla/\\\\kallaR/\\\\kallaR/\\\\kallum/\\\\kallin/\\\\kalla/"},
      {"kalla", 12, "\\\\kallaþa/\\\\kallaþiR;kallaþi/\\\\kallaþi/\\\\kallaþum/\\\\kallaþin/\\\\kallaþu/"},
      {"kalla", 30, "\\\\kalla/"},
      {"kalla", 32, "\\\\kallat/"},
      {"kalla", 1, "kall/kall/kall/kall/kall/kall/"},
      {"kalla", 13, "\\\\kall/\\\\kall/\\\\kall/\\\\kall/\\\\kall/\\\\kall/"},
  });
  for (int tense : {18, 19, 23, 33, 5, 21}) EXPECT_EQ(Inflect("kalla", tense), "") << "tense " << tense;
  EXPECT_EQ(engine::VerbTypeOf(kRsw, "hætta"), 0);
  EXPECT_EQ(Inflect("hætta", 0), "");
}

TEST_F(Rsw, EndingsMeetTheStem) {
  struct Case {
    const char* stem;
    const char* ending;
    const char* want;
  };
  const Case cases[] = {
      // The 2sg t after a dental.
      {"kast", "t", "kas+t"},
      {"bit", "t", "bi+st"},
      {"biuþ", "t", "biu+t"},
      {"bað", "t", "ba+tt"},
      {"kall", "t", "kallt"},
      {"kast", "þa", "kastþa"},
      // The dental T of the weak past.
      {"rist", "Ta", "rista"},
      {"kall", "Ta", "kallta"},
      {"kall", "Ti(R)", "kallti(R)"},
      // No R after r.
      {"far", "(R)", "far"},
      {"far", "R", "far"},
      {"far", "aR", "faraR"},
      {"kall", "(R)", "kall(R)"},
      {"kall", "", "kall"},
  };
  for (const Case& c : cases) EXPECT_EQ(conj_Rsw::AddEnding(c.stem, c.ending), c.want) << c.stem << "+" << c.ending;
}

}  // namespace rsw_test
