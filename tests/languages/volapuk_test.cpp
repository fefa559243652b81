// Volapük (langid 71) through the engine's entry point (the module works by
// rule alone: the fixture database is empty), and its verb list of data/verbs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/listkit.h"
#include "engine/verbdb.h"
#include "tests/languages/language_fixture.h"

namespace volapuk_test {

using language_test::FixtureVerb;

constexpr std::uint8_t kVol = 71;

class Volapuk : public language_test::LanguageTest<Volapuk, kVol> {
 public:
  static const std::vector<FixtureVerb>& Verbs() {
    static const std::vector<FixtureVerb> verbs;
    return verbs;
  }
};

TEST_F(Volapuk, TensePrefixPersonEndingAndMoodSuffix) {
  ExpectForms({
      {"löfön", 20, "löfön/"},
      {"löfön", 41, "löfob/löfol;löfor/löfom;löfof;löfon;löfos/löfobs/löfols;löfors/löfoms;löfofs;löfons/"},
      // Every alternative of every cell takes the mood suffix.
      {"löfön", 51,
       "löfob-la/löfol-la;löfor-la/löfom-la;löfof-la;löfon-la;löfos-la/löfobs-la/löfols-la;löfors-la/"
       "löfoms-la;löfofs-la;löfons-la/"},
      {"löfön", 42, "älöfob/älöfol;älöfor/älöfom;älöfof;älöfon;älöfos/älöfobs/älöfols;älöfors/älöfoms;älöfofs;älöfons/"},
      {"binön", 106, "ubinoböz/ubinolöz;ubinoröz/ubinomöz;ubinoföz;ubinonöz;ubinosöz/ubinobsöz/"
                     "ubinolsöz;ubinorsöz/ubinomsöz;ubinofsöz;ubinonsöz/"},
      // The word ön alone is a verb whose stem is empty.
      {"ön", 41, "ob/ol;or/om;of;on;os/obs/ols;ors/oms;ofs;ons/"},
  });
  const struct {
    const char* verb;
    int tense;
    int person;
    const char* want;
  } cells[] = {
      {"löfön", 42, 1, "älöfob"}, {"löfön", 43, 1, "elöfob"}, {"löfön", 44, 1, "ilöfob"},
      {"löfön", 45, 1, "olöfob"}, {"löfön", 46, 1, "ulöfob"}, {"löfön", 61, 1, "löfoböv"},
      {"löfön", 71, 1, "löfobös"}, {"löfön", 81, 2, "löfolöd;löforöd"}, {"löfön", 91, 4, "löfobs-li"},
      // Unit digits 0 and 7 to 9 have no prefix.
      {"löfön", 40, 1, "löfob"}, {"löfön", 47, 1, "löfob"}, {"löfön", 59, 1, "löfob-la"},
  };
  for (const auto& c : cells) EXPECT_EQ(InflectCell(c.verb, c.tense, c.person), c.want) << c.tense;
}

// Tens digits 7 and 8 give one form, which the tree does not offer; from 130 on
// nothing.
TEST_F(Volapuk, OneCellMoodsAndTheEndOfTheNumbers) {
  ExpectForms({
      {"löfön", 110, "löfön/"},
      {"löfön", 113, "elöfön/"},
      {"löfön", 120, "löföl/"},
      {"löfön", 129, "löföl/"},
      {"löfön", 130, ""},
      {"löfön", 244, ""},
  });
}

// Tenseids 33 to 39 give the sub-tenses -7 to -1: a negative unit digit indexes
// no prefix, and the answer is the present.
TEST_F(Volapuk, NegativeSubTensesAnswerAsThePresent) {
  const std::string present = Inflect("löfön", 41);
  for (int tense = 33; tense <= 39; ++tense) EXPECT_EQ(Inflect("löfön", tense), present) << tense;
}

TEST_F(Volapuk, OnlyLowerCaseWordsEndingInTheInfinitiveAreVerbs) {
  for (const char* word : {"Löfön", "löfon", "löfen", "löf", "löféön", "löfßön", "ö"})
    EXPECT_EQ(Inflect(word, 41), "") << word;
  EXPECT_EQ(Analysed("Löfön").VerbType, 0);
  EXPECT_EQ(Analysed("löfön").VerbType, 1);
  EXPECT_EQ(Analysed("löfön").Stem.view(), "löf");
}

// The 3rd person's four alternatives outgrow a cell when the stem is long: the
// cell is cut, the others are whole.
TEST_F(Volapuk, LongStemsAreCutAtTheCell) {
  const std::string verb = std::string(26, 'l') + "ön";
  EXPECT_EQ(InflectCell(verb, 51, 3).size(), 115u);
  EXPECT_EQ(InflectCell(verb, 51, 2), std::string(26, 'l') + "ol-la;" + std::string(26, 'l') + "or-la");
}

class VolapukVerbList : public language_test::BuiltVerbsTest<VolapukVerbList, kVol> {};

// The module takes every listed verb, whose infinitive is the verb itself.
TEST_F(VolapukVerbList, ListedVerbsConjugate) {
  const int count = engine::DbVerbCount(kVol);
  EXPECT_GE(count, 5);
  for (int n = 1; n <= count; ++n) {
    const std::string verb = engine::DbVerbName(kVol, n);
    EXPECT_EQ(Inflect(verb, 20), verb + "/") << verb;
    EXPECT_EQ(engine::SlashCount(Inflect(verb, 41)), 6) << verb;
  }
}

}  // namespace volapuk_test
