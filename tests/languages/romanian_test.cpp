// Romanian: the class and seam helpers directly, the analysis on its own and
// every form through the engine's entry point, on a fixture database that gives
// the verbs whose type is not their class's default (and a few invented verbs
// that carry own rules).
#include "languages/romance/romanian.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/state.h"
#include "tests/languages/language_fixture.h"

namespace romanian_test {

using engine::Option;
using engine::VerbRecord;

using language_test::FixtureVerb;

const std::vector<FixtureVerb>& FixtureVerbs() {
  static const std::vector<FixtureVerb> verbs = {
      {5, "avea", 26, ""},    {5, "fi", 25, ""},       {5, "vrea", 27, ""},      {5, "voi", 20, ""},
      {5, "lucra", 7, ""},    {5, "crea", 7, ""},      {5, "tåia", 4, ""},       {5, "spåla", 13, ""},
      {5, "vedea", 23, ""},   {5, "face", 40, ""},     {5, "dormi", 60, ""},     {5, "trimite", 34, ""},
      {5, "mânca", 31, ""},   {5, "hotårî", 22, ""},   {5, "porta", 2, ""},      {5, "cåpåta", 98, ""},
      {5, "veni", 62, ""},    {5, "merge", 74, ""},    {5, "veghea", 10, ""},    {5, "cânta", 1, ""},
      // Invented verbs that show what a verb's own rules do.
      {5, "zura", 1, "1a{r>R}/1b{ri>Ri}/2b{zuri>zoRi}/1c{å>e}/1d{m>n}/1e{i>y}/1f{u>o}"},
      {5, "zula", 1, "1a{l>L}/1b{li>Li}/1d{m>n}/1e{i>y}/1g{e>i}/1h{å>a}"},
      {5, "zuma", 1, "1i{a>e}/1n{se>ce}/1j{i>e}/1k{å>a}/1o{a>o}"},
      {5, "zuna", 1, "0b{>zunare}/4a{>zunit}/4b{>zunut}/1l{ând>ânu}"},
      {5, "zupea", 0, "0x{ea>a}"},
  };
  return verbs;
}

class Romanian : public language_test::LanguageTest<Romanian, 5> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return FixtureVerbs(); }

 protected:
  void TearDown() override { engine::ResetOptions(); }
};

TEST(RomanianHelpers, ClassAndSeam) {
  EXPECT_EQ(conj_Rom::VerbClass("cânta"), 1);
  EXPECT_EQ(conj_Rom::VerbClass("vedea"), 2);  // "a", then "ea": the later wins
  EXPECT_EQ(conj_Rom::VerbClass("face"), 3);
  EXPECT_EQ(conj_Rom::VerbClass("dormi"), 4);
  EXPECT_EQ(conj_Rom::VerbClass("coborî"), 5);
  EXPECT_EQ(conj_Rom::VerbClass("xyz"), 0);

  EXPECT_EQ(conj_Rom::AddEnding("cânt", "i", 1), "+cânTi");
  EXPECT_EQ(conj_Rom::AddEnding("parc", "ez", 1), "parc+hez");
  EXPECT_EQ(conj_Rom::AddEnding("parc", "", 1), "parc");
  EXPECT_EQ(conj_Rom::AddEnding("bat", "i", 3), "+baTi");
  EXPECT_EQ(conj_Rom::AddEnding("tac", "e", 2), "tace");  // the "c" rule is for class 1 only
  EXPECT_EQ(conj_Rom::AddEnding("cânt", "å", 1), "cântå");
}

TEST_F(Romanian, AnalysisFillsTheRecord) {
  struct Row {
    const char* infinitive;
    const char* stem;
    int cls;
    int type;
    int reflexive;
  };
  const Row rows[] = {
      {"cânta", "cânt", 1, 1, 0},       {"explica", "explic", 1, 66, 0},  // absent: the "ica" default
      {"lucrea", "lucr", 2, 13, 0},     {"se spåla", "spål", 1, 13, 1},  {"spAla", "spål", 1, 13, 0},
      {"spãla", "spål", 1, 13, 0},       {"späla", "spål", 1, 13, 0},     {"vedea", "ved", 2, 23, 0},
      {"coborî", "cobor", 5, 21, 0},     {"crea", "cre", 1, 7, 0},        {"veghea", "veghe", 1, 10, 0},
      {"rupea", "rup", 2, 13, 0},        {"zvonghea", "zvongh", 1, 13, 0},  // -ghea: class 1, stem vegh
      {"citi", "cit", 4, 19, 0},         {"bate", "bat", 3, 64, 0},       {"xyz", "xy", 0, 0, 0},
      {"zupea", "zup", 1, 7, 0},  // "0x" respells the infinitive before its class is found
  };
  for (const auto& row : rows) {
    const VerbRecord r = Analysed(row.infinitive);
    EXPECT_EQ(r.Stem.view(), row.stem) << row.infinitive;
    EXPECT_EQ(r.ConjClass, row.cls) << row.infinitive;
    EXPECT_EQ(r.VerbType, row.type) << row.infinitive;
    EXPECT_EQ(r.Reflexive, row.reflexive) << row.infinitive;
  }
}

// "crea" of a type other than 7 keeps the class of -ea (class 2, stem cr).
TEST(RomanianCrea, OfAnotherTypeIsOfClassTwo) {
  engine::testing::FixtureDb db({{5, "crea", 13, ""}});
  VerbRecord r = engine::FreshRecord(5, "crea");
  taiv_Rom::AnalyseVerb(5, "crea", r);
  EXPECT_EQ(r.Stem.view(), "cr");
  EXPECT_EQ(r.ConjClass, 2);
}

TEST_F(Romanian, TheIssuesChecks) {
  ExpectForms({
      {"lucra", 0, "lucrez/lucrezi/lucreazå/lucråm/lucraTi/lucreazå/"},
      {"fi", 0, "*sunt;*sînt/*eSti/*este;*e/*suntem/*sunteTi/*sunt;*sînt/"},
      {"cânta", 10, "am cântat/ai cântat/a cântat/am cântat/aTi cântat/au cântat/"},
      {"se spåla", 20, "a se spåla/"},
      {"se spåla", 30, "a se fi spålat/"},
  });
}

TEST_F(Romanian, NominalForms) {
  ExpectForms({
      {"cânta", 20, "a cânta/"},
      {"vedea", 20, "a vedea/"},
      {"coborî", 20, "a coborî/"},
      {"zuna", 20, "a zuna;zunare/"},  // "0b": a second infinitive
      {"cânta", 30, "a fi cântat/"},
      {"cânta", 22, "cântat/"},
      {"tåcea", 22, "tåcut/"},  // class 2 without participle keys
      {"dormi", 22, "dormit/"},
      {"coborî", 22, "coborât/"},
      {"trimite", 22, "*trimis/"},  // "4c{>s}"
      {"vedea", 22, "v*åzut/"},     // "4a{ed>*åzut}": no class ending
      {"fi", 22, "f*ost/"},         // "4a{>*ost}" appends
      {"zuna", 22, "*zunit;*zunut/"},
      {"se spåla", 22, "spålat/"},  // no mark for a reflexive verb
      {"cânta", 21, "cântând/"},
      {"dormi", 21, "dormind/"},
      {"tåia", 21, "tå*ind/"},  // the ending follows the stem's final i, "5a" takes the i away
      {"veghea", 21, "vegh+ind/"},
      {"zvonghea", 21, "zvonghind/"},
      {"face", 21, "f+åcând/"},
      {"coborî", 21, "coborând/"},
      {"zuna", 21, "zunând;zunânu/"},
  });
}

TEST_F(Romanian, Present) {
  ExpectForms({
      {"lucra", 1, "lucrez/lucrezi/lucreze/lucråm/lucraTi/lucreze/"},
      {"cânta", 0, "cânt/+cânTi/cântå/cântåm/cântaTi/cântå/"},
      {"cânta", 1, "cânt/+cânTi/cânte/cântåm/cântaTi/cânte/"},
      {"fi", 1, "*fiu/*fii/*fie/*fim/*fiTi/*fie/"},
      {"avea", 0, "a*m/a*i/a*re;*a/avem;a*m/aveTi;a*Ti/a*u/"},
      {"avea", 1, "a*m/a*i/a*ibå/avem/aveTi/a*ibå/"},
      {"cânta", 11, "fi cântat/fi cântat/fi cântat/fi cântat/fi cântat/fi cântat/"},
      {"zura", 10, "am zurat/ai zurat/a zurat/am zurat/aTi zurat/au zurat/"},  // no own rule in a compound
      // Type 2 holds "1a" and "1b": only "1a" changes the stem.
      {"porta", 0, "port/+porTi/p*oart*e/port*em/portaTi/p*oart*e/"},
      // "1w2": the last two letters stay as they are while "1b" changes the stem.
      {"cåpåta", 0, "c+apåt/+c+apåTi/c+apåtå/cåpåtåm/cåpåtaTi/c+apåtå/"},
      {"face", 0, "fac/faci/face/facem/faceTi/fac/"},
      {"face", 1, "fac/faci/facå/facem/faceTi/facå/"},
      {"bate", 1, "bat/+baTi/bat*e/batem/bateTi/bat*e/"},  // the class-3 default has "1h"
      {"dormi", 1, "dorm/dormi/d*oarmå/dormim/dormiTi/d*oarmå/"},
      {"citi", 0, "citesc/citeSti/citeSte/citim/citiTi/citesc/"},
      {"citi", 1, "citesc/citeSti/citeascå/citim/citiTi/citeascå/"},
      {"hotårî", 1, "hotåråsc/hotåråSti/hotårascå/hotårâm/hotårâTi/hotårascå/"},
      {"coborî", 0, "cobor/cobori/cob*oarå/coborâm/coborâTi/cob*oarå/"},
      {"coborî", 1, "cobor/cobori/cob*oare/coborâm/coborâTi/cob*oare/"},
      {"parca", 0, "parc+hez/parc+hezi/parc+heazå/parcåm/parcaTi/parc+heazå/"},
      {"voi", 0, "vo+iesc;*voi/vo+ieSti;*vei/vo+ieSte;*va/voim;*vom/voiTi;*veTi/vo+iesc;*vor/"},
      {"voi", 1, "vo+iesc/vo+ieSti/vo+iascå/voim/voiTi/vo+iascå/"},
      {"tåia", 0, "t+ai/t+a*i/t+ai*e/tåi*em/tåiaTi/t+ai*e/"},
      {"mânca", 0, "m*ånânc/m*ånânci/m*ånâncå/mâncåm/mâncaTi/m*ånâncå/"},
      {"zura", 0, "zur;zuR/zoRi;zuRi/zurå;zure/zuråm;zurån/zuraTi;zuraTy/zurå;zorå/"},
      {"zula", 1, "zul;zuL/zuli;zuLi/zule;zuli/zulåm;zulån/zulaTi;zulaTy/zule;zuli/"},
  });
}

TEST_F(Romanian, ArchaicAlternativesOfThePresent) {
  engine::SetOption(Option::OptLAll_archaism, 1);
  ExpectForms({
      {"mânca", 0, "m*ånânc;½m*ânc/m*ånânci;½m*ânci/m*ånâncå;½m*âncå/mâncåm/mâncaTi/m*ånâncå;½m*âncå/"},
  });
}

TEST_F(Romanian, Imperative) {
  ExpectForms({
      {"lucra", 8, "/lucreazå///lucraTi//"},
      {"face", 8, "/få///faceTi//"},
      {"fi", 8, "/*fii///*fiTi//"},
      {"se spåla", 8, "/sp+alå-te///spålaTi-vå//"},
      {"vedea", 8, "/ve*zi///vedeTi//"},  // type 23: the whole 2nd singular
      {"veni", 8, "/v*ino///veniTi//"},   // "7a{en>*ino}"
      {"avea", 8, "/a*i///aveTi//"},
      {"zula", 8, "/zulå;zula///zulaTi//"},
  });
}

TEST_F(Romanian, PastTenses) {
  ExpectForms({
      {"fi", 2, "*eram/*erai/*era/*eram/*eraTi/*erau/"},
      {"cânta", 2, "cântam/cântai/cânta/cântam/cântaTi/cântau/"},
      {"vedea", 2, "vedeam/vedeai/vedea/vedeam/vedeaTi/vedeau/"},
      {"coborî", 2, "coboram/coborai/cobora/coboram/coboraTi/coborau/"},
      {"zuma", 2, "zumam;zumem/zumai;zumei/zuma;zume/zumam;zumem/zumaTi;zumeTi/zumau;zumeu/"},
      {"cânta", 12, "cântasem/cântaseSi/cântase/cântaseråm/cântaseråTi/cântaserå/"},
      {"face", 12, "f+åcusem/f+åcuseSi/f+åcuse/f+åcuseråm/f+åcuseråTi/f+åcuserå/"},
      {"zuma", 12, "zumasem;zumacem/zumaseSi;zumaceSi/zumase;zumace/zumaseråm;zumaceråm/"
                   "zumaseråTi;zumaceråTi/zumaserå;zumacerå/"},
      {"cânta", 3, "//////"},  // archaic only
      {"cânta", 13, ""},
      {"cânta", 4, "cântai/cântaSi/cântå/cântaråm/cântaråTi/cântarå/"},
      {"dormi", 4, "dormii/dormiSi/dormi/dormiråm/dormiråTi/dormirå/"},
      {"coborî", 4, "coborâi/coborâSi/cobor+î/coborâråm/coborâråTi/coborârå/"},
      {"avea", 4, "*avusei;avui/*avuseSi;avuSi/*avuse;avu/*avuseråm;avuråm/*avuseråTi;avuråTi/*avuserå;avurå/"},
      {"fi", 4, "f**usei;f**ui/f**useSi;f**uSi/f**use;f**u/f**useråm;f**uråm/f**useråTi;f**uråTi/"
                "f**userå;f**urå/"},
      {"trimite", 4, "*trimisei/*trimiseSi/*trimise/*trimiseråm/*trimiseråTi/*trimiserå/"},
      {"tåia", 4, "tåiai/tåiaSi/tåi+e/tåiaråm/tåiaråTi/tåiarå/"},
      {"vrea", 4, "vrui/vruSi/vru/vruråm/vruråTi/vrurå/"},
      {"zuma", 4, "zumai;zumae/zumaSi;zumoSi/zumå;zuma/zumaråm;zumoråm/zumaråTi;zumoråTi/zumarå;zumorå/"},
      {"cânta", 14, ""},
  });
  engine::SetOption(Option::OptLAll_archaism, 1);
  ExpectForms({
      {"cânta", 3, "½cântare;½cântaru;½cântarim/½cântari/½cântare;½cântarim/½cântarem;½cântaremu/½cântaret/"
                   "½cântare;½cântarim/"},
      {"face", 3, "½f+åcere;½f+åceru;½f+åcerim/½f+åceri/½f+åcere;½f+åcerim/½f+åcerem;½f+åceremu/½f+åceret/"
                  "½f+åcere;½f+åcerim/"},
  });
}

TEST_F(Romanian, FutureAndConditional) {
  ExpectForms({
      {"se spåla", 5, "voi spåla/vei spåla/va spåla/vom spåla/veTi spåla/vor spåla/"},
      {"se spåla", 17, "aS fi spålat/ai fi spålat/ar fi spålat/am fi spålat/aTi fi spålat/ar fi spålat/"},
      {"cânta", 7, "aS cânta/ai cânta/ar cânta/am cânta/aTi cânta/ar cânta/"},
      {"vedea", 15, "voi fi våzut/vei fi våzut/va fi våzut/vom fi våzut/veTi fi våzut/vor fi våzut/"},
      {"zuna", 5, "voi zuna;zunare/vei zuna;zunare/va zuna;zunare/vom zuna;zunare/veTi zuna;zunare/"
                  "vor zuna;zunare/"},
      {"cânta", 6, ""},
      {"cânta", 16, ""},
  });
  // The builder itself: a subjunctive future builds as the indicative one, a
  // compound one is empty.
  VerbRecord r = Analysed("cânta");
  r.Mood = 1;
  r.FutureSelector = 1;
  EXPECT_EQ(taiv_Rom::BuildFuture(r), "voi cânta/vei cânta/va cânta/vom cânta/veTi cânta/vor cânta/");
  r.Compound = 1;
  EXPECT_EQ(taiv_Rom::BuildFuture(r), "");
}

TEST_F(Romanian, PeriphrasticFutures) {
  ExpectForms({
      {"cânta", 25, "o så cânt/o så cânTi/o så cânte/o så cântåm/o så cântaTi/o så cânte/"},
      {"vedea", 26, "am så fi v*åzut/ai så fi v*åzut/are så fi v*åzut/avem så fi v*åzut/aveTi så fi v*åzut/"
                    "au så fi v*åzut/"},
      {"se spåla", 27, "oi spåla/îi spåla/a spåla/om spåla/îTi spåla/or spåla/"},
  });
}

TEST_F(Romanian, PronounColumn) {
  EXPECT_EQ(Inflect("lucra", 0, true), "eu/tu/el/noi/voi/ei/");
  EXPECT_EQ(Inflect("se spåla", 0, true), "må/te/se/ne/vå/se/");
  EXPECT_EQ(Inflect("lucra", 20, true), "/");
}

// The verb list of data/verbs: forms a speaker would reject, and the forms that
// replaced them (in the module's notation: å is ă, S ş).
class RomanianVerbList : public language_test::BuiltVerbsTest<RomanianVerbList, 5> {};

TEST_F(RomanianVerbList, VerbsConjugateAsSpeakersSayThem) {
  ExpectMended({
      // The ă of the participle and gerund is the imperfect's too.
      {"bate", 2, 1, "bateam", "b+åteam"},
      {"cunoaSte", 2, 1, "cunoaSteam", "cuno*Steam"},
      {"Sti", 8, 2, "Stie", "S*tii"},
      {"naSte", 2, 3, "naStea", "n+åStea"},
      {"sparge", 2, 6, "spargeau", "sp+årgeau"},
      {"sparge", 21, 0, "spargând/", "sp+årgând/"},
      {"face", 21, 0, "facând/", "f+åcând/"},
      {"Sterge", 1, 3, "Steragå", "Ste*argå"},
      // The stressed stem of the preterite writes oa.
      {"roade", 4, 3, "rose", "*r*oase"},
      {"întoarce", 4, 4, "întorseråm", "*înt*oarseråm"},
      // veghea keeps the e of its stem in the 1st and 2nd plural.
      {"veghea", 0, 4, "veghåm", "veghem"},
      {"veghea", 0, 5, "veghaTi", "vegheaTi"},
  });
}

}  // namespace romanian_test
