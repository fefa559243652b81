#include "evaluator/eval_resource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "evaluator/morpho.h"
#include "tests/evaluator/fixture_rules.h"

namespace evaluator {
namespace {

using testing::FixtureRules;

// Spanish-like rules in langid 1 (in database order), a short list in 2 whose
// first key equals the last key of 1, and one language (31) at the very end.
const FixtureRules& Sample() {
  static const FixtureRules rules({
      {1,
       {"abais{2.5}>ir|1", "aban{2.6}>ar|40", "abas{2.2}>ar|40", "aba{2.1}>ar|50", "aba{2.3}>ar|52",
        "amos{0.4}>ar|500", "amos{1.4}>er|300", "a{25.1}>|9684", "{0.3}>r|9814", "{20.1}>|11179",
        "ásemos{3.4}>ar|2", "ó{4.3}>ar|8", "ó{4.3}>er|1"}},
      {2, {"ó{4.3}>ar|30"}},
      {31, {"x{20.1}>|5", "yIn{53.2}>k|1870", "yIn{53.2}>mak|3"}},
  });
  return rules;
}

TEST(EvalResource, ReadsTheIndexIntoSlots) {
  TEvalResource res(Sample().store());
  EXPECT_EQ(res.FirstEntry(1), 1);
  EXPECT_EQ(res.EntryCount(1), 13);
  EXPECT_EQ(res.FirstEntry(2), 14);
  EXPECT_EQ(res.EntryCount(2), 1);
  EXPECT_EQ(res.EntryCount(3), 0);
  EXPECT_EQ(res.FirstEntry(31), 15);
  EXPECT_EQ(res.EntryCount(31), 3);
  EXPECT_EQ(res.EntryCount(110), -17);  // past the index's last number, which counts as 0
  for (const int outside : {0, -1, 125, std::numeric_limits<int>::max()}) {
    EXPECT_EQ(res.FirstEntry(outside), 0) << outside;
    EXPECT_EQ(res.EntryCount(outside), 0) << outside;
  }
}

TEST(EvalResource, EmptyIndexFieldsKeepTheirPlaceAndFurtherNumbersAreIgnored) {
  std::string index = "0//5/";
  for (int k = 4; k <= 129; ++k) index += "7/";
  index += "x/";
  TEvalResource res(FixtureRules(FixtureRules::AsIs{}, {index}).store());
  EXPECT_EQ(res.FirstEntry(1), 1);
  EXPECT_EQ(res.EntryCount(1), 0);   // slot 2 stayed 0
  EXPECT_EQ(res.EntryCount(2), 5);   // ... and slot 3 kept its place
  EXPECT_EQ(res.EntryCount(124), 0);  // slots 124 and 125 both hold 7
}

TEST(EvalResource, AnIndexNumberThatIsNoDecimalIntegerFails) {
  for (const char* index : {"0/1x/", "0/ 1/", "0/$1F/", "0/99999999999/", "0/+-1/"}) {
    FixtureRules rules(FixtureRules::AsIs{}, {index});
    try {
      TEvalResource res(rules.store());
      ADD_FAILURE() << index;
    } catch (const EvalError& e) {
      const std::string field = std::string(index).substr(2, std::string(index).size() - 3);
      EXPECT_EQ(e.what(), "'" + field + "' is not a valid integer value");
    }
  }
  EXPECT_NO_THROW(TEvalResource(FixtureRules(FixtureRules::AsIs{}, {"+0/-1/"}).store()));
}

TEST(EvalResource, NumbersEntriesTenToAString) {
  FixtureRules rules(FixtureRules::AsIs{}, {"0/12/12/", "a{0.1}>|1/b{0.1}>|2/c/d/e/f/g/h/i/j{0.1}>|10/", "k{0.1}>|11/unterminated"});
  TEvalResource res(rules.store());
  EXPECT_EQ(res.EntryText(1), "a{0.1}>|1");
  EXPECT_EQ(res.EntryText(10), "j{0.1}>|10");
  EXPECT_EQ(res.EntryText(11), "k{0.1}>|11");
  EXPECT_EQ(res.EntryText(12), "");  // no closing "/"
  EXPECT_EQ(res.EntryText(21), "");  // missing string
  EXPECT_EQ(res.EntryText(0), "");
  EXPECT_EQ(res.EntryText(-9), "");
  EXPECT_EQ(res.EntryKey(1), "a");
  EXPECT_EQ(res.EntryKey(3), "");  // neither "{" nor ">"
}

TEST(EvalResource, KeyIsTheTextBeforeTheFirstBraceElseBeforeTheFirstArrow) {
  FixtureRules rules(FixtureRules::AsIs{}, {"0/3/", "ab{1.1}>c|1/de>f{x|2/{0.3}>r|3/"});
  TEvalResource res(rules.store());
  EXPECT_EQ(res.EntryKey(1), "ab");
  EXPECT_EQ(res.EntryKey(2), "de>f");
  EXPECT_EQ(res.EntryKey(3), "");
}

TEST(EvalResource, FindKeyFindsTheLowestEntryOfARun) {
  TEvalResource res(Sample().store());
  struct Case {
    const char* ending;
    std::int32_t want;
  } cases[] = {
      {"abais", 1},  // the first entry of the language
      {"aban", 2},   {"abas", 3}, {"aba", 4},  // "aba" sorts after its extensions by lower-case letters
      {"amos", 6},   {"a", 8},   {"", 9},      {"ásemos", 11}, {"ó", 12},
      {"ab", -1},    {"Aba", -1}, {"abá", -1}, {"z", -1},      {"ásemo", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(res.FindKey(1, 13, c.ending), c.want) << c.ending;
  // Bounds are kept: an entry outside them is not found, an empty range finds nothing.
  EXPECT_EQ(res.FindKey(2, 13, "abais"), -1);
  EXPECT_EQ(res.FindKey(5, 13, "aba"), 5);
  EXPECT_EQ(res.FindKey(4, 3, "aba"), -1);
}

TEST(EvalResource, RulesForStopsAtTheEndOfTheLanguageAndOfTheDatabase) {
  TEvalResource res(Sample().store());
  // Language 1 ends with a run of "ó" and language 2 begins with one.
  EXPECT_EQ(res.RulesFor(1, "ó"), "ó{4.3}>ar|8/ó{4.3}>er|1/");
  EXPECT_EQ(res.RulesFor(2, "ó"), "ó{4.3}>ar|30/");
  // The database's last entry closes a run.
  EXPECT_EQ(res.RulesFor(31, "yIn"), "yIn{53.2}>k|1870/yIn{53.2}>mak|3/");
  EXPECT_EQ(res.RulesFor(31, "yin"), "");  // keys compare byte for byte
  EXPECT_EQ(res.RulesFor(1, "abais"), "abais{2.5}>ir|1/");
  for (const int none : {0, -1, 3, 19, 23, 32, 110, 124, 125, 1000})
    EXPECT_EQ(res.RulesFor(none, ""), "") << none;
}

TEST(EvalResource, RulesForWordTakesTheSuffixesFromTheEmptyOneUp) {
  TEvalResource res(Sample().store());
  EXPECT_EQ(res.RulesForWord(1, "cantamos"),
            "{0.3}>r|9814/{20.1}>|11179/amos{0.4}>ar|500/amos{1.4}>er|300/");
  EXPECT_EQ(res.RulesForWord(1, ""), "");
  EXPECT_EQ(res.RulesForWord(19, "cantamos"), "");
  // A word far longer than any key is looked up like any other.
  EXPECT_EQ(res.RulesForWord(1, std::string(5000, 'x') + "aba"),
            "{0.3}>r|9814/{20.1}>|11179/a{25.1}>|9684/aba{2.1}>ar|50/aba{2.3}>ar|52/");
}

// The rules a query lists are those a search over the strings finds, also where
// the strings break the database's order: keys out of order, entries before the
// first (a negative index number), entries past the last string.
TEST(EvalResource, ListsTheRulesASearchOverTheStringsFinds) {
  const std::vector<std::vector<std::string>> databases = {
      {"0/13/", "abais{2.5}>ir|1/aban{2.6}>ar|40/abas{2.2}>ar|40/aba{2.1}>ar|50/aba{2.3}>ar|52/amos{0.4}>ar|500/"
                "amos{1.4}>er|300/a{25.1}>|9684/{0.3}>r|9814/{20.1}>|11179/",
       "ásemos{3.4}>ar|2/ó{4.3}>ar|8/ó{4.3}>er|1/"},
      {"-4/6/", "b{0.1}>|1/a{0.1}>|2/b{0.1}>|3/{0.1}>r|4/a{0.1}>|5/ab{0.1}>|6/"},
      {"0/25/", "ab{0.1}>|1/b{0.1}>|2/ab{0.1}>|3/", ""},
      {"-4/-1/", "a{0.1}>|1/"},
  };
  for (const auto& strings : databases) {
    FixtureRules rules(FixtureRules::AsIs{}, strings);
    TEvalResource res(rules.store());
    const std::int32_t first = res.FirstEntry(1), last = first + res.EntryCount(1) - 1;
    const auto searched = [&](std::string_view ending) {
      std::string found;
      std::int32_t n = res.FindKey(first, last, ending);
      if (n < 0) return found;
      do found += res.EntryText(n) + '/';
      while (++n <= last && res.EntryKey(n) == ending);
      return found;
    };
    std::vector<std::string> words = {"", "x", "zz", "qabab"};
    for (std::int32_t n = first; n <= last; ++n) words.push_back(res.EntryKey(n));
    for (const std::string& word : words) {
      EXPECT_EQ(res.RulesFor(1, word), searched(word)) << strings[0] << " " << word;
      std::string bySuffix;
      for (std::size_t k = 0; k <= word.size() && !word.empty(); ++k) bySuffix += searched(word.substr(word.size() - k));
      EXPECT_EQ(res.RulesForWord(1, word), bySuffix) << strings[0] << " " << word;
    }
  }
}

std::string Evaluate(const std::map<int, std::vector<std::string>>& entries, int langid, std::string_view word) {
  FixtureRules rules(entries);
  TEvalResource res(rules.store());
  return res.Evaluate(langid, word);
}

TEST(Evaluate, ScoresEachRuleByCountTimesLettersChanged) {
  EXPECT_EQ(Evaluate({{1, {"amos{1.4}>er|300", "{0.3}>r|9814"}}}, 1, "comamos"), "comamosr{0.3}84/comer{1.4}15/");
  // The same infinitive from two rules stands twice; a rule that holds the whole
  // weight gets 99; a count that is no number scores 1; a word equal to an ending
  // with an empty replacement gives an empty infinitive.
  struct Case {
    std::vector<std::string> rules;
    const char* word;
    const char* want;
  } cases[] = {
      {{"ó{4.3}>ar|1", "ó{4.3}>ar|3"}, "cantó", "cantar{4.3}24/cantar{4.3}74/"},
      {{"{0.3}>r|5"}, "canta", "cantar{0.3}99/"},
      {{"s{0.2}>r|", "{0.3}>r|x"}, "cantas", "cantasr{0.3}49/cantar{0.2}49/"},
      {{"a{20.1}>|10", "{20.1}>|50"}, "a", "a{20.1}0/{20.1}99/"},
      // A percentage that is a whole number: 10 x 99.9 / 999 is 1.
      {{"{0.3}>r|10", "{0.3}>s|989"}, "x", "xr{0.3}1/xs{0.3}98/"},
      // An entry without "{" keeps all of LEFT as its code.
      {{"ab>x|5"}, "cab", "cxab99/"},
      // A negative score is left out (and the others can pass 99).
      {{"as{0.2}>ar|10", "{0.3}>r|-5"}, "cantas", "cantar{0.2}114/"},
  };
  for (const auto& c : cases) EXPECT_EQ(Evaluate({{1, c.rules}}, 1, c.word), c.want) << c.word;
}

// Where a word matches more rules than are kept for the writing, and just
// as many: each rule's item, in order.
TEST(Evaluate, WritesEveryRuleOfAWordThatMatchesHundreds) {
  for (const int items : {256, 257, 300}) {
    std::vector<std::string> rules = {"x{0.9}>y|1000"};  // sorts before the empty key
    std::string want;
    for (int k = 1; k < items; ++k) {
      rules.push_back("{0." + std::to_string(k) + "}>r|1");
      want += "xr{0." + std::to_string(k) + "}0/";
    }
    want += "y{0.9}" + std::to_string(2000 * 999 / (10 * (2000 + items - 1))) + "/";
    EXPECT_EQ(Evaluate({{1, rules}}, 1, "x"), want) << items;
  }
}

// Each percentage is score x 999 / (10 x total) truncated, for totals and
// scores of every size a count gives, and where the quotient is exact.
TEST(Evaluate, PercentagesAreTheIntegerQuotients) {
  const auto answer = [](std::int64_t a, std::int64_t b) {
    return "xr{0.3}" + std::to_string(a * 999 / (10 * (a + b))) + "/xs{0.3}" + std::to_string(b * 999 / (10 * (a + b))) + "/";
  };
  std::vector<std::pair<std::int64_t, std::int64_t>> counts;
  for (std::int64_t a = 0; a <= 30; ++a)
    for (std::int64_t b = 1; b <= 30; ++b) counts.emplace_back(a, b);
  std::mt19937_64 random(20261218);
  for (int i = 0; i < 300; ++i) {
    const std::int64_t m = 1 + static_cast<std::int64_t>(random() % 2'000'000);
    const std::int64_t q = static_cast<std::int64_t>(random() % 100);
    counts.emplace_back(10 * q * m, (999 - 10 * q) * m);  // the quotient is q exactly
    counts.emplace_back(static_cast<std::int64_t>(random() % 2'147'483'648),
                        1 + static_cast<std::int64_t>(random() % 2'147'483'647));
  }
  for (const auto& [a, b] : counts) {
    const std::vector<std::string> rules = {"{0.3}>r|" + std::to_string(a), "{0.3}>s|" + std::to_string(b)};
    ASSERT_EQ(Evaluate({{1, rules}}, 1, "x"), answer(a, b)) << a << " " << b;
  }
}

TEST(Evaluate, GivesNothingWhenNoRuleScores) {
  EXPECT_EQ(Evaluate({{1, {"a{20.1}>|10", "{20.1}>|50"}}}, 1, "cant"), "");
  EXPECT_EQ(Evaluate({{1, {"{0.3}>r|5"}}}, 1, ""), "");
  EXPECT_EQ(Evaluate({{1, {"{0.3}>r|5"}}}, 2, "canta"), "");
}

TEST(Evaluate, CutsAnItemTo115CharactersBeforeItsPercentage) {
  const std::vector<std::string> rules = {"as{0.2}>ar|5", "{0.3}>r|5"};
  const std::string fits(109, 'c');  // + "r" + "{0.3}": 115 characters
  EXPECT_EQ(Evaluate({{1, rules}}, 1, fits), fits + "r{0.3}99/");
  // The first candidate is 116 characters with its code and loses its "}", the
  // second is 115.
  const std::string stem(108, 'c');
  EXPECT_EQ(Evaluate({{1, rules}}, 1, stem + "as"), stem + "asr{0.319/" + stem + "ar{0.2}79/");
  // A candidate of 115 characters or more loses its whole code.
  const std::string cut(115, 'c');
  EXPECT_EQ(Evaluate({{1, rules}}, 1, std::string(400, 'c') + "as"), cut + "19/" + cut + "79/");
}

// The percentage is the integer part of score x 99.9 / total computed in 80-bit
// extended precision, 99.9 rounded up to the nearest extended value; Evaluate
// computes score x 999 / (10 x total) in integers. Both agree everywhere.
TEST(Evaluate, IntegerPercentageEqualsTheExtendedPrecisionOne) {
  static_assert(std::numeric_limits<long double>::digits == 64, "x87 extended precision");
  const auto extended = [](std::int64_t score, std::int64_t total) {
    volatile long double product = static_cast<long double>(score) * 99.9L;
    return static_cast<std::int64_t>(product / static_cast<long double>(total));
  };
  const auto integer = [](std::int64_t score, std::int64_t total) { return score * 999 / (10 * total); };
  for (std::int64_t total = 1; total <= 2500; ++total)
    for (std::int64_t score = 0; score <= total; ++score)
      ASSERT_EQ(extended(score, total), integer(score, total)) << score << "/" << total;
  std::mt19937_64 random(20231217);
  for (int i = 0; i < 2'000'000; ++i) {
    const std::int64_t total = 1 + static_cast<std::int64_t>(random() % 2'000'000'000);
    const std::int64_t score = static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(total + 1));
    ASSERT_EQ(extended(score, total), integer(score, total)) << score << "/" << total;
    // An exact integer quotient is where rounding could fall short of it.
    const std::int64_t m = 1 + static_cast<std::int64_t>(random() % 2'000'000);
    const std::int64_t q = static_cast<std::int64_t>(random() % 100);
    ASSERT_EQ(extended(10 * q * m, 999 * m), q) << q << " " << m;
  }
}

TEST(Morpho, AnswersAQueryOfTheStoredFormAndLanguage) {
  FixtureRules rules({{1, {"amos{1.4}>er|300", "{0.3}>r|9814"}}, {20, {"s{0.3}>|10"}}});
  Morpho morpho(rules.store());
  EXPECT_EQ(morpho.GetInfinitiveRaw(), "");  // a new object
  morpho.SetInflectedForm("comamos");
  EXPECT_EQ(morpho.GetInfinitiveRaw(), "");  // language 0
  morpho.SetLanguage(1);
  EXPECT_EQ(morpho.GetInfinitiveRaw(), "comamosr{0.3}84/comer{1.4}15/");
  EXPECT_EQ(morpho.GetInfinitiveRaw(), "comamosr{0.3}84/comer{1.4}15/");
  for (const int none : {19, 23, -1, 125, 65537}) {
    morpho.SetLanguage(none);
    EXPECT_EQ(morpho.GetInfinitiveRaw(), "") << none;
  }
  morpho.SetLanguage(20);
  EXPECT_EQ(morpho.GetInfinitiveRaw(), "comamo{0.3}99/");
  morpho.SetInflectedForm("");
  EXPECT_EQ(morpho.GetInfinitiveRaw(), "");
  // An answer written where a longer one stood, and nothing written there.
  std::string answer(500, 'x');
  morpho.SetLanguage(1);
  morpho.SetInflectedForm("comamos");
  morpho.GetInfinitiveRaw(answer);
  EXPECT_EQ(answer, "comamosr{0.3}84/comer{1.4}15/");
  morpho.SetLanguage(19);
  morpho.GetInfinitiveRaw(answer);
  EXPECT_EQ(answer, "");
}

TEST(Morpho, ReportsADamagedIndexAndStaysUsable) {
  FixtureRules damaged(FixtureRules::AsIs{}, {"0/x/"});
  Morpho morpho(damaged.store());
  morpho.SetLanguage(1);
  EXPECT_EQ(morpho.GetInfinitiveRaw(), "");  // an empty form reads nothing
  morpho.SetInflectedForm("canta");
  EXPECT_THROW(morpho.GetInfinitiveRaw(), EvalError);
  EXPECT_THROW(morpho.GetInfinitiveRaw(), EvalError);
}

}  // namespace
}  // namespace evaluator
