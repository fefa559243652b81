#include "languages/germanic/gothic.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/toolkit.h"
#include "tests/languages/language_fixture.h"

namespace gothic_test {

using engine::testing::FixtureVerb;

constexpr std::uint8_t kGot = 15;

// The verb list of data/verbs.
class Gothic : public language_test::BuiltVerbsTest<Gothic, kGot> {};

TEST_F(Gothic, StrongVerbInEveryTense) {
  ExpectForms({
      {"niman", 0, "nima/nimis/nimiþ/nimôs/nimats/nimam/nimiþ/nimand/"},
      {"niman", 1, "nimau/nimais/nimai/nimaiwa/nimaits/nimaima/nimaiþ/nimaina/"},
      {"niman", 2, "n*am/n*amt/n*am/n*êmu_/n*êmuts/n*êmum/n*êmuþ/n*êmun/"},
      {"niman", 3, "n*êmjau/n*êmeis/n*êmi/n*êmeiwa/n*êmeits/n*êmeima/n*êmeiþ/n*êmeina/"},
      // The passive: the dual cells stay empty.
      {"niman", 5, "nimada/nimaza/nimada///nimanda/nimanda/nimanda/"},
      {"niman", 6, "nimaidau/nimaizau/nimaidau///nimaindau/nimaindau/nimaindau/"},
      {"niman", 8, "/nim/nimadau//nimats/nimam/nimiþ/nimandau/"},
      {"niman", 20, "niman/"},
      {"niman", 22, "n*umans/"},
      {"niman", 23, "nimands/"},
  });
}

// Compound 1 asks for the second rendering of present and passive; the other
// ids of the tree that would ask for it answer "", as do the ids outside it.
TEST_F(Gothic, SecondRenderingAndTheIdsThatHaveNone) {
  ExpectForms({
      {"niman", 10, "\\\\nima/\\\\nimis/\\\\nimiv/\\\\nimos/\\\\nimats/\\\\nimam/\\\\nimiv/\\\\nimand/"},
      {"niman", 11,
       "\\\\nimau/\\\\nimais/\\\\nimai/\\\\nimaiwa/\\\\nimaits/\\\\nimaima/\\\\nimaiv/\\\\nimaina/"},
      {"niman", 15, "\\\\nimada/\\\\nimaza/\\\\nimada///\\\\nimanda/\\\\nimanda/\\\\nimanda/"},
      {"niman", 16, "\\\\nimaidau/\\\\nimaizau/\\\\nimaidau///\\\\nimaindau/\\\\nimaindau/\\\\nimaindau/"},
      {"hvôpan", 10, "\\\\xopa/\\\\xopis/\\\\xopiv/\\\\xopos/\\\\xopats/\\\\xopam/\\\\xopiv/\\\\xopand/"},
  });
  for (int tense : {12, 13, 18, 30, 32, 33, 4, 7, 9, 14, 17, 19, 21, 24, 31})
    EXPECT_EQ(Inflect("niman", tense), "") << "tense " << tense;
}

TEST_F(Gothic, IrregularVerbs) {
  ExpectForms({
      // Reduplication repeats hv whole.
      {"hvôpan", 2, "hv*aíhvôp/hv*aíhvôpt/hv*aíhvôp/hv*aíhvôpu_/hv*aíhvôputs/hv*aíhvôpum/hv*aíhvôpuþ/hv*aíhvôpun/"},
      {"haitan", 2, "h*aíhait/h*aíhai+st/h*aíhait/h*aíhaitu_/h*aíhaituts/h*aíhaitum/h*aíhaituþ/h*aíhaitun/"},
      // A whole paradigm added to every cell.
      {"wisan", 0,
       "wisa;*im/wisis;*is/wisiþ;*ist/wisôs;*siju/wisats;*sijuts/wisam;*sijum/wisiþ;*sijuþ/wisand;*sind/"},
      {"gaggan", 2,
       "g*aígagg_;*iddja/g*aígagg_t;*iddjês/g*aígagg_;*iddja/g*aígagg_u_;*iddjêdu/g*aígagg_uts;*iddjêduts/"
       "g*aígagg_um;*iddjêdum/g*aígagg_uþ;*iddjêduþ/g*aígagg_un;*iddjêdun/"},
      // A preterite-present: its own seam in the 2sg (wait-t: waist).
      {"witan", 0, "w*ait/w*ai+st/w*ait/witu_/wituts/witum/wituþ/witun/"},
      {"witan", 2, "wi*ssa/wi*ssês/wi*ssa/wi*ssêdu/wi*ssêduts/wi*ssêdum/wi*ssêduþ/wi*ssêdun/"},
      {"áihan", 0, "*áih/*áiht/*áih/*aigu_/*aiguts/*aigum/*aiguþ/*aigun/"},
      {"haban", 2, "habaida/habaidês/habaida/habaidêdu/habaidêduts/habaidêdum/habaidêduþ/habaidêdun/"},
      {"salbôn", 0, "salbô/salbôs/salbôþ/salbôs/salbôts/salbôm/salbôþ/salbônd/"},
  });
}

// The class comes from the infinitive: -ôn keeps its ending in the infinitive
// and the present participle, -jan is class 1 though it ends in -an too, -nan
// is class 4, whose passive has "_a" in the types above 100.
TEST_F(Gothic, ClassByTheInfinitive) {
  ExpectForms({
      {"salbôn", 20, "salbôn/"},
      {"salbôn", 23, "salbônds/"},
      {"salbôn", 5, "salbôda/salbôza/salbôda///salbônda/salbônda/salbônda/"},
      {"nasjan", 5, "nasjada/nasjaza/nasjada///nasjanda/nasjanda/nasjanda/"},
      {"fullnan", 5, "fulln_ada/fulln_aza/fulln_ada///fulln_anda/fulln_anda/fulln_anda/"},
      {"rinnan", 5, "rinnada/rinnaza/rinnada///rinnanda/rinnanda/rinnanda/"},
  });
  EXPECT_EQ(Analysed("nasjan").ConjClass, 1);
  EXPECT_EQ(Analysed("fullnan").ConjClass, 4);
  EXPECT_EQ(Analysed("salbôn").ConjClass, 2);
  EXPECT_EQ(Analysed("niman").ConjClass, 3);
  EXPECT_EQ(Analysed("niman").Stem.view(), "nim");
}

// The imperative is cut from the present's first forms: cells 1 and 4 are
// always empty.
TEST_F(Gothic, ImperativeFromThePresent) {
  ExpectForms({
      {"hvaírban", 8, "/hvaír+f/hvaírbadau//hvaírbats/hvaírbam/hvaírbiþ/hvaírbandau/"},
      {"salbôn", 8, "/salb/salbôdau//salbôts/salbôm/salbôþ/salbôndau/"},
  });
}

TEST_F(Gothic, SecondRenderingOfACell) {
  struct Case {
    const char* cell;
    const char* want;
  };
  const Case cases[] = {
      {"hvaírba;*þ+ô", "\\\\xairba;*v+o"},
      {"áêíóûâéúþ", "\\\\aeiouaeuv"},
      {"h_", "\\\\h_"},  // h without v is h
      {"(n)", "\\\\(n)"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(conj_Got::GothicScript(c.cell), c.want) << c.cell;
  // 30 characters are read, and at most 28 of them follow the backslashes.
  EXPECT_EQ(conj_Got::GothicScript(std::string(40, 'a')), "\\\\" + std::string(28, 'a'));
  EXPECT_EQ(conj_Got::GothicScript(std::string(29, 'a') + "hv"), "\\\\" + std::string(28, 'a'));
}

TEST_F(Gothic, Reduplication) {
  struct Case {
    const char* stem;
    const char* want;
  };
  const Case cases[] = {
      {"hvôp", "hv*aíhvôp"}, {"hait", "h*aíhait"}, {"lêt", "l*aílêt"}, {"áuk", "*aíáuk"},
      {"ca", "*aíca"},       {"x", "*aíx"},        {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(conj_Got::Reduplicate(c.stem), c.want) << c.stem;
}

// Verbs of the test's own, for what the list does not show.
const std::vector<FixtureVerb> kVerbs = {
    {15, "wisan", 95, ""},
    {15, "gahaitan", 73, "0d{>ga}"},
    {15, "sôkjan", 102, ""},
    {15, "niman", 40, "z01{>010101}"},
    {15, "qiman", 40, "U"},
};

class GothicOwnRules : public language_test::LanguageTest<GothicOwnRules, kGot> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return kVerbs; }
};

// A prefix the verb names is kept off the reduplication.
TEST_F(GothicOwnRules, PrefixOutsideTheReduplication) {
  EXPECT_EQ(engine::SlashItem(Inflect("gahaitan", 2), 1), "gah*aíhait");
}

// The faults mended.
TEST_F(GothicOwnRules, FaultsMended) {
  ExpectForms({
      // The imperative of a verb with a whole paradigm added is made from the
      // first form of each present cell, not from the cell with its
      // alternatives ("wisa;*i", "wisa;*imdau").
      {"wisan", 8, "/wis/wisadau//wisats/wisam/wisiþ/wisandau/"},
      // Type 102, which every guessed -jan verb gets, carries the ô-rules of
      // 101: read as the plain -jan type (participle stem with i, no "2a").
      {"hausjan", 22, "hausiþs/"},
      {"sôkjan", 22, "sôkiþs/"},
      {"sôkjan", 2, "sôkida/sôkidês/sôkida/sôkidêdu/sôkidêduts/sôkidêdum/sôkidêduþ/sôkidêdun/"},
      // Missing persons keep the dual: all eight cells, the mask's plural
      // digits on the plural (cells 6 to 8) and on the dual.
      {"niman", 0, "_nima/nimis/_nimiþ/nimôs/_nimats/nimam/_nimiþ/nimand/"},
      // An impersonal verb keeps its 3sg and its 3pl (cell 8).
      {"qiman", 0, "_qima/_qimis/qimiþ/_qimôs/_qimats/_qimam/_qimiþ/qimand/"},
  });
  EXPECT_EQ(engine::VerbTypeOf(kGot, "hausjan"), 102);
}

}  // namespace gothic_test
