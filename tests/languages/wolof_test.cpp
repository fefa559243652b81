// Wolof (langid 69): the imperative's ending, and the module through the
// engine's entry point on a fixture database and on the verb list of
// data/verbs.
#include "languages/african/wolof.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/toolkit.h"
#include "engine/verbdb.h"
#include "tests/languages/language_fixture.h"

namespace wolof_test {

using language_test::FixtureVerb;

constexpr std::uint8_t kWol = 69;

// The last letters pick the ending: a consonant takes "al" (dem, demal), a final i, u or doubled
// vowel only "l" (indi, indil), a single o is doubled first (fo, fool), and "ay" takes "yl" (jaay,
// jaayyl). An empty verb still gets "al".
TEST(WolofImperative, SingularByTheLastLetters) {
  const struct {
    const char* verb;
    const char* singular;
  } cases[] = {
      {"dem", "demal"},  {"fo", "fool"},    {"xaa", "xaal"},    {"ree", "reel"},
      {"indi", "indil"}, {"wuyu", "wuyul"}, {"jaay", "jaayyl"}, {"", "al"},
  };
  for (const auto& c : cases) EXPECT_EQ(taiv_wol::ImperativeSingular(c.verb), c.singular) << c.verb;
}

class Wolof : public language_test::LanguageTest<Wolof, kWol> {
 public:
  // Only these three verbs are in the fixture. lekk is left out on purpose of the test below,
  // which expects an unlisted verb to give an empty text.
  static const std::vector<FixtureVerb>& Verbs() {
    static const std::vector<FixtureVerb> verbs = {
        {kWol, "dem", 1, ""},
        {kWol, "fo", 1, ""},
        {kWol, "ñów", 2, ""},
    };
    return verbs;
  }
};

TEST_F(Wolof, EveryTenseOfDem) {
  const char* present = "damay dem/dangay dem/dafay dem/dañuy dem/dangeen dem/deñuy dem/";
  const char* bare = "dem/dem/dem/dem/dem/dem/";
  // Each cell ends in a slash, empty ones too, so "/demal///demleen//" is six cells with only the
  // second and the fifth filled.
  ExpectForms({
      {"dem", 20, "dem/"},
      {"dem", 30, ""},
      {"dem", 0, present},
      {"dem", 1, present},
      {"dem", 10, present},
      {"dem", 11, present},
      {"dem", 2, "dama doon dem/danga doon dem/dafa doon dem/dañu doon dem/dangeen doon dem/deñu doon dem/"},
      {"dem", 12, "demoon naa/demoon nga/demoon na/demoon nañu/demoon ngeen/demoon nañu/"},
      {"dem", 3, bare},
      {"dem", 13, bare},
      {"dem", 5, "dinaa dem/dinga dem/dina dem/dinañu dem/dingeen dem/dinañu dem/"},
      {"dem", 6, bare},
      {"dem", 15, bare},
      {"dem", 16, bare},
      {"dem", 4, ""},
      {"dem", 7, ""},
      {"dem", 8, "/demal///demleen//"},
      {"fo", 8, "/fool///foleen//"},
      // Type 2's "5b" marks the singular; the plural takes "leen" all the same.
      {"ñów", 8, "/ñów*///ñówleen//"},
      {"lekk", 0, ""},
  });
  // Cells are counted from 1, and a single cell comes back without its closing slash.
  EXPECT_EQ(InflectCell("dem", 2, 1), "dama doon dem");
  EXPECT_EQ(InflectCell("dem", 12, 1), "demoon naa");
}

class WolofVerbList : public language_test::BuiltVerbsTest<WolofVerbList, kWol> {};

TEST_F(WolofVerbList, ListedVerbsConjugate) {
  const int count = engine::DbVerbCount(kWol);
  // Without this check an empty list would skip the loop and its checks would pass unnoticed.
  EXPECT_GT(count, 20);
  for (int n = 1; n <= count; ++n) {
    const std::string verb = engine::DbVerbName(kWol, n);
    EXPECT_EQ(Inflect(verb, 20), verb + "/") << verb;
    // Six slashes mean six cells; this checks the shape of the present, not its words.
    EXPECT_EQ(engine::SlashCount(Inflect(verb, 0)), 6) << verb;
  }
  ExpectForms({
      {"xaa", 8, "/xaal///xaaleen//"},
      {"lekk", 0, "damay lekk/dangay lekk/dafay lekk/dañuy lekk/dangeen lekk/deñuy lekk/"},
      {"ñów", 8, "/ñów*///ñówleen//"},
  });
}

}  // namespace wolof_test
