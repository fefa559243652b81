// Afrikaans: every form through the engine's entry point on a fixture database
// that gives the verbs their types and prefix codes; the own rules of the
// listed verbs on the verb database the build makes.
#include "languages/germanic/afrikaans.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/state.h"
#include "tests/languages/language_fixture.h"

namespace afrikaans_test {

using engine::VerbRecord;
using language_test::FixtureVerb;

const std::vector<FixtureVerb>& FixtureVerbs() {
  static const std::vector<FixtureVerb> verbs = {
      {67, "hê", 10, ""},
      {67, "wees", 11, ""},
      {67, "kan", 12, ""},
      {67, "mag", 13, ""},
      {67, "werk", 1, ""},
      {67, "opskryf", 1, ""},
      {67, "begin", 1, ""},
      {67, "oorsit", 1, "0e{>oor}"},
      {67, "oorstudeer", 2, "0e{>oor}"},
      // Invented: own respellings of the stem and the infinitive, an own
      // change of the present participle before the type's, an own second
      // participle.
      {67, "xskryf", 1, "0x{x>}/0a{>*}/5a{f>w}/4b{>½geskrewe}"},
  };
  return verbs;
}

class Afrikaans : public language_test::LanguageTest<Afrikaans, 67> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return FixtureVerbs(); }

 protected:
  void TearDown() override { engine::ResetOptions(); }
};

TEST_F(Afrikaans, Analysis) {
  struct Row {
    const char* infinitive;
    const char* stem;
    int type;
    int aux;  // 2 wees, 1 hê
  };
  const Row rows[] = {
      {"werk", "werk", 1, 1},
      {"wees", "wees", 11, 2},      // the type's "E"
      {"studeer", "studeer", 2, 1},  // not listed: -eer gives type 2
      {"xskryf", "skryf", 1, 1},
  };
  for (const Row& row : rows) {
    const VerbRecord r = Analysed(row.infinitive);
    EXPECT_EQ(r.Stem.view(), row.stem) << row.infinitive;
    EXPECT_EQ(r.VerbType, row.type) << row.infinitive;
    EXPECT_EQ(r.ConjClass, 1) << row.infinitive;
    EXPECT_EQ(r.AuxChoice, row.aux) << row.infinitive;
  }
  // Any other verb the list lacks is no verb.
  EXPECT_EQ(Analysed("loop").VerbType, 0);
  for (int tense : {0, 2, 5, 8, 10, 15, 20, 22, 23}) EXPECT_EQ(Inflect("loop", tense), "") << tense;
}

TEST_F(Afrikaans, TheIssuesChecks) {
  EXPECT_EQ(Inflect("werk", 0), "werk/werk/werk/werk/werk/werk/");
  EXPECT_EQ(InflectCell("wees", 0, 1), "*is");
  EXPECT_EQ(InflectCell("wees", 2, 1), "w*as");
  EXPECT_EQ(InflectCell("wees", 3, 1), "w*are");
  EXPECT_EQ(InflectCell("werk", 15, 1), "sal gewerk het");
  EXPECT_EQ(InflectCell("opskryf", 0, 1), "skryf op");
  EXPECT_EQ(Inflect("opskryf", 22), "opgeskryf/");
  for (int tense : {4, 6, 9, 14, 16, 18, 19, 21, 31}) EXPECT_EQ(Inflect("werk", tense), "") << tense;
}

TEST_F(Afrikaans, FiniteTensesRepeatOneForm) {
  ExpectForms({
      {"werk", 1, "werk/werk/werk/werk/werk/werk/"},
      {"werk", 2, "werk/werk/werk/werk/werk/werk/"},
      {"hê", 0, "h*et/h*et/h*et/h*et/h*et/h*et/"},
      {"hê", 2, "h*ad/h*ad/h*ad/h*ad/h*ad/h*ad/"},
      {"wees", 1, "*sy/*sy/*sy/*sy/*sy/*sy/"},  // the type's second present entry, read as the subjunctive
      {"kan", 2, "k*on/k*on/k*on/k*on/k*on/k*on/"},
      {"mag", 2, "//////"},  // its only past is archaic
      {"opskryf", 2, "skryf op/skryf op/skryf op/skryf op/skryf op/skryf op/"},
      {"oorsit", 0, "oorsit;sit oor/oorsit;sit oor/oorsit;sit oor/oorsit;sit oor/oorsit;sit oor/oorsit;sit oor/"},
  });
}

TEST_F(Afrikaans, ImperativeIsMadeFromTheVerbItself) {
  // Not from the present's respelled stem (*is, h*et).
  ExpectForms({
      {"wees", 8, "/wees/////"},
      {"hê", 8, "/hê/////"},
      {"werk", 8, "/werk/////"},
      {"opskryf", 8, "/skryf op/////"},
  });
}

TEST_F(Afrikaans, Participles) {
  ExpectForms({
      {"werk", 22, "gewerk/"},
      {"hê", 22, "geh*ad/"},
      {"kan", 22, "_kan/"},              // the type's "4f{>_}": none
      {"studeer", 22, "(ge)studeer/"},   // the type's "4f{>(ge)}" in place of "ge"
      {"begin", 22, "begin/"},           // an inseparable prefix takes the place of "ge"
      {"oorsit", 22, "oorsit;oorgesit/"},
      {"oorstudeer", 22, "oorstudeer;oor(ge)studeer/"},
  });
}

TEST_F(Afrikaans, FutureAndConditionalAreTheModulesOwn) {
  ExpectForms({
      {"werk", 5, "sal werk/sal werk/sal werk/sal werk/sal werk/sal werk/"},
      {"werk", 7, "sou werk/sou werk/sou werk/sou werk/sou werk/sou werk/"},
      {"opskryf", 5, "sal opskryf/sal opskryf/sal opskryf/sal opskryf/sal opskryf/sal opskryf/"},
      // The participle without its marks, and het.
      {"hê", 17, "sou gehad het/sou gehad het/sou gehad het/sou gehad het/sou gehad het/sou gehad het/"},
      {"kan", 15, "sal kan het/sal kan het/sal kan het/sal kan het/sal kan het/sal kan het/"},
  });
}

TEST_F(Afrikaans, CompoundTensesOfTheEngine) {
  ExpectForms({
      {"werk", 10, "het gewerk /het gewerk /het gewerk /het gewerk /het gewerk /het gewerk /"},
      {"wees", 12, "was gewees /was gewees /was gewees /was gewees /was gewees /was gewees /"},
      {"werk", 30, "gewerk hê/"},
      {"werk", 32, "hebbend(e) gewerk /"},
  });
}

TEST_F(Afrikaans, InfinitiveAndPresentParticiple) {
  ExpectForms({
      {"werk", 20, "werk/"},
      {"opskryf", 20, "opskryf/"},
      {"werk", 23, "werkend/"},
      {"hê", 23, "h*ebbend(e)/"},
      {"wees", 23, "*synde/"},
  });
}

TEST_F(Afrikaans, OwnRules) {
  ExpectForms({
      {"xskryf", 0, "skryf/skryf/skryf/skryf/skryf/skryf/"},
      {"xskryf", 20, "skryf*/"},
      {"xskryf", 23, "skrywend/"},  // the own "5a" first, then the type's
      {"xskryf", 22, "geskryf/"},
  });
  engine::SetOption(engine::Option::OptLAll_archaism, 1);
  EXPECT_EQ(Inflect("xskryf", 22), "geskryf;½geskrewe/");
}

// The verb list of data/verbs: the lines whose own rules say what the lookup
// cannot.
class AfrikaansVerbList : public language_test::BuiltVerbsTest<AfrikaansVerbList, 67> {};

TEST_F(AfrikaansVerbList, OwnRulesOfTheListedVerbs) {
  ExpectForms({
      // "N": first letters that only look like a prefix.
      {"gee", 22, "gegee/"},
      {"bel", 22, "gebel/"},
      // Two separable prefixes named as one; a prefix the list lacks.
      {"agteroorval", 0,
       "val agteroor/val agteroor/val agteroor/val agteroor/val agteroor/val agteroor/"},
      {"agteroorval", 22, "agteroorgeval/"},
      {"terugkom", 8, "/kom terug/////"},
      {"eet", 22, "geëet/"},
      // The prefixes the lookup gives.
      {"verstaan", 22, "verstaan/"},
      {"uitgaan", 0, "gaan uit/gaan uit/gaan uit/gaan uit/gaan uit/gaan uit/"},
  });
}

// Forms a speaker rejects, and what stands in their place: the present
// participle writes the seam before -end, and the verbs whose n was the older
// infinitive's ending take -de; a modal verb has none.
TEST_F(AfrikaansVerbList, VerbsConjugateAsSpeakersSayThem) {
  ExpectMended({
      {"koop", 23, 0, "koopend/", "ko+pend/"},
      {"studeer", 23, 0, "studeerend/", "stude+rend/"},
      {"gee", 23, 0, "geeend/", "ge+ënd/"},
      {"skryf", 23, 0, "skryfend/", "skry+wend/"},
      {"opskryf", 23, 0, "opskryfend/", "opskry+wend/"},
      {"bel", 23, 0, "belend/", "bellend/"},
      {"kry", 23, 0, "kryend/", "krygend/"},
      {"kan", 23, 0, "kan/", ""},
      {"gaan", 23, 0, "gaanend/", "gaande/"},
      {"staan", 23, 0, "staanend/", "staande/"},
      {"opstaan", 23, 0, "opstaanend/", "opstaande/"},
      {"uitgaan", 23, 0, "uitgaanend/", "uitgaande/"},
      {"weggaan", 23, 0, "weggaanend/", "weggaande/"},
      {"verstaan", 23, 0, "verstaanend/", "verstaande/"},
      {"doen", 23, 0, "doenend/", "doende/"},
      {"sien", 23, 0, "sienend/", "siende/"},
  });
}

}  // namespace afrikaans_test
