// The rule database built into this program: its format and the guarantees the
// scoring relies on. The counts come from the generated index itself, so these
// tests hold for whatever languages are built.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "evaluator/eval_resource.h"
#include "evaluator/morpho.h"
#include "evaluator/rule_store.h"
#include "evaluator/rule_strings.h"
#include "evaluator/rule_table.h"

namespace evaluator {
namespace {

constexpr int kRuleLanguages[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 21, 22, 24, 25, 26, 27, 28, 31};

std::string Read(int number) {
  std::string scratch;
  return std::string(RuleDatabase().Read(number, scratch));
}

bool IsNumber(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// ENDING{TENSE.PERSON}>REPLACEMENT|COUNT with no separator inside a part.
struct Entry {
  std::string ending, tense, person, replacement, count;
};
bool Parse(std::string_view text, Entry& e) {
  const auto open = text.find('{'), dot = text.find('.'), close = text.find("}>"), bar = text.find('|');
  if (open == text.npos || dot == text.npos || close == text.npos || bar == text.npos) return false;
  if (!(open < dot && dot < close && close < bar)) return false;
  e = {std::string(text.substr(0, open)), std::string(text.substr(open + 1, dot - open - 1)),
       std::string(text.substr(dot + 1, close - dot - 1)), std::string(text.substr(close + 2, bar - close - 2)),
       std::string(text.substr(bar + 1))};
  const auto clean = [](const std::string& s) { return s.find_first_of("/{}>|") == std::string::npos; };
  return clean(e.ending) && clean(e.replacement) && IsNumber(e.tense) && IsNumber(e.person) &&
         IsNumber(e.count) && e.count[0] != '0';
}

// Defined first, so that the threads are the first readers of every string.
TEST(RuleDatabase, ThreadsReadingAtOnceGetTheGeneratedStrings) {
  const int count = static_cast<int>(kRuleStrings.size());
  std::vector<int> wrong(4, -1);
  std::vector<std::thread> readers;
  for (int t = 0; t < 4; ++t) {
    readers.emplace_back([&, t] {
      // Each thread goes through the strings in an order of its own, twice.
      std::string scratch;
      for (int pass = 0; pass < 2 && wrong[t] < 0; ++pass) {
        for (int k = 0; k < count + 2; ++k) {
          const int n = t % 2 ? count + 1 - k : (k * 7 + t) % (count + 2);
          const std::string_view expected = n < count ? kRuleStrings[static_cast<std::size_t>(n)] : "";
          if (RuleDatabase().Read(n, scratch) != expected) {
            wrong[t] = n;
            break;
          }
        }
      }
    });
  }
  for (auto& r : readers) r.join();
  for (int t = 0; t < 4; ++t) EXPECT_EQ(wrong[t], -1) << "thread " << t;
}

TEST(RuleDatabase, StoreReadsTheGeneratedStrings) {
  // On Windows the store reads string resources; they must equal the table.
  for (std::size_t n = 0; n < kRuleStrings.size(); ++n) ASSERT_EQ(Read(static_cast<int>(n)), kRuleStrings[n]) << n;
  for (const int missing : {-1, static_cast<int>(kRuleStrings.size()), 65535, 65536, 1 << 30})
    EXPECT_EQ(Read(missing), "") << missing;
}

TEST(RuleDatabase, IndexAndStringsAgree) {
  const std::string index = Read(0);
  ASSERT_EQ(std::count(index.begin(), index.end(), '/'), 110);
  std::vector<long> numbers;
  for (std::size_t start = 0, slash; (slash = index.find('/', start)) != std::string::npos; start = slash + 1) {
    const std::string field = index.substr(start, slash - start);
    ASSERT_TRUE(IsNumber(field)) << field;
    numbers.push_back(std::stol(field));
  }
  EXPECT_EQ(numbers.front(), 0);
  EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
  const long total = numbers.back();
  const long strings = (total + 9) / 10;
  for (long s = 1; s <= strings; ++s) {
    const std::string text = Read(static_cast<int>(s));
    EXPECT_LE(text.size(), kMaxStringLength);
    EXPECT_EQ(std::count(text.begin(), text.end(), '/'), s < strings ? 10 : total - 10 * (strings - 1)) << s;
  }
  EXPECT_EQ(Read(static_cast<int>(strings + 1)), "");
  EXPECT_EQ(static_cast<long>(kRuleStrings.size()), strings + 1);
}

TEST(RuleDatabase, EveryLanguageHasSortedWellFormedRulesThatScore) {
  TEvalResource res;
  for (int i = 1; i <= 124; ++i) {
    const int count = res.EntryCount(i);
    if (count <= 0) continue;
    EXPECT_TRUE(std::find(std::begin(kRuleLanguages), std::end(kRuleLanguages), i) != std::end(kRuleLanguages)) << i;
    const int first = res.FirstEntry(i), last = first + count - 1;
    std::string previous;
    bool scoringEmptyEnding = false;
    for (int n = first; n <= last; ++n) {
      const std::string text = res.EntryText(n);
      Entry e;
      ASSERT_TRUE(Parse(text, e)) << i << ": " << text;
      EXPECT_LE(text.size(), 115u) << text;
      EXPECT_LT(previous, text) << i;  // byte order of key + "{", then of the rest
      previous = text;
      scoringEmptyEnding |= e.ending.empty() && !e.replacement.empty();
    }
    EXPECT_TRUE(scoringEmptyEnding) << i;
    // The first entry is found like any other; the last run stops at the language's end.
    EXPECT_EQ(res.FindKey(first, last, res.EntryKey(first)), first) << i;
    const std::string lastKey = res.EntryKey(last);
    const int run = last - res.FindKey(first, last, lastKey) + 1;
    const std::string rules = res.RulesFor(i, lastKey);
    EXPECT_EQ(std::count(rules.begin(), rules.end(), '/'), run) << i;
  }
}

// The rules of each language read plainly from the strings: every entry of the
// language, grouped by key in database order.
std::map<std::string, std::vector<std::string>, std::less<>> PlainRules(const TEvalResource& res, int langid) {
  std::map<std::string, std::vector<std::string>, std::less<>> byKey;
  const int first = res.FirstEntry(langid), last = first + res.EntryCount(langid) - 1;
  for (int n = first; n <= last; ++n) byKey[res.EntryKey(n)].push_back(res.EntryText(n));
  return byKey;
}

// Fast and plain readings agree on every key of the shipped rules and on odd
// words: the rules listed, and the candidates scored from them (the candidate
// the word without ENDING and with REPLACEMENT and the code, cut to 115
// characters; the percentage score x 99.9 / total in extended precision).
TEST(RuleDatabase, QueriesAnswerAsAPlainReadingOfTheStrings) {
  TEvalResource res;
  const std::string longWord = std::string(1100, 'b') + "amos";
  const std::vector<std::string> odd = {"a", "{", "/", ">", "|", "{0.1}", "a>b|1", "ÿ", "Ü", "xyzq", std::string(104, 'c') + "ar",
                                        std::string(113, 'c') + "s", longWord};
  int words = 0;
  for (const int langid : kRuleLanguages) {
    const auto byKey = PlainRules(res, langid);
    const auto plainRules = [&](std::string_view word) {
      std::string rules;
      for (std::size_t k = 0; k <= word.size() && !word.empty(); ++k)
        if (const auto it = byKey.find(word.substr(word.size() - k)); it != byKey.end())
          for (const std::string& entry : it->second) rules += entry + '/';
      return rules;
    };
    const auto plainEvaluate = [&](std::string_view word) {
      std::vector<std::pair<std::string, long long>> items;
      long long total = 0;
      const std::string rules = plainRules(word);
      for (std::size_t start = 0, slash; (slash = rules.find('/', start)) != std::string::npos; start = slash + 1) {
        Entry e;
        EXPECT_TRUE(Parse(rules.substr(start, slash - start), e));
        const long long score = std::stoll(e.count) * static_cast<long long>(e.ending.size() + e.replacement.size());
        total += score;
        const std::string candidate = std::string(word.substr(0, word.size() - e.ending.size())) + e.replacement;
        items.emplace_back((candidate + "{" + e.tense + "." + e.person + "}").substr(0, 115), score);
      }
      std::string answer;
      for (const auto& [item, score] : items)
        answer += item + std::to_string(static_cast<long long>(score * 99.9L / total)) + '/';
      return answer;
    };
    std::vector<std::string> test = odd;
    for (const auto& [key, entries] : byKey) {
      test.push_back(key);
      test.push_back("ü" + key);
    }
    for (const std::string& word : test) {
      ASSERT_EQ(res.RulesForWord(langid, word), plainRules(word)) << langid << " " << word;
      ASSERT_EQ(res.Evaluate(langid, word), plainEvaluate(word)) << langid << " " << word;
      ++words;
    }
    for (const auto& [key, entries] : byKey) {
      std::string rules;
      for (const std::string& entry : entries) rules += entry + '/';
      ASSERT_EQ(res.RulesFor(langid, key), rules) << langid << " " << key;
    }
  }
  EXPECT_GT(words, 30000);
}

// The first readers of a language may read it at once: each gets the answers
// of a table read by one thread.
TEST(RuleDatabase, ThreadsReadingALanguageFirstAtOnceGetItsAnswers) {
  const std::vector<std::pair<int, std::string>> queries = {
      {1, "cantásemos"}, {3, "finissions"}, {20, "thought"}, {22, "sahest"}, {9, "amabamus"}, {31, "gidiniz"}};
  std::vector<std::string> expected;
  for (const auto& [langid, word] : queries) expected.push_back(TEvalResource().Evaluate(langid, word));
  const RuleTable table(RuleDatabase());  // no language read yet
  std::atomic<bool> go{false};
  std::vector<int> wrong(8, -1);
  std::vector<std::thread> readers;
  for (int t = 0; t < 8; ++t) {
    readers.emplace_back([&, t] {
      while (!go.load()) std::this_thread::yield();
      for (std::size_t k = 0; k < queries.size(); ++k) {
        const std::size_t q = (k + static_cast<std::size_t>(t)) % queries.size();
        if (TEvalResource(table).Evaluate(queries[q].first, queries[q].second) != expected[q]) wrong[t] = static_cast<int>(q);
      }
    });
  }
  go = true;
  for (auto& r : readers) r.join();
  for (int t = 0; t < 8; ++t) EXPECT_EQ(wrong[t], -1) << "thread " << t;
}

TEST(RuleDatabase, LanguagesWithoutRulesAnswerNothing) {
  for (const int langid : {0, 11, 19, 23, 29, 32, 110, 124, 125, -1}) {
    Morpho morpho;
    morpho.SetLanguage(langid);
    morpho.SetInflectedForm("cantamos");
    EXPECT_EQ(morpho.GetInfinitiveRaw(), "") << langid;
  }
}

}  // namespace
}  // namespace evaluator
