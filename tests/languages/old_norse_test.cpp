#include "languages/germanic/old_norse.h"

#include <gtest/gtest.h>

#include "tests/languages/language_fixture.h"

namespace old_norse_test {

using engine::testing::FixtureVerb;

constexpr std::uint8_t kOno = 17;

// The verb list of data/verbs.
class OldNorse : public language_test::BuiltVerbsTest<OldNorse, kOno> {};

TEST_F(OldNorse, EveryTenseOfTheTree) {
  ExpectForms({
      // Whole forms of the type, two alternatives in the 2sg and 3sg.
      {"vera", 0, "*em/*ert;*est/*er;*es/*erum/*eruð/*eru/"},
      {"vera", 1, "*sjá/*sér/*sé/*sém/*séð/*sé/"},
      // The 2sg past by a list at its end: "stt" is the list's first item.
      {"bresta", 2, "br*ast/br*a+zt/br*ast/br*ustum/br*ustuð/br*ustu/"},
      {"bresta", 3, "br*ysta/br*ystir/br*ysti/br*ystim/br*ystið/br*ysti/"},
      {"bresta", 20, "bresta/"},
      {"bresta", 22, "br*ostinn/"},
      {"bresta", 21, "brestandi/"},
      // The o with ogonek stays the placeholder in the engine's answer.
      {"kalla", 0, "kalla/kallar/kallar/k+Ollum/kallið/kalla/"},
      {"kalla", 2, "kallaða/kallaðir/kallaði/k+Olluðum/k+Olluðuð/k+Olluðu/"},
      // Without "6a"/"6b": the bare stem and the present's 1st and 2nd plural.
      {"bíta", 8, "/bít//bítum/bítið//"},
      // A list anywhere in the past and the participle.
      {"leggja", 2, "l*a+gða/l*a+gðir/l*a+gði/l*O+gðum/l*O+gðuð/l*O+gðu/"},
      {"leggja", 22, "la*+gðr/"},
      // The 2sg present by a list at its end.
      {"vita", 0, "v*eit/v*ei+zt/v*eit/vitum/vituð/vitu/"},
      // The verb's own rules: "4a" the participle, "0a" the infinitive.
      {"taka", 22, "t*ekinn/"},
      {"spá", 20, "spá/"},
      {"spá", 21, "spándi/"},
  });
}

// The middle voice shows in the infinitive and the present participle (31 is
// the present participle again); the finite forms are the active's.
TEST_F(OldNorse, MiddleVoice) {
  ExpectForms({
      {"kallast", 20, "kallast/"},
      {"kallast", 21, "kalla_ndi/"},
      {"kallast", 31, "kalla_ndi/"},
      {"kallast", 0, "kalla/kallar/kallar/k+Ollum/kallið/kalla/"},
      {"kallast", 22, "kallaðr/"},
  });
}

// No guess and no default type: a word the list lacks is no verb. Old Norse
// has no compound tenses, no future and no present participle of tenseid 23.
TEST_F(OldNorse, TensesAndWordsWithoutAnAnswer) {
  for (int tense : {0, 1, 2, 3, 8, 20, 21, 22, 31}) EXPECT_EQ(Inflect("qqq", tense), "") << tense;
  for (int tense : {4, 5, 6, 7, 9, 10, 11, 12, 13, 15, 17, 23, 30, 32})
    EXPECT_EQ(Inflect("kalla", tense), "") << "tense " << tense;
}

// A list of the test's own: a middle-voice verb the list knows as such, and
// one it knows only in the active.
class OldNorseLookup : public language_test::LanguageTest<OldNorseLookup, kOno> {
 public:
  static const std::vector<FixtureVerb>& Verbs() {
    static const std::vector<FixtureVerb> verbs{
        {kOno, "kalla", 120, ""},
        {kOno, "minnast", 121, ""},
        {kOno, "hafa", 140, "0x{fa>va}"},
    };
    return verbs;
  }
};

TEST_F(OldNorseLookup, MiddleVoiceIsLookedUpWithAndWithoutItsSt) {
  const engine::VerbRecord known = Analysed("minnast");
  EXPECT_EQ(known.VerbType, 121);
  EXPECT_EQ(known.Reflexive, 1);
  EXPECT_EQ(known.Stem.view(), "minn");
  const engine::VerbRecord active = Analysed("kallast");
  EXPECT_EQ(active.VerbType, 120);
  EXPECT_EQ(active.Reflexive, 1);
  EXPECT_EQ(Analysed("kalla").Reflexive, 0);
  ExpectForms({
      {"minnast", 20, "minnast/"},
      {"minnast", 0, "minna/minnar/minnar/minnum/minnið/minna/"},
      {"minna", 0, ""},
  });
}

// Old Norse respells by the verb's own "0x" first, then cuts by the type's
// "0a" (hafa: hava, hav; the other way round the "fa" would be gone); the
// infinitive puts back only the cut.
TEST_F(OldNorseLookup, OwnRespellingBeforeTheTypesCut) {
  EXPECT_EQ(Analysed("hafa").Stem.view(), "hav");
  ExpectForms({{"hafa", 20, "hava/"}, {"hafa", 22, "havt/"}});
}

}  // namespace old_norse_test
