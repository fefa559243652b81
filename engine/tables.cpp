/*
 * Finds pronouns by their computed position in a language's ending list, and auxiliary verbs
 * directly by langid.
 */
#include "engine/tables.h"

#include <cstdint>

#include "engine/table_data.h"

namespace engine {

using namespace table_data;

std::string_view PronounItem(int langid, int reflexive, int person) {
  const auto id = static_cast<std::uint8_t>(langid);
  // A langid without a list reads from base 0 and finds nothing.
  static constexpr SuffixList kNoList{};
  const SuffixList& list = id < kLangSlots ? kSuffixLists[id] : kNoList;
  int n = list.base + static_cast<std::uint8_t>(person);
  // With base 0 and six persons, person 2 reads item 2, or item 8 when reflexive.
  if (static_cast<std::uint8_t>(reflexive) != 0) n += list.persons;
  return SuffixItem(id, n);
}

std::string_view AuxiliaryVerbs(int langid) {
  // Not narrowed to a byte as above: 256 gives "", not entry 0.
  return langid >= 0 && langid < kAuxiliarySlots ? kAuxiliaryVerbs[langid] : std::string_view();
}

}  // namespace engine
