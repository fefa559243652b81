// Finnish: the phonology directly, every form through the engine's entry point
// on a fixture database that gives the types no ending shows (and a few
// invented verbs that carry own rules), and the verb list of the build.
#include "languages/finnic/finnish.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/pipeline.h"
#include "engine/state.h"
#include "engine/toolkit.h"
#include "languages/finnic/finnish_phonology.h"
#include "tests/languages/language_fixture.h"

namespace finnish_test {

using engine::Option;
using language_test::FixtureVerb;
using language_test::ScopedOptions;

// --- phonology -------------------------------------------------------------------

TEST(FinnishPhonology, ClassifierGivesGroupTypeAndHarmony) {
  struct Row {
    const char* infinitive;
    int group;
    int type;
    int front;
  };
  const Row rows[] = {
      {"puhua", 1, 2, 0},      {"kysyä", 1, 3, 1},      {"antaa", 1, 19, 0},     {"kieltää", 1, 19, 1},
      {"juoda", 2, 15, 0},     {"syödä", 2, 16, 1},     {"tulla", 3, 4, 0},      {"arvostella", 3, 34, 0},
      {"mennä", 3, 7, 1},      {"purra", 3, 10, 0},     {"nousta", 3, 8, 0},     {"juosta", 3, 31, 0},
      {"piestä", 3, 31, 1},    {"syöstä", 3, 31, 1},    {"haluta", 4, 11, 0},    {"maata", 4, 22, 0},
      {"hylätä", 4, 22, 1},    {"hangata", 4, 11, 0},   {"lastata", 4, 35, 0},   {"kirvota", 4, 45, 0},
      {"valita", 5, 13, 0},    {"häiritä", 5, 14, 1},   {"vanheta", 6, 17, 0},   {"lämmetä", 6, 18, 1},
      {"talo", 0, 0, 0},       {"", 0, 0, 0},
      // Words too short for the letters the refinements read: a position before
      // the first letter holds none.
      {"a", 0, 0, 0},          {"aa", 1, 2, 0},         {"ata", 4, 11, 0},       {"lla", 3, 4, 0},
      {"sta", 3, 8, 0},
  };
  for (const Row& row : rows) {
    std::uint8_t front = 9;
    int type = -1;
    EXPECT_EQ(taiv_Suo::FinnishVerbType(row.infinitive, front, type), row.group) << row.infinitive;
    EXPECT_EQ(type, row.type) << row.infinitive;
    EXPECT_EQ(front, row.front) << row.infinitive;
  }
}

TEST(FinnishPhonology, HarmonyMismatch) {
  EXPECT_FALSE(taiv_Suo::HarmonyMismatch("puhua", 0));
  EXPECT_FALSE(taiv_Suo::HarmonyMismatch("kysyä", 1));
  EXPECT_FALSE(taiv_Suo::HarmonyMismatch("tehdä", 1));  // no harmonic vowel before the last letter
  EXPECT_TRUE(taiv_Suo::HarmonyMismatch("puhuä", 1));   // a back vowel in a front verb
  EXPECT_TRUE(taiv_Suo::HarmonyMismatch("kysya", 0));
  EXPECT_TRUE(taiv_Suo::HarmonyMismatch("kasida", 0));  // a letter group no verb ends in
  EXPECT_FALSE(taiv_Suo::HarmonyMismatch("ä", 1));
}

TEST(FinnishPhonology, Syllabify) {
  struct Row {
    const char* word;
    const char* syllables;
  };
  const Row rows[] = {
      {"halut", "ha-lut"}, {"puhu", "pu-hu"},     {"lämmet", "läm-met"}, {"anta", "an-ta"},
      {"puhua", "pu-hu-a"}, {"auet", "au-et"},    {"valmistaa", "val-mis-taa"},
      {"a", "a"},          {"aa", "aa"},          {"ai", "a-i"},         {"", ""},
  };
  for (const Row& row : rows) EXPECT_EQ(taiv_Suo::Syllabify(row.word).view(), row.syllables) << row.word;
  EXPECT_EQ(taiv_Suo::SyllableCount("pu-hu-a"), 3);
  EXPECT_EQ(taiv_Suo::KeepLastSyllableBreak("val-mis-taa").view(), "valmis-taa");
  EXPECT_EQ(taiv_Suo::KeepLastSyllableBreak("pu-hu").view(), "pu-hu");
  EXPECT_EQ(taiv_Suo::RemoveSyllableBreaks("val-mis-taa").view(), "valmistaa");
  // The result stays within 60 characters: the letters pushed past it are lost.
  const std::string long60(60, 'a');
  EXPECT_EQ(taiv_Suo::Syllabify(long60 + "i").size(), 60);
}

TEST(FinnishPhonology, WeakGrade) {
  struct Row {
    const char* word;
    const char* graded;
  };
  const Row rows[] = {
      {"pu-hu", "pu-hu"},     {"läm-met", "läm-met"}, {"an-ta", "*an-na"},   {"ot-ta", "*o-ta"},
      {"lu-ke", "*lu-e"},     {"tie-tä", "*tie-dä"},  {"kiel-tä", "*kiel-lä"}, {"liu-ku", "*liu-u"},
      {"loh-ko", "*loh-o"},
      // -t only after a vowel or h, -k not after k, p, t or s; no later pair is tried.
      {"muis-ta", "muis-ta"}, {"it-ke", "it-ke"},
  };
  for (const Row& row : rows) EXPECT_EQ(taiv_Suo::WeakGrade(row.word).view(), row.graded) << row.word;
}

TEST(FinnishPhonology, StrongGrade) {
  struct Row {
    const char* word;
    int type;
    int group;
    const char* graded;
  };
  const Row rows[] = {
      {"läm-met", 18, 6, "*läm-pet"}, {"pe-lät", 22, 4, "pe-l*kät"}, {"juos", 31, 3, "juo*ks"},
      {"ta-vat", 27, 4, "*ta-pat"},   {"ta-vat", 28, 4, "ta-vat"},   {"ha-lut", 11, 4, "ha-lut"},
      {"il-jet", 49, 4, "*il-ket"},   {"vas-tat", 35, 4, "vas-tat"}, {"kir-vot", 45, 4, "*kir-pot"},
      {"kir-vot", 11, 4, "kir-vot"},  {"aja-tel", 4, 3, "*ajat-tel"},
      {"han-gat", 11, 4, "*han-kat"},
      // A one-letter stem: the k goes in front.
      {"t", 22, 4, "*kt"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(taiv_Suo::StrongGrade(row.word, row.type, row.group).view(), row.graded) << row.word << " " << row.type;
}

// --- the module on a fixture database -----------------------------------------------

const std::vector<FixtureVerb>& FixtureVerbs() {
  static const std::vector<FixtureVerb> verbs = {
      {10, "olla", 1, ""},      {10, "tehdä", 20, ""},   {10, "käydä", 24, ""},   {10, "tietää", 19, ""},
      {10, "selvitä", 21, ""},  {10, "helpota", 23, ""}, {10, "koota", 25, ""},   {10, "tavata", 27, ""},
      {10, "aueta", 33, ""},    {10, "hiukoa", 43, ""},  {10, "liukua", 44, ""},  {10, "hylkiä", 46, ""},
      {10, "seistä", 47, ""},   {10, "iljetä", 49, ""},  {10, "lohkoa", 50, ""},  {10, "paeta", 22, ""},
      {10, "kuvata", 28, ""},   {10, "keritä", 48, ""},
      // Stored with a type whose harmony the word breaks: no verb all the same.
      {10, "kysya", 2, ""},
      // A one-letter stem given a type that inserts a k.
      {10, "ta", 22, ""},
      // Invented verbs that show what a verb's own rules do.
      {10, "zuhua", 2, "3b{i>ui}"},
      {10, "zustaa", 2, "3c{tin,tit,ti,timme,titte,tivat,>doi}"},
      {10, "zunoa", 2, "3d{noi>n1,n2,n3,n4,n5,n6,}"},
      {10, "zulua", 2, "4b{>zullut}"},
      {10, "zuvua", 2, "4b{>" + std::string(120, 'x') + "}"},
  };
  return verbs;
}

class Finnish : public language_test::LanguageTest<Finnish, 10> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return FixtureVerbs(); }

 protected:
  void TearDown() override { engine::ResetOptions(); }
};

TEST_F(Finnish, AnalysisFillsTheRecord) {
  struct Row {
    const char* infinitive;
    int type;
    int group;
    const char* stem;
    int front;
  };
  const Row rows[] = {
      {"puhua", 2, 1, "puhu", 0},       {"tulla", 4, 3, "tul", 0},      {"haluta", 11, 4, "halut", 0},
      {"valita", 13, 5, "valit", 0},    {"juoda", 15, 2, "juo", 0},     {"lämmetä", 18, 6, "lämmet", 1},
      {"maata", 22, 4, "maat", 0},      {"hylätä", 22, 4, "hylät", 1},  {"juosta", 31, 3, "juos", 0},
      {"antaa", 19, 1, "anta", 0},      {"arvostella", 34, 3, "arvostel", 0},
      // The database's type, also where the ending gives another one.
      {"olla", 1, 3, "ol", 0},          {"paeta", 22, 6, "paet", 0},
      // Types that take a group of their own.
      {"selvitä", 21, 4, "selvit", 1},  {"keritä", 48, 4, "kerit", 1},  {"iljetä", 49, 4, "iljet", 1},
      {"helpota", 23, 6, "helpot", 0},
      // No verb: no ending fits, or the harmony fails (also for a database verb).
      {"talo", 0, 0, "talo", 0},        {"puhuä", 0, 1, "puhu", 1},     {"kysya", 0, 1, "kysy", 0},
  };
  for (const Row& row : rows) {
    const engine::VerbRecord r = Analysed(row.infinitive);
    EXPECT_EQ(r.VerbType, row.type) << row.infinitive;
    EXPECT_EQ(r.ConjClass, row.group) << row.infinitive;
    EXPECT_EQ(r.Stem.view(), row.stem) << row.infinitive;
    EXPECT_EQ(r.ClassFlag, row.front) << row.infinitive;
  }
}

TEST_F(Finnish, EveryTenseOfARegularVerb) {
  ExpectForms({
      {"puhua", 20, "puhua/"},
      {"puhua", 0, "puhun/puhut/puhuu/puhumme/puhutte/puhuvat/"},
      {"puhua", 2, "puhuin/puhuit/puhui/puhuimme/puhuitte/puhuivat/"},
      {"puhua", 7, "puhuisin/puhuisit/puhuisi/puhuisimme/puhuisitte/puhuisivat/"},
      {"puhua", 5, "puhunen/puhunet/puhunee/puhunemme/puhunette/puhunevat/"},
      {"puhua", 8, "/puhu/puhukoon/puhukaamme/puhukaa/puhukoot/"},
      {"puhua", 1, "puhutaan/ei puhuta/"},
      {"puhua", 3, "puhuttiin/ei puhuttu/"},
      {"puhua", 4, "puhuttaisiin/ei puhuttaisi/"},
      {"puhua", 6, "puhuttaneen/ei puhuttane/"},
      {"puhua", 9, "puhuttakoon/älköön puhuttako/"},
      {"puhua", 10, "olen puhunut/olet puhunut/on puhunut/olemme puhuneet/olette puhuneet/ovat puhuneet/"},
      {"puhua", 11, "on puhuttu/ei ole puhuttu/"},
      {"puhua", 12, "olin puhunut/olit puhunut/oli puhunut/olimme puhuneet/olitte puhuneet/olivat puhuneet/"},
      {"puhua", 13, "oli puhuttu/ei ollut puhuttu/"},
      {"puhua", 14, "olisi puhuttu/ei olisi puhuttu/"},
      {"puhua", 15,
       "lienen puhunut/lienet puhunut/lienee puhunut/lienemme puhuneet/lienette puhuneet/lienevät puhuneet/"},
      {"puhua", 16, "lienee puhuttu/ei liene puhuttu/"},
      {"puhua", 17,
       "olisin puhunut/olisit puhunut/olisi puhunut/olisimme puhuneet/olisitte puhuneet/olisivat puhuneet/"},
      {"puhua", 24, "//olkoon puhunut///olkoot puhuneet/"},
      {"puhua", 25, "olkoon puhuttu/älköön olko puhuttu/"},
      {"puhua", 22, "puhuva/puhunut/puhuma/puhuttava/puhuttu//"},
      {"puhua", 18, "puhua/puhue/puhuma/puhumi/puhumaisillani//"},
      {"puhua", 19, "/puhuttaessa/puhuttaman////"},
      {"puhua", 26, "puhuessa/puhuen/puhuttaessa/"},
      {"puhua", 27, "puhumassa/puhumasta/puhumaan/puhumalla/puhumatta/puhuman/puhuttaman/"},
      {"puhua", 28, "puhuminen/puhumista/"},
      {"puhua", 29, "puhumaisillani/"},
      // Tenses Finnish does not have.
      {"puhua", 21, ""},
      {"puhua", 23, ""},
      {"puhua", 30, ""},
      {"puhua", 31, ""},
      {"puhua", 32, ""},
  });
}

TEST_F(Finnish, GroupsGradationAndHarmony) {
  ExpectForms({
      // Group 1: weak grade in persons 1, 2, 4, 5 and the passive.
      {"antaa", 0, "*annan/*annat/antaa/*annamme/*annatte/antavat/"},
      {"antaa", 1, "*annetaan/ei *anneta/"},
      {"kysyä", 2, "kysyin/kysyit/kysyi/kysyimme/kysyitte/kysyivät/"},
      {"lukea", 22, "lukeva/lukenut/lukema/*luettava/*luettu//"},
      {"lukea", 18, "lukea/*lukie/lukema/lukemi/lukemaisillani//"},
      // Group 2.
      {"juoda", 0, "juon/juot/juo/juomme/juotte/juovat/"},
      {"juoda", 2, "j*oin/j*oit/j*oi/j*oimme/j*oitte/j*oivat/"},
      {"syödä", 7, "s*öisin/s*öisit/s*öisi/s*öisimme/s*öisitte/s*öisivät/"},
      {"juoda", 3, "juotiin/ei juotu/"},
      // Group 3: a strong grade for -lla verbs, an inserted k for juosta.
      {"tulla", 0, "tulen/tulet/tulee/tulemme/tulette/tulevat/"},
      {"tulla", 1, "tullaan/ei tulla/"},
      {"tulla", 3, "tultiin/ei tultu/"},
      {"tulla", 5, "tullen/tullet/tullee/tullemme/tullette/tullevat/"},
      {"ajatella", 0, "*ajattelen/*ajattelet/*ajattelee/*ajattelemme/*ajattelette/*ajattelevat/"},
      {"juosta", 0, "juo*ksen/juo*kset/juo*ksee/juo*ksemme/juo*ksette/juo*ksevat/"},
      {"juosta", 22, "juo*kseva/juossut/juo*ksema/juostava/juostu//"},
      // Group 4.
      {"haluta", 2, "halusin/halusit/halusi/halusimme/halusitte/halusivat/"},
      {"haluta", 5, "halunnen/halunnet/halunnee/halunnemme/halunnette/halunnevat/"},
      {"pelätä", 0, "pel*kään/pel*käät/pel*kää/pel*käämme/pel*käätte/pel*käävät/"},
      {"maata", 2, "ma*kasin/ma*kasit/ma*kasi/ma*kasimme/ma*kasitte/ma*kasivat/"},
      {"maata", 8, "/ma*kaa/maatkoon/maatkaamme/maatkaa/maatkoot/"},
      // Group 5.
      {"valita", 0, "valitsen/valitset/valitsee/valitsemme/valitsette/valitsevat/"},
      {"valita", 22, "valitseva/valinnut/valitsema/valittava/valittu//"},
      // Group 6 in front harmony: ä in every ending.
      {"lämmetä", 0, "*lämpenen/*lämpenet/*lämpenee/*lämpenemme/*lämpenette/*lämpenevät/"},
      {"lämmetä", 1, "lämmetään/ei lämmetä/"},
      {"lämmetä", 27,
       "*lämpenemässä/*lämpenemästä/*lämpenemään/*lämpenemällä/*lämpenemättä/*lämpenemän/lämmettämän/"},
      {"lämmetä", 9, "lämmettäköön/älköön lämmettäkö/"},
      // Syllables decide the imperfect's vowel.
      {"laulaa", 2, "laul*oin/laul*oit/laul*oi/laul*oimme/laul*oitte/laul*oivat/"},
      {"muistaa", 2, "muistin/muistit/muisti/muistimme/muistitte/muistivat/"},
      {"valmistaa", 2, "valmistin/valmistit/valmisti/valmistimme/valmistitte/valmistivat/"},
  });
}

TEST_F(Finnish, TypesTheDatabaseGives) {
  ExpectForms({
      {"olla", 0, "olen/olet/o*n/olemme/olette/o*vat/"},
      {"olla", 2, "olin/olit/*oli/olimme/olitte/*olivat/"},
      {"olla", 7, "*ol*isin/*ol*isit/*ol*isi/*ol*isimme/*ol*isitte/*ol*isivat/"},
      {"olla", 8, "/ole/olkoon/olkaamme/olkaa/olkoot/"},
      {"olla", 22, "*o*leva/ollut/*o*lema/oltava/oltu//"},
      {"tehdä", 0, "*teen/*teet/*tekee/*teemme/*teette/*tekevät/"},
      {"tehdä", 2, "*tein/*teit/*teki/*teimme/*teitte/*tekivät/"},
      {"tehdä", 8, "/*tee/tehköön/tehkäämme/tehkää/tehkööt/"},
      {"käydä", 2, "kä*vin/kä*vit/kä*vi/kä*vimme/kä*vitte/kä*vivät/"},
      {"käydä", 7, "kä*visin/kä*visit/kä*visi/kä*visimme/kä*visitte/kä*visivät/"},
      {"selvitä", 0, "selviän/selviät/selviää/selviämme/selviätte/selviävät/"},
      {"selvitä", 2, "selvisin/selvisit/selvisi/selvisimme/selvisitte/selvisivät/"},
      {"helpota", 0, "*helpponen/*helpponet/*helpponee/*helpponemme/*helpponette/*helpponevat/"},
      {"koota", 2, "ko*kosin/ko*kosit/ko*kosi/ko*kosimme/ko*kositte/ko*kosivat/"},
      {"paeta", 0, "pa*kenen/pa*kenet/pa*kenee/pa*kenemme/pa*kenette/pa*kenevat/"},
      {"kuvata", 0, "kuvaan/kuvaat/kuvaa/kuvaamme/kuvaatte/kuvaavat/"},
      {"keritä", 0, "ker*kiän/ker*kiät/ker*kiää/ker*kiämme/ker*kiätte/ker*kiävät/"},
      {"tavata", 0,
       "*tapaan;tavaan/*tapaat;tavaat/*tapaa;tavaa/*tapaamme;tavaamme/*tapaatte;tavaatte/*tapaavat;tavaavat/"},
      {"tavata", 2,
       "*tapasin;tavasin/*tapasit;tavasit/*tapasi;tavasi/*tapasimme;tavasimme/*tapasitte;tavasitte/"
       "*tapasivat;tavasivat/"},
      {"tavata", 22, "*tapaava;tavaava/tavannut/*tapaama;tavaama/tavattava/tavattu//"},
      {"aueta", 0,
       "au*kenen;au*kean/au*kenet;au*keat/au*kenee;au*keaa/au*kenemme;au*keamme/au*kenette;au*keatte/"
       "au*kenevat;au*keavat/"},
      {"aueta", 2,
       "au*kenin;au*kesin/au*kenit;au*kesit/au*keni;au*kesi/au*kenimme;au*kesimme/au*kenitte;au*kesitte/"
       "au*kenivat;au*kesivat/"},
      {"aueta", 7,
       "au*kenisin;au*keaisin/au*kenisit;au*keaisit/au*kenisi;au*keaisi/au*kenisimme;au*keaisimme/"
       "au*kenisitte;au*keaisitte/au*kenisivat;au*keaisivat/"},
      {"aueta", 8, "/au*kene;auke*a/auetkoon/auetkaamme/auetkaa/auetkoot/"},
      {"aueta", 18, "aueta/auete/au*kenema;aukea*ma/au*kenemi;aukea*mi/au*kenemaisillani;aukea*maisillani//"},
      {"hiukoa", 2, "*hi*uoin/*hi*uoit/hiukoi/*hi*uoimme/*hi*uoitte/hiukoivat/"},
      {"liukua", 0, "*li+u'un/*li+u'ut/liukuu/*li+u'umme/*li+u'utte/liukuvat/"},
      {"hylkiä", 0, "*hyljin/*hyljit/hylkii/*hyljimme/*hyljitte/hylkivät/"},
      {"seistä", 0, "*seison/*seisot/*seisoo/*seisomme/*seisotte/*seisovat/"},
      {"seistä", 2, "*seisoin/*seisoit/*seisoi/*seisoimme/*seisoitte/*seisoivat/"},
      {"seistä", 3, "seistiin/ei seisty/"},
      {"seistä", 8, "/*seis/seisköön/seiskäämme/seiskää/seiskööt/"},
      {"seistä", 18, "seistä/seiste/*seisoma/*seisomi/*seisomaisillani//"},
      {"seistä", 22, "*seisova/seissyt/*seisoma/seistävä/seisty//"},
      {"iljetä", 0,
       "*ilkeän;*ilkenen/*ilkeät;*ilkenet/*ilkeää;*ilkenee/*ilkeämme;*ilkenemme/*ilkeätte;*ilkenette/"
       "*ilkeävät;*ilkenevät/"},
      {"iljetä", 2,
       "*ilkesin;*ilkenin/*ilkesit;*ilkenit/*ilkesi;*ilkeni/*ilkesimme;*ilkenimme/*ilkesitte;*ilkenitte/"
       "*ilkesivät;*ilkenivät/"},
      {"iljetä", 7,
       "*ilkeäisin;*ilkenisin/*ilkeäisit;*ilkenisit/*ilkeäisi;*ilkenisi/*ilkeäisimme;*ilkenisimme/"
       "*ilkeäisitte;*ilkenisitte/*ilkeäisivät;*ilkenisivät/"},
      {"iljetä", 22, "*ilkeävä;ilkene*vä/iljennyt/*ilkeämä;ilkene*mä/iljettävä/iljetty//"},
      // The type rules' "1c" (h > hk): the respelled form first in the active, the
      // plain one second in the passive.
      {"lohkoa", 0, "lohkon;*lohon/lohkot;*lohot/lohkoo/lohkomme;*lohomme/lohkotte;*lohotte/lohkovat/"},
      {"lohkoa", 1, "lohkotaan;*lohotaan/ei lohkota;*lohota/"},
      {"lohkoa", 2, "lohkoin;*lohoin/lohkoit;*lohoit/lohkoi/lohkoimme;*lohoimme/lohkoitte;*lohoitte/lohkoivat/"},
      {"lohkoa", 3, "lohkottiin;*lohottiin/ei lohkottu;*ei lohottu/"},
      {"lohkoa", 4, "lohkottaisiin;*lohottaisiin/ei lohkottaisi;*ei lohottaisi/"},
      {"lohkoa", 9, "lohkottakoon;*lohottakoon/älköön lohkottako;*älköön lohottako/"},
      {"lohkoa", 22, "lohkova/lohkonut/lohkoma/lohkottava;*lohottava/lohkottu;*lohottu//"},
      {"lohkoa", 19, "/lohkottaessa;*lohottaessa/lohkottaman;*lohottaman////"},
  });
}

TEST_F(Finnish, OwnRulesOfTheImperfectAndParticiple) {
  const ScopedOptions archaism{{Option::OptLAll_archaism, 1}};
  ExpectForms({
      // "3b": a second form of the 3rd persons.
      {"zuhua", 2, "zuhuin/zuhuit/zuhui;zuhuui/zuhuimme/zuhuitte/zuhuivat;zuhuuivat/"},
      // "3c": a second form from each person's from-text, and archaic ones of the stem.
      {"zustaa", 2,
       "zustin;zusdoi/zustit;zusdoi/zusti;zusdoi;zust½i/zustimme;zusdoi/zustitte;zusdoi/"
       "zustivat;zusdoi;zust½ivat/"},
      // "3d": forms of the rule in place of the regular ones, which become archaic.
      {"zunoa", 2,
       "zun1n;½zunoin/zun2t;½zunoit/zun3;½zunoi/zun4mme;½zunoimme/zun5tte;½zunoitte/zun6vat;½zunoivat/"},
      // "4b": a second past participle.
      {"zulua", 22, "zuluva/zulunut;zullut/zuluma/zuluttava/zuluttu//"},
  });
  // A cell is cut at 115 characters.
  EXPECT_EQ(engine::SlashItem(Inflect("zuvua", 22), 2), "zuvunut;" + std::string(107, 'x'));
}

TEST_F(Finnish, OptionsOfTheImperativeAndOptative) {
  struct Row {
    int imperative;
    int optative;
    int archaism;
    const char* verb;
    const char* want;
  };
  const Row rows[] = {
      {1, 0, 0, "puhua", "/puhu/puhukoon/puhukaamme;puhutaan/puhukaa/puhukoot/"},
      {2, 0, 0, "puhua", "/puhu/puhukoon/puhutaan/puhukaa/puhukoot/"},
      {2, 0, 1, "puhua", "/puhu/puhukoon/puhutaan;½puhukaamme/puhukaa/puhukoot/"},
      {3, 0, 1, "puhua", "/puhu/puhukoon/puhutaan/puhukaa/puhukoot/"},
      {4, 0, 1, "puhua", "/puhu/puhukoon/puhukaamme/puhukaa/puhukoot/"},  // any other value: as 0
      {0, 1, 0, "puhua", "/puhu/puhukoon/puhukaamme/puhukaa/puhukoot/"},  // archaic: filtered out
      {0, 1, 1, "puhua", "/puhu/puhukoon/puhukaamme/puhukaa;½puhuote/puhukoot/"},
      {0, 1, 1, "sanoa", "/sano/sanokoon/sanokaamme/sanokaa;½sano'ote/sanokoot/"},
      {0, 1, 1, "kysyä", "/kysy/kysyköön/kysykäämme/kysykää;½kysyöte/kysykööt/"},
      {0, 1, 1, "tulla", "/tule/tulkoon/tulkaamme/tulkaa;½tullos/tulkoot/"},
      {0, 1, 1, "nousta", "/nouse/nouskoon/nouskaamme/nouskaa/nouskoot/"},  // group 3, not after l, n or r
      {0, 1, 1, "haluta", "/halua/halutkoon/halutkaamme/halutkaa/halutkoot/"},
  };
  for (const Row& row : rows) {
    const ScopedOptions options{{Option::OptLSuo_imperative, row.imperative},
                                {Option::OptLSuo_optative, row.optative},
                                {Option::OptLAll_archaism, row.archaism}};
    EXPECT_EQ(Inflect(row.verb, 8), row.want) << row.verb << " " << row.imperative << row.optative << row.archaism;
  }
}

TEST_F(Finnish, InfinitiveCasesByOption) {
  struct Row {
    Option option;
    int value;
    const char* verb;
    const char* want;
  };
  const Row rows[] = {
      {Option::OptLSuo_2inf, 2, "puhua", "puhua/puhuessa/puhuma/puhumi/puhumaisillani//"},
      {Option::OptLSuo_2inf, 7, "puhua", "puhua/puhuen/puhuma/puhumi/puhumaisillani//"},
      {Option::OptLSuo_3inf, 1, "puhua", "puhua/puhue/puhumanen/puhumi/puhumaisillani//"},
      {Option::OptLSuo_3inf, 3, "puhua", "puhua/puhue/puhumasta/puhumi/puhumaisillani//"},
      {Option::OptLSuo_3inf, 4, "puhua", "puhua/puhue/puhumaan/puhumi/puhumaisillani//"},
      {Option::OptLSuo_3inf, 5, "puhua", "puhua/puhue/puhumalla/puhumi/puhumaisillani//"},
      {Option::OptLSuo_3inf, 6, "puhua", "puhua/puhue/puhumatta/puhumi/puhumaisillani//"},
      {Option::OptLSuo_3inf, 9, "puhua", "puhua/puhue/puhuma/puhumi/puhumaisillani//"},  // no case
      {Option::OptLSuo_4inf, 1, "puhua", "puhua/puhue/puhuma/puhuminen/puhumaisillani//"},
      {Option::OptLSuo_4inf, 8, "puhua", "puhua/puhue/puhuma/puhumista/puhumaisillani//"},
      // Front harmony: the last "a" of the case ending becomes "ä".
      {Option::OptLSuo_2inf, 2, "kysyä", "kysyä/kysyessä/kysymä/kysymi/kysymäisilläni//"},
      {Option::OptLSuo_3inf, 5, "kysyä", "kysyä/kysye/kysymällä/kysymi/kysymäisilläni//"},
      {Option::OptLSuo_4inf, 8, "kysyä", "kysyä/kysye/kysymä/kysymistä/kysymäisilläni//"},
      // seistä: back endings from the 3rd infinitive on, front ones in the 2nd.
      {Option::OptLSuo_2inf, 2, "seistä", "seistä/seistessä/*seisoma/*seisomi/*seisomaisillani//"},
      {Option::OptLSuo_3inf, 2, "seistä", "seistä/seiste/*seisomassa/*seisomi/*seisomaisillani//"},
  };
  for (const Row& row : rows) {
    const ScopedOptions options{{row.option, row.value}};
    EXPECT_EQ(Inflect(row.verb, 18), row.want) << row.verb << " " << engine::NameOf(row.option) << row.value;
  }
  // The engine sets the case bytes itself for the case lists and restores them.
  const ScopedOptions options{{Option::OptLSuo_3inf, 5}};
  EXPECT_EQ(Inflect("kysyä", 26), "kysyessä/kysyen/kysyttäessä/");
  EXPECT_EQ(Inflect("kysyä", 28), "kysyminen/kysymistä/");
  EXPECT_EQ(engine::GlobalOption(Option::OptLSuo_3inf), 5);
}

TEST_F(Finnish, OneNominalFormAloneIsItsCellOfTheWholeList) {
  // The case tenses ask for one cell of the nominal forms at a time: it must be
  // the cell the whole list holds, for either voice and any case byte.
  for (const char* verb : {"puhua", "kysyä", "tulla", "haluta", "seistä", "tavata", "aueta", "iljetä", "lohkoa",
                           "olla", "tehdä", "liukua"}) {
    for (int value : {0, 1, 2, 5, 7, 8, 9}) {
      for (int mood : {0, 1}) {
        const ScopedOptions options{
            {Option::OptLSuo_2inf, value}, {Option::OptLSuo_3inf, value}, {Option::OptLSuo_4inf, value}};
        const engine::RequestScope request;
        engine::VerbRecord r = Analysed(verb);
        r.Mood = static_cast<std::uint8_t>(mood);
        const std::string whole = taiv_Suo::BuildNominalForms(r);
        for (int cell = 1; cell <= 7; ++cell) {
          std::string one = "x";
          taiv_Suo::BuildNominalCell(r, cell, one);
          EXPECT_EQ(one, "x" + engine::SlashItem(whole, cell)) << verb << " M" << mood << " case " << value << " cell "
                                                                << cell;
        }
      }
    }
  }
}

TEST_F(Finnish, OllaPotentialArchaicShortForms) {
  EXPECT_EQ(Inflect("olla", 5), "*lienen/*lienet/*lienee/*lienemme/*lienette/*lienevät/");
  const ScopedOptions archaism{{Option::OptLAll_archaism, 1}};
  EXPECT_EQ(Inflect("olla", 5),
            "*lienen;½*lien/*lienet;½*liet/*lienee;½*lie/*lienemme;½*liemme/*lienette;½*liette/*lienevät;½*lievät/");
  // The auxiliary of a perfect has none.
  EXPECT_EQ(Inflect("puhua", 15),
            "lienen puhunut/lienet puhunut/lienee puhunut/lienemme puhuneet/lienette puhuneet/lienevät puhuneet/");
}

TEST_F(Finnish, VerbTypesAndNoVerbs) {
  EXPECT_EQ(engine::VerbTypeOf(10, "puhua"), 2);
  EXPECT_EQ(engine::VerbTypeOf(10, "maata"), 22);
  EXPECT_EQ(engine::VerbTypeOf(10, "olla"), 1);
  // A word no ending classifies, a harmony mismatch, a database verb whose
  // harmony fails: no verb, "" in every tense.
  for (const char* word : {"talo", "puhuä", "kysya", "a"}) {
    EXPECT_EQ(engine::VerbTypeOf(10, word), 0) << word;
    for (int tense = 0; tense <= 244; ++tense) EXPECT_EQ(Inflect(word, tense), "") << word << " " << tense;
  }
}

// Mended: words shorter than the letters the classifier, Syllabify, StrongGrade
// and the imperfect read no longer read before their first letter (a position
// there holds no letter; an insertion there goes to the front). Every tense of
// each is built, under the sanitizers too.
TEST_F(Finnish, ShortWordsReadNothingBeforeTheirFirstLetter) {
  ExpectForms({
      {"aa", 0, "an/at/aa/amme/atte/avat/"},
      {"aa", 2, "ain/ait/ai/aimme/aitte/aivat/"},
      {"ata", 0, "aan/aat/aa/aamme/aatte/aavat/"},
      {"ata", 2, "asin/asit/asi/asimme/asitte/asivat/"},
      {"lla", 0, "len/let/lee/lemme/lette/levat/"},
      {"sta", 2, "sin/sit/si/simme/sitte/sivat/"},
      {"ta", 0, "*kan/*kat/*kaa/*kamme/*katte/*kavat/"},
  });
  for (const char* word : {"aa", "ata", "lla", "sta", "ta"})
    for (int tense = 0; tense <= 244; ++tense) {
      const std::string forms = Inflect(word, tense);
      EXPECT_EQ(forms.find('\0'), std::string::npos) << word << " " << tense;
    }
}

// Mended: t > s reaches every person of a type-19 imperfect, built on the
// ungraded stem of the 3rd plural (kielsin, not kiellin).
TEST_F(Finnish, TypeNineteenImperfectTakesSInEveryPerson) {
  ExpectForms({
      {"kieltää", 2, "kiel*sin/kiel*sit/kiel*si/kiel*simme/kiel*sitte/kiel*sivät/"},
      {"tietää", 2, "tie*sin/tie*sit/tie*si/tie*simme/tie*sitte/tie*sivät/"},
      {"tietää", 0, "*tiedän/*tiedät/tietää/*tiedämme/*tiedätte/tietävät/"},
      // The classifier takes antaa for such a verb, as it is written: the list
      // gives antaa its own type.
      {"antaa", 2, "an*s*oin/an*s*oit/an*s*oi/an*s*oimme/an*s*oitte/an*s*oivat/"},
  });
}

// --- the verb list of the build ----------------------------------------------------

class FinnishVerbList : public language_test::BuiltVerbsTest<FinnishVerbList, 10> {};

TEST_F(FinnishVerbList, ListedVerbsTakeTheirTypes) {
  ExpectForms({
      {"olla", 10, "olen ollut/olet ollut/on ollut/olemme olleet/olette olleet/ovat olleet/"},
      {"antaa", 2, "*ann*oin/*ann*oit/ant*oi/*ann*oimme/*ann*oitte/ant*oivat/"},
      {"tietää", 2, "tie*sin/tie*sit/tie*si/tie*simme/tie*sitte/tie*sivät/"},
      {"huutaa", 2, "huu*sin/huu*sit/huu*si/huu*simme/huu*sitte/huu*sivat/"},
      {"nähdä", 0, "*näen/*näet/*näkee/*näemme/*näette/*näkevät/"},
      {"paeta", 2, "pa*kenin/pa*kenit/pa*keni/pa*kenimme/pa*kenitte/pa*kenivat/"},
      {"kuvata", 0, "kuvaan/kuvaat/kuvaa/kuvaamme/kuvaatte/kuvaavat/"},
      {"siivota", 0, "siivoan/siivoat/siivoaa/siivoamme/siivoatte/siivoavat/"},
      {"auella", 0, "au*kelen/au*kelet/au*kelee/au*kelemme/au*kelette/au*kelevat/"},
  });
}

}  // namespace finnish_test
