// A verb type's rules read by key without a pass over the rule string.
//
// The builders ask a type's rule string for one key after the other, most of
// which it does not hold. On the first read of a language's types, each entry
// of its table gets the keys it can be asked by: every text of one to three
// characters that begins an entry of the string (at its start or after a "/"),
// with the number RuleValue reads behind the first entry it begins. A read of
// such a key is then a lookup. The rule strings stay the data of record: the
// index is worked out from them by RuleValue's own scan, so it answers what the
// scan answers.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/table_data.h"

namespace engine {

class RuleIndex {
 public:
  // A key with its number, the key packed as its length and characters.
  struct Key {
    std::uint32_t code;
    std::int32_t value;
  };

  // The keys a lookup answers: one to three characters.
  static bool Covers(std::string_view key) { return !key.empty() && key.size() <= 3; }

  // RuleValue of a key it covers: -1 when no entry begins with it.
  int Value(std::string_view key) const {
    const std::uint32_t code = CodeOf(key);
    if (!MayHold(code)) return -1;  // most keys asked for begin no entry
    const Key* first = keys_;
    std::size_t n = count_;
    while (n > 0) {
      const std::size_t half = n / 2;
      if (first[half].code < code) {
        first += half + 1;
        n -= half + 1;
      } else {
        n = half;
      }
    }
    return first != keys_ + count_ && first->code == code ? first->value : -1;
  }

  static std::uint32_t CodeOf(std::string_view key) {
    std::uint32_t code = static_cast<std::uint32_t>(key.size()) << 24;
    for (std::size_t i = 0; i < key.size() && i < 3; ++i)
      code |= static_cast<std::uint32_t>(static_cast<unsigned char>(key[i])) << (16 - 8 * i);
    return code;
  }
  // A filter of 256 bits, one for each key: a type with many entries still
  // leaves most of them clear.
  static std::uint32_t Slot(std::uint32_t code) { return (code * 0x9E3779B1u) >> 24; }
  bool MayHold(std::uint32_t code) const {
    const std::uint32_t slot = Slot(code);
    return (bloom_[slot >> 6] >> (slot & 63)) & 1;
  }

  // The keys, sorted by code; they stay where they are for the process's life.
  void Set(const Key* keys, std::size_t count) {
    keys_ = keys;
    count_ = count;
    for (std::uint64_t& word : bloom_) word = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint32_t slot = Slot(keys[i].code);
      bloom_[slot >> 6] |= std::uint64_t{1} << (slot & 63);
    }
  }

 private:
  const Key* keys_ = nullptr;
  std::size_t count_ = 0;
  std::uint64_t bloom_[4] = {};
};

namespace rule_index_detail {
// Whether a language's indexes are made, and every entry's index by number
// (set once the first language is made).
extern std::atomic<bool> made[table_data::kLangSlots];
extern RuleIndex* indexes;
// Makes the indexes of a language's entries (once; others wait meanwhile).
void Make(std::uint8_t langid);
}  // namespace rule_index_detail

// The index of rules when it is a whole entry of the verb-type tables, as
// TypeRules gives it; nullptr for any other text. An entry lies in the tables'
// pool behind the two bytes of its number.
inline const RuleIndex* TypeRuleIndex(std::string_view rules) {
  const auto at = reinterpret_cast<std::uintptr_t>(rules.data());
  const auto pool = reinterpret_cast<std::uintptr_t>(table_data::kTypeRulePool);
  if (at - pool < 2 || at - pool >= table_data::kTypeRulePoolSize) return nullptr;  // below the pool wraps round
  unsigned char bytes[2];
  std::memcpy(bytes, table_data::kTypeRulePool + (at - pool - 2), 2);
  const unsigned number = bytes[0] | (bytes[1] << 8);
  if (number == 0 || number >= table_data::kTypeEntryCount) return nullptr;
  const table_data::TypeEntry& e = table_data::kTypeEntries[number];
  if (e.offset != at - pool || e.size != rules.size()) return nullptr;
  if (!rule_index_detail::made[e.langid].load(std::memory_order_acquire)) rule_index_detail::Make(e.langid);
  return &rule_index_detail::indexes[number];
}

}  // namespace engine
