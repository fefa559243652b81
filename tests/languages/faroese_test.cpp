#include "languages/germanic/faroese.h"

#include <gtest/gtest.h>

#include "tests/languages/language_fixture.h"

namespace faroese_test {

using engine::testing::FixtureVerb;

constexpr std::uint8_t kFar = 75;

// The verb list of data/verbs.
class Faroese : public language_test::BuiltVerbsTest<Faroese, kFar> {};

TEST_F(Faroese, EveryTenseOfTheTree) {
  ExpectForms({
      {"vera", 0, "*eri/*ert/*er/*eru/*eru/*eru/"},
      {"vera", 2, "v*ar/v*art/v*ar/v*óru/v*óru/v*óru/"},
      {"vera", 20, "vera/"},
      // "3m" further forms from each cell.
      {"syngja", 2, "s*ang;s*eyng/s*angst;s*eyngst/s*ang;s*eyng/s*ungu/s*ungu/s*ungu/"},
      // "3D" and "3e": gjald, g*ald, g*al+t, and g*al in the 2sg.
      {"gjalda", 2, "g*al+t/g*alst/g*al+t/g*uldu/g*uldu/g*uldu/"},
      // "3E" simplifies the 2sg's double consonant only.
      {"drekka", 2, "dr*akk/dr*ak+st/dr*akk/dr*ukku/dr*ukku/dr*ukku/"},
      {"drekka", 22, "dr*ukkin/"},
      {"drekka", 21, "drekkandi/"},
      // The optional letters of a type reach the client as they stand.
      {"kunna", 0, "k*ann/k*an(s)t/k*ann/k*unna;*kunnu/k*unna;*kunnu/k*unna;*kunnu/"},
      // The type's cut undone, then the verb's own "0a".
      {"slá", 20, "slá/"},
  });
}

// 10 to 13 and 30 repeat the simple forms; 31 (no auxiliary, no composition),
// 23 and the tenses the language lacks are empty.
TEST_F(Faroese, CompoundIdsRepeatTheSimpleForms) {
  for (const auto& [compound, simple] : {std::pair{10, 0}, {11, 1}, {12, 2}, {13, 3}, {30, 20}})
    EXPECT_EQ(Inflect("kasta", compound), Inflect("kasta", simple)) << compound;
  for (int tense : {31, 23, 4, 5, 7, 9, 32}) EXPECT_EQ(Inflect("kasta", tense), "") << "tense " << tense;
}

TEST(FaroeseSeam, DoubleConsonantSimplified) {
  struct Case {
    const char* form;
    const char* want;
  };
  const Case cases[] = {
      {"bygg", "byg+"}, {"dr*akk", "dr*ak+"}, {"kast", "kast"}, {"gg", "g+"}, {"g", "g"}, {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(taiv_far::SimplifyDouble(c.form), c.want) << c.form;
}

// A list of the test's own: the guess answers for every verb.
class FaroeseGuess : public language_test::LanguageTest<FaroeseGuess, kFar> {
 public:
  static const std::vector<FixtureVerb>& Verbs() {
    static const std::vector<FixtureVerb> verbs{{kFar, "hava", 154, ""}};
    return verbs;
  }
};

TEST_F(FaroeseGuess, GuessedTypes) {
  EXPECT_EQ(Analysed("byggja").VerbType, 103);
  EXPECT_EQ(Analysed("kasta").VerbType, 140);
  ExpectForms({
      // "3a{CC>C}" on the past stem.
      {"byggja", 2, "byg+di/byg+di/byg+di/byg+du/byg+du/byg+du/"},
      {"byggja", 22, "byg+dur/"},
      // The second mood: the stems after the "1" keys, no endings.
      {"byggja", 1, "bygg/bygg/bygg/byggj/byggj/byggj/"},
      {"byggja", 3, "byg+/byg+/byg+/byg+/byg+/byg+/"},
      // The imperative's plural: the present's last "a" made "um" and "ið";
      // "6a" gives the 2sg its "a".
      {"kasta", 0, "kasti/kastar/kastar/kasta/kasta/kasta/"},
      {"kasta", 8, "/kasta//kastum/kastið//"},
      {"hava", 8, "/hav//havum/havið//"},
  });
}

// The middle voice shows in the infinitive and the present participle; the
// finite forms are the stem's.
TEST_F(FaroeseGuess, MiddleVoice) {
  ExpectForms({
      {"kastast", 20, "kastast/"},
      {"kastast", 30, "kastast/"},
      {"kastast", 21, "kasta_ndi/"},
      {"kastast", 0, "kasti/kastar/kastar/kasta/kasta/kasta/"},
      {"kastast", 2, "kastaði/kastaði/kastaði/kastaðu/kastaðu/kastaðu/"},
  });
}

// Forms a speaker rejects, and what stands in their place.
TEST_F(Faroese, VerbsConjugateAsSpeakersSayThem) {
  ExpectMended({
      // A verb in -ja keeps its j in the plural present.
      {"víkja", 0, 4, "víka", "víkja"},
      {"syngja", 0, 6, "synga", "syngja"},
      {"liggja", 0, 5, "ligga", "liggja"},
      {"síggja", 0, 0, "síggi/síggt/sígg/sígga/sígga/sígga/", "síggi/s*ært/s*ær/síggja/síggja/síggja/"},
      {"vera", 2, 2, "v*arst", "v*art"},
      // After k, g and t the j is not written before i.
      {"vekja", 0, 1, "vekji", "vek+i"},
      {"leggja", 8, 5, "leggjið", "legg+ið"},
      {"flytja", 0, 1, "flytji", "flyt+i"},
  });
}

}  // namespace faroese_test
