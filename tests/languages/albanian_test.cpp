// Albanian (langid 103) through the engine's entry point, on a fixture
// database, and its verb list of data/verbs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/listkit.h"
#include "engine/verbdb.h"
#include "tests/languages/language_fixture.h"

namespace albanian_test {

using language_test::FixtureVerb;

constexpr std::uint8_t kAlb = 103;

// Verbs the tests name without listing them take their type from their ending.
class Albanian : public language_test::LanguageTest<Albanian, kAlb> {
 public:
  static const std::vector<FixtureVerb>& Verbs() {
    static const std::vector<FixtureVerb> verbs = {
        {kAlb, "gjej", 11, ""},
        {kAlb, "kendoj", 10, "0x{e>ë}"},
        // A type of the table without an entry: no keys at all.
        {kAlb, "kam", 14, ""},
    };
    return verbs;
  }
};

TEST_F(Albanian, TensesOfPunoj) {
  ExpectForms({
      {"punoj", 20, "punoj/"},
      {"punoj", 30, "punoj/"},
      {"punoj", 100, "punoj/_punohem/"},
      {"punoj", 101, "punoj/punon/punon/punojmë/punoni/punojnë/"},
      {"punoj", 102, "punoja/punoje/punonte/punonim/punonit/punonin/"},
      {"punoj", 103, "punova/punove/punoi/pun+uam/pun+uat/pun+uan/"},
      {"punoj", 104, "do të punoj/do të punosh/do të punojë/do të punojmë/do të punoni/do të punojnë/"},
      {"punoj", 105, "të punoj/të punosh/të punojë/të punojmë/të punoni/të punojnë/"},
      {"punoj", 106, "të punoja/të punoje/të punonte/të punonim/të punonit/të punonin/"},
      {"punoj", 107, "do të punoja/do të punoje/do të punonte/do të punonim/do të punonit/do të punonin/"},
      {"punoj", 108, "pun+uakam/pun+uake/pun+uaka/pun+uakemi/pun+uakeni/pun+uakan/"},
      {"punoj", 111, "/puno///punoni//"},
      {"punoj", 112, "punuar/"},
      // The non-active voice: u in front, the pair derived the other way.
      {"punohem", 100, "_punoj/punohem/"},
      {"punohem", 103, "u punova/u punove/u pun+ua/u pun+uam/u pun+uat/u pun+uan/"},
      {"hap", 102, "hapja/hapje/hapte/hapnim/hapnit/hapnin/"},
      {"hap", 112, "hapur/"},
      // The own 0x respells before the type's 0a cuts.
      {"kendoj", 101, "këndoj/këndon/këndon/këndojmë/këndoni/këndojnë/"},
      {"kendoj", 100, "këndoj/_këndohem/"},
  });
  for (int tense : {33, 99, 113, 244, 0, 8, 21}) EXPECT_EQ(Inflect("punoj", tense), "") << tense;
}

// A word the database lacks takes its type from the first ending that matches.
TEST_F(Albanian, TypeFromTheEnding) {
  const struct {
    const char* verb;
    int type;
  } cases[] = {{"lexohem", 15}, {"lahem", 16}, {"hapem", 25}, {"lexoj", 10}, {"laj", 11}, {"hap", 20}, {"x", 20}};
  for (const auto& c : cases) EXPECT_EQ(Analysed(c.verb).VerbType, c.type) << c.verb;
  EXPECT_EQ(Analysed("lexohem").Stem.view(), "lex");
  EXPECT_EQ(Inflect("hapem", 100), "_hap/hapem/");
}

// gjej (type 11, "0a{j>}"): the analysis cuts the j once; the dictionary pair
// must not cut it again (it gave gej/_gehem/).
TEST_F(Albanian, DictionaryPairCutsTheStemOnce) {
  EXPECT_EQ(Inflect("gjej", 100), "gjej/_gjehem/");
  EXPECT_EQ(InflectCell("gjej", 101, 1), "gjej");
  EXPECT_EQ(Inflect("gjej", 20), "gjej/");
}

// The optative 3rd plural: the list's items lack a letter of their set (oshin,
// shin, hin); the forms keep it.
TEST_F(Albanian, OptativeThirdPlural) {
  EXPECT_EQ(Inflect("punoj", 110), "punofsha/punofsh/punoftë/punofshim/punofshi/punofshin/");
  const struct {
    const char* verb;
    const char* want;
  } cases[] = {{"laj", "lafshin"}, {"hap", "hapshin"}, {"punohem", "u punofshin"}, {"lahem", "u lafshin"},
               {"hapem", "u hapshin"}};
  for (const auto& c : cases) EXPECT_EQ(InflectCell(c.verb, 110, 6), c.want) << c.verb;
}

// A type without "0R" and "0r" has no pair to build: the first form alone.
TEST_F(Albanian, TypeWithoutAPairAnswersTheFirstForm) {
  EXPECT_EQ(Inflect("kam", 100), "kam/");
  EXPECT_EQ(Inflect("kam", 101), "kam/kam/kam/kam/kam/kam/");
}

class AlbanianVerbList : public language_test::BuiltVerbsTest<AlbanianVerbList, kAlb> {};

TEST_F(AlbanianVerbList, ListedVerbsConjugate) {
  const int count = engine::DbVerbCount(kAlb);
  EXPECT_GE(count, 7);
  for (int n = 1; n <= count; ++n) {
    const std::string verb = engine::DbVerbName(kAlb, n);
    // The verb is one of its dictionary pair, unmarked.
    const std::string pair = Inflect(verb, 100);
    EXPECT_TRUE(engine::SlashItem(pair, 1) == verb || engine::SlashItem(pair, 2) == verb) << verb << ": " << pair;
    for (int tense = 101; tense <= 111; ++tense) EXPECT_EQ(engine::SlashCount(Inflect(verb, tense)), 6) << verb;
  }
}

// Forms a speaker would reject, and the forms that replaced them.
TEST_F(AlbanianVerbList, VerbsConjugateAsSpeakersSayThem) {
  ExpectMended({
      // gjej and shkruaj have a past of their own.
      {"gjej", 103, 1, "gjeva", "gjeta"},
      {"gjej", 103, 3, "gjeu", "gjeti"},
      {"gjej", 108, 1, "gjekam", "gjetkam"},
      {"gjej", 110, 1, "gjefsha", "gjetsha"},
      {"gjej", 112, 0, "gjer/", "gjetur/"},
      {"gjej", 100, 2, "_gjehem", "_gjendem"},
      {"shkruaj", 103, 1, "shkruava", "shkrova"},
      {"shkruaj", 103, 4, "shkruamë", "shkr+uam"},
      {"shkruaj", 110, 1, "shkruafsha", "shkrofsha"},
      {"shkruaj", 100, 2, "_shkruahem", "_shkruhem"},
      // The imperative singular keeps its j (the verbs in -oj drop it: puno).
      {"gjej", 111, 2, "gje", "gjej"},
      {"laj", 111, 2, "la", "laj"},
      // The non-active voice: its own aorist 3rd singular and imperative, u in
      // front of every tense.
      {"punohem", 103, 3, "u punoi", "u pun+ua"},
      {"lahem", 103, 3, "u lau", "u la"},
      {"punohem", 111, 2, "puno", "punohu"},
      {"lahem", 111, 5, "lani", "lahuni"},
      {"hapem", 109, 1, "hapkësha", "u hapkësha"},
      {"hapem", 110, 1, "hapsha", "u hapsha"},
  });
}

}  // namespace albanian_test
