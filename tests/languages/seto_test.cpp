// Seto: the resolution of the rule notation directly, every tense through the
// engine's entry point on a small fixture database (and the type guess for the
// verbs it lacks), the verb list of data/verbs, and the Unicode answer.
#include "languages/finnic/seto.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/state.h"
#include "engine/tables.h"
#include "engine/toolkit.h"
#include "tests/languages/language_fixture.h"

namespace seto_test {

using engine::testing::FixtureVerb;

constexpr std::uint8_t kSet = 11;

TEST(SetoNotation, PlaceholdersStandForTheWordsLastLetters) {
  const struct {
    const char* word;
    const char* from;
    const char* to;
    const char* want;
  } cases[] = {
      {"kõnõlõ", "21", "+2", "kõnõ+l"},
      {"lugõ", "3g1", "oet*", "loet*"},
      {"kirota", "", "1x1", "kirotaax1"},  // only the first of each digit
      {"sõit", "4321", "1234", "tiõs"},
      // A placeholder that counts back past the word's start stands for nothing.
      {"i", "1", "*21?", "*i?"},
      {"ab", "3", "x", "abx"},  // from resolves to "": to is appended
  };
  for (const auto& c : cases)
    EXPECT_EQ(taiv_set::ApplyNumberedRule(c.word, c.from, c.to), c.want) << c.word << " " << c.from << ">" << c.to;
}

TEST(SetoNotation, EveryHarmonyCapitalIsResolved) {
  const std::string_view rules = "0d{U>*vvA?}/0e{2U>OOnU?*}";
  rule_ops::Rule rule = taiv_set::GetHarmonicRule("0e", rules, true);
  EXPECT_EQ(rule.from.view(), "2ü");
  EXPECT_EQ(rule.to.view(), "öönü?*");
  rule = taiv_set::GetHarmonicRule("0e", rules, false);
  EXPECT_EQ(rule.from.view(), "2u");
  EXPECT_EQ(rule.to.view(), "oonu?*");
  EXPECT_FALSE(taiv_set::GetHarmonicRule("0f", rules, true));
}

TEST(SetoNotation, EveryTypeReadsAsTheRuleStringIsRead) {
  // The module reads each type's entries once; what it finds for a key must be
  // what the frame's reading of the string finds.
  const auto back = [](std::string_view text) {
    std::string r(text);
    for (char& c : r) c = c == 'A' ? 'a' : c == 'U' ? 'u' : c == 'O' ? 'o' : c;
    return r;
  };
  for (int type = 0; type <= 50; ++type) {
    const std::string_view rules = engine::TypeRules(11, type);
    for (std::string_view key : {"0a", "0d", "0e", "0f", "0g", "0h", "0i", "0j", "1a", "1b", "1c", "1i", "1s", "3a",
                                 "3b", "3c", "3g", "3h", "3i", "3s"}) {
      const rule_ops::Rule want = rule_ops::FindRule(key, rules);
      const rule_ops::Rule got = taiv_set::GetHarmonicRule(key, rules, false);
      EXPECT_EQ(got.found(), want.found()) << type << " " << key;
      EXPECT_EQ(got.from.view(), back(want.from)) << type << " " << key;
      EXPECT_EQ(got.to.view(), back(want.to)) << type << " " << key;
    }
  }
}

const std::vector<FixtureVerb> kVerbs = {
    {11, "süümä", 1, ""},
    {11, "olõma", 5, "1h{lõ>*m/*mma?/}"},
    {11, "kõnõlõma", 49, "3c{õõl´>õl´}"},
    // Own rules of the infinitive and the nominal forms: a respelling, the
    // stem's change, the change after the ending, a further infinitive; the
    // nominal stems in place of the type's, then their own changes.
    {11, "kaema", 15, "0x{ka>kä}/0a{ä>a}/0A{ma>maq}/0b{>kaiaq}/0d{e>eiaq}/0D{q>q!}/0E{nu?>nuq}/0F{t>d}"},
    // Every person of the present and the past from the stem.
    {11, "minemä", 35, "1a{mine>*lää}/3a{mine>*lätsi}"},
    // An own alternative that would make the infinitive longer than a stem.
    {11, "andma", 14, "0b{>anda-anda-anda-anda-anda-anda}"},
};

class Seto : public language_test::LanguageTest<Seto, kSet> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return kVerbs; }
};

TEST_F(Seto, HarmonyCapitalsAndPlaceholdersOfAFrontVerb) {
  ExpectForms({
      {"süümä", 20, "`süümä/"},
      {"süümä", 27, "sü*vvä?/"},
      {"süümä", 28, "söönü?*/"},  // OOnU: two capitals of one kind
      {"süümä", 29, "sûûd/"},
      // The present's numbered stem rule changes the stem as the past's does.
      {"süümä", 0, "s+ûû/s+ûût/s+ûû/s+ûûmi/s+ûûti/s+ûû/"},
      {"süümä", 2, "s*ei/s*eit/s*ei/s*ei/s*eit/s*ei/"},
  });
}

TEST_F(Seto, AVerbTheListLacksTakesTheTypeOfItsEnding) {
  ExpectForms({
      // Type 31: no ending-set key, so set 1 in the present and set 4 in the past.
      {"kirotama", 0, "kiro+da/kiro+dat/kirotass/kiro+dami/kiro+dati/kirotass/"},
      {"kirotama", 2, "kiro+di/kiro+dit/kirot´/kiro+di/kiro+dit/kirot´/"},
      {"kirotama", 20, "kirotama/"},
      {"kirotama", 27, "kirota+?/"},
      {"kirotama", 28, "kirotanu?/"},
      {"kirotama", 29, "kirot+et/"},
      // No ma or mä: no Seto verb.
      {"kirota", 0, ""},
      {"kirota", 20, ""},
  });
  EXPECT_EQ(engine::VerbTypeOf(kSet, "kirotama"), 31);
}

TEST_F(Seto, NominalFormsOneCellEachOrTheWholeList) {
  ExpectForms({
      {"kirotama", 18, "kirotama/kirota+?/kirotanu?/kirot+et/"},
      {"kirotama", 22, "kirotanu?/"},
      // The builders read no mood, and there are no compound tenses.
      {"kirotama", 1, "kiro+da/kiro+dat/kirotass/kiro+dami/kiro+dati/kirotass/"},
      {"kirotama", 3, "kiro+di/kiro+dit/kirot´/kiro+di/kiro+dit/kirot´/"},
      {"kirotama", 10, ""},
      {"kirotama", 12, ""},
      {"kirotama", 30, ""},
      {"kirotama", 5, ""},
      {"kirotama", 8, ""},
  });
}

TEST_F(Seto, OneNominalFormAloneIsItsCellOfTheWholeList) {
  // Tenses 27 to 29 ask for one nominal form at a time: it must be the cell the
  // whole list holds (own rules, both harmonies, a short stem, a guessed type).
  for (const char* verb : {"süümä", "olõma", "kõnõlõma", "kaema", "minemä", "andma", "kirotama", "ima", "imä"}) {
    const engine::RequestScope request;
    const engine::VerbRecord r = Analysed(verb);
    const std::string whole = taiv_set::BuildNominalForms(r);
    for (int cell = 1; cell <= 5; ++cell) {
      std::string one = "x";
      taiv_set::BuildNominalCell(r, cell, one);
      EXPECT_EQ(one, "x" + engine::SlashItem(whole, cell)) << verb << " cell " << cell;
    }
  }
}

TEST_F(Seto, APlaceholderBeyondAShortStemStandsForNothing) {
  // ima (type 4, stem i) meets 0d{1>*21?} and 3a{1>*õ}.
  ExpectForms({
      {"ima", 27, "*i?/"},
      {"imä", 27, "*i?/"},
      {"ima", 2, "*õ/*õt/*õ/*õ/*õt/*õ/"},
  });
}

TEST_F(Seto, OwnRules) {
  ExpectForms({
      {"olõma", 0, "olõ/olõt/o*m/olõmi/olõti/o*mma?/"},
      {"kõnõlõma", 2, "`kõnõli/`kõnõlit/kõnõl´/`kõnõli/`kõnõlit/kõnõl´/"},
      {"minemä", 0, "*lää/*läät/*lää/*läämi/*lääti/*lää/"},
      {"minemä", 2, "*lätsi/*lätsit/*lätsi/*lätsi/*lätsit/*lätsi/"},
      // Respelled kä, changed back to ka, the ending, the grave accent of the
      // type, the change after the ending, the further form.
      {"kaema", 20, "`kaemaq;kaiaq/"},
      // The own stems in place of the type's, the own changes after the ending;
      // the tud-participle's stem is the type's.
      {"kaema", 18, "`kaemaq;kaiaq/käeiaq!/käenuq/kä*ed/"},
      {"andma", 20, "`andma;anda-anda-anda-anda-and/"},  // cut at 30
  });
}

// The verb list of data/verbs: the verbs whose type no ending shows.
class SetoVerbList : public language_test::BuiltVerbsTest<SetoVerbList, kSet> {};

TEST_F(SetoVerbList, ListedVerbsConjugate) {
  ExpectForms({
      {"juuma", 18, "`juuma/ju*vva?/joonu?*/jûûd/"},
      {"olõma", 18, "olõma/ol*la?/olnu?/ol*t/"},
      {"olõma", 2, "ol*li/ol*lit/ol*´/ol*li/ol*lit/ol*´/"},
      {"saama", 18, "saama/sa*ia?/saanu?/saad/"},
      {"tulõma", 27, "tul*la?/"},
      {"lugõma", 0, "luõ/luõt/lugõ/luõmi/luõti/lugõ/"},
      {"tegemä", 0, "t*îî/t*îît/tege/t*îîmi/t*îîti/tege/"},
      {"tegemä", 18, "tegemä/tetä?*/tennü?*/tett*/"},
      {"andma", 0, "an*na/an*nat/and/an*nami/an*nati/and/"},
      {"kasuma", 2, "`kas*vi/`kas*vit/`kas*vi/`kas*vi/`kas*vit/`kas*vi/"},
      {"mõtlõma", 18, "`mõtlõma/mõt+õlda?/mõt+õlnu?/mõt+õlt/"},
      {"kuulõma", 2, "kuul*i/kuul*it/kuul*´/kuul*i/kuul*it/kuul*´/"},
  });
}

// Through the verb class: the glottal stop and the Seto letters in Unicode.
class SetoThroughTheService : public language_test::VerbClassTest<SetoThroughTheService> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return kVerbs; }
};

TEST_F(SetoThroughTheService, GlottalStopAndPlaceholderLetters) {
  service::Tverb v;
  EXPECT_EQ(v.GetInflectionW(u"s\u00FC\u00FCm\u00E4", kSet, 27, 1), u"s\u00FC*vv\u00E4\u0294");
  EXPECT_EQ(v.GetInflectionW(u"s\u00FC\u00FCm\u00E4", kSet, 29, 0), u"s\u01D4\u01D4d/");
  EXPECT_EQ(v.GetPronoun(u"kirotama", kSet, 28, 1), u"nud-part.");
}

}  // namespace seto_test
