// German: the input normalisation directly, every form through the engine's
// entry point on a fixture database that gives the verbs their types, their
// auxiliaries and their prefix codes.
#include "languages/germanic/german.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/state.h"
#include "tests/languages/language_fixture.h"

namespace german_test {

using engine::Option;
using engine::VerbRecord;
using language_test::FixtureVerb;

const std::vector<FixtureVerb>& FixtureVerbs() {
  static const std::vector<FixtureVerb> verbs = {
      {22, "haben", 1, ""},
      {22, "sein", 2, ""},
      {22, "werden", 3, ""},
      {22, "machen", 4, ""},
      {22, "backen", 6, ""},
      {22, "sprechen", 9, ""},
      {22, "aussprechen", 9, ""},
      {22, "gehen", 20, "N"},  // ge- is no prefix here
      {22, "weggehen", 20, "0c{>weg}/E"},
      {22, "schwimmen", 24, ""},  // the type's bare "2" is not read
      {22, "fahren", 38, "2"},
      {22, "waschen", 33, ""},
      {22, "essen", 42, ""},
      {22, "geben", 44, "N"},
      {22, "angeben", 44, "0c{>an}"},  // the lookup would give an + ge-
      {22, "eintreten", 45, "E"},
      {22, "kommen", 49, "E"},
      {22, "ankommen", 49, "E"},
      {22, "stehen", 58, ""},
      {22, "verstehen", 58, ""},
      {22, "tun", 78, ""},
      {22, "kennen", 80, ""},
      {22, "anerkennen", 80, ""},
      {22, "senden", 81, "4b{>gesendet}"},
      {22, "wissen", 89, ""},
      {22, "übersetzen", 110, "0e{>über}"},
      // Invented: own respellings of the stem and the infinitive.
      {22, "xachen", 4, "0x{x>m}/0a{mach>mach*}"},
  };
  return verbs;
}

class German : public language_test::LanguageTest<German, 22> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return FixtureVerbs(); }

 protected:
  void TearDown() override { engine::ResetOptions(); }
};

TEST(GermanNormalizeInput, BlanksAndCapitals) {
  struct Row {
    const char* text;
    const char* want;
  };
  const Row rows[] = {
      {"  Ankommen  ", "ankommen"},
      {"sich    Waschen", "sich waschen"},
      {"ÜBERSETZEN", "übersetzen"},       // code page 1252 capitals, whatever the system's
      {"ŠŒŽŸ×ß", "šœžÿ×ß"},              // the sign × and ß have no other case
      {"   ", ""},
      {"", ""},
  };
  for (const Row& row : rows) EXPECT_EQ(taiv_ger::NormalizeInput(row.text), row.want) << row.text;
}

TEST_F(German, Analysis) {
  struct Row {
    const char* infinitive;
    const char* stem;
    int type;
    int reflexive;
    int aux;  // 2 sein, 1 haben, 3 both, 0 none named
  };
  const Row rows[] = {
      {"machen", "mach", 4, 0, 0},
      {" Sich  Waschen ", "wasch", 33, 1, 0},
      {"sein", "se", 2, 0, 2},              // the type's "0d{in>}" names the ending
      {"tun", "tu", 78, 0, 0},
      {"gehen", "geh", 20, 0, 2},           // "E" of the type
      {"kommen", "komm", 49, 0, 2},         // "E" of the verb
      {"fahren", "fahr", 38, 0, 3},         // "2" of the verb
      {"schwimmen", "schwimm", 24, 0, 0},   // "2" of the type counts for nothing
      {"xachen", "mach", 4, 0, 0},          // "0x" after the ending is off
      {"studieren", "studier", 108, 0, 0},  // not listed: the ending gives the type
  };
  for (const Row& row : rows) {
    const VerbRecord r = Analysed(row.infinitive);
    EXPECT_EQ(r.Stem.view(), row.stem) << row.infinitive;
    EXPECT_EQ(r.VerbType, row.type) << row.infinitive;
    EXPECT_EQ(r.ConjClass, 1) << row.infinitive;
    EXPECT_EQ(r.Reflexive, row.reflexive) << row.infinitive;
    EXPECT_EQ(r.AuxChoice, row.aux) << row.infinitive;
  }
}

TEST_F(German, WordsWithoutATypeAreNoVerbs) {
  // Neither listed nor ending in a German infinitive ending (tun needs its line).
  EXPECT_EQ(Analysed("abtun").VerbType, 0);
  for (int tense : {0, 2, 5, 8, 10, 20, 21, 22}) EXPECT_EQ(Inflect("abtun", tense), "") << tense;
}

TEST_F(German, TheIssuesChecks) {
  EXPECT_EQ(InflectCell("ankommen", 0, 1), "komme an");
  EXPECT_EQ(Inflect("ankommen", 22), "angekomm*en/");
  EXPECT_EQ(Inflect("machen", 2), "machte/machtest/machte/machten/machtet/machten/");
  EXPECT_EQ(InflectCell("machen", 10, 1), "habe gemacht ");
  EXPECT_EQ(InflectCell("gehen", 15, 1), "werde gegangen sein");
  EXPECT_EQ(InflectCell("übersetzen", 0, 1), "übersetze;setze über");
  EXPECT_EQ(Inflect("übersetzen", 22), "übersetzt;übergesetzt/");
  EXPECT_EQ(Inflect("studieren", 22), "studiert/");
  EXPECT_EQ(InflectCell("sich waschen", 5, 1), "werde sich waschen");
  for (int tense : {4, 6, 9, 14, 16, 18}) EXPECT_EQ(Inflect("machen", tense), "") << tense;
}

TEST_F(German, RegularVerb) {
  ExpectForms({
      {"machen", 0, "mache/machst/macht/machen/macht/machen/"},
      {"machen", 1, "mache/machest/mache/machen/machet/machen/"},
      {"machen", 3, "machte/machtest/machte/machten/machtet/machten/"},
      {"machen", 5, "werde machen/wirst machen/wird machen/werden machen/werdet machen/werden machen/"},
      {"machen", 7, "würde machen/würdest machen/würde machen/würden machen/würdet machen/würden machen/"},
      {"machen", 8, "/mache/////"},
      {"machen", 20, "machen/"},
      {"machen", 21, "machend/"},
      {"machen", 22, "gemacht/"},
  });
}

TEST_F(German, IrregularVerbs) {
  ExpectForms({
      // Person lists in place of endings, and the type's infinitive ending.
      {"sein", 0, "*bin/*bist/*ist/*sind/*seid/*sind/"},
      {"sein", 1, "se*i/se*iest/se*i/se*ien/se*iet/se*ien/"},
      {"sein", 3, "*wäre/*wärest/*wäre/*wären/*wäret/*wären/"},
      {"sein", 20, "sein/"},
      {"sein", 21, "se*iend/"},
      {"sein", 22, "gewesen*/"},
      {"sein", 8, "/*sei/////"},  // person 5 less its last letter
      {"tun", 0, "tue/tust/tut/tu+n/tut/tu+n/"},
      {"tun", 20, "tun/"},
      // Stem changes in cells 2 and 3, ending sets of their own.
      {"werden", 0, "werde/w*irst/w*ird/werden/werdet/werden/"},
      {"werden", 2, "w*urde/w*urdest/w*urde/w*urden/w*urdet/w*urden/"},
      {"haben", 3, "hä*tte/hä*ttest/hä*tte/hä*tten/hä*ttet/hä*tten/"},
      {"wissen", 0, "w*eiß/w*eißt/w*eiß/wissen/wi+ßt/wissen/"},
      // A second, weak past on the unchanged stem; subjunctive forms side by side.
      {"backen", 2, "b*uk;backte/b*ukest;backtest/b*uk;backte/b*uken;backten/b*uket;backtet/b*uken;backten/"},
      {"stehen", 3,
       "st*ünde;st*ände/st*ündest;st*ändest/st*ünde;st*ände/st*ünden;st*änden/st*ündet;st*ändet/st*ünden;st*änden/"},
      {"kennen", 2, "k*annte/k*anntest/k*annte/k*annten/k*anntet/k*annten/"},
      {"kennen", 3, "kennte/kenntest/kennte/kennten/kenntet/kennten/"},
      // Participles: a strong one, the verb's own second form.
      {"geben", 22, "gegeb*en/"},
      {"senden", 22, "gesa*ndt;gesendet/"},
      // Imperative: person 3 less its last letter; the type's second form.
      {"sprechen", 8, "/spr*ich/////"},
      {"essen", 8, "/*iß/////"},  // the type writes *ißt, so the imperative is *iß
      {"kommen", 8, "/komme;komm+/////"},
  });
}

TEST_F(German, Prefixes) {
  ExpectForms({
      // Separable: behind every finite form, "ge" behind it in the participle.
      {"ankommen", 2, "k*am an/k*amst an/k*am an/k*amen an/k*amt an/k*amen an/"},
      {"ankommen", 21, "ankommend/"},
      {"ankommen", 20, "ankommen/"},
      {"angeben", 0, "gebe an/g*ibst an/g*ibt an/geben an/gebt an/geben an/"},
      {"angeben", 22, "angegeb*en/"},
      // Inseparable: stays, and takes the place of "ge"; both kinds at once.
      {"verstehen", 0, "verstehe/verstehst/versteht/verstehen/versteht/verstehen/"},
      {"verstehen", 22, "verstand*en/"},
      {"anerkennen", 0, "erkenne an/erkennst an/erkennt an/erkennen an/erkennt an/erkennen an/"},
      {"anerkennen", 22, "anerka*nnt/"},
      // Both separable and not: both forms.
      {"übersetzen", 2,
       "übersetzte;setzte über/übersetztest;setztest über/übersetzte;setzte über/übersetzten;setzten über/"
       "übersetztet;setztet über/übersetzten;setzten über/"},
      // An inseparable prefix of a verb in -ieren stays; "ge" does not come.
      {"verifizieren", 22, "verifiziert/"},
      // The imperative from person 3: the prefix behind again.
      {"aussprechen", 8, "/spr*ich aus/////"},
      {"angeben", 8, "/g*ib an/////"},
  });
}

TEST_F(German, ImperativeOfASeparableVerbFromTheStem) {
  // The type's "5b" changes the stem, prefix and all; the prefix goes behind
  // it as on every other path.
  EXPECT_EQ(Inflect("eintreten", 8), "/tr*itt ein/////");
}

TEST_F(German, SecondImperativeFormLeavesASeparablePrefixAlone) {
  // "5c{e>+}" on "gehe weg" would change the e of the prefix (gehe w+g).
  EXPECT_EQ(Inflect("weggehen", 8), "/gehe weg;geh+ weg/////");
  EXPECT_EQ(Inflect("ankommen", 8), "/komme an;komm+ an/////");
  EXPECT_EQ(Inflect("  Ankommen ", 8), "/komme an;komm+ an/////");
}

TEST_F(German, ReflexiveVerb) {
  ExpectForms({
      {"sich waschen", 0, "wasche/w*äschst/w*äscht/waschen/wascht/waschen/"},
      {"sich waschen", 20, "sich waschen/"},
      {"sich waschen", 5,
       "werde sich waschen/wirst sich waschen/wird sich waschen/werden sich waschen/werdet sich waschen/"
       "werden sich waschen/"},
      {"sich waschen", 22, "gewasch*en/"},
  });
}

TEST_F(German, CompoundTenses) {
  ExpectForms({
      {"machen", 10, "habe gemacht /hast gemacht /hat gemacht /haben gemacht /habt gemacht /haben gemacht /"},
      {"gehen", 12, "war gegangen /warst gegangen /war gegangen /waren gegangen /wart gegangen /waren gegangen /"},
      {"ankommen", 11,
       "sei angekommen /seiest angekommen /sei angekommen /seien angekommen /seiet angekommen /seien angekommen /"},
      {"machen", 17,
       "würde gemacht haben/würdest gemacht haben/würde gemacht haben/würden gemacht haben/"
       "würdet gemacht haben/würden gemacht haben/"},
      {"gehen", 30, "gegangen sein/"},
      {"fahren", 10, "habe gefahren /hast gefahren /hat gefahren /haben gefahren /habt gefahren /haben gefahren /"},
  });
}

TEST_F(German, OwnRespellings) {
  ExpectForms({
      {"xachen", 0, "mache/machst/macht/machen/macht/machen/"},
      {"xachen", 20, "mach*en/"},  // "0a" respells the infinitive only
      {"xachen", 5, "werde mach*en/wirst mach*en/wird mach*en/werden mach*en/werdet mach*en/werden mach*en/"},
  });
}

// The verb list of data/verbs: the lines whose own rules say what the lookup
// and the types cannot.
class GermanVerbList : public language_test::BuiltVerbsTest<GermanVerbList, 22> {};

TEST_F(GermanVerbList, OwnRulesOfTheListedVerbs) {
  ExpectForms({
      // "N": first letters that only look like a prefix.
      {"gehen", 22, "gegang*en/"},
      {"geben", 22, "gegeb*en/"},
      {"beten", 22, "gebetet/"},
      {"antworten", 0, "antworte/antwortest/antwortet/antworten/antwortet/antworten/"},
      // A separable prefix spelt out where the base begins like a prefix.
      {"angeben", 22, "angegeb*en/"},
      {"vorbeigehen", 22, "vorbeigegang*en/"},
      // An inseparable prefix the list does not know.
      {"empfehlen", 22, "empfo*hlen/"},
      // "sein" where the type does not say so.
      {"kommen", 10, "bin gekommen /bist gekommen /ist gekommen /sind gekommen /seid gekommen /sind gekommen /"},
      {"ankommen", 12,
       "war angekommen /warst angekommen /war angekommen /waren angekommen /wart angekommen /waren angekommen /"},
      // Verbs the ending guess gives no type or a wrong one.
      {"sein", 0, "*bin/*bist/*ist/*sind/*seid/*sind/"},
      {"tun", 2, "t*at/t*atest/t*at/t*aten/t*atet/t*aten/"},
      {"wünschen", 0, "wünsche/wünschst/wünscht/wünschen/wünscht/wünschen/"},
  });
}

// Forms a speaker rejects, and what stands in their place.
TEST_F(GermanVerbList, VerbsConjugateAsSpeakersSayThem) {
  ExpectMended({
      // The 1st and 3rd plural of the subjunctive of -eln and -ern verbs.
      {"angeln", 1, 4, "ang+len", "angel+n"},
      {"sammeln", 1, 6, "samm+len", "sammel+n"},
      {"wandern", 1, 0, "wandere;wandr+e/wanderest;wandr+est/wandere;wandr+e/wanderen/wanderet/wanderen/",
       "wandere;wandr+e/wanderest;wandr+est/wandere;wandr+e/wander+n/wanderet/wander+n/"},
      // fichst: the mark where the t of the stem was dropped.
      {"fechten", 0, 2, "f*ichtst;f*ic+hst", "f*ichtst;f*ich+st"},
  });
}

}  // namespace german_test
