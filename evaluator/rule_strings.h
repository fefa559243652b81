// The rule database generated at build time (gen_rules): string i of the
// database under index i, "" where a number holds none.
#pragma once

#include <span>
#include <string_view>

namespace evaluator {

extern const std::span<const std::string_view> kRuleStrings;

}  // namespace evaluator
