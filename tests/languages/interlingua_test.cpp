// Interlingua: the type read from the word itself, and every tense through the
// engine's entry point (no verb database is read).
#include "languages/constructed/interlingua.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/languages/language_fixture.h"

namespace interlingua_test {

using engine::testing::FixtureVerb;

constexpr std::uint8_t kInt = 13;

// The same form in all six persons.
std::string Six(std::string_view cell) {
  std::string list;
  for (int p = 1; p <= 6; ++p) list.append(cell).append("/");
  return list;
}

class Interlingua : public language_test::LanguageTest<Interlingua, kInt> {
 public:
  // The list is empty on purpose: types, stems and rules must come from the word alone. It is a
  // local static because the function returns a reference, which has to outlive the call.
  static const std::vector<FixtureVerb>& Verbs() {
    static const std::vector<FixtureVerb> none;
    return none;
  }
};

// The special types depend on the whole word, not on its beginning: "esser" is type 4, but
// "esserir" falls to the plain -ir type 3 with the stem "esser". A word with no verb ending, such
// as "casa", gets type 0 and class 0 and stays whole as its stem.
TEST_F(Interlingua, TheTypeComesFromTheWord) {
  const struct {
    const char* verb;
    int type;
    int cls;
    const char* stem;
  } cases[] = {
      {"parlar", 1, 1, "parl"}, {"vider", 2, 2, "vid"}, {"audir", 3, 3, "aud"}, {"esser", 4, 2, "ess"},
      {"haber", 5, 2, "hab"},   {"vader", 6, 2, "vad"}, {"casa", 0, 0, "casa"}, {"esserir", 3, 3, "esser"},
  };
  for (const auto& c : cases) {
    const engine::VerbRecord r = Analysed(c.verb);
    EXPECT_EQ(r.VerbType, c.type) << c.verb;
    EXPECT_EQ(r.ConjClass, c.cls) << c.verb;
    EXPECT_EQ(r.Stem.view(), c.stem) << c.verb;
  }
}

// The imperative fills two of its six cells, the second and the fourth, and the empty ones keep
// their slashes so that the positions still tell the person. The nominal tenses 20, 22 and 23 give
// a single cell.
TEST_F(Interlingua, RegularVerbsInEveryTense) {
  ExpectForms({
      {"parlar", 20, "parlar/"},
      {"parlar", 22, "parlate/"},
      {"parlar", 23, "parlante/"},
      {"parlar", 8, "/parla//vamos parlar///"},
      {"vider", 22, "vidite/"},
      {"vider", 23, "vidente/"},
      {"audir", 23, "audiente/"},
      {"audir", 8, "/audi//vamos audir///"},
  });
  EXPECT_EQ(Inflect("parlar", 0), Six("parla"));
  EXPECT_EQ(Inflect("parlar", 2), Six("parlava"));
  EXPECT_EQ(Inflect("parlar", 5), Six("parlara"));
  EXPECT_EQ(Inflect("parlar", 7), Six("parlarea"));
  EXPECT_EQ(Inflect("vider", 2), Six("videva"));
  EXPECT_EQ(Inflect("audir", 0), Six("audi"));
  EXPECT_EQ(Inflect("audir", 7), Six("audirea"));
  // A word in -ar that is no real verb is conjugated all the same.
  EXPECT_EQ(Inflect("xyzar", 0), Six("xyza"));
}

// The present of "esser" is written out instead of using Six because its cells differ: "son*"
// joins "es*" as a second form from the fourth person on.
TEST_F(Interlingua, TheVerbsWithAShortPresent) {
  ExpectForms({
      {"esser", 0, "es*/es*/es*/es*;son*/es*;son*/es*;son*/"},
      {"esser", 8, "/esse;*sia//vamos esser///"},
      // The nominal forms read no rules.
      {"esser", 20, "esser/"},
      {"esser", 22, "essite/"},
      {"esser", 23, "essente/"},
  });
  EXPECT_EQ(Inflect("esser", 2), Six("esseva;e*ra"));
  EXPECT_EQ(Inflect("esser", 5), Six("essera;*sera"));
  EXPECT_EQ(Inflect("esser", 7), Six("esserea;*serea"));
  EXPECT_EQ(Inflect("haber", 0), Six("ha*"));
  EXPECT_EQ(Inflect("haber", 2), Six("habeva"));
  EXPECT_EQ(Inflect("vader", 0), Six("va*"));
  EXPECT_EQ(Inflect("vader", 5), Six("vadera"));
}

// The auxiliary appears without the mark it carries when conjugated by itself: "haber" gives "ha*"
// in tense 0, yet the compound has "ha parlate". Tense 32 is nominal and so has one cell instead
// of six.
TEST_F(Interlingua, CompoundTensesTakeHaber) {
  EXPECT_EQ(Inflect("parlar", 10), Six("ha parlate"));
  EXPECT_EQ(Inflect("parlar", 12), Six("habeva parlate"));
  EXPECT_EQ(Inflect("parlar", 15), Six("habera parlate"));
  EXPECT_EQ(Inflect("parlar", 17), Six("haberea parlate"));
  EXPECT_EQ(Inflect("parlar", 32), "habente parlate/");
}

TEST_F(Interlingua, TheSubjunctiveIdsGiveTheSameFormsTheOthersNone) {
  for (const auto& [asked, same] : {std::pair{1, 0}, {3, 2}, {11, 10}, {13, 12}})
    EXPECT_EQ(Inflect("parlar", asked), Inflect("parlar", same)) << "tense " << asked;
  for (int tense : {4, 6, 9, 14, 16, 18, 19, 21, 24, 25, 26, 27, 28, 29, 30, 31})
    EXPECT_EQ(Inflect("parlar", tense), "") << "tense " << tense;
  // Type 0 silences the nominal tenses as well as the finite ones, so no tense from 0 to 32 may
  // echo the word back.
  for (int tense = 0; tense <= 32; ++tense) EXPECT_EQ(Inflect("casa", tense), "") << "tense " << tense;
}

// The verb list of data/verbs, which the module never reads: every verb is
// listed with the type the module gives it.
class InterlinguaVerbList : public language_test::BuiltVerbsTest<InterlinguaVerbList, kInt> {};

TEST_F(InterlinguaVerbList, ListedTypesAreTheModules) {
  const int count = engine::DbVerbCount(kInt);
  // Without this check an empty list would let the loop below pass with nothing compared. Entries
  // are numbered from 1, so the loop includes count itself.
  EXPECT_GT(count, 0);
  for (int n = 1; n <= count; ++n) {
    const std::string verb = engine::DbVerbName(kInt, n);
    EXPECT_EQ(engine::DbVerbType(kInt, n), Analysed(verb).VerbType) << verb;
  }
}

}  // namespace interlingua_test
