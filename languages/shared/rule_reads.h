// Reads the modules repeat on every request, made cheap: a verb type's rule
// string read for many keys, the class of a two-letter infinitive ending, and
// the items of a list taken in turn.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/toolkit.h"
#include "languages/shared/rule_ops.h"

namespace rule_ops {

// The rules of a verb type read for many keys by one builder. A whole entry of
// the verb-type tables is read through its index (engine/rule_index.h); any
// other text gets one pass that notes how its entries begin, so that a key
// that begins no entry has none, known without searching the string for it.
// Every read answers what the plain read (engine::RuleValue, rule_ops::Has,
// Gives and FindRule) answers.
class RuleKeys {
 public:
  explicit RuleKeys(std::string_view rules) : rules_(rules), index_(engine::TypeRuleIndex(rules)) {
    if (index_ != nullptr) return;
    // An entry begins at the start and after every "/", as the plain read has it.
    for (std::size_t start = 0; start < rules.size();) {
      firsts_ |= Bit(rules[start]);
      if (start + 1 < rules.size()) heads_ |= Bit(rules[start], rules[start + 1]);
      const std::size_t slash = rules.find('/', start);
      if (slash == std::string_view::npos) break;
      start = slash + 1;
    }
  }

  int Value(std::string_view key) const {
    if (index_ != nullptr && engine::RuleIndex::Covers(key)) return index_->Value(key);
    return MayBegin(key) ? engine::RuleValue(key, rules_) : -1;
  }
  bool Has(std::string_view key) const { return Value(key) >= 0; }
  bool Gives(std::string_view key, int n) const { return Value(key) == n; }
  rule_ops::Rule Find(std::string_view key) const {
    rule_ops::Rule r;  // not Rule{}: that would clear both texts' whole buffers
    r.value = Value(key);
    if (r.value >= 0) engine::ParseRule(key, rules_, r.from, r.to);
    return r;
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
    if (index_ != nullptr) return true;
    if (key.empty()) return true;
    if (key.size() == 1) return (firsts_ & Bit(key[0])) != 0;
    return (heads_ & Bit(key[0], key[1])) != 0;
  }

  std::string_view rules_;
  const engine::RuleIndex* index_;
  std::uint64_t firsts_ = 0;  // the entries' first letters
  std::uint64_t heads_ = 0;   // their first two letters
};

// Whether every ending of a table is two letters long and none stands twice:
// then the one row that can match a word is the one equal to its last two.
constexpr bool TwoLetterEndings(std::span<const rule_ops::EndingClass> table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].ending.size() != 2) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (table[j].ending == table[i].ending) return false;
  }
  return true;
}

// rule_ops::LastMatchingEnding for a table of TwoLetterEndings: two letters
// compared a row, without a search for each ending.
inline const rule_ops::EndingClass* TwoLetterEnding(std::string_view word,
                                                    std::span<const rule_ops::EndingClass> table) {
  if (word.size() < 2) return nullptr;
  const char a = word[word.size() - 2];
  const char b = word[word.size() - 1];
  for (const auto& row : table)
    if (row.ending[0] == a && row.ending[1] == b) return &row;
  return nullptr;
}

// The items of a list closed by sep ("dou,dás,dá,damos,dais,dão,"), taken in
// turn: Next() gives what rule_ops::ListItem gives for items 1, 2, 3 ...
class ListItems {
 public:
  ListItems(std::string_view list, char sep) : rest_(list), sep_(sep) {}
  std::string_view Next() {
    const std::size_t end = rest_.find(sep_);
    const std::string_view item = end == std::string_view::npos ? std::string_view() : rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
    return item;
  }

 private:
  std::string_view rest_;
  char sep_;
};

}  // namespace rule_ops
