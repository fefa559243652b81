// A verb type's rule string read for many keys by the Spanish and Portuguese
// builders. One pass notes how the entries begin; a key that begins no entry
// has none, known without searching the string for it. Every read answers what
// the plain read (engine::RuleValue, rule_ops::Has, Gives and FindRule) answers
// on the same string.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/toolkit.h"
#include "languages/shared/rule_ops.h"

namespace romance {

class RuleKeys {
 public:
  explicit RuleKeys(std::string_view rules) : rules_(rules) {
    // An entry begins at the start and after every "/", as the plain read has it.
    for (std::size_t start = 0; start < rules.size();) {
      firsts_ |= Bit(rules[start]);
      if (start + 1 < rules.size()) heads_ |= Bit(rules[start], rules[start + 1]);
      const std::size_t slash = rules.find('/', start);
      if (slash == std::string_view::npos) break;
      start = slash + 1;
    }
  }

  int Value(std::string_view key) const { return MayBegin(key) ? engine::RuleValue(key, rules_) : -1; }
  bool Has(std::string_view key) const { return Value(key) >= 0; }
  bool Gives(std::string_view key, int n) const { return Value(key) == n; }
  rule_ops::Rule Find(std::string_view key) const {
    if (MayBegin(key)) return rule_ops::FindRule(key, rules_);
    rule_ops::Rule none;  // not Rule{}: that would clear both texts' whole buffers
    return none;
  }

 private:
  // One bit of 64 for a letter and one for a pair of letters; letters that share
  // a bit only cost a search.
  static std::uint64_t Bit(char a) { return std::uint64_t{1} << (static_cast<unsigned char>(a) & 63u); }
  static std::uint64_t Bit(char a, char b) {
    return std::uint64_t{1} << ((static_cast<unsigned char>(a) * 7u + static_cast<unsigned char>(b)) & 63u);
  }

  // False only where no entry begins with the key's first letters.
  bool MayBegin(std::string_view key) const {
    if (key.empty()) return true;
    if (key.size() == 1) return (firsts_ & Bit(key[0])) != 0;
    return (heads_ & Bit(key[0], key[1])) != 0;
  }

  std::string_view rules_;
  std::uint64_t firsts_ = 0;  // the entries' first letters
  std::uint64_t heads_ = 0;   // their first two letters
};

}  // namespace romance
