// The engine's constant tables: verb types, ending and pronoun lists, auxiliary
// verbs. All compiled in from data/; nothing is read from a file at run time.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/table_data.h"

namespace engine {

// The rule string of verb type `type` of the language (type taken as its low 16
// bits, unsigned: 65539 asks for 3); "" for type 0, a type the table lacks, or
// a langid that is not one of the 72 with a module (the whole langid counts).
// Whole entries, up to 255 characters; a few are notes rather than rules.
// Inline, as SuffixItem: the builders read these for nearly every cell.
inline std::string_view TypeRules(int langid, int type) {
  if (langid < 0 || langid >= table_data::kLangSlots) return {};
  const table_data::TypeTable& table = table_data::kTypeTables[langid];
  const auto n = static_cast<std::uint16_t>(type);
  if (n >= table.count) return {};
  const table_data::TypeEntry& entry = table_data::kTypeEntries[table.entries[n]];
  return {table_data::kTypeRulePool + entry.offset, entry.size};
}

// Item n (from 1) of the language's ending list, langid and n each taken as
// unsigned 16 bits; "" for 0, past the end, or a langid without a list. Items
// may be empty.
inline std::string_view SuffixItem(int langid, int n) {
  const auto id = static_cast<std::uint16_t>(langid);
  const auto item = static_cast<std::uint16_t>(n);
  if (id >= table_data::kLangSlots || item == 0) return {};
  const auto& items = table_data::kSuffixLists[id].items;
  return item <= items.size() ? items[item - 1] : std::string_view();
}

// The pronoun of person (from 1) in the plain row, or the reflexive row when
// reflexive is non-zero, of the language's list: SuffixItem(langid, base +
// person), plus the row length for the reflexive row. All three arguments are
// taken as bytes; person is not checked against the row (0 reads the item
// before it). Some lists keep labels in these rows; they are answered as well.
std::string_view PronounItem(int langid, int reflexive, int person);

// The AuxiliaryVerbs entry of a langid (1 to 119): one infinitive, or two each
// followed by "/"; "" otherwise.
std::string_view AuxiliaryVerbs(int langid);

}  // namespace engine
