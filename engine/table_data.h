// The engine's constant tables as the build generates them from data/
// (tools/gen_tables.cpp writes the definitions). Read only through the
// accessors of engine/tables.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace engine::table_data {

// Langids 0 to 120 index the per-language tables.
inline constexpr int kLangSlots = 121;

// The entries of all verb-type tables (C_esp and its siblings) in one text,
// each behind two bytes that hold its number (low byte first): a rule read
// tells an entry from any other text by where it lies (see TypeRuleIndex).
extern const char kTypeRulePool[];
extern const std::size_t kTypeRulePoolSize;

// Entry n: where its text lies in the pool and the langid of its table.
// Entry 0 is empty.
struct TypeEntry {
  std::uint32_t offset;
  std::uint16_t size;
  std::uint8_t langid;
};
extern const TypeEntry kTypeEntries[];
extern const std::size_t kTypeEntryCount;

// One language's verb-type table: the entry number of each type (0 for a gap).
struct TypeTable {
  const std::uint16_t* entries = nullptr;
  std::uint16_t count = 0;
};
// By langid; empty for a langid without a table.
extern const TypeTable kTypeTables[kLangSlots];

// One language's ending list: item n is items[n - 1]. The plain pronoun row is
// items base+1 to base+persons, the reflexive row the next `persons` items.
struct SuffixList {
  std::span<const std::string_view> items;
  std::uint8_t base = 0;
  std::uint8_t persons = 6;
};
// By langid; empty for a langid without a list.
extern const SuffixList kSuffixLists[kLangSlots];

// The auxiliary entries, by langid 0 to 119.
inline constexpr int kAuxiliarySlots = 120;
extern const std::string_view kAuxiliaryVerbs[kAuxiliarySlots];

}  // namespace engine::table_data
