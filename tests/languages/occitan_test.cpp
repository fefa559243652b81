// Occitan: the class and seam helpers directly, every form through the engine's
// entry point on a fixture database that gives the verbs their types (and a few
// invented verbs that carry own rules).
#include "languages/romance/occitan.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/state.h"
#include "tests/languages/language_fixture.h"

namespace occitan_test {

using engine::Option;
using engine::VerbRecord;

using language_test::FixtureVerb;

// The table sits in a function-local static, so it is built on the first call rather than at
// program start, and the reference stays valid until the program ends. A row holds the language
// id, the infinitive, the type number and the verb's own rules. Several verbs used below, such as
// partir and tocar, have no row on purpose: their forms show the type a verb gets from its ending
// alone. Giving them a row would remove that case.
const std::vector<FixtureVerb>& FixtureVerbs() {
  static const std::vector<FixtureVerb> verbs = {
      {8, "aver", 2, ""},       {8, "èsser", 1, ""},     {8, "anar", 21, "E"},    {8, "venir", 64, "E"},
      {8, "cantar", 3, ""},     {8, "sentir", 14, ""},   {8, "vencer", 14, ""},   {8, "morir", 29, ""},
      {8, "traïr", 25, ""},     {8, "vendre", 31, ""},   {8, "aprene", 31, ""},   {8, "lèvar", 34, ""},
      {8, "trobar", 82, ""},    {8, "copar", 99, ""},    {8, "traire", 51, ""},   {8, "portar-se", 100, ""},
      {8, "xyzo", 3, ""},
      // Invented verbs that show what a verb's own rules do.
      {8, "zurar", 3, "1s{>x/y///z//}/1t{zu>a/b/c/d/e/f/}"},
      {8, "zumar", 3, "3s{>a///b//}"},
      {8, "zunar", 3, "2a{n>m}/2s{>x/////y/}/3t{zu>a/b/c/d/e/f/}"},
      {8, "zular", 3, "5a{>zol/zel/}"},
      {8, "zupar", 3, "4a{up>ul}/4b{>zupit}"},
      {8, "zobar", 3, "I"},
      {8, "zotar", 3, "A/0b{>zotir}"},
  };
  return verbs;
}

// The class passes itself to its base as a template argument, which lets the base reach the static
// Verbs() without a virtual call. The 8 is the language id that the fixture rows carry in their
// first column, so the two have to agree.
class Occitan : public language_test::LanguageTest<Occitan, 8> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return FixtureVerbs(); }

 protected:
  // Options belong to the engine, not to the fixture object, and IrregularVerbs turns one on. The
  // reset is here rather than at the end of that test, because TearDown also runs after a fatal
  // assertion has left the test body early. Without it, archaic forms would turn up in later tests
  // of the same process.
  void TearDown() override { engine::ResetOptions(); }
};

// A plain TEST is enough here: both helpers work from their arguments alone, so no fixture verbs
// are needed.
TEST(OccitanHelpers, ClassAndSeam) {
  struct ClassRow {
    const char* infinitive;
    int cls;
  };
  // The class comes from the spelling of the infinitive. Venir and devenir share 4 while partir
  // gets 2, so -enir has to be told apart from the other -ir verbs. A word with no known ending,
  // here one with a hyphenated tail or the empty string, gives 0.
  const ClassRow classes[] = {{"venir", 4},  {"devenir", 4}, {"partir", 2},    {"traïr", 3}, {"vendre", 5},
                              {"aprene", 6}, {"cantar", 1},  {"aver", 4},      {"portar-se", 0}, {"", 0}};
  for (const auto& row : classes) EXPECT_EQ(conj_Occ::VerbClass(row.infinitive), row.cls) << row.infinitive;

  struct SeamRow {
    const char* stem;
    const char* ending;
    int cls;
    const char* want;
  };
  // The seam respells the stem's last consonant so that its sound survives the new vowel, and the
  // class decides whether it does. With "e", class 1 turns toc into "toqu+e", while classes 6 and
  // 0 leave "toce"; with "ut", class 4 gives "+vençut" but class 7 "vencut". An empty ending
  // returns the stem untouched. The "+" belongs to the expected text, and its place differs from
  // case to case.
  const SeamRow seams[] = {
      {"toc", "e", 1, "toqu+e"},  {"toc", "a", 1, "toca"},      {"pag", "e", 1, "pag+ue"},  {"menj", "e", 5, "meng+e"},
      {"venc", "ut", 4, "+vençut"}, {"venc", "e", 4, "vence"},  {"fug", "a", 2, "+fuja"},   {"venc", "ut", 7, "vencut"},
      {"toc", "e", 6, "toce"},    {"toc", "e", 0, "toce"},      {"toc", "", 1, "toc"},      {"venc", "", 4, "venc"},
      {"cre", "i", 1, "crei"},  // no diaeresis at the Occitan seam
  };
  for (const auto& row : seams)
    EXPECT_EQ(conj_Occ::AddEnding(row.stem, row.ending, row.cls), row.want) << row.stem << "+" << row.ending;
}

// Analysis splits an infinitive into the parts the tense builders use. Its class may differ from
// what VerbClass says: partir is 2 by its ending but 7 in the record, which goes with its -iss-
// and -isc- forms, while sentir stays 2.
TEST_F(Occitan, AnalysisFillsTheRecord) {
  struct Row {
    const char* infinitive;
    const char* stem;
    int cls;
    int reflexive;
    int aux;
  };
  // In the last column, 1 goes with aver and 2 with èsser in the compound tenses. The 3 comes from
  // zobar's own rule "I"; it also conjugates with aver, as the compound tense test shows. Both "se
  // " and "s'" are cut off and set the reflexive flag, whereas portar-se keeps its tail in the
  // stem and counts as not reflexive.
  const Row rows[] = {
      {"se lavar", "lav", 1, 1, 1}, {"s'anar", "an", 1, 1, 2},    {"partir", "part", 7, 0, 1},
      {"sentir", "sent", 2, 0, 1},  {"aprene", "apren", 6, 0, 1}, {"èsser", "èss", 4, 0, 2},
      {"zobar", "zob", 1, 0, 3},    {"zotar", "zot", 1, 0, 1},    {"portar-se", "portar-se", 0, 0, 1},
  };
  for (const auto& row : rows) {
    const VerbRecord r = Analysed(row.infinitive);
    EXPECT_EQ(r.Stem.view(), row.stem) << row.infinitive;
    EXPECT_EQ(r.ConjClass, row.cls) << row.infinitive;
    EXPECT_EQ(r.Reflexive, row.reflexive) << row.infinitive;
    EXPECT_EQ(r.AuxChoice, row.aux) << row.infinitive;
  }
  // The marker is a prefix: "lavar-se" is looked up whole and is no verb here.
  EXPECT_EQ(Analysed("lavar-se").VerbType, 0);
  EXPECT_EQ(Analysed("lavar-se").Stem.view(), "lavar-se");  // no class, no ending cut
}

TEST_F(Occitan, TheIssuesChecks) {
  // An answer is one string in which "/" closes each cell, six of them for a finite tense, and ";"
  // separates alternatives within a cell. The comparison is exact, marks included. In portar-se
  // the stem vowel changes only in the singular and the third plural: "p+òrti-se" but "portam-se".
  ExpectForms({
      {"cantar", 7, "cantariái/cantariás/cantariá/cantariam/cantariatz/cantarián/"},
      {"partir", 0, "partissi/partisses/partís/partissèm/partissètz/partisson/"},
      {"portar-se", 0, "p+òrti-se/p+òrtas-se/p+òrta-se/portam-se/portatz-se/p+òrtan-se/"},
  });
}

TEST_F(Occitan, RegularVerbs) {
  // The imperative fills only cells 2, 4 and 5 and leaves the others empty, so the slashes must
  // stay. Its forms come from two tenses: for partir, "partís" and "partissètz" match the present
  // and "partiscam" the subjunctive. The tocar rows check the seam inside a whole tense: toc and
  // "èri" give "toqu+èri".
  ExpectForms({
      {"cantar", 0, "canti/cantas/canta/cantam/cantatz/cantan/"},
      {"cantar", 1, "cante/cantes/cante/cantem/cantetz/canten/"},
      {"cantar", 2, "cantavi/cantavas/cantava/cantàvem/cantàvetz/cantavan/"},
      {"cantar", 3, "cantèsse/cantèsses/cantèsse/cantèssem/cantèssetz/cantèsson/"},
      {"cantar", 4, "cantèri/cantères/cantèt/cantèrem/cantèretz/cantèron/"},
      {"cantar", 5, "cantarai/cantaràs/cantarà/cantarem/cantaretz/cantaràn/"},
      {"cantar", 8, "/canta//cantem/cantatz//"},
      {"cantar", 20, "cantar/"},
      {"cantar", 21, "cantant/"},
      {"cantar", 22, "cantat/"},
      {"partir", 1, "partisca/partiscas/partisca/partiscam/partiscatz/partiscan/"},
      {"partir", 2, "partissiái/partissiás/partissiá/partissiam/partissiatz/partissián/"},
      {"partir", 3, "partiguèsse/partiguèsses/partiguèsse/partiguèssem/partiguèssetz/partiguèsson/"},
      {"partir", 4, "partiguèri/partiguères/partiguèt/partiguèrem/partiguèretz/partiguèron/"},
      {"partir", 5, "partirai/partiràs/partirà/partirem/partiretz/partiràn/"},
      {"partir", 8, "/partís//partiscam/partissètz//"},
      {"partir", 20, "partir/"},
      {"partir", 21, "partissent/"},
      {"partir", 22, "partit/"},
      {"sentir", 0, "senti/sentes/sent/sentèm/sentètz/senton/"},
      {"sentir", 1, "senta/sentas/senta/sentam/sentatz/sentan/"},
      {"sentir", 21, "sentent/"},
      {"tocar", 4, "toqu+èri/toqu+ères/toqu+èt/toqu+èrem/toqu+èretz/toqu+èron/"},
      {"tocar", 3, "toqu+èsse/toqu+èsses/toqu+èsse/toqu+èssem/toqu+èssetz/toqu+èsson/"},
      {"vencer", 22, "+vençut/"},
      {"vencer", 20, "vencer/"},
      {"venir", 20, "venir/"},  // type 64: the infinitive of class 2
      {"traïr", 0, "traïssi/traïsses/traís/traïssèm/traïssètz/traïsson/"},
      {"traïr", 2, "traïssiái/traïssiás/traïssiá/traïssiam/traïssiatz/traïssián/"},
      {"traïr", 4, "traïguèri/traïguères/traïguèt/traïguèrem/traïguèretz/traïguèron/"},
      {"traïr", 20, "traïr/"},
      {"traïr", 21, "traïssent/"},
      {"traïr", 22, "traït/"},
      {"vendre", 0, "vendi/vendes/vend/vendèm/vendètz/vendon/"},
      {"vendre", 5, "vendrai/vendràs/vendrà/vendrem/vendretz/vendràn/"},
      {"vendre", 22, "vendut/"},
      {"aprene", 20, "aprene/"},
      {"aprene", 5, "apreneai/apreneàs/apreneà/apreneem/apreneetz/apreneàn/"},
      {"se lavar", 20, "lavar/"},
      {"se lavar", 22, "_lavat/"},
  });
}

// The table runs in two passes because the archaism option changes the answer. With the option
// off, forms marked "½" are left out.
TEST_F(Occitan, IrregularVerbs) {
  ExpectForms({
      {"èsser", 0, "*soi/*ès;*sès/*es/*sèm/*sètz/*son/"},
      {"èsser", 1, "*siá/*siás/*siá/*siam/*siatz/*sián/"},
      {"èsser", 2, "è*ri/è*ras/è*ra/è*rem/è*retz/è*ran/"},
      {"èsser", 4, "*foguèri/*foguères/*foguèt/*foguèrem/*foguèretz/*foguèron/"},
      {"èsser", 5, "*serai/*seràs/*serà/*serem/*seretz/*seràn/"},
      {"èsser", 8, "/*siá//*siam/*siatz//"},
      {"èsser", 22, "*estat/"},
      {"aver", 0, "a*i/a*s/a*/avèm/avètz/a*n/"},
      {"aver", 8, "/a*ja//a*jam/a*jatz//"},
      {"anar", 0, "*vau/*vas/*va/anam/anatz/*van/"},
      {"anar", 8, "/*vai//anem/anatz//"},
      {"morir", 0, "morissi/morisses/morís/morissèm/morissètz/morisson/"},
      {"lèvar", 20, "lèvar+/"},
      {"lèvar", 0, "l+èvi/l+èvas/l+èva/levam/levatz/l+èvan/"},
      {"lèvar", 22, "levat/"},
      // "1z": the changed form and a second one, without the change ("1a") or
      // respelled by "1f".
      {"trobar", 0, "tr+òbi;trobi/tr+òbas;trobas/tr+òba;troba/trobam/trobatz/tr+òban;troban/"},
      {"copar", 0, "c+ópi;c+òpi/c+ópas;c+òpas/c+ópa;c+òpa/copam/copatz/c+ópan;c+òpan/"},
      {"traire", 22, "tra*ch/"},  // "½trait" is archaic
  });
  // This has to come after the first table, whose morir and traire rows expect the option to be
  // off. With it on, the order of the alternatives depends on the verb: morir puts the archaic
  // form first ("m½+uèri;morissi"), traire puts it second ("tra*ch;trai½*t").
  engine::SetOption(Option::OptLAll_archaism, 1);
  ExpectForms({
      {"morir", 0, "m½+uèri;morissi/m½+uères;morisses/m½+uèr;morís/morèm½;morissèm/morètz½;morissètz/"
                   "m½+uèron;morisson/"},
      {"morir", 1, "m½+uèra;morisca/m½+uèras;moriscas/m½+uèra;morisca/moram½;moriscam/moratz½;moriscatz/"
                   "m½+uèran;moriscan/"},
      {"traire", 22, "tra*ch;trai½*t/"},
  });
}

// The stem of portar-se is the whole word, so the builder has to work in front of the hyphen:
// port, then "avi", then "-se" gives "portavi-se". Simply appending to the stem would put the
// ending after the tail.
TEST_F(Occitan, HyphenatedTail) {
  ExpectForms({
      {"portar-se", 1, "p+òrte-se/p+òrtes-se/p+òrte-se/portem-se/portetz-se/p+òrten-se/"},
      {"portar-se", 2, "portavi-se/portavas-se/portava-se/portàvem-se/portàvetz-se/portavan-se/"},
      {"portar-se", 4, "portèri-se/portères-se/portèt-se/portèrem-se/portèretz-se/portèron-se/"},
      {"portar-se", 22, "portat-se/"},
      {"portar-se", 20, "portar-se/"},
      {"portar-se", 8, "/p+òrta-se//portem-se/portatz-se//"},
      // A verb of class 0 puts every ending before its tail, in these tenses too.
      {"portar-se", 3, "portèsse-se/portèsses-se/portèsse-se/portèssem-se/portèssetz-se/portèsson-se/"},
      {"portar-se", 5, "portarai-se/portaràs-se/portarà-se/portarem-se/portaretz-se/portaràn-se/"},
      {"portar-se", 7, "portariái-se/portariás-se/portariá-se/portariam-se/portariatz-se/portarián-se/"},
      {"portar-se", 21, "portant-se/"},
  });
}

// Type 3 is also cantar's type, but xyzo has no infinitive ending to cut, so the whole word is the
// stem. The present then repeats it bare in six cells, while the future still adds its endings:
// "xyzoai".
TEST_F(Occitan, ClassZeroWithoutATail) {
  ExpectForms({
      {"xyzo", 0, "xyzo/xyzo/xyzo/xyzo/xyzo/xyzo/"},
      {"xyzo", 5, "xyzoai/xyzoàs/xyzoà/xyzoem/xyzoetz/xyzoàn/"},
      {"xyzo", 21, "xyzo/"},  // the form in -nt: the bare stem
  });
}

TEST_F(Occitan, OwnRules) {
  // List items go to cells by position, and an empty item adds nothing. For zurar,
  // "1s{>x/y///z//}" puts x, y and z in cells 1, 2 and 5, hence "zuri;x" but plain "zura". For
  // zular, "5a" supplies two further stems that take the same endings: "zularai;zolai;zelai". For
  // zupar, "4a" makes "zul" from the stem and "4b" adds "zupit" behind it.
  ExpectForms({
      {"zurar", 0, "zuri;x/zuras;y/zura/zuram/zuratz;z/zuran/"},
      {"zurar", 1, "zure;zua/zures;zub/zure;zuc/zurem;zud/zuretz;zue/zuren;zuf/"},
      {"zumar", 2, "zumavi;a/zumavas/zumava/zumàvem;b/zumàvetz/zumavan/"},
      {"zunar", 4, "zumèri;x/zumères/zumèt/zumèrem/zumèretz/zumèron;y/"},
      {"zunar", 3, "zumèsse;zua/zumèsses;zub/zumèsse;zuc/zumèssem;zud/zumèssetz;zue/zumèsson;zuf/"},
      {"zular", 5, "zularai;zolai;zelai/zularàs;zolàs;zelàs/zularà;zolà;zelà/zularem;zolem;zelem/"
                   "zularetz;zoletz;zeletz/zularàn;zolàn;zelàn/"},
      {"zupar", 22, "zul;zupit/"},
      {"zotar", 20, "zotar;zotir/"},
      {"zobar", 0, "_zobi/_zobas/zoba/_zobam/_zobatz/_zoban/"},
  });
}

TEST_F(Occitan, CompoundTensesWithAverOrEsser) {
  // The auxiliary appears without its marks: "soi anat", although èsser alone answers "*soi". Its
  // alternatives are kept, and each gets the participle, as in "ès;sès anat". An empty expectation
  // means the engine has no answer for that tense. Zobar's "_" stands in front of the auxiliary in
  // every person but the third singular, as it does in its present.
  ExpectForms({
      {"cantar", 10, "ai cantat/as cantat/a cantat/avèm cantat/avètz cantat/an cantat/"},
      {"cantar", 11, "aja cantat/ajas cantat/aja cantat/ajam cantat/ajatz cantat/ajan cantat/"},
      {"cantar", 12, "aviái cantat/aviás cantat/aviá cantat/aviam cantat/aviatz cantat/avián cantat/"},
      {"cantar", 14, "aguèri cantat/aguères cantat/aguèt cantat/aguèrem cantat/aguèretz cantat/aguèron cantat/"},
      {"cantar", 15, "aurai cantat/auràs cantat/aurà cantat/aurem cantat/auretz cantat/auràn cantat/"},
      {"cantar", 30, "aver cantat/"},
      {"cantar", 31, "avent cantat/"},
      {"anar", 10, "soi anat/ès;sès anat/es anat/sèm anats/sètz anats/son anats/"},  // agreement with èsser
      {"anar", 14, "foguèri anat/foguères anat/foguèt anat/foguèrem anat/foguèretz anat/foguèron anat/"},
      {"èsser", 10, "soi estat/ès;sès estat/es estat/sèm estats/sètz estats/son estats/"},
      {"zobar", 10, "_ai zobat/_as zobat/a zobat/_avèm zobat/_avètz zobat/_an zobat/"},  // "I": aver
      {"cantar", 6, ""},
      {"cantar", 16, ""},
  });
}

// The 21 and 31 rows are the control: they show that the verb itself is found, so the empty
// answers come from the tense numbers.
TEST_F(Occitan, TheTenseTreeOffersTenseNumbersThatStayEmpty) {
  // The form in -nt answers to 21 and 31; 23 and 32, which the tense tree
  // offers, reach no Occitan builder.
  ExpectForms({
      {"cantar", 23, ""},
      {"cantar", 32, ""},
      {"cantar", 21, "cantant/"},
      {"cantar", 31, "avent cantat/"},
  });
}

// The third argument asks for the pronouns instead of the forms. A reflexive verb gives its object
// pronouns, not the subject ones, and a tense without persons gives a single empty cell, "/",
// rather than an empty string.
TEST_F(Occitan, PronounColumn) {
  EXPECT_EQ(Inflect("cantar", 0, true), "ieu/tu/el/nosautres/vosautres/eles/");
  EXPECT_EQ(Inflect("se lavar", 0, true), "me/te/se/nos/vos/se/");
  EXPECT_EQ(Inflect("cantar", 21, true), "/");
}

// The verb list of data/verbs: forms a speaker would reject before the verbs'
// types, own rules and a few rules were mended.
class OccitanVerbList : public language_test::BuiltVerbsTest<OccitanVerbList, 8> {};

// These verbs come from the built list, so a verb may answer differently here than in the fixture
// tests above. Trobar gives only "tr+òbi" here, but "tr+òbi;trobi" with the fixture's type 82.
// Expectations can't be copied from one group to the other.
TEST_F(OccitanVerbList, VerbsConjugateAsSpeakersSayThem) {
  ExpectForms({
      // The pure -ir verbs take -iguèri in the preterite, as the inchoative do.
      {"dormir", 4, "dormiguèri/dormiguères/dormiguèt/dormiguèrem/dormiguèretz/dormiguèron/"},
      {"dormir", 3, "dormiguèsse/dormiguèsses/dormiguèsse/dormiguèssem/dormiguèssetz/dormiguèsson/"},
      {"sentir", 4, "sentiguèri/sentiguères/sentiguèt/sentiguèrem/sentiguèretz/sentiguèron/"},
      {"dormir", 0, "d+òrmi/d+òrmes/d+òrm/dormèm/dormètz/d+òrmon/"},
      {"prendre", 0, "preni/prenes/pren/prenèm/prenètz/prenon/"},
      {"prendre", 1, "preng*a/preng*as/preng*a/preng*am/preng*atz/preng*an/"},
      {"prendre", 4, "prengu*èri/prengu*ères/prengu*èt/prengu*èrem/prengu*èretz/prengu*èron/"},
      {"prendre", 20, "prendre/"},
      {"plòure", 0, "_pl+ò*vi/_pl+ò*ves/pl+òu/_plo*vèm/_plo*vètz/_pl+ò*von/"},
      {"caler", 0, "_cali/_cales/cal/_calèm/_calètz/_calon/"},
      {"pensar", 0, "pensi/pensas/pensa/pensam/pensatz/pensan/"},
      {"trobar", 0, "tr+òbi/tr+òbas/tr+òba/trobam/trobatz/tr+òban/"},
      {"tocar", 0, "t+òqu+i/t+òcas/t+òca/tocam/tocatz/t+òcan/"},
      {"levar", 0, "l+èvi/l+èvas/l+èva/levam/levatz/l+èvan/"},
      {"crear", 0, "cr+è+ï/cr+èas/cr+èa/cream/creatz/cr+èan/"},
      {"dire", 0, "d*isi/d*ises/di*tz/d*isèm/d*isètz/d*ison/"},
      {"dire", 22, "di*ch/"},
      // One syllable takes no acute; a longer word keeps it.
      {"metre", 22, "m*es/"},
      {"prendre", 22, "pr*es/"},
      {"prene", 22, "pr*es/"},
      {"prometre", 22, "prom*és/"},
      {"aprene", 22, "apr*és/"},
      {"morir", 22, "m*òrt/"},
      {"èsser", 21, "+essent/"},
  });
}

}  // namespace occitan_test
