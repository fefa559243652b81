// The tense-name tree texts as the build generates them from
// data/tense_names.tsv (tools/gen_tables.cpp writes the definition). Read only
// through TTenseNames.
#pragma once

#include <string_view>

namespace service {

// By langid 0 to 120; "" for a langid without a tree.
inline constexpr int kTreeSlots = 121;
extern const std::string_view kTenseTrees[kTreeSlots];

}  // namespace service
