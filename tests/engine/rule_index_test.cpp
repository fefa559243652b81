// The index of the verb-type rules answers every key as a scan of the rule
// string does, and only for the tables' own entries.
#include "engine/rule_index.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/tables.h"
#include "engine/toolkit.h"
#include "languages/shared/rule_reads.h"

namespace engine {
namespace {

// Every text of one to three characters that stands anywhere in rules (those
// that begin no entry included), and a few that stand nowhere.
std::vector<std::string> KeysToAsk(std::string_view rules) {
  std::vector<std::string> keys = {"Q", "9z", "q9Q", "/", "{"};
  for (std::size_t i = 0; i < rules.size(); ++i)
    for (std::size_t n = 1; n <= 3 && i + n <= rules.size(); ++n) keys.emplace_back(rules.substr(i, n));
  return keys;
}

TEST(RuleIndex, EveryEntryAnswersEveryKeyAsItsScan) {
  int entries = 0;
  for (int langid = 0; langid < table_data::kLangSlots; ++langid) {
    for (int type = 1; type < 65536; ++type) {
      const std::string_view rules = TypeRules(langid, type);
      if (table_data::kTypeTables[langid].count <= type) break;
      if (rules.empty()) continue;
      ++entries;
      const RuleIndex* index = TypeRuleIndex(rules);
      ASSERT_NE(index, nullptr) << langid << ":" << type;
      const rule_ops::RuleKeys keys(rules);
      for (const std::string& key : KeysToAsk(rules)) {
        const int scan = RuleValueScan(key, rules);
        EXPECT_EQ(index->Value(key), scan) << langid << ":" << type << " " << key;
        EXPECT_EQ(RuleValue(key, rules), scan) << langid << ":" << type << " " << key;
        EXPECT_EQ(keys.Value(key), scan) << langid << ":" << type << " " << key;
      }
    }
  }
  EXPECT_EQ(entries, static_cast<int>(table_data::kTypeEntryCount) - 1);
}

TEST(RuleIndex, OnlyAWholeEntryOfTheTablesIsLookedUp) {
  const std::string_view rules = TypeRules(1, 106);  // "...F1090"
  ASSERT_GE(rules.size(), 4u);
  EXPECT_NE(TypeRuleIndex(rules), nullptr);
  const std::string copy(rules);
  for (const std::string_view other : {std::string_view(copy), rules.substr(1), rules.substr(0, rules.size() - 1),
                                       rules.substr(2, 3), std::string_view()}) {
    EXPECT_EQ(TypeRuleIndex(other), nullptr) << other;
    for (const std::string& key : KeysToAsk(other)) EXPECT_EQ(RuleValue(key, other), RuleValueScan(key, other));
  }
  // Keys the index does not cover are read by the scan.
  EXPECT_EQ(RuleValue("", rules), RuleValueScan("", rules));
  EXPECT_EQ(RuleValue("F109", rules), RuleValueScan("F109", rules));
}

TEST(RuleIndex, ThreadsReadingALanguageFirstAllGetItsIndex) {
  // German (22): no other read has made its index in this process yet.
  std::vector<std::string_view> entries;
  for (int type = 1; type < table_data::kTypeTables[22].count; ++type)
    if (!TypeRules(22, type).empty()) entries.push_back(TypeRules(22, type));
  std::vector<int> wrong(8, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      for (std::string_view rules : entries)
        for (std::string_view key : {"1a", "E", "3b", "4a", "F", "0c"})
          wrong[t] += RuleValue(key, rules) != RuleValueScan(key, rules);
    });
  }
  for (std::thread& t : threads) t.join();
  for (int t = 0; t < 8; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

}  // namespace
}  // namespace engine
