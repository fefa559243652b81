/*
 * Indexes the constant tree table by langid, bounds checked.
 */
#include "service/tense_names.h"

#include "service/tense_trees.h"

namespace service {

// Langid 120 reads the last slot; 121 gives "".
std::string_view TTenseNames::TenseTree(std::uint16_t langid) {
  return langid < kTreeSlots ? kTenseTrees[langid] : std::string_view();
}

}  // namespace service
