// The tense ids a tense-name tree offers, for the benchmarks that walk a
// language's tenses.
#pragma once

#include <cctype>
#include <cstdint>
#include <string_view>
#include <vector>

namespace bench {

// The numbers in the parentheses of the tree's nodes, in tree order.
inline std::vector<std::uint16_t> TenseIds(std::string_view tree) {
  std::vector<std::uint16_t> ids;
  bool inIds = false;
  int value = -1;
  for (char c : tree) {
    if (c == '(') {
      inIds = true;
      value = -1;
    } else if (inIds && std::isdigit(static_cast<unsigned char>(c))) {
      value = (value < 0 ? 0 : value * 10) + (c - '0');
    } else if (inIds && (c == '|' || c == ')')) {
      if (value >= 0) ids.push_back(static_cast<std::uint16_t>(value));
      value = -1;
      inIds = c == '|';
    }
  }
  return ids;
}

}  // namespace bench
