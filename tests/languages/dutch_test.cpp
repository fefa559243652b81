// Dutch: the two seam routines directly, every form through the engine's entry
// point on a fixture database that gives the verbs their types, their
// auxiliaries and their prefix codes; the own rules of the listed verbs on the
// verb database the build makes.
#include "languages/germanic/dutch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/state.h"
#include "tests/languages/language_fixture.h"

namespace dutch_test {

using engine::VerbRecord;
using language_test::FixtureVerb;

const std::vector<FixtureVerb>& FixtureVerbs() {
  static const std::vector<FixtureVerb> verbs = {
      {24, "hebben", 101, ""},
      {24, "zijn", 100, ""},
      {24, "blijven", 1, "E"},
      {24, "zwemmen", 9, ""},
      {24, "lopen", 18, ""},
      {24, "slaan", 24, ""},
      {24, "doen", 25, ""},
      {24, "kunnen", 40, ""},
      {24, "wassen", 54, ""},
      {24, "zweren", 64, ""},
      {24, "komen", 70, "E"},
      {24, "praten", 121, ""},
      {24, "bellen", 120, "N"},  // be- is no prefix here
      {24, "doorlopen", 18, "0e{>door}"},
      {24, "aankomen", 70, "E"},
      // Own masks of the past: the second form only.
      {24, "verzweren", 64, "3X{>01}"},
      {24, "verlopen", 18, "3X{>01}"},
      // Invented: own respellings of the stem and the infinitive, own further
      // forms of the present and the participle, both auxiliaries.
      {24, "xwerken", 110, "0x{x>}/0a{werk>w*erk}/1h{k>ck}/4b{>½gewrocht}/2"},
  };
  return verbs;
}

class Dutch : public language_test::LanguageTest<Dutch, 24> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return FixtureVerbs(); }

 protected:
  void TearDown() override { engine::ResetOptions(); }
};

TEST(DutchSeam, DoubleLastVowel) {
  struct Row {
    const char* word;
    const char* want;
  };
  const Row rows[] = {
      {"lop", "l+oop"},
      {"gebel", "geb+eel"},  // only the last vowel
      {"ski", "sk+ii"},      // a vowel at the end
      {"prr", "prr"},        // no vowel: unchanged
      {"", ""},
  };
  for (const Row& row : rows) EXPECT_EQ(taiv_ned::DoubleLastVowel(row.word), row.want) << row.word;
}

TEST(DutchSeam, AddEnding) {
  struct Row {
    const char* stem;
    const char* ending;
    const char* want;
  };
  const Row rows[] = {
      {"zet", "t", "zet+"},     // not zett
      {"werk", "t", "werkt"},
      {"zet", "te", "zette"},   // only the ending "t" itself
      {"zet", "", "zet"},
      {"", "t", "t"},
  };
  for (const Row& row : rows) EXPECT_EQ(taiv_ned::AddEnding(row.stem, row.ending), row.want) << row.stem;
  // The result is a cell: at most 115 characters.
  EXPECT_EQ(taiv_ned::AddEnding(std::string(120, 'a'), "en"), std::string(115, 'a'));
}

TEST_F(Dutch, Analysis) {
  struct Row {
    const char* infinitive;
    const char* stem;
    int type;
    int aux;  // 2 zijn, 1 hebben, 3 both
  };
  const Row rows[] = {
      {"werken", "werk", 110, 1},     // not listed: the ending gives the type, hebben
      {"zijn", "zi", 100, 2},         // the type's "0d{jn>}" names the ending, its "E" the auxiliary
      {"slaan", "sla", 24, 1},
      {"blijven", "blijv", 1, 2},     // "E" of the verb
      {"opbellen", "opbell", 120, 1},
      {"xwerken", "werk", 110, 3},    // "0x" after the ending is off; "2" both
  };
  for (const Row& row : rows) {
    const VerbRecord r = Analysed(row.infinitive);
    EXPECT_EQ(r.Stem.view(), row.stem) << row.infinitive;
    EXPECT_EQ(r.VerbType, row.type) << row.infinitive;
    EXPECT_EQ(r.ConjClass, 1) << row.infinitive;
    EXPECT_EQ(r.Reflexive, 0) << row.infinitive;
    EXPECT_EQ(r.AuxChoice, row.aux) << row.infinitive;
  }
  // Not listed and no Dutch infinitive ending: no verb.
  EXPECT_EQ(Analysed("werk").VerbType, 0);
  EXPECT_EQ(Analysed("werk").ConjClass, 0);
  for (int tense : {0, 2, 5, 8, 10, 20, 22, 23}) EXPECT_EQ(Inflect("werk", tense), "") << tense;
}

TEST_F(Dutch, TheIssuesChecks) {
  EXPECT_EQ(InflectCell("opbellen", 0, 1), "bel+ op");
  EXPECT_EQ(Inflect("opbellen", 22), "opgebel+d/");
  EXPECT_EQ(InflectCell("werken", 10, 1), "heb gewerkt ");
  EXPECT_EQ(InflectCell("werken", 15, 1), "zal gewerkt hebben");
  EXPECT_EQ(InflectCell("lopen", 0, 1), "l+oop");
  EXPECT_EQ(Inflect("lopen", 23), "lopend/");
  // No subjunctive, nor any tense the language lacks.
  for (int tense : {1, 3, 4, 6, 9, 11, 13, 14, 16, 18, 19, 21, 31})
    EXPECT_EQ(Inflect("werken", tense), "") << tense;
}

TEST_F(Dutch, PresentAndPast) {
  ExpectForms({
      {"werken", 0, "werk/werkt/werkt/werken/werken/werken/"},
      {"werken", 2, "werkte/werkte/werkte/werkten/werkten/werkten/"},
      // Cells 1 and 2, and 3, respelled; a strong past in two stems.
      {"blijven", 0, "blij+f/blij+ft/blij+ft/blijven/blijven/blijven/"},
      {"blijven", 2, "bl*eef/bl*eef/bl*eef/bl*even/bl*even/bl*even/"},
      // A doubled consonant dropped, a vowel written long.
      {"zwemmen", 0, "zwem+/zwem+t/zwem+t/zwemmen/zwemmen/zwemmen/"},
      {"zwemmen", 2, "zw*om+/zw*om+/zw*om+/zw*ommen/zw*ommen/zw*ommen/"},
      {"lopen", 2, "l*iep/l*iep/l*iep/l*iepen/l*iepen/l*iepen/"},
      // A "t" ending after a stem in "t".
      {"praten", 0, "pr+aat/pr+aat+/pr+aat+/praten/praten/praten/"},
      {"praten", 2, "pr+aatte/pr+aatte/pr+aatte/pr+aatten/pr+aatten/pr+aatten/"},
      // Person lists in place of endings; the type's infinitive ending.
      {"zijn", 0, "*ben/*bent/*is/zijn/zijn/zijn/"},
      {"zijn", 2, "*was/*was/*was/*waren/*waren/*waren/"},
      {"slaan", 0, "sla+/slaat/slaat/slaan/slaan/slaan/"},
      {"kunnen", 0, "k*an/k+unt/k*an/kunnen/kunnen/kunnen/"},
      {"hebben", 0, "he+b/he+bt/he*eft/hebben/hebben/hebben/"},
      // A second past whose items hold ";" themselves, each taken whole.
      {"zweren", 2,
       "zw*oor;zw*oer;zweerde/zw*oor;zw*oer;zweerde/zw*oor;zw*oer;zweerde/zw*oren;zw*oeren;zweerden/"
       "zw*oren;zw*oeren;zweerden/zw*oren;zw*oeren;zweerden/"},
  });
}

TEST_F(Dutch, TheWeakPastOfWassenHasOnePluralForm) {
  // The strong past is archaic; the weak one has wasten in every plural person.
  EXPECT_EQ(Inflect("wassen", 2), "was+te/was+te/was+te/was+ten/was+ten/was+ten/");
}

TEST_F(Dutch, Participles) {
  ExpectForms({
      {"werken", 22, "gewerkt/"},
      {"blijven", 22, "geble*ven/"},
      {"zwemmen", 22, "gezwo*mmen/"},
      {"doen", 22, "ged*aan/"},
      {"zijn", 22, "geweest*/"},
      // The type's "t" after a stem in "t" is written "+".
      {"praten", 22, "gepr+aat+/"},
      // A separable prefix: "ge" behind it; one that is both: both forms.
      {"aankomen", 22, "aangekom*en/"},
      {"doorlopen", 22, "doorlop*en;doorgelop*en/"},
      // An inseparable prefix takes the place of "ge".
      {"verlopen", 22, "verlop*en/"},
      // ge- before e, behind a separable prefix.
      {"opeisen", 22, "opge+ëist/"},
  });
}

TEST_F(Dutch, Prefixes) {
  ExpectForms({
      {"aankomen", 0, "kom aan/komt aan/komt aan/komen aan/komen aan/komen aan/"},
      {"aankomen", 2, "k*wam aan/k*wam aan/k*wam aan/k*wamen aan/k*wamen aan/k*wamen aan/"},
      {"aankomen", 20, "aankomen/"},
      {"doorlopen", 0,
       "doorl+oop;l+oop door/doorl+oopt;l+oopt door/doorl+oopt;l+oopt door/doorlopen;lopen door/"
       "doorlopen;lopen door/doorlopen;lopen door/"},
      // "N": the first letters are no prefix.
      {"bellen", 22, "gebel+d/"},
      {"bellen", 0, "bel+/bel+t/bel+t/bellen/bellen/bellen/"},
  });
}

TEST_F(Dutch, PastMaskKeepsTheMarkedForms) {
  // "01": the second form of every cell only; a cell with one form is left empty.
  EXPECT_EQ(Inflect("verzweren", 2), "verzw*oer/verzw*oer/verzw*oer/verzw*oeren/verzw*oeren/verzw*oeren/");
  EXPECT_EQ(Inflect("verlopen", 2), "//////");
  EXPECT_EQ(Inflect("verlopen", 0), "verl+oop/verl+oopt/verl+oopt/verlopen/verlopen/verlopen/");
}

TEST_F(Dutch, FutureAndCompoundTenses) {
  ExpectForms({
      {"werken", 5, "zal werken/zult werken/zal werken/zullen werken/zullen werken/zullen werken/"},
      {"werken", 7, "zou werken/zou werken/zou werken/zouden werken/zouden werken/zouden werken/"},
      {"blijven", 10,
       "ben gebleven /bent gebleven /is gebleven /zijn gebleven /zijn gebleven /zijn gebleven /"},
      {"werken", 12, "had gewerkt /had gewerkt /had gewerkt /hadden gewerkt /hadden gewerkt /hadden gewerkt /"},
      {"komen", 17,
       "zou gekomen zijn/zou gekomen zijn/zou gekomen zijn/zouden gekomen zijn/zouden gekomen zijn/"
       "zouden gekomen zijn/"},
      {"werken", 30, "gewerkt hebben/"},
      {"werken", 32, "hebbend gewerkt /"},
      // Both auxiliaries: the compound tenses take hebben.
      {"xwerken", 10, "heb gewerkt /hebt gewerkt /heeft gewerkt /hebben gewerkt /hebben gewerkt /hebben gewerkt /"},
  });
}

TEST_F(Dutch, ImperativeAndPresentParticiple) {
  ExpectForms({
      {"werken", 8, "/werk/////"},
      {"lopen", 8, "/l+oop/////"},
      {"zijn", 8, "/*wees/////"},  // the type's "5b" on the stem
      {"aankomen", 8, "/kom aan/////"},
      {"zijn", 23, "zijnd/"},
      {"aankomen", 23, "aankomend/"},
  });
}

TEST_F(Dutch, OwnRules) {
  ExpectForms({
      // "0x" respells the stem, "0a" the infinitive only; "1h" a further 1st
      // singular; "4b" a second participle, archaic here.
      {"xwerken", 0, "werk;werck/werkt/werkt/werken/werken/werken/"},
      {"xwerken", 20, "w*erken/"},
      {"xwerken", 23, "w*erkend/"},
      {"xwerken", 5, "zal w*erken/zult w*erken/zal w*erken/zullen w*erken/zullen w*erken/zullen w*erken/"},
      {"xwerken", 22, "gewerkt/"},
  });
  engine::SetOption(engine::Option::OptLAll_archaism, 1);
  EXPECT_EQ(Inflect("xwerken", 22), "gewerkt;½gewrocht/");
}

// The verb list of data/verbs: the lines whose own rules and types say what
// the lookup and the ending guess cannot.
class DutchVerbList : public language_test::BuiltVerbsTest<DutchVerbList, 24> {};

TEST_F(DutchVerbList, OwnRulesAndTypesOfTheListedVerbs) {
  ExpectForms({
      // "N": first letters that only look like a prefix.
      {"geven", 22, "gegeven/"},
      {"volgen", 22, "gevolgd/"},
      {"openen", 0, "open/opent/opent/openen/openen/openen/"},
      {"bijten", 22, "gebe*ten/"},
      // "zijn" where the type does not say so.
      {"komen", 10, "ben gekomen /bent gekomen /is gekomen /zijn gekomen /zijn gekomen /zijn gekomen /"},
      {"gaan", 12, "was gegaan /was gegaan /was gegaan /waren gegaan /waren gegaan /waren gegaan /"},
      // Types the ending guess gets wrong: a long vowel, a strong verb.
      {"wonen", 2, "w+oonde/w+oonde/w+oonde/w+oonden/w+oonden/w+oonden/"},
      {"maken", 22, "gem+aakt/"},
      {"luisteren", 0, "luister/luistert/luistert/luisteren/luisteren/luisteren/"},
      {"nemen", 2, "n*am/n*am/n*am/n*amen/n*amen/n*amen/"},
      // Not listed: the ending guess.
      {"werken", 22, "gewerkt/"},
      {"zetten", 2, "zet+te/zet+te/zet+te/zet+ten/zet+ten/zet+ten/"},
  });
}

// Forms a speaker rejects, and what stands in their place.
TEST_F(DutchVerbList, VerbsConjugateAsSpeakersSayThem) {
  ExpectMended({
      // ge- before e, i or u writes the diaeresis.
      {"elektrocuteren", 22, 0, "geelektrocut+eerd/", "ge+ëlektrocut+eerd/"},
      // kanoën keeps its diaeresis, and writes oo only in a closed syllable.
      {"kanoën", 20, 0, "kanoen/", "kanoën/"},
      {"kanoën", 0, 0, "kano+o/kano+ot/kano+ot/kanoen/kanoen/kanoen/",
       "kano/kan+oot/kan+oot/kano+ën/kano+ën/kano+ën/"},
      {"kanoën", 2, 1, "kano+ode", "kanode"},
      {"kanoën", 22, 0, "gekano+od/", "gekan+ood/"},
      {"kanoën", 23, 0, "kanoend/", "kanoënd/"},
      // The open syllable writes one o.
      {"schuilen", 2, 4, "sch*oolen;schuilden", "sch*olen;schuilden"},
      // zullen has no participle but an archaic one, so no perfect unless archaic forms are wanted.
      {"zullen", 10, 1, "heb ", ""},
      {"zullen", 15, 3, "zal hebben", ""},
  });
}

}  // namespace dutch_test
