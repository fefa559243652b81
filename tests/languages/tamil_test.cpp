#include "languages/south_asian/tamil.h"

#include <gtest/gtest.h>

#include "engine/toolkit.h"
#include "tests/languages/language_fixture.h"

namespace tamil_test {

constexpr std::uint8_t kTamil = 50;

// The verb list of data/verbs.
class Tamil : public language_test::BuiltVerbsTest<Tamil, kTamil> {};

TEST_F(Tamil, ModelVerbsInEveryTense) {
  ExpectForms({
      {"paTi", 20, "paTikka/"},
      {"paTi", 21, "paTi/"},
      {"paTi", 31, "\\\\paTi/"},
      {"paTi", 41, "paTikkiReen2/paTikkiRaay/paTikkiRaan2/paTikkiRoom/paTikkiRiir/paTikkiRaar/"},
      {"paTi", 42, "paTitteen2/paTittaay/paTittaan2/paTittoom/paTittiir/paTittaar/"},
      {"paTi", 43, "paTippeen2/paTippaay/paTippaan2/paTippoom/paTippiir/paTippaar/"},
      // No key for the fourth tense: stem and person endings.
      {"paTi", 44, "paTieen2/paTiaay/paTiaan2/paTioom/paTiiir/paTiaar/"},
      {"cey", 41, "ceykiReen2/ceykiRaay/ceykiRaan2/ceykiRoom/ceykiRiir/ceykiRaar/"},
      // A key that replaces letters of the stem marks the form.
      {"aa9", 42, "+aa2deen2/+aa2daay/+aa2daan2/+aa2doom/+aa2diir/+aa2daar/"},
  });
}

// Each verb of the list in the infinitive, present, past and future (cell 1).
TEST_F(Tamil, EveryListedVerb) {
  struct Case {
    const char* verb;
    const char* infinitive;
    const char* present;
    const char* past;
    const char* future;
  };
  const Case cases[] = {
      {"cey", "ceyya/", "ceykiReen2", "ceyteen2", "ceyveen2"},
      {"aa9", "aaLa/", "aaLkiReen2", "+aa2deen2", "aaLveen2"},
      {"kol", "kolla/", "kolkiReen2", "+ko2Reen2", "kolveen2"},
      {"ceer", "ceera/", "ceerkiReen2", "ceernteen2", "ceerveen2"},
      {"peecu", "peeca/", "peecukiReen2", "+peeci2een2", "peecuveen2"},
      {"poo", "pooka/", "pookiReen2", "poo2een2", "pooveen2"},
      {"poodu", "pooda/", "poodukiReen2", "+pooddeen2", "pooduveen2"},
      {"pe6u", "peRa/", "peRukiReen2", "+peRReen2", "peRuveen2"},
      {"uN", "uNNa/", "uNkiReen2", "uNdeen2", "uNpeen2"},
      {"kee9", "keedka/", "keeLkiReen2", "+keeddeen2", "+keedpeen2"},
      {"kal", "kaRka/", "kalkiReen2", "+kaRReen2", "+kaRpeen2"},
      {"paTi", "paTikka/", "paTikkiReen2", "paTitteen2", "paTippeen2"},
      {"iru", "irukka/", "irukkiReen2", "irunteen2", "iruppeen2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Inflect(c.verb, 20), c.infinitive) << c.verb;
    EXPECT_EQ(InflectCell(c.verb, 41, 1), c.present) << c.verb;
    EXPECT_EQ(InflectCell(c.verb, 42, 1), c.past) << c.verb;
    EXPECT_EQ(InflectCell(c.verb, 43, 1), c.future) << c.verb;
  }
}

TEST_F(Tamil, NativeSeriesAndOtherIds) {
  EXPECT_EQ(Inflect("paTi", 144), "\\\\paTieen2/\\\\paTiaay/\\\\paTiaan2/\\\\paTioom/\\\\paTiiir/\\\\paTiaar/");
  EXPECT_EQ(InflectCell("aa9", 142, 1), "\\\\+aa2deen2");
  // Any other sub-tense, a negative one too, builds stem and endings.
  for (int t : {33, 45, 99, 145, 244})
    EXPECT_EQ(engine::StripMarks(InflectCell("paTi", t, 6)).substr(t > 100 ? 2 : 0), "paTiaar") << t;
  for (int t : {30, 0, 22, 245}) EXPECT_EQ(Inflect("paTi", t), "") << t;
}

// The list is asked with the digits of its verbs; a verb it lacks is no verb.
TEST_F(Tamil, VerbsOutsideTheList) {
  for (int t : {20, 21, 41, 141}) {
    EXPECT_EQ(Inflect("aaL", t), "") << t;
    EXPECT_EQ(Inflect("paaT", t), "") << t;
  }
}

TEST_F(Tamil, PronounsWhereTheFormsAre) {
  EXPECT_EQ(Inflect("cey", 41, true), "naa2/nii/ava2/naam/niir/avar/");
  EXPECT_EQ(Inflect("cey", 141, true), "\\\\naa2/\\\\nii/\\\\ava2/\\\\naam/\\\\niir/\\\\avar/");
  EXPECT_EQ(Inflect("cey", 21, true), "/");
}

TEST(TamilEnding, FinalULettersGiveWay) {
  EXPECT_EQ(taiv_tam::AddEnding("paTikkiRu", "een2"), "paTikkiReen2");
  EXPECT_EQ(taiv_tam::AddEnding("kuu", "aay"), "kaay");
  EXPECT_EQ(taiv_tam::AddEnding("uu", "oom"), "oom");
  EXPECT_EQ(taiv_tam::AddEnding("cey", "iir"), "ceyiir");
}

// A list of this test's own: paTi as type 11, and an own respelling that reads
// the verb's digits.
class TamilTypes : public language_test::LanguageTest<TamilTypes, kTamil> {
 public:
  static const std::vector<language_test::FixtureVerb>& Verbs() {
    static const std::vector<language_test::FixtureVerb> verbs{
        {kTamil, "paTi", 11, ""},
        {kTamil, "ma9", 51, "0x{a9>e9}/0b{>meLLa}"},
    };
    return verbs;
  }
};

TEST_F(TamilTypes, TypeAndOwnRules) {
  ExpectForms({
      {"paTi", 41, "paTikiReen2/paTikiRaay/paTikiRaan2/paTikiRoom/paTikiRiir/paTikiRaar/"},
      {"paTi", 20, "paTiya/"},
      {"ma9", 41, "meLkiReen2/meLkiRaay/meLkiRaan2/meLkiRoom/meLkiRiir/meLkiRaar/"},
      {"ma9", 20, "meL;meLLa/"},
  });
}

}  // namespace tamil_test
