// Mongolian (langid 120): every sub-tense of a back and a front verb through
// the engine's entry point on a fixture database, the analysis of verbs the
// database lacks, and the verb list of data/verbs.
#include "languages/other/mongolian.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/listkit.h"
#include "engine/verbdb.h"
#include "tests/languages/language_fixture.h"

namespace mongolian_test {

using language_test::FixtureVerb;

constexpr std::uint8_t kMon = 120;

std::string Six(const std::string& form) {
  std::string r;
  for (int p = 0; p < 6; ++p) r += form + "/";
  return r;
}

class Mongolian : public language_test::LanguageTest<Mongolian, kMon> {
 public:
  static const std::vector<FixtureVerb>& Verbs() {
    static const std::vector<FixtureVerb> verbs = {
        {kMon, "yavah'u", 1, ""},
        {kMon, "irehü", 2, ""},
        // Respelled before the dictionary ending comes off.
        {kMon, "yabah'u", 1, "0x{b>v}"},
        // A type without "0s" (and without "0a") takes the front letters.
        {kMon, "tata", 3, ""},
    };
    return verbs;
  }
};

TEST_F(Mongolian, EverySubTenseOfTheTwoHarmonyClasses) {
  ExpectForms({
      {"yavah'u", 100, "yavah'u/"},
      {"yavah'u", 101, Six("yavana").c_str()},
      {"yavah'u", 102, Six("yavass baina").c_str()},
      {"yavah'u", 103, Six("yavass baila").c_str()},
      {"yavah'u", 104, Six("yavaba").c_str()},
      {"yavah'u", 105, Six("yavala").c_str()},
      {"yavah'u", 106, Six("yavaga").c_str()},
      {"yavah'u", 107, Six("yavasen").c_str()},
      {"yavah'u", 108, "yavaass/yavasen/yavatak/"},
      {"yavah'u", 109, Six("yava").c_str()},
      {"yavah'u", 110, "yava|at/yavass/yavatal/yavaha/yavabass/yavalar/yavasar/yavamar/"},
      {"irehü", 100, "irehü/"},
      {"irehü", 101, Six("irenë").c_str()},
      {"irehü", 104, Six("irebë").c_str()},
      {"irehü", 106, Six("ireche").c_str()},
      // "sen" has no placeholder: the same after front vowels.
      {"irehü", 107, Six("iresen").c_str()},
      {"irehü", 108, "ireëss/iresen/iretek/"},
      {"irehü", 109, Six("ire").c_str()},
      {"irehü", 110, "ire|et/iress/iretel/irehe/irebess/ireler/ireser/iremer/"},
      {"yabah'u", 100, "yavah'u/"},
      {"yabah'u", 101, Six("yavana").c_str()},
      {"tata", 101, Six("tatanë").c_str()},
      {"tata", 100, "tata/"},
  });
}

TEST_F(Mongolian, TheDictionaryFormAndTensesWithoutASubTense) {
  ExpectForms({
      {"yavah'u", 20, "yavah'u/"},
      {"irehü", 20, "irehü/"},
      {"yavah'u", 30, "yavah'u/"},
      {"yavah'u", 111, ""},
      {"yavah'u", 99, ""},
      {"yavah'u", 33, ""},
      {"yavah'u", 244, ""},
      {"yavah'u", 0, ""},
      {"yavah'u", 8, ""},
  });
}

TEST_F(Mongolian, VerbsTheDatabaseLacksAreTypedByTheirEnding) {
  ExpectForms({
      {"harah'u", 101, Six("harana").c_str()},
      {"üzehü", 101, Six("üzenë").c_str()},
      {"üzehü", 20, "üzehü/"},
      // Neither ending: no verb.
      {"yavah", 20, ""},
      {"yavahu", 101, ""},
      {"irehu", 110, ""},
  });
  EXPECT_EQ(Analysed("harah'u").VerbType, 1);
  EXPECT_EQ(Analysed("harah'u").Stem.view(), "hara");
  EXPECT_EQ(Analysed("üzehü").VerbType, 2);
  EXPECT_EQ(Analysed("üzehü").ClassFlag, 1);
  EXPECT_EQ(Analysed("harah'u").ClassFlag, 0);
}

TEST_F(Mongolian, FiniteFormsAreCutToThirtyLetters) {
  const std::string stem = "yavayavayavayavayavayavayav";  // 27 letters: the whole verb is kept
  ASSERT_EQ(stem.size(), 27u);
  EXPECT_EQ(Inflect(stem + "h'u", 102), Six(stem + "ss "));
  EXPECT_EQ(Inflect(stem + "h'u", 100), stem + "h'u/");
  // The cut comes after the harmony letters are in: no half placeholder.
  EXPECT_EQ(Inflect(stem + "h'u", 101), Six(stem + "na"));
  EXPECT_EQ(Inflect(stem + "h'u", 106), Six(stem + "ga"));
  EXPECT_EQ(Inflect("ireireireireireireireireire" "hü", 106), Six("ireireireireireireireireireche"));
  // The participles and gerunds are cells: not cut.
  EXPECT_EQ(InflectCell(stem + "h'u", 110, 5), stem + "bass");
}

class MongolianVerbList : public language_test::BuiltVerbsTest<MongolianVerbList, kMon> {};

TEST_F(MongolianVerbList, ListedVerbsConjugate) {
  const int count = engine::DbVerbCount(kMon);
  EXPECT_GT(count, 20);
  for (int n = 1; n <= count; ++n) {
    const std::string verb = engine::DbVerbName(kMon, n);
    EXPECT_EQ(Inflect(verb, 100), verb + "/") << verb;
    EXPECT_EQ(engine::SlashCount(Inflect(verb, 101)), 6) << verb;
    EXPECT_EQ(engine::SlashCount(Inflect(verb, 110)), 8) << verb;
  }
  ExpectForms({
      {"yavah'u", 100, "yavah'u/"},
      {"yavah'u", 101, Six("yavana").c_str()},
      {"irehü", 110, "ire|et/iress/iretel/irehe/irebess/ireler/ireser/iremer/"},
      {"yavah'u", 111, ""},
      {"bichihü", 101, Six("bichinë").c_str()},
  });
}

}  // namespace mongolian_test
