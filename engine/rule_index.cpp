#include "engine/rule_index.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "engine/toolkit.h"

namespace engine {
namespace {

using table_data::kTypeEntries;
using table_data::kTypeEntryCount;

// The keys of one rule string, by code: every text of one to three characters
// at the start of an entry, with RuleValue of it.
void KeysOf(std::string_view rules, std::vector<RuleIndex::Key>& keys) {
  const std::size_t first = keys.size();
  for (std::size_t start = 0; start < rules.size();) {
    for (std::size_t length = 1; length <= 3 && start + length <= rules.size(); ++length) {
      const std::string_view key = rules.substr(start, length);
      const std::uint32_t code = RuleIndex::CodeOf(key);
      const bool known = std::any_of(keys.begin() + static_cast<std::ptrdiff_t>(first), keys.end(),
                                     [&](const RuleIndex::Key& k) { return k.code == code; });
      if (!known) keys.push_back({code, RuleValueScan(key, rules)});
    }
    const std::size_t slash = rules.find('/', start);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  std::sort(keys.begin() + static_cast<std::ptrdiff_t>(first), keys.end(),
            [](const RuleIndex::Key& a, const RuleIndex::Key& b) { return a.code < b.code; });
}

// The keys of a language's entries, kept for the process's life.
std::vector<RuleIndex::Key> g_keys[table_data::kLangSlots];
std::once_flag g_once[table_data::kLangSlots];

std::string_view TextOf(const table_data::TypeEntry& e) { return {table_data::kTypeRulePool + e.offset, e.size}; }

void MakeLanguage(std::uint8_t langid) {
  // Made once, by the first language: every later one waits for it here.
  static RuleIndex* const all = rule_index_detail::indexes = new RuleIndex[kTypeEntryCount];
  std::vector<RuleIndex::Key>& keys = g_keys[langid];
  std::vector<std::pair<std::size_t, std::size_t>> spans(kTypeEntryCount);  // first key and count, by number
  for (std::size_t n = 1; n < kTypeEntryCount; ++n) {
    if (kTypeEntries[n].langid != langid) continue;
    const std::size_t first = keys.size();
    KeysOf(TextOf(kTypeEntries[n]), keys);
    spans[n] = {first, keys.size() - first};
  }
  for (std::size_t n = 1; n < kTypeEntryCount; ++n) {
    if (kTypeEntries[n].langid == langid) all[n].Set(keys.data() + spans[n].first, spans[n].second);
  }
  rule_index_detail::made[langid].store(true, std::memory_order_release);
}

}  // namespace

namespace rule_index_detail {

std::atomic<bool> made[table_data::kLangSlots];
RuleIndex* indexes = nullptr;

void Make(std::uint8_t langid) { std::call_once(g_once[langid], MakeLanguage, langid); }

}  // namespace rule_index_detail

}  // namespace engine
