// The engine's constant tables as the build generates them from data/
// (tools/gen_tables.cpp writes the definitions). Read only through the
// accessors of engine/tables.h.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace engine::table_data {

// Langids 0 to 120 index the per-language tables.
inline constexpr int kLangSlots = 121;

// One language's verb-type table (C_esp::TypeRuleTable and its siblings): the
// entry of a type number, "" for 0, a gap or a number above the highest type.
using TypeRuleTableFn = std::string_view (*)(std::uint16_t type);
// By langid; null for a langid without a table.
extern const TypeRuleTableFn kTypeRuleTables[kLangSlots];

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
