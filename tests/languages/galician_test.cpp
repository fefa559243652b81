/*
 * Drives the Galician conjugation from the infinitive to finished text and compares each answer
 * with a literal string. In these strings a slash closes a person's cell, a semicolon separates
 * alternatives inside a cell, and marks such as + and * belong to the expected text. One group of
 * tests takes its verbs from the small table below, the other from the built verb list, so a
 * failure in the second group alone points to the list's data. A few checks skip the full path and
 * call the type lookup, the verb class, the stem and ending join or the pronoun helper directly.
 * Options are shared engine state, so the first group resets them before each test.
 */
#include "languages/romance/galician.h"

#include <gtest/gtest.h>

#include "languages/romance/romance_kit.h"
#include "languages/shared/rule_ops.h"
#include "tests/languages/language_fixture.h"

namespace galician_test {

using engine::Option;
using engine::testing::FixtureVerb;
using Options = language_test::ScopedOptions;

// The rows of kVerbs repeat this number as a literal 6, so the two must change together.
constexpr std::uint8_t kGal = 6;

// Each row gives language, infinitive, type and the verb's own rules, which are empty throughout.
// Spelling variants share a type (pór and por 55, dicir and decir 24), which lets the tests show
// how one type's rules act on different spellings.
const std::vector<FixtureVerb> kVerbs = {
    {6, "haber", 36, ""},   {6, "falar", 14, ""}, {6, "lavar", 14, ""}, {6, "comer", 77, ""},    {6, "partir", 49, ""},
    {6, "saír", 66, ""},    {6, "dar", 20, ""},   {6, "dicir", 24, ""}, {6, "decir", 24, ""},    {6, "facer", 33, ""},
    {6, "ir", 37, ""},      {6, "pór", 55, ""},   {6, "por", 55, ""},   {6, "ser", 69, ""},      {6, "ouvir", 47, ""},
    {6, "recibir", 91, ""}, {6, "traer", 74, ""}, {6, "ter", 72, ""},   {6, "escribir", 89, ""},
};

// Passes itself to the base template, so the base can reach the static Verbs() without a virtual
// call.
class Galician : public language_test::LanguageTest<Galician, kGal> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return kVerbs; }

 protected:
  // GoogleTest runs this before each test, so options left set by an earlier test cannot change
  // the forms expected here. It does not call the base class's SetUp.
  void SetUp() override { engine::ResetOptions(); }
};

TEST_F(Galician, RegularFirstClassInEveryTense) {
  // Finite rows run from 1st singular to 3rd plural. The imperative (8) has no 1st singular, hence
  // its leading slash, while 20, 21 and 22 have a single cell. A tense the language lacks must
  // answer with an entirely empty string, not with a row of empty cells.
  ExpectForms({
      {"falar", 0, "falo/falas/fala/falamos/falades/falan/"},
      {"falar", 1, "fale/fales/fale/falemos/faledes/falen/"},
      {"falar", 8, "/fala/fale/falemos/falade/falen/"},
      {"falar", 2, "falaba/falabas/falaba/falabamos/falabades/falaban/"},
      {"falar", 4, "falei/falache/falou/falamos/falastes/falaron/"},
      {"falar", 9, "falara/falaras/falara/falaramos/falarades/falaran/"},
      {"falar", 3, "falase/falases/falase/falásemos/falásedes/falasen/"},
      {"falar", 6, "falar/falares/falar/falarmos/falardes/falaren/"},
      {"falar", 5, "falarei/falarás/falará/falaremos/falaredes/falarán/"},
      {"falar", 7, "falaría/falarías/falaría/falariamos/falariades/falarían/"},
      {"falar", 18, "falar/falares/falar/falarmos/falardes/falaren/"},
      {"falar", 20, "falar/"},
      {"falar", 21, "falando/"},
      {"falar", 22, "falado/"},
      // No compound tenses.
      {"falar", 10, ""},
      {"falar", 12, ""},
      {"falar", 30, ""},
  });
}

TEST_F(Galician, VerbsInAccentedIrWriteTheirAccentInsideTheForm) {
  // An ending in plain i takes an accent after the stem's vowel: sa and imos give sa+ímos, with
  // the mark before the changed letter. An ending that already has its accent joins unmarked, as
  // in saín and saía. The 4th and 5th cells of tense 2 take ï instead.
  ExpectForms({
      {"saír", 0, "sa+io/saes/sae/sa+ímos/sa+ídes/saen/"},
      {"saír", 1, "sa+ia/sa+ias/sa+ia/sa+iamos/sa+iades/sa+ian/"},
      {"saír", 4, "saín/sa+íche/sa+íu/sa+ímos/sa+ístes/sa+íron/"},
      {"saír", 2, "saía/saías/saía/sa+ïamos/sa+ïades/saían/"},
      {"saír", 21, "sa+índo/"},
      {"saír", 22, "sa+ído/"},
      {"saír", 20, "sa+ír/"},
      // The personal infinitive writes the infinitive's accent in every person.
      {"saír", 18, "sa+ír/sa+íres/sa+ír/sa+írmos/sa+írdes/sa+íren/"},
      // ouvir is analysed as oír; the type writes both.
      {"ouvir", 2, "oía;ouvía/oías;ouvías/oía;ouvía/o+ïamos;ouvíamos/o+ïades;ouvíades/oían;ouvían/"},
      {"traer", 0, "tra+io/traes/trae/traemos/traedes/traen/"},
      {"traer", 4, "tr*ouxen/tr*ouxeche/tr*ouxo/tr*ouxemos/tr*ouxestes/tr*ouxeron/"},
  });
  // xuír is not in kVerbs and gets 49, the type of partir, so the accented ending still counts as
  // an -ir verb here. In the same way xantar gets falar's 14, and xyz, which has no infinitive
  // ending, gets 0.
  EXPECT_EQ(engine::VerbTypeOf(kGal, "xuír"), 49);  // unknown: the class's type
  EXPECT_EQ(engine::VerbTypeOf(kGal, "xantar"), 14);
  EXPECT_EQ(engine::VerbTypeOf(kGal, "xyz"), 0);
  // The class, unlike the type guess, keeps -ír apart: 6 is also the mode passed for the stem sa
  // in the seam cases. pór falls in 2, the mode used there for venc and coll.
  EXPECT_EQ(conj_Gal::VerbClass("saír"), 6);
  EXPECT_EQ(conj_Gal::VerbClass("pór"), 2);
}

TEST_F(Galician, SeamSpelling) {
  struct Case {
    const char* stem;
    const char* ending;
    int mode;
    const char* want;
  };
  // A consonant is respelt to keep its sound: venc and o give venzo, caz and e give cace, and
  // distingu drops its u before o. These stem changes put the + in front of the whole form, while
  // an accent on the ending puts it at the seam (sa+íche). collo needs no change and so has no
  // mark.
  const Case cases[] = {
      {"venc", "o", 2, "+venzo"},   {"coll", "o", 2, "collo"}, {"caz", "e", 1, "+cace"},
      {"sa", "iche", 6, "sa+íche"}, {"sa", "ín", 6, "saín"},   {"distingu", "o", 3, "+distingo"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(conj_Gal::AddEnding(c.stem, c.ending, c.mode, ""), c.want) << c.stem << "+" << c.ending;
  // The same stem, ending and mode as the last case, but the rule P{u>ü} keeps the u, and with
  // nothing respelt the form has no mark.
  EXPECT_EQ(conj_Gal::AddEnding("distingu", "o", 3, "P{u>ü}"), "distinguo");
}

TEST_F(Galician, WholeFormRulesAndTheirAlternatives) {
  // Alternatives are settled cell by cell, so pór has one form in cells 2 and 3 of the present but
  // two in cells 4 to 6. Their order is part of the expectation. For recibir, tense 9 follows from
  // receberon;recibiron: each alternative loses -ron and takes -ra, giving recebera;recibira.
  ExpectForms({
      {"dar", 0, "*dou/+dás/+dá/damos/dades/dan/"},
      {"recibir", 4,
       "recebín;recibín/recebiche;recibiche/recebeu;recibiu/recebemos;recibimos/"
       "recebestes;recibistes/receberon;recibiron/"},
      // The derived tenses stand on every form of the 3rd plural preterite.
      {"recibir", 9,
       "recebera;recibira/receberas;recibiras/recebera;recibira/receberamos;recibiramos/"
       "receberades;recibirades/receberan;recibiran/"},
      {"recibir", 20, "receber;recibir/"},
      {"escribir", 22, "*escr*ito/"},
      {"pór", 20, "poñer;p+ór/"},
      {"por", 20, "poñer;p+ór/"},
      {"pór", 0, "poño/po*s/po*n/poñemos;pomos/poñedes;po*ndes/poñen;po*n/"},
      {"pór", 5, "poñerei;porei/poñerás;porás/poñerá;porá/poñeremos;poremos/poñeredes;poredes/poñerán;porán/"},
      {"pór", 21, "poñendo;pondo/"},
      {"facer", 4, "f*ixen/f*ixeche/f*ixo/f*ixemos/f*ixestes/f*ixeron/"},
      {"facer", 5, "*farei/*farás/*fará/*faremos/*faredes/*farán/"},
      {"ser", 8, "/**sé/*s*exa/*s*examos/*sede/*s*exan/"},
      {"ser", 2, "*era/*eras/*era/*eramos/*erades/*eran/"},
      {"ir", 8, "/*vai/**vaia/**vaiamos/ide/**vaian/"},
      {"ter", 2, "t*iña/t*iñas/t*iña/t*iñamos/t*iñades/t*iñan/"},
      {"haber", 0, "h*ei/h*as/h*a/habemos/habedes/h*an/"},
  });
}

// A second-form rule written for decir/dicer adds nothing to dicir, and the
// form is not given twice.
TEST_F(Galician, SecondFormsAreAddedOnlyWhereTheRuleChangesTheForm) {
  // Both spellings have type 24, so the same rule meets both. It turns decir into dicer and keeps
  // decir as the second form, but leaves dicir as it was, so only one form is shown. The personal
  // infinitive (18) must not double its cells either.
  ExpectForms({
      {"decir", 20, "dicer;decir/"},
      {"decir", 21, "dicendo;decindo/"},
      {"dicir", 20, "dicir/"},
      {"dicir", 21, "dicindo/"},
      {"dicir", 18, "dicir/dicires/dicir/dicirmos/dicirdes/diciren/"},
  });
}

TEST_F(Galician, ReflexiveVerbsJoinTheirPronounWithoutAHyphen) {
  // The pronoun follows the finished form directly, and the 1st plural loses its s before nos:
  // lavamos gives lavamonos, while lavades keeps it in lavadesvos. In the future (5) the pronoun
  // goes between infinitive and ending, lavarme-ei, with a hyphen after it. Infinitive and gerund
  // keep -se with its hyphen, and the participle takes no pronoun but a leading underscore.
  ExpectForms({
      {"lavar-se", 0, "lavome/lavaste/lavase/lavamonos/lavadesvos/lavanse/"},
      {"lavar-se", 4, "laveime/lavachete/lavouse/lavamonos/lavastesvos/lavaronse/"},
      {"lavar-se", 8, "/lavate/lavese/lavemonos/lavadevos/lavense/"},
      {"lavar-se", 5, "lavarme-ei/lavarte-ás/lavarse-á/lavarnos-emos/lavarvos-edes/lavarse-án/"},
      {"lavar-se", 18, "lavarme/lavareste/lavarse/lavarmonos/lavardesvos/lavarense/"},
      {"lavar-se", 9, "lavarame/lavaraste/lavarase/lavaramonos/lavaradesvos/lavaranse/"},
      {"lavar-se", 20, "lavar-se/"},
      {"lavar-se", 21, "lavando-se/"},
      {"lavar-se", 22, "_lavado/"},
  });
  constexpr rule_ops::LanguageTables kTables{kGal, "-se"};
  // For the same person, 4, the second argument alone decides between nos and an empty string.
  EXPECT_EQ(romance::PronounOrEmpty(kTables, 1, 4), "nos");
  EXPECT_EQ(romance::PronounOrEmpty(kTables, 0, 4), "");
}

TEST_F(Galician, PersonOptionsAddDialectFormsToThePreteriteOnly) {
  {
    // The inner braces end this object's life before the next set of options is built, so the two
    // sets never overlap.
    const Options options({{Option::OptLGal_2sg4, 1}, {Option::OptLGal_3sg1, 1}});
    // The dialect forms are archaic: filtered out unless archaisms are shown.
    ExpectForms({{"comer", 4, "comín/comiche/comeu/comemos/comestes/comeron/"}});
  }
  const Options options({{Option::OptLGal_2sg4, 1}, {Option::OptLGal_3sg1, 1}, {Option::OptLAll_archaism, 1}});
  // With archaisms shown, only two cells grow: the 2nd singular of comer and the 3rd singular of
  // partir, each added form marked with ½. Tense 9 of comer stays as it was because it is built on
  // the 3rd plural, comeron, which gains no alternative. falar shows that -ar verbs are left
  // alone.
  ExpectForms({
      {"comer", 4, "comín/comiche;com½eche/comeu/comemos/comestes/comeron/"},
      {"comer", 9, "comera/comeras/comera/comeramos/comerades/comeran/"},
      {"partir", 4, "partín/partiche/partiu;part½eu/partimos/partistes/partiron/"},
      {"falar", 4, "falei/falache/falou/falamos/falastes/falaron/"},
  });
}

TEST_F(Galician, OtherPersonOptionsChangeNothing) {
  const Options options({{Option::OptLGal_2sg1, 1},
                         {Option::OptLGal_2sg2, 1},
                         {Option::OptLGal_2sg3, 1},
                         {Option::OptLGal_2pl1, 1},
                         {Option::OptLGal_2pl2, 1}});
  // Both rows are the forms comer has with no option set. The options are switched on together, so
  // a failure does not say which one caused it.
  ExpectForms({
      {"comer", 4, "comín/comiche/comeu/comemos/comestes/comeron/"},
      {"comer", 0, "como/comes/come/comemos/comedes/comen/"},
  });
}

// The verb list of data/verbs: the irregular verbs conjugate as their types say.
class GalicianVerbList : public language_test::BuiltVerbsTest<GalicianVerbList, kGal> {};

TEST_F(GalicianVerbList, IrregularVerbsConjugate) {
  // Types and rules come from the built list here, not from kVerbs, so editing a verb's line in
  // the data can change these rows. A + at the end of a form marks a dropped letter: valer has
  // vale;val+ in the 3rd singular.
  ExpectForms({
      {"haber", 0, "h*ei/h*as/h*a/habemos/habedes/h*an/"},
      {"dar", 4, "dei/d*eche/d*eu/d*emos/d*estes/d*eron/"},
      {"dicir", 0, "d*igo/d*is/d*i/decimos;dicimos/decides;dicides/d*in/"},
      {"facer", 0, "fa*go/fa*s/fa*i/facemos/facedes/fa*n/"},
      {"ir", 0, "*vou/*vais/*vai/imos/ides/*van/"},
      {"pór", 22, "*po*sto/"},
      {"ser", 0, "*son/*es/*é/*somos/*sodes/*son/"},
      {"estar", 1, "est*ea/est*eas/est*ea/est*eamos/est*eades/est*ean/"},
      {"ter", 0, "t*eño/tes/t*en/temos/tedes;t*endes/ten;t*eñen/"},
      {"vir", 4, "v*in/v*iñeche/v*eu/v*iñemos/v*iñestes/v*iñeron/"},
      {"poder", 1, "*p*oida/*p*oidas/*p*oida/*p*oidamos/*p*oidades/*p*oidan/"},
      {"querer", 4, "qu*ixen/qu*ixeche/qu*ixo/qu*ixemos/qu*ixestes/qu*ixeron/"},
      {"saber", 0, "s*ei/sabes/sabe/sabemos/sabedes/saben/"},
      {"caber", 0, "*ca*ibo/cabes/cabe/cabemos/cabedes/caben/"},
      {"traer", 4, "tr*ouxen/tr*ouxeche/tr*ouxo/tr*ouxemos/tr*ouxestes/tr*ouxeron/"},
      {"saír", 0, "sa+io/saes/sae/sa+ímos/sa+ídes/saen/"},
      {"oír", 0, "o+io;o*uzo/oes;ouves/oe;ouve/o+ímos;ouvimos/o+ídes;ouvides/oen;ouven/"},
      {"rir", 0, "r*ío/r*is/r*i/rimos/rides/r*in/"},
      {"sentir", 0, "s*into/sentes;s*intes/sente;s*inte/sentimos/sentides/senten;s*inten/"},
      {"subir", 0, "subo/s*obes/s*obe/subimos/subides/s*oben/"},
      {"valer", 0, "val*lo/vales/vale;val+/valemos/valedes/valen/"},
      {"escribir", 22, "*escr*ito/"},
      {"abrir", 22, "*aberto/"},
      {"ver", 0, "*v*exo/ves/ve/vemos/vedes/ven/"},
      {"ver", 22, "*visto/"},
      {"pasear", 1, "pasee/pasees/pasee/paseemos/paseedes/paseen/"},
  });
}

// Forms a speaker would reject before the list, a few type rules and the
// module's accents were mended.
TEST_F(GalicianVerbList, VerbsConjugateAsSpeakersSayThem) {
  // The accent depends on the syllable count of the finished form: ver has v*in, but prever, one
  // syllable longer, has prev*ín. Tense 9 of ver again follows the 3rd plural preterite, v*iron
  // giving v*ira. Where a row is split over two literals, the compiler joins them, so the slash at
  // the break must stay.
  ExpectForms({
      // A compound stresses what the simple verb says in one syllable: compón
      // beside pon; a diphthong (satisfai) or a longer ending takes no accent.
      {"compor", 0, "compoño/comp+ó*s/comp+ó*n/compoñemos;compomos/compoñedes;compo*ndes/compoñen;comp+ó*n/"},
      {"compor", 8, "/comp+ó*n/compoña/compoñamos/compoñede;compo*nde/compoñan/"},
      {"pór", 0, "poño/po*s/po*n/poñemos;pomos/poñedes;po*ndes/poñen;po*n/"},
      {"deter", 0, "det*eño/det+és/det*én/detemos/detedes;det*endes/det+én;det*eñen/"},
      {"satisfacer", 0, "satisfa*go/satisf+á*s/satisfa*i/satisfacemos/satisfacedes/satisf+á*n/"},
      {"contradicir", 8, "/contrad*í/*contradig*a/*contradig*amos/contradecide;contradicide/*contradig*an/"},
      {"prever", 0, "*prev*exo/prev+és/prev+é/prevemos/prevedes/prev+én/"},
      {"convir", 0, "conv*eño/conv*és/conv*én/convimos/convides;conv*indes/conv*én;conveñen/"},
      {"sorrir", 0, "sorr*ío/sorr*ís/sorr*í/sorrimos/sorrides/sorr*ín/"},
      {"convir", 4, "conv*ín/conv*iñeche/conv*eu/conv*iñemos/conv*iñestes/conv*iñeron/"},
      {"rir", 4, "rin/riche/riu/rimos/ristes/riron/"},
      {"ver", 4, "v*in/v*iche/v*iu/v*imos/v*istes/v*iron/"},
      {"prever", 4, "prev*ín/prev*iche/prev*iu/prev*imos/prev*istes/prev*iron/"},
      {"ver", 9, "v*ira/v*iras/v*ira/v*iramos/v*irades/v*iran/"},
      // Only pór itself writes the accent of its short infinitive.
      {"compor", 20, "compoñer;compor/"},
      {"supor", 18, "supoñer;supor/supoñeres;supores/supoñer;supor/supoñermos;supormos/supoñerdes;supordes/"
                    "supoñeren;suporen/"},
      {"pór", 20, "poñer;p+ór/"},
      {"oír", 5, "oirei;ouvirei/oirás;ouvirás/oirá;ouvirá/oiremos;ouviremos/oiredes;ouviredes/oirán;ouvirán/"},
      {"recibir", 22, "recebido;recibido/"},
      // atraer and distraer: traer's present, caer's weak preterite; the i of
      // dis- is no ending's.
      {"atraer", 4, "atraín/atra+íche/atraeu/atraemos/atraestes/atraeron/"},
      {"distraer", 0, "distra+io/distraes/distrae/distraemos/distraedes/distraen/"},
      {"distraer", 3, "distraese/distraeses/distraese/distraésemos/distraésedes/distraesen/"},
  });
}

// Forms a speaker would reject, and the forms that replaced them.
TEST_F(GalicianVerbList, PersonalInfinitiveKeepsTheAccent) {
  // Each row names verb, tense and cell, counted from 1, then the rejected form and the one
  // expected now. The expected text covers the whole cell, so both alternatives of oír are written
  // out.
  ExpectMended({
      {"oír", 18, 1, "oir", "o+ír;o+uvir"},
      {"oír", 18, 2, "oires", "o+íres;o+uvires"},
      {"saír", 18, 4, "sairmos", "sa+írmos"},
  });
}

TEST_F(GalicianVerbList, ImperfectSubjunctiveStressesTheBaseInThePlural) {
  // Only cells 4 and 5 take this accent, on the vowel just before -semos or -sedes: á, é or í
  // according to the verb. ter shows it on an irregular base, where the * keeps its place and the
  // accent falls later, t*ivésemos.
  ExpectMended({
      {"cantar", 3, 4, "cantasemos", "cantásemos"},
      {"comer", 3, 5, "comesedes", "comésedes"},
      {"ter", 3, 4, "tivesemos", "t*ivésemos"},
      {"partir", 3, 4, "partisemos", "partísemos"},
  });
}

}  // namespace galician_test
