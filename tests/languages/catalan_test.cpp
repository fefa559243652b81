// Catalan: the class and seam helpers directly, every form through the engine's
// entry point on a fixture database that gives the verbs their types (and a few
// invented verbs that carry own rules).
#include "languages/romance/catalan.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/listkit.h"
#include "engine/state.h"
#include "tests/languages/language_fixture.h"

namespace catalan_test {

using engine::Option;
using engine::VerbRecord;

// A verb of 28 letters and "ir": the longest the engine keeps whole (30).
const std::string kLongVerb = std::string(28, 'b') + "ir";

using language_test::FixtureVerb;

// The type number selects the forms, and the last field holds rules of the verb's own. For ésser,
// "0x" first turns the word into ser, so it conjugates like the ser row of the same type 45, and
// "0a" then restores ésser as the infinitive.
const std::vector<FixtureVerb>& FixtureVerbs() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for every test.
  static const std::vector<FixtureVerb> verbs = {
      {7, "haver", 51, ""},    {7, "ser", 45, ""},      {7, "ésser", 45, "0x{éss>s}/0a{ser>ésser}"},
      {7, "anar", 5, ""},      {7, "fer", 48, ""},      {7, "poder", 71, ""},
      {7, "tenir", 89, ""},    {7, "veure", 98, ""},    {7, "dur", 39, ""},
      {7, "moldre", 1, ""},    {7, "donar", 37, ""},    {7, "cantar", 13, ""},
      {7, "tocar", 92, ""},    {7, "estudiar", 14, ""}, {7, "servir", 85, ""},
      {7, "lluir", 85, ""},    {7, "témer", 88, ""},    {7, "fugir", 50, ""},
      {7, "collir", 42, ""},   {7, "mentir", 58, ""},   {7, "reblir", 21, ""},
      {7, kLongVerb, 58, ""},
      // Invented verbs: one of class 0, one with an own infinitive.
      {7, "xyzo", 13, ""},     {7, "zurar", 13, "0a{ar>ár}/0b{>zurà}"},
  };
  return verbs;
}

// Tests in this class look verbs up in the fixture rows; a word missing there, such as rentar-se,
// can still get a type from its ending.
class Catalan : public language_test::LanguageTest<Catalan, 7> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return FixtureVerbs(); }

 protected:
  // Options outlive a single test. IrregularVerbs switches the archaic forms on, and without this
  // reset a later test could get *sóc;½*só where it expects *sóc. TearDown runs even when an
  // expectation has failed.
  void TearDown() override { engine::ResetOptions(); }
};

// Both helpers are called directly, with no database. The class comes from the infinitive's
// ending: -ar 1, -er 2, -ir 3, -re 4, dur 6, and 0 when none fits. AddEnding then joins stem and
// ending by that class.
TEST(CatalanHelpers, ClassAndSeam) {
  EXPECT_EQ(conj_Cat::VerbClass("cantar"), 1);
  EXPECT_EQ(conj_Cat::VerbClass("témer"), 2);
  EXPECT_EQ(conj_Cat::VerbClass("servir"), 3);
  EXPECT_EQ(conj_Cat::VerbClass("batre"), 4);
  EXPECT_EQ(conj_Cat::VerbClass("dur"), 6);
  EXPECT_EQ(conj_Cat::VerbClass("xyzo"), 0);

  struct Row {
    const char* stem;
    const char* ending;
    int cls;
    const char* want;
  };
  // Class 1 keeps the stem's sound before e and i: toc becomes toqu, pag becomes pagu, menj
  // becomes meng. Classes 2 and 3 turn g into j before a and o. An i after a vowel becomes ï, but
  // not after the ü of argü. Classes 0 and 6 join the parts unchanged, and an empty ending returns
  // the stem as it was. In estudi+i plus i, the stem's last i and the ending merge into one ï.
  const Row rows[] = {
      {"toc", "i", 1, "toqu+i"},        {"pag", "i", 1, "pag+ui"},         {"pag", "í", 1, "pag+uí"},
      {"menj", "o", 1, "menjo"},        {"menj", "es", 1, "meng+es"},      {"començ", "em", 1, "comenc+em"},
      {"averigu", "e", 1, "averigü+e"}, {"obliqu", "i", 1, "obliqü+i"},    {"cre", "i", 1, "cre+ï"},
      {"cre", "em", 1, "creem"},        {"estudi+i", "i", 1, "estudi++ï"}, {"su", "in", 1, "su+ïn"},
      {"fug", "o", 3, "+fujo"},         {"fug", "en", 3, "fugen"},         {"llu", "im", 3, "llu+ïm"},
      {"llu", "it", 3, "llu+ït"},       {"fug", "a", 2, "+fuja"},          {"argü", "i", 3, "argüi"},
      {"fug", "o", 6, "fugo"},          {"toc", "i", 6, "toci"},           {"cre", "i", 0, "crei"},
      {"toc", "", 1, "toc"},            {"fug", "", 3, "fug"},             {"llu", "", 6, "llu"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(conj_Cat::AddEnding(row.stem, row.ending, row.cls), row.want) << row.stem << "+" << row.ending;
}

// Both spellings of the reflexive affix, -se and 's, are removed before stem and class are found:
// batre's becomes batre, then bat with class 4. dur loses two letters like the others and leaves
// only d.
TEST_F(Catalan, AnalysisStripsTheReflexiveAffix) {
  struct Row {
    const char* infinitive;
    const char* stem;
    int cls;
    int reflexive;
  };
  const Row rows[] = {
      {"rentar-se", "rent", 1, 1}, {"batre's", "bat", 4, 1}, {"dur", "d", 6, 0},   {"servir", "serv", 3, 0},
      {"ésser", "s", 2, 0},  // "0x" respells the infinitive before its class is found
      {"xyzo", "xy", 0, 0},
  };
  for (const auto& row : rows) {
    const VerbRecord r = Analysed(row.infinitive);
    EXPECT_EQ(r.Stem.view(), row.stem) << row.infinitive;
    EXPECT_EQ(r.ConjClass, row.cls) << row.infinitive;
    EXPECT_EQ(r.Reflexive, row.reflexive) << row.infinitive;
  }
  // The stressed vowel is noted for a "0p" type, and kept for any other.
  engine::State().Notes.StressedVowel = 'x';
  // The order matters: cantar must come first, while the marker x is still in place, because témer
  // overwrites it.
  Analysed("cantar");
  EXPECT_EQ(engine::State().Notes.StressedVowel, 'x');
  Analysed("témer");
  EXPECT_EQ(engine::State().Notes.StressedVowel, 'é');
  // A word the ending rules do not know is no verb: "0x" is never read then.
  EXPECT_EQ(Analysed("xyz").VerbType, 0);
}

// In the subjunctive of estudiar the ending i meets the stem's own i and gives ï, with two plus
// signs. The 1pl and 2pl are the same as in the indicative, estudiem and estudieu, and so have no
// mark.
TEST_F(Catalan, TheIssuesChecks) {
  ExpectForms({
      {"cantar", 4, "cantí/cantares/cantà/cantàrem/cantàreu/cantaren/"},
      {"servir", 0, "serveixo/serveixes/serveix/servim/serviu/serveixen/"},
      {"estudiar", 1, "estudi++ï/estudi++ïs/estudi++ï/estudiem/estudieu/estudi++ïn/"},
  });
}

// lluir shows the limit of the diaeresis rule: a plain i after the u becomes ï, as in llu+ïm, but
// an accented í stays, as in lluís and lluíssim. batre forms its future without the final e, batr
// plus é. In servir the -eix- stands in cells 1, 2, 3 and 6 only.
TEST_F(Catalan, RegularVerbs) {
  ExpectForms({
      {"cantar", 0, "canto/cantes/canta/cantem/canteu/canten/"},
      {"cantar", 1, "canti/cantis/canti/cantem/canteu/cantin/"},
      {"cantar", 2, "cantava/cantaves/cantava/cantàvem/cantàveu/cantaven/"},
      {"cantar", 3, "cantés/cantessis/cantés/cantéssim/cantéssiu/cantessin/"},
      {"cantar", 5, "cantaré/cantaràs/cantarà/cantarem/cantareu/cantaran/"},
      {"cantar", 7, "cantaria/cantaries/cantaria/cantaríem/cantaríeu/cantarien/"},
      {"cantar", 8, "/canta/canti/cantem/canteu/cantin/"},
      {"cantar", 20, "cantar/"},
      {"cantar", 22, "cantat/"},
      {"cantar", 23, "cantant/"},
      {"tocar", 1, "toqu+i/toqu+is/toqu+i/toqu+em/toqu+eu/toqu+in/"},  // 1pl and 2pl from the indicative
      {"tocar", 4, "toqu+í/tocares/tocà/tocàrem/tocàreu/tocaren/"},
      {"tocar", 3, "toqu+és/toqu+essis/toqu+és/toqu+éssim/toqu+éssiu/toqu+essin/"},
      {"servir", 1, "serveixi/serveixis/serveixi/servim/serviu/serveixin/"},
      {"servir", 2, "servia/servies/servia/servíem/servíeu/servien/"},
      {"servir", 3, "servís/servissis/servís/servíssim/servíssiu/servissin/"},
      {"servir", 22, "servit/"},
      {"servir", 23, "servint/"},
      {"lluir", 0, "llueixo/llueixes/llueix/llu+ïm/llu+ïu/llueixen/"},
      {"lluir", 3, "lluís/llu+ïssis/lluís/lluíssim/lluíssiu/llu+ïssin/"},
      {"lluir", 22, "llu+ït/"},
      {"estudiar", 0, "estudio/estudies/estudia/estudiem/estudieu/estudien/"},
      {"batre", 5, "batré/batràs/batrà/batrem/batreu/batran/"},
      {"dur", 20, "dur/"},
  });
}

// The accent belongs to the infinitive alone; the finite forms and the participle are built on
// plain tem. The analysis notes the é in the engine's state, as the test above checks.
TEST_F(Catalan, StressedVowelOfTheStem) {
  ExpectForms({
      {"témer", 20, "témer+/"},
      {"témer", 0, "temo/tems/tem/temem/temeu/temen/"},
      {"témer", 2, "temia/temies/temia/temíem/temíeu/temien/"},
      {"témer", 22, "temut/"},
  });
}

// Where a type has two sets of forms, they are paired cell by cell: mentir gives menteixo;mento,
// but a single mentim where both sets agree. The second participles show two starting points for
// "4b": don with on replaced by at gives dat, while reblit with it replaced by *ert gives
// rebl*ert.
TEST_F(Catalan, IrregularVerbs) {
  ExpectForms({
      {"ser", 0, "*sóc/*ets/*és/*som/*sou/*són/"},  // "½*só" is archaic
      {"ser", 1, "sigu*i/sigu*is/sigu*i/sigu*em/sigu*eu/sigu*in/"},
      {"ser", 2, "*era/*eres/*era/*érem/*éreu/*eren/"},
      {"ser", 3, "*fos/*fossis/*fos/*fóssim/*fóssiu/*fossin/"},
      {"ser", 4, "*fui/*fores/*fou/*fórem/*fóreu/*foren/"},
      {"ser", 5, "seré/seràs/serà/serem/sereu/seran/"},
      {"ser", 7, "seria;*fóra/series;*fores/seria;*fóra/seríem;*fórem/seríeu;*fóreu/serien;*foren/"},
      {"ser", 8, "/**sigues/sigu*i/sigu*em/*sou/sigu*in/"},
      {"ser", 22, "*estat/"},
      {"ser", 23, "essent;sent/"},
      {"ésser", 20, "ésser/"},
      {"ésser", 0, "*sóc/*ets/*és/*som/*sou/*són/"},
      {"haver", 0, "h*e;h*ec/h*as;h*eus/h*a;h*eu/h*em;h*avem/h*eu;h*aveu/h*an;h*euen/"},
      {"haver", 7, "ha*uria;*haguera/ha*uries;*hagueres/ha*uria;*haguera/ha*uríem;*haguérem/"
                   "ha*uríeu;*haguéreu/ha*urien;*hagueren/"},
      {"haver", 8, "/*haig;heu/*haig;*hegui/*haig;*haguem/*haig;*haveu/*haig;*heguin/"},
      {"anar", 0, "*vaig/*vas/*va/anem/aneu/*van/"},
      {"anar", 1, "*vagi/*vagis/*vagi/anem/aneu/*vagin/"},
      {"anar", 5, "an*iré;*iré/an*iràs;*iràs/an*irà;*irà/an*irem;*irem/an*ireu;*ireu/an*iran;*iran/"},
      {"fer", 2, "fe*ia/fe*ies/fe*ia/f*èiem/f*èieu/fe*ien/"},
      {"fer", 3, "f+es/fessis/f+es/féssim/féssiu/fessin/"},
      {"fer", 8, "/f**es/f*aci/fem/feu/f*acin/"},
      {"poder", 0, "p*uc/po+ts/po+t/podem/podeu/poden/"},
      {"poder", 1, "pugu*i/pugu*is/pugu*i/pugu*em/pugu*eu/pugu*in/"},
      {"poder", 4, "pogu*í/pogu*eres/pogu*é/pogu*érem/pogu*éreu/pogu*eren/"},
      {"poder", 8, "/p*ugues/pugu*i/pugu*em/podeu/pugu*in/"},
      {"tenir", 8, "/t+é;t+*en;t*ingues/tingui*/tinguem*/teniu;t*ingueu/tinguin*/"},
      {"veure", 0, "vei**g/veus/veu/vei*em/vei*eu/veuen/"},
      {"veure", 8, "/ve*ges;ve*s/veg*i/veg*em/ve*geu;vei*eu/veg*in/"},
      {"moldre", 0, "mol*c/mol*s/mol*/mol*em/mol*eu/mol*en/"},
      {"moldre", 22, "mol*t/"},
      {"moldre", 23, "mol*ent/"},
      {"fugir", 0, "fu+jo/fu+ges/fu*ig/fugim/fugiu/fugen/"},  // "1s" builds the indicative ...
      {"fugir", 1, "fugi/fugis/fugi/fugim/fugiu/fugin/"},      // ... the subjunctive takes its endings
      {"collir", 0, "c*ullo/c*ulls/c*ull/collim/colliu/c*ullen/"},  // a pure -ir present
      {"mentir", 0, "menteixo;mento/menteixes;ments/menteix;ment/mentim/mentiu/menteixen;menten/"},
      {"donar", 4, "doní;d+i/donares;dares/donà;d+a/donàrem;dàrem/donàreu;dàreu/donaren;daren/"},
      {"donar", 3, "donés;d+es/donessis;dessis/donés;d+es/donéssim;déssim/donéssiu;déssiu/donessin;dessin/"},
      {"donar", 22, "donat;dat/"},  // "4b{on>at}" on the stem
      {"reblir", 22, "reblit;rebl*ert/"},  // "4b{it>*ert}" on the first participle
  });
  // This has to follow the rows above, which expect the present of ser without its archaic form.
  // With the option on, ½*só joins *sóc in the first cell, and TearDown switches it off again.
  engine::SetOption(Option::OptLAll_archaism, 1);
  ExpectForms({{"ser", 0, "*sóc;½*só/*ets/*és/*som/*sou/*són/"}});
}

// The auxiliary is the first alternative of haver's cell without its marks: h*e;h*ec gives he.
// Tenses 10 to 15 use haver's tenses 0 to 5, but 32 uses the form in -nt, havent, and not the
// participle of tense 22. The underscore of _rentat is dropped in the same way.
TEST_F(Catalan, CompoundTensesWithHaver) {
  ExpectForms({
      {"cantar", 10, "he cantat/has cantat/ha cantat/hem cantat/heu cantat/han cantat/"},
      {"cantar", 11, "hagi cantat/hagis cantat/hagi cantat/hàgim cantat/hàgiu cantat/hagin cantat/"},
      {"cantar", 12, "havia cantat/havies cantat/havia cantat/havíem cantat/havíeu cantat/havien cantat/"},
      {"cantar", 13, "hagués cantat/haguessis cantat/hagués cantat/haguéssim cantat/haguéssiu cantat/"
                     "haguessin cantat/"},
      {"cantar", 14, "haguí cantat/hagueres cantat/hagué cantat/haguérem cantat/haguéreu cantat/"
                     "hagueren cantat/"},
      {"cantar", 15, "hauré cantat/hauràs cantat/haurà cantat/haurem cantat/haureu cantat/hauran cantat/"},
      {"cantar", 30, "haver cantat/"},
      {"cantar", 32, "havent cantat/"},
      {"rentar-se", 22, "_rentat/"},  // a reflexive verb's participle is not used alone ...
      {"rentar-se", 10, "he rentat/has rentat/ha rentat/hem rentat/heu rentat/han rentat/"},  // ... but here
      {"rentar-se", 20, "rentar/"},
      {"cantar", 6, ""},
      {"cantar", 16, ""},
      {"cantar", 21, ""},
      {"cantar", 31, ""},
  });
}

// xyzo has cantar's type 13 but class 0, so the type alone does not bring the present endings: the
// word loses two letters and stays xy. For zurar, "0a" changes ar to ár, giving zurár, and "0b"
// adds zurà as a second infinitive.
TEST_F(Catalan, ClassZeroAndOwnInfinitives) {
  ExpectForms({
      {"xyzo", 20, "xy/"},
      {"xyzo", 0, "xy/xy/xy/xy/xy/xy/"},
      {"xyzo", 5, "xyé/xyàs/xyà/xyem/xyeu/xyan/"},  // the future on the bare stem
      {"xyzo", 23, "xy/"},                           // ... and the form in -nt
      {"zurar", 20, "zurár;zurà/"},
  });
}

// The first cell would be 28 letters, eixo, a semicolon, 28 letters and o, 62 characters in all.
// Cut at 36, it keeps the first form, the semicolon and three letters of the second. The 1pl has
// only 30 and stays whole. The 28 here must match kLongVerb.
TEST_F(Catalan, PresentCellsHoldThirtySixCharacters) {
  const std::string stem(28, 'b');
  const std::string present = Inflect(kLongVerb, 0);
  EXPECT_EQ(engine::SlashItem(present, 1), (stem + "eixo;" + stem + "o").substr(0, 36));
  EXPECT_EQ(engine::SlashItem(present, 4), stem + "im");
}

// With the third argument true, Inflect returns the pronoun labels in place of the forms. A
// reflexive verb gets its own set, and the participle, which has no person, gets one empty cell.
TEST_F(Catalan, PronounColumn) {
  EXPECT_EQ(Inflect("cantar", 0, true), "jo/tu/ell/nos./vos./ells/");
  EXPECT_EQ(Inflect("rentar-se", 0, true), "me'n/te'n/se'n/ens en/us en/se'n/");
  EXPECT_EQ(Inflect("cantar", 22, true), "/");
}

// The verb list of data/verbs: forms a speaker would reject, and the forms that
// replaced them.
class CatalanVerbList : public language_test::BuiltVerbsTest<CatalanVerbList, 7> {};

// A row gives the verb, the tense, the cell counted from 1, the rejected form and the wanted one.
// The wanted form includes its marks, so estigu*eres has to match with the asterisk in that place.
// These verbs come from the built list, so a change to its types or own rules can break a row
// here.
TEST_F(CatalanVerbList, VerbsConjugateAsSpeakersSayThem) {
  ExpectMended({
      // The strong preterite of estar takes the endings of -er.
      {"estar", 4, 2, "estiguares", "estigu*eres"},
      {"estar", 4, 3, "estiguà", "estigu*é"},
      // The preterite 3rd plural writes no accent.
      {"poder", 4, 6, "poguéren", "pogu*eren"},
      {"perdre", 4, 6, "perdéren", "perderen"},
      {"dormir", 4, 6, "dormíren", "dormiren"},
      {"lluir", 4, 6, "lluíren", "llu+ïren"},
      {"venir", 0, 3, "vé", "v+e*"},
      {"venir", 8, 2, "vén", "v*ine"},
      {"cabre", 1, 4, "càpiguem", "c*apiguem"},
      {"jeure", 1, 4, "jeguem", "jagu*em"},
      {"treure", 1, 5, "tregueu", "tragu*eu"},
      {"treure", 5, 1, "traué", "tr*auré"},
      {"esglaiar", 4, 1, "esglaií", "esgla+í"},
  });
}

}  // namespace catalan_test
