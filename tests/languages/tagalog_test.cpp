// Tagalog (langid 76) through the engine's entry point, on a fixture database,
// and its verb list of data/verbs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/listkit.h"
#include "engine/verbdb.h"
#include "tests/languages/language_fixture.h"

namespace tagalog_test {

using language_test::FixtureVerb;

constexpr std::uint8_t kTag = 76;

std::string Six(const std::string& form) {
  std::string list;
  for (int p = 1; p <= 6; ++p) list += form + "/";
  return list;
}

class Tagalog : public language_test::LanguageTest<Tagalog, kTag> {
 public:
  static const std::vector<FixtureVerb>& Verbs() {
    static const std::vector<FixtureVerb> verbs = {
        {kTag, "kumain", 10, ""},
        {kTag, "uminom", 10, ""},
        {kTag, "magluto", 12, ""},
        {kTag, "mag-aral", 12, ""},
        {kTag, "matulog", 14, ""},
        {kTag, "pakainín", 26, ""},
        {kTag, "iabot", 28, ""},
        {kTag, "kainín", 30, ""},
        {kTag, "kumaen", 10, "0x{e>i}"},
        // Nothing but the affixes of their types: an empty root.
        {kTag, "um", 10, ""},
        {kTag, "mag", 12, ""},
    };
    return verbs;
  }
};

// Present, past, future and imperative are one form in six cells, the verbal
// noun one cell.
TEST_F(Tagalog, AffixesAroundTheRoot) {
  const struct {
    const char* verb;
    int tense;
    const char* form;
  } finite[] = {
      {"kumain", 100, "kumákain"},
      {"kumain", 102, "kumain"},
      {"kumain", 105, "kákain"},  // 5b empties the infix
      {"kumain", 108, "kumain"},
      {"uminom", 100, "umíinom"},
      {"magluto", 100, "naglúluto"},
      {"magluto", 102, "nagluto"},
      {"magluto", 105, "maglúluto"},
      {"mag-aral", 100, "nag-áaral"},  // the hyphen leaves the root; % before á
      {"matulog", 100, "natútulog"},
      {"matulog", 108, "ma_tulog"},  // 8a{>_}: a form not used
      {"pakainín", 100, "pinakákain"},
      {"pakainín", 105, "pakákainín"},
      {"iabot", 100, "iniáabot"},
      {"iabot", 102, "iniabot"},
      {"kainín", 100, "kinákain"},
      {"kumaen", 100, "kumákain"},  // the own 0x respells the citation form first
  };
  for (const auto& c : finite) EXPECT_EQ(Inflect(c.verb, c.tense), Six(c.form)) << c.verb << ", tense " << c.tense;
  ExpectForms({
      {"kumain", 121, "pagkain/"},  // "pag%" before a consonant loses its %
      {"uminom", 121, "pag-inom/"},
      {"magluto", 121, "pagluto/"},
      {"pakainín", 121, "pagpápakain/"},
      {"kainín", 121, "pagkákain/"},
  });
}

// A sub-tense without keys puts the citation form together again; one outside
// 0 to 9 and 21 gives nothing.
TEST_F(Tagalog, SubTensesWithoutKeysAndOutOfRange) {
  for (int tense : {101, 103, 104, 106, 107, 109}) EXPECT_EQ(Inflect("magluto", tense), Six("magluto")) << tense;
  for (int tense : {33, 99, 110, 120, 122, 244, 0, 2, 8, 21}) EXPECT_EQ(Inflect("kumain", tense), "") << tense;
  ExpectForms({
      {"kumain", 20, "kumain/"},
      {"kumain", 30, "kumain/"},
      {"pakainín", 20, "pakainín/"},
      // No guessing: a verb the database lacks is no verb.
      {"bumasa", 100, ""},
      {"bumasa", 20, ""},
  });
}

// A verb that is only its affixes leaves an empty root: the infix alone makes
// the form, and nothing is written outside the cell.
TEST_F(Tagalog, EmptyRoot) {
  EXPECT_EQ(Inflect("um", 100), Six("um"));
  EXPECT_EQ(Inflect("um", 105), Six(""));
  EXPECT_EQ(Inflect("um", 121), "pag/");
  EXPECT_EQ(Inflect("mag", 100), Six("nag"));
  EXPECT_EQ(Inflect("mag", 121), "pag/");
}

class TagalogVerbList : public language_test::BuiltVerbsTest<TagalogVerbList, kTag> {};

TEST_F(TagalogVerbList, ListedVerbsConjugate) {
  const int count = engine::DbVerbCount(kTag);
  EXPECT_GE(count, 20);
  for (int n = 1; n <= count; ++n) {
    const std::string verb = engine::DbVerbName(kTag, n);
    EXPECT_EQ(Inflect(verb, 20), verb + "/") << verb;
    for (int tense : {100, 102, 105, 108}) EXPECT_EQ(engine::SlashCount(Inflect(verb, tense)), 6) << verb;
    EXPECT_EQ(engine::SlashCount(Inflect(verb, 121)), 1) << verb;
  }
  EXPECT_EQ(Inflect("ibigay", 100), Six("ibiníbigay"));
  EXPECT_EQ(Inflect("tawagán", 100), Six("tinátawagán"));
  EXPECT_EQ(Inflect("makiusap", 100), Six("nakíkiusap"));
}

}  // namespace tagalog_test
