// Langid 55: the seam directly, the verb list of data/verbs through the
// engine's entry point, and invented verbs that carry own rules on a fixture
// database.
#include "languages/romance/ooc.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/languages/language_fixture.h"

namespace ooc_test {

using language_test::FixtureVerb;

constexpr std::uint8_t kOoc = 55;

TEST(OocHelpers, ClassAndSeam) {
  struct ClassRow {
    const char* infinitive;
    int cls;
  };
  const ClassRow classes[] = {{"cantar", 1}, {"partir", 2}, {"dever", 3}, {"vendre", 4}, {"zorx", 0}, {"", 0}};
  for (const auto& row : classes) EXPECT_EQ(conj_ooc::VerbClass(row.infinitive), row.cls) << row.infinitive;

  struct SeamRow {
    const char* stem;
    const char* ending;
    int cls;
    const char* want;
  };
  const SeamRow seams[] = {
      // Class 1 before e or i keeps the sound of c, g, j and ç.
      {"toc", "e", 1, "toqu+e"}, {"pag", "i", 1, "pag+ui"}, {"menj", "e", 1, "meng+e"}, {"començ", "ém", 1, "comenc+ém"},
      {"toc", "a", 1, "toca"}, {"venc", "a", 1, "venca"},
      // Classes 2 to 4 before a, o or u: "+" in front, c and g made ç and j.
      {"venc", "a", 4, "+vença"}, {"fug", "o", 2, "+fujo"}, {"venc", "e", 4, "vence"}, {"toc", "e", 3, "toce"},
      // A doubled i or z is written once.
      {"cri", "ía", 3, "cr+ía"}, {"cri", "i", 1, "cr+i"}, {"vez", "z", 3, "vez+"},
      // Without an ending a final d, j or z becomes t, i or s.
      {"perd", "", 4, "pert+"}, {"manj", "", 1, "mani+"}, {"vez", "", 3, "ves+"}, {"cant", "", 1, "cant"},
      {"", "as", 1, "as"}, {"", "", 1, ""},
  };
  for (const auto& row : seams)
    EXPECT_EQ(conj_ooc::AddEnding(row.stem, row.ending, row.cls), row.want) << row.stem << "+" << row.ending;
}

class Ooc : public language_test::BuiltVerbsTest<Ooc, kOoc> {};

TEST_F(Ooc, RegularVerbsByTheirEnding) {
  EXPECT_EQ(Analysed("cantar").VerbType, 3);
  EXPECT_EQ(Analysed("partir").VerbType, 24);
  EXPECT_EQ(Analysed("vendre").VerbType, 31);
  ExpectForms({
      {"cantar", 0, "cant/cantas/canta/cantám/cantátz/cantan/"},
      {"cantar", 1, "cant/cantz/cant/cantém/cantétz/canton/"},
      {"cantar", 2, "cantáva/cantávas/cantáva/cantavám/cantavátz/cantávan/"},
      {"cantar", 4, "cantéi/cantést/cantét/cantém/cantétz/cantéron/"},
      // The 1pl preterite less its last letter ("2f{é>e}" on 4 and 5).
      {"cantar", 3, "cantés/cantésses/cantés/cantessém/cantessétz/cantésson/"},
      {"cantar", 9, "cantéra/cantéras/cantéra/canterám/canterátz/cantéran/"},
      {"cantar", 5, "cantarái/cantarás/cantará/cantarém/cantarétz/cantarán/"},
      {"cantar", 7, "cantaría/cantarías/cantaría/cantaríam/cantaríatz/cantarían/"},
      {"cantar", 8, "/canta//cantém/cantátz//"},
      {"cantar", 20, "cantár/"},
      // The gerund answers tenseid 21 although the tree does not list it.
      {"cantar", 21, "cantán/"},
      {"cantar", 22, "cantát/"},
      {"partir", 0, "part/partz/part/partém/partétz/parton/"},
      {"partir", 4, "partí/partíst/partí(t)/partím/partítz/partíron/"},
      {"partir", 5, "part(i)rái/part(i)rás/part(i)rá/part(i)rém/part(i)rétz/part(i)rán/"},
      {"vendre", 0, "vent+/vendz/vent+/vendém/vendétz/vendon/"},
      {"vendre", 22, "vendut/"},  // the verb's own "4a"
  });
}

TEST_F(Ooc, IrregularVerbsOfTheList) {
  ExpectForms({
      // "0z" changes every form but the infinitive.
      {"esser", 0, "*soi/*est/*es/*em/*etz/*son/"},
      {"esser", 2, "*éra/*éras/*éra/*erám/*erátz;*eravás/*éran;*éron/"},
      {"esser", 3, "*fos/*fósses/*fos/*fossém/*fossétz/*fósson/"},
      {"esser", 5, "*serái/*serás/*será/*serém/*serétz/*serán/"},
      {"esser", 22, "es*tát/"},
      {"esser", 20, "ésser/"},
      {"anar", 0, "*vau(c)/ves*/*va(i);*vay/anám;+annam/anátz/*van/"},
      {"anar", 7, "*iría/*irías/*iría/*iriám/*iriátz/*irían/"},
      {"aver", 4, "a*ic;a*guí/a*guíst/a*c/a*guem/a*guetz/a*gron/"},
      // "1h" on the 2sg after its ending.
      {"conoiser", 0, "cono*sc/conoi*s/conois/conoisém/conoisétz/conoison/"},
      // "1C" a further 1sg; "1d", "1D" and "1E" the subjunctive and its further
      // forms.
      {"tener", 0, "tenc*;te*ing/tenz/ten/teném/tenétz/tenon/"},
      {"tener", 1, "te*i(n)gna;te*nha;ten*ga/te*i(n)gnas;te*nhas;ten*gas/te*i(n)gna;te*nha;ten*ga/"
                   "te*i(n)gnám;te*nhám;ten*gám/te*i(n)gnátz;te*nhátz;ten*gátz/te*i(n)gnan;te*nhan;ten*gan/"},
      {"tener", 8, "/ten//te*i(n)gnám;te*nhám;ten*gám/tenétz//"},
      {"faire", 22, "f*ach/"},
      // The verb's own preterite over its type's.
      {"conquerer", 4, "conqu*is/conqu*isíst/conqu*is/conqu*isem/conqu*isetz/conqu*iséron/"},
  });
}

// The seam at the end of a form without an ending, and a z meeting a z.
TEST_F(Ooc, SeamInTheList) {
  ExpectForms({
      {"dar", 0, "t+/das/da/dám/dátz/dan/"},
      {"vezer", 0, "ves+/vez+/ves+/vezém/vezétz/vezon/"},
      {"dire", 2, "d+ía/d+ías/d+ía/d+iám/d+iátz/d+ían/"},
  });
}

// No compound tenses: 15, 17 and 31 reach builders that read no Compound; the
// tree offers 23, which has no builder.
TEST_F(Ooc, TenseIdsWithoutTensesOfTheirOwn) {
  for (const auto& [compound, simple] : {std::pair{15, 5}, {17, 7}, {31, 21}})
    EXPECT_EQ(Inflect("cantar", compound), Inflect("cantar", simple)) << compound;
  for (int tense : {10, 11, 12, 13, 14, 23, 30}) EXPECT_EQ(Inflect("cantar", tense), "") << tense;
}

class OocOwnRules : public language_test::LanguageTest<OocOwnRules, kOoc> {
 public:
  static const std::vector<FixtureVerb>& Verbs() {
    static const std::vector<FixtureVerb> verbs{
        {kOoc, "zassar", 3, "0z{ss>s}"},
        {kOoc, "zumar", 3, "1m{zum>oi//ei///}/1M{zum>////ás/}"},
        {kOoc, "zunar", 3, "1n{zun>ia/////}/1N{zun>/////ion/}/2m{zun>í/////}/2M{zun>///em//}"},
        {kOoc, "zolar", 3, "0x{l>v}/0a{>s}/0b{>zolir}/4b{>zolut}"},
        {kOoc, "zorx", 3, ""},  // no class ending
        {kOoc, "zz", 3, ""},    // nothing left of the stem
    };
    return verbs;
  }
};

TEST_F(OocOwnRules, OwnRules) {
  ExpectForms({
      // "0z": the stem respelled in every form, the infinitive spelled back.
      {"zassar", 0, "zas/zasas/zasa/zasám/zasátz/zasan/"},
      {"zassar", 20, "zassár/"},
      // "1m" replaces, "1M" adds: from-text and entry, where the entry is not
      // empty; "1n", "1N", "2m" and "2M" the same in the subjunctive and the
      // preterite.
      {"zumar", 0, "zumoi/zumas/zumei/zumám/zumátz;zumás/zuman/"},
      {"zunar", 1, "zunia/zunz/zun/zuném/zunétz/zunon;zunion/"},
      {"zunar", 4, "zuní/zunést/zunét/zuném;zunem/zunétz/zunéron/"},
      // "0x" the stem; the type's "0a", then the own "0a", then "0b".
      {"zolar", 0, "zov/zovas/zova/zovám/zovátz/zovan/"},
      {"zolar", 20, "zovárs;zolir/"},
      {"zolar", 22, "zovát;zolut/"},
  });
}

TEST_F(OocOwnRules, FormsWithoutAClassEnding) {
  ExpectForms({
      // No class: no ending in the present, the future and the conditional, the
      // gerund and the participle (the bare stem).
      {"zorx", 0, "zo/zo/zo/zo/zo/zo/"},
      {"zorx", 5, "zo/zo/zo/zo/zo/zo/"},
      {"zorx", 7, "zo/zo/zo/zo/zo/zo/"},
      {"zorx", 21, "zo/"},
      {"zorx", 22, "zo/"},
      {"zorx", 20, "zo/"},
  });
}

// The past subjunctive and the second conditional cut the last letter of the
// 1pl preterite: an empty 1pl gives an empty stem.
TEST_F(OocOwnRules, EmptyFirstPluralPreterite) {
  ExpectForms({
      {"zz", 4, "//////"},
      {"zz", 3, "s/sses/s/ssém/ssétz/sson/"},
      {"zz", 9, "ra/ras/ra/rám/rátz/ran/"},
  });
}

}  // namespace ooc_test
