// Yiddish: the ending junction directly, every form through the engine's entry
// point on a fixture database that gives the verbs their types, auxiliaries and
// prefix codes; the listed verbs on the verb database the build makes.
#include "languages/germanic/yiddish.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/state.h"
#include "tests/languages/language_fixture.h"

namespace yiddish_test {

using engine::VerbRecord;
using language_test::FixtureVerb;

const std::vector<FixtureVerb>& FixtureVerbs() {
  static const std::vector<FixtureVerb> verbs = {
      {96, "sein", 35, "E"},
      {96, "hobn", 36, ""},
      {96, "machn", 1, ""},
      {96, "arbetn", 3, ""},
      {96, "lernen", 2, ""},
      {96, "helfn", 11, ""},
      {96, "esn", 28, ""},
      {96, "gein", 21, "N/E"},  // ge- is no prefix here
      {96, "darfn", 30, ""},
      {96, "oifmachn", 1, ""},
      {96, "awekgein", 21, "0c{>awek}/E"},
      {96, "ibersetzn", 1, "0e{>iber}"},
      // Invented: an own respelling of the stem, an own change of the 2nd
      // singular and of the participle, an own second participle.
      {96, "xlachn", 1, "0x{x>}/1b{ch>k}/4a{cht>ch*t}/4b{>gelochn}"},
  };
  return verbs;
}

class Yiddish : public language_test::LanguageTest<Yiddish, 96> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return FixtureVerbs(); }
};

TEST(YiddishSeam, AddEnding) {
  struct Row {
    const char* stem;
    const char* ending;
    const char* want;
  };
  const Row rows[] = {
      {"les", "st", "le+st"},
      {"arbet", "t", "arbe+t"},
      {"arbet", "st", "arbe+st"},
      {"es", "t", "est"},       // an s meets only an s
      {"arbet", "+", "arbet+"},
      {"mach", "st", "machst"},
      {"arbet", "", "arbet"},
      {"", "st", "st"},
  };
  for (const Row& row : rows) EXPECT_EQ(taiv_yid::AddEnding(row.stem, row.ending), row.want) << row.stem;
}

TEST_F(Yiddish, Analysis) {
  struct Row {
    const char* infinitive;
    const char* stem;
    int type;
    int conjClass;
    int reflexive;
    int aux;  // 1 hob, 2 bin
  };
  const Row rows[] = {
      {"machn", "mach", 1, 1, 0, 1},
      {"lernen", "lern", 2, 1, 0, 1},
      {"sein", "sei", 35, 1, 0, 2},
      {"gein", "gei", 21, 1, 0, 2},
      {"waschn sich", "wasch", 1, 1, 1, 1},  // not listed, reflexive
      {"krank sein", "krank", 8, 3, 0, 1},
      {"krank wern", "krank", 9, 4, 0, 1},
      {"warfn sich", "warf", 1, 1, 1, 1},
      // Not listed: the module's type by ending.
      {"warten", "warte", 3, 1, 0, 1},
      {"kochen", "koch", 2, 1, 0, 1},
      {"kochn", "koch", 1, 1, 0, 1},
  };
  for (const Row& row : rows) {
    const VerbRecord r = Analysed(row.infinitive);
    EXPECT_EQ(r.Stem.view(), row.stem) << row.infinitive;
    EXPECT_EQ(r.VerbType, row.type) << row.infinitive;
    EXPECT_EQ(r.ConjClass, row.conjClass) << row.infinitive;
    EXPECT_EQ(r.Reflexive, row.reflexive) << row.infinitive;
    EXPECT_EQ(r.AuxChoice, row.aux) << row.infinitive;
  }
  // Not listed, and no -n at its end: no verb.
  EXPECT_EQ(Analysed("koch").VerbType, 0);
  for (int tense : {0, 2, 5, 7, 8, 10, 18, 20, 22, 32}) EXPECT_EQ(Inflect("koch", tense), "") << tense;
}

TEST_F(Yiddish, TheIssuesChecks) {
  EXPECT_EQ(Inflect("krank sein", 0), "bin krank/bist krank/is krank/senen krank/sent krank/senen krank/");
  EXPECT_EQ(Inflect("krank sein", 22), "krank gewen/");
  EXPECT_EQ(Inflect("machn", 10), "\\\\mach/\\\\machst/\\\\macht/\\\\machn/\\\\macht/\\\\machn/");
  EXPECT_EQ(Inflect("machn", 30), "\\\\machn/");
  EXPECT_EQ(InflectCell("arbetn", 0, 3), "arbet+");
}

TEST_F(Yiddish, Present) {
  ExpectForms({
      {"machn", 0, "mach/machst/macht/machn/macht/machn/"},
      {"lernen", 0, "lern/lernst/lernt/lernen/lernt/lernen/"},
      {"arbetn", 0, "arbet/arbe+st/arbet+/arbetn/arbet+/arbetn/"},
      {"esn", 0, "es/e+st/est/esn/est/esn/"},
      {"darfn", 0, "darf/darfst/darf*/darfn/darft/darfn/"},
      // The type's person list, with its placeholder letters.
      {"sein", 0, "*bin/*bist/*is/*´´enen/*´´ent/*´´enen/"},
      {"hobn", 0, "hob/ho*st/ho*t/hobn/ho*t/hobn/"},
      {"krank wern", 0, "wer krank/werst krank/wer krank/wern krank/wert krank/wern krank/"},
      {"waschn sich", 0, "wasch/waschst/wascht/waschn/wascht/waschn/"},  // no particle
  });
}

TEST_F(Yiddish, ParticipleAndTheTensesBuiltOnIt) {
  ExpectForms({
      {"machn", 22, "gemacht/"},
      {"helfn", 22, "geh*olfn/"},
      {"esn", 22, "ge*gesn/"},
      {"sein", 22, "gewe*n/"},
      {"krank wern", 22, "krank geworn/"},
      // The past: hob, or bin for a verb with "E", and the participle without its marks.
      {"helfn", 2, "hob geholfn/host geholfn/hot geholfn/hobn geholfn/hot geholfn/hobn geholfn/"},
      {"gein", 2, "bin gegangen/bist gegangen/is gegangen/senen gegangen/sent gegangen/senen gegangen/"},
      {"krank sein", 2,
       "hob krank gewen/host krank gewen/hot krank gewen/hobn krank gewen/hot krank gewen/hobn krank gewen/"},
      // The future with the infinitive, the conditional with the participle.
      {"machn", 5, "wel machn/west machn/wet machn/weln machn/wet machn/weln machn/"},
      {"krank sein", 5, "wel krank sein/west krank sein/wet krank sein/weln krank sein/wet krank sein/weln krank sein/"},
      {"helfn", 7, "wolt geholfn/woltst geholfn/wolt geholfn/woltn geholfn/wolt geholfn/woltn geholfn/"},
      {"krank sein", 7,
       "wolt krank gewen/woltst krank gewen/wolt krank gewen/woltn krank gewen/wolt krank gewen/woltn krank gewen/"},
      {"machn", 20, "machn/"},
      {"lernen", 20, "lernen/"},
      {"krank wern", 20, "krank wern/"},
  });
}

TEST_F(Yiddish, Prefixes) {
  ExpectForms({
      {"oifmachn", 0, "mach oif/machst oif/macht oif/machn oif/macht oif/machn oif/"},
      {"oifmachn", 22, "oifgemacht/"},
      {"oifmachn", 8, "/mach oif/////"},
      {"oifmachn", 20, "oifmachn/"},
      // The base begins like a prefix: the separable code alone keeps "ge".
      {"awekgein", 22, "awekgeg*angen/"},
      {"awekgein", 2,
       "bin awekgegangen/bist awekgegangen/is awekgegangen/senen awekgegangen/sent awekgegangen/senen awekgegangen/"},
      {"ibersetzn", 0,
       "ibersetz;setz iber/ibersetzst;setzst iber/ibersetzt;setzt iber/ibersetzn;setzn iber/ibersetzt;setzt iber/"
       "ibersetzn;setzn iber/"},
      {"ibersetzn", 22, "ibersetzt;ibergesetzt/"},
  });
}

TEST_F(Yiddish, Imperative) {
  ExpectForms({
      {"machn", 8, "/mach/////"},
      {"arbetn", 8, "/arbet/////"},
      // Not the 1st singular bin: the type's "5b" on the stem, "sei" before
      // the word of a " sein" verb.
      {"sein", 8, "/*sei/////"},
      {"krank sein", 8, "/sei krank/////"},
      {"krank wern", 8, "/wer krank/////"},
  });
}

TEST_F(Yiddish, SecondSeries) {
  // Compound 1 marks every cell once, empty ones too; Mood is not read.
  ExpectForms({
      {"machn", 18, "\\\\/\\\\mach/\\\\/\\\\/\\\\/\\\\/"},
      {"krank sein", 18, "\\\\/\\\\sei krank/\\\\/\\\\/\\\\/\\\\/"},
      {"machn", 32, "\\\\gemacht/"},
      {"helfn", 12,
       "\\\\hob geholfn/\\\\host geholfn/\\\\hot geholfn/\\\\hobn geholfn/\\\\hot geholfn/\\\\hobn geholfn/"},
      {"machn", 15, "\\\\wel machn/\\\\west machn/\\\\wet machn/\\\\weln machn/\\\\wet machn/\\\\weln machn/"},
      {"machn", 17,
       "\\\\wolt gemacht/\\\\woltst gemacht/\\\\wolt gemacht/\\\\woltn gemacht/\\\\wolt gemacht/\\\\woltn gemacht/"},
      {"krank sein", 10,
       "\\\\bin krank/\\\\bist krank/\\\\is krank/\\\\senen krank/\\\\sent krank/\\\\senen krank/"},
  });
  for (int tense : {0, 2, 5, 10, 12, 15}) EXPECT_EQ(Inflect("machn", tense + 1), Inflect("machn", tense)) << tense;
  for (int tense : {4, 9, 14, 19, 21, 23, 24, 29, 31}) EXPECT_EQ(Inflect("machn", tense), "") << tense;
}

TEST_F(Yiddish, OwnRules) {
  ExpectForms({
      {"xlachn", 0, "lach/lakst/lacht/lachn/lacht/lachn/"},
      {"xlachn", 20, "lachn/"},
      {"xlachn", 22, "gelach*t;gelochn/"},
  });
}

// The verb list of data/verbs: auxiliaries, strong verbs and prefixed verbs.
class YiddishVerbList : public language_test::BuiltVerbsTest<YiddishVerbList, 96> {};

TEST_F(YiddishVerbList, ListedVerbs) {
  ExpectForms({
      {"sein", 2, "bin gewen/bist gewen/is gewen/senen gewen/sent gewen/senen gewen/"},
      {"gein", 22, "geg*angen/"},
      {"schreibn", 22, "geschr*ibn/"},
      {"awekgein", 0, "gei awek/geist awek/geit awek/gein awek/geit awek/gein awek/"},
      {"arbetn", 22, "gearbet+/"},
  });
}

}  // namespace yiddish_test
