// Hausa (langid 99): the tone helpers, and the module through the engine's
// entry point on a fixture database and on the verb list of data/verbs.
#include "languages/african/hausa.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/toolkit.h"
#include "engine/verbdb.h"
#include "tests/languages/language_fixture.h"

namespace hausa_test {

using language_test::FixtureVerb;

constexpr std::uint8_t kHau = 99;

// Doubled vowels held as capitals, as the v-rules hold them: pairs from the
// right, a low pair only when both vowels carry the tone.
TEST(HausaVowels, DoubledVowelsAsTheRulesHoldThem) {
  const struct {
    const char* verb;
    const char* held;
  } cases[] = {
      {"karàntaa", "karàntA"},
      {"kaamàà", "kAmÀ"},
      {"nèemaa", "nèemA"},
      {"aaa", "aA"},
      {"aaaa", "AA"},
      {"ci", "ci"},
      {"", ""},
      {"aabbaabbaabbaabbaabbaabbaabbaabb", "AbbAbbAbbAbbAbbAbbAbbA"},  // the verb cut to 30 first
  };
  for (const auto& c : cases) {
    EXPECT_EQ(taiv_hau::HeldVowels(c.verb).view(), c.held) << c.verb;
    const std::string cut(std::string_view(c.verb).substr(0, 30));
    EXPECT_EQ(taiv_hau::HeldVowels(c.verb).view(), engine::ApplyVRules(cut, taiv_hau::kDoubledVowelRules)) << c.verb;
  }
}

TEST(HausaTones, LowTonesAndTheLastOneTakenOff) {
  const struct {
    const char* s;
    const char* marked;
  } cases[] = {
      {"karàntA", "kàràntA"},
      {"kAmÀ", "kÀmA"},
      // A circumflexed last vowel stays; the vowel before it loses its grave.
      {"kaamâ", "kàamâ"},
      // Nothing to mark: the low tone already there stays.
      {"tàfì", "tàfì"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(taiv_hau::MarkLowTones(c.s), c.marked) << c.s;

  EXPECT_EQ(taiv_hau::ClearLastTone("`", "kàràntÀ"), "kàràntA");
  EXPECT_EQ(taiv_hau::ClearLastTone("`", "sayar"), "sayar");
  EXPECT_EQ(taiv_hau::ClearLastTone("^", "kàràntÀ"), "kàràntÀ");  // only the grave is handled
}

class Hausa : public language_test::LanguageTest<Hausa, kHau> {
 public:
  static const std::vector<FixtureVerb>& Verbs() {
    static const std::vector<FixtureVerb> verbs = {
        {kHau, "karàntaa", 4, ""},
        {kHau, "kaamàà", 3, ""},
        {kHau, "tsàyaa", 34, ""},
        {kHau, "sàyaa", 60, ""},
        {kHau, "kaasaa", 63, ""},
        // A verb that lacks the completive.
        {kHau, "dubaa", 4, "y01"},
    };
    return verbs;
  }
};

TEST_F(Hausa, EveryAspectOfKarantaa) {
  ExpectForms({
      {"karàntaa", 20, "karàntA/"},
      {"karàntaa", 30, "karàntA/"},
      {"karàntaa", 22, "karànt+âwaa/"},
      // The masculine word of 2sg and 3sg stands alone before the feminine one.
      {"karàntaa", 0, "naa karàntA/kaa;kin karàntA/yaa;taa karàntA/mun karàntA/kun karàntA/sun karàntA/an karàntA/"},
      {"karàntaa", 10,
       "bàn karàntA ba/bà kà;bà kì karàntA ba/bài;bà tà karàntA ba/bà mù karàntA ba/bà kù karàntA ba/"
       "bà sù karàntA ba/bà à karàntA ba/"},
      {"karàntaa", 1,
       "... na karàntA/... ka;kika karàntA/... ya;ta karàntA/... mukà karàntA/... kukà karàntA/"
       "... sukà karàntA/... akà karàntA/"},
      {"karàntaa", 11, "///////"},
      // The continuative is built on the verbal noun, its relative form on the verb.
      {"karàntaa", 2,
       "inàà karànt+âwaa/kanàà;kinàà karànt+âwaa/yanàà;tanàà karànt+âwaa/munàà karànt+âwaa/"
       "kunàà karànt+âwaa/sunàà karànt+âwaa/anàà karànt+âwaa/"},
      {"karàntaa", 3,
       "... nakèè karàntA/... kakèè;kikèè karàntA/... yakèè;takèè karàntA/... mukèè karàntA/"
       "... kukèè karàntA/... sukèè karàntA/... akèè karàntA/"},
      {"karàntaa", 12,
       "baa nàà karànt+âwaa/baa kàà;baa kyàà karànt+âwaa/baa yàà;baa tàà karànt+âwaa/baa màà karànt+âwaa/"
       "baa kwàà karànt+âwaa/baa sàà karànt+âwaa/baa àà karànt+âwaa/"},
      {"karàntaa", 13, "///////"},
      {"karàntaa", 4,
       "nakàn karàntA/kakàn;kikàn karàntA/yakàn;takàn karàntA/mukàn karàntA/kukàn karàntA/sukàn karàntA/"
       "akàn karàntA/"},
      {"karàntaa", 5,
       "zân karàntA/zaa kà;zaa kì karàntA/zâi;zaa tà karàntA/zaa mù karàntA/zaa kù karàntA/zaa sù karàntA/"
       "zaa à karàntA/"},
      {"karàntaa", 6, "nâ karàntA/kâ;kyâ karàntA/yâ;tâ karàntA/mâ karàntA/kwâ karàntA/sâ karàntA/â karàntA/"},
      {"karàntaa", 7, "ìn karàntA/kà;kì karàntA/yà;tà karàntA/mù karàntA/kù karàntA/sù karàntA/à karàntA/"},
      {"karàntaa", 17, "ìn karàntA/kà;kì karàntA/yà;tà karàntA/mù karàntA/kù karàntA/sù karàntA/à karàntA/"},
      {"karàntaa", 15, "///////"},
      {"karàntaa", 16, "///////"},
      {"karàntaa", 8, "/kàràntA///ku kàràntA//"},
      {"karantaa", 0, ""},
  });
  EXPECT_EQ(InflectCell("karàntaa", 0, 1), "naa karàntA");
  EXPECT_EQ(InflectCell("karàntaa", 10, 1), "bàn karàntA ba");
  EXPECT_EQ(InflectCell("karàntaa", 0, 7), "an karàntA");
}

TEST_F(Hausa, VerbalNounsAndImperatives) {
  ExpectForms({
      {"kaamàà", 20, "kAmÀ/"},
      {"kaamàà", 22, "kAmÀwaa/"},
      {"kaamàà", 8, "/kÀmA///ku kÀmA//"},
      // "1c{L>}" takes the low tone off after "1b" has made the noun.
      {"tsàyaa", 22, "tsayuwA/"},
      // "1b", "1c" and "1d" in that order, whatever their order in the type.
      {"kaasaa", 22, "kâs+U/"},
      {"sàyaa", 22, "say+E/"},
      // "5b" after the low tones.
      {"sàyaa", 8, "/sày+i///ku sày+i//"},
  });
}

// A missing-tense key of the verb marks all seven persons and keeps them.
TEST_F(Hausa, MissingTenseKeepsTheImpersonalCell) {
  EXPECT_EQ(Inflect("dubaa", 0), "_naa dubA/_kaa;_kin dubA/_yaa;_taa dubA/_mun dubA/_kun dubA/_sun dubA/_an dubA/");
  EXPECT_EQ(InflectCell("dubaa", 0, 7), "_an dubA");
}

class HausaVerbList : public language_test::BuiltVerbsTest<HausaVerbList, kHau> {};

// One verb for each verbal-noun pattern a common verb fits.
TEST_F(HausaVerbList, VerbalNounsOfTheListedVerbs) {
  const struct {
    const char* verb;
    const char* noun;
  } cases[] = {
      {"kaamàà", "kAmÀwaa/"},   {"karàntaa", "karànt+âwaa/"},
      {"sayar", "say+ârwaa/"},  {"kaawoo", "kAw+ôwaa/"},
      {"rufèè", "rufÈwaa/"},    {"gyààru", "gyÀruwaa/"},
      {"fìta", "fìtaa/"},       {"ci", "cî/"},
      {"shaa", "shâ/"},         {"soo", "sô/"},
      {"tàfi", "tàfiyàà/"},     {"faaDì", "fADùwaa/"},
      {"mutù", "mutuwàà/"},     {"tsàyaa", "tsayuwA/"},
      {"jee", "*zuwàà/"},       {"zoo", "*zuwàà/"},
      {"ba", "b*yârwaa/"},      {"sàyaa", "say+E/"},
      {"tàmbayaa", "tàmbayA/"}, {"nèèmaa", "nEmA/"},
      {"kòòyaa", "kOy+O/"},
  };
  EXPECT_EQ(engine::DbVerbCount(kHau), static_cast<int>(std::size(cases)));
  for (const auto& c : cases) {
    EXPECT_EQ(Inflect(c.verb, 22), c.noun) << c.verb;
    EXPECT_EQ(engine::SlashCount(Inflect(c.verb, 0)), 7) << c.verb;
  }
  ExpectForms({
      {"tàmbayaa", 8, "/tàmbày+i///ku tàmbày+i//"},
      {"nèèmaa", 8, "/nÈm+i///ku nÈm+i//"},
      {"mutù", 8, "/mùtu///ku mùtu//"},
  });
}

}  // namespace hausa_test
