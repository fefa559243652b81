// TEvalResource: one query's view of the suffix-rule database.
//
// A rule entry reads ENDING{TENSE.PERSON}>REPLACEMENT|COUNT: a form of that
// tense and person ending in ENDING comes from the infinitive made by putting
// REPLACEMENT in its place, COUNT weighing how common that is. Entries are
// numbered from 1 across the database, language after language; entry n is
// field (n - 1) mod 10 + 1 of string (n - 1) div 10 + 1. String 0, the index,
// holds for each langid i the number of entries stored before that language, so
// language i owns entries (number i) + 1 to number i + 1. Within a language the
// entries are sorted by key + "{" in byte order, the key being the text before
// the first "{" (or before the first ">" when there is no "{").
//
// Nothing of the database is kept but the index, read when the object is made;
// every lookup reads the strings it needs by number.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "evaluator/rule_store.h"

namespace evaluator {

// A failure of a query; what() is the message for the caller.
class EvalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TEvalResource {
 public:
  // Reads the index. Throws EvalError when one of its numbers is not a decimal
  // integer.
  explicit TEvalResource(const StringStore& store = RuleDatabase());

  // The first entry of language i and the count of its entries; 0 unless
  // 1 <= i <= 124. A count of 0 or less means the language has no rules.
  std::int32_t FirstEntry(int i) const;
  std::int32_t EntryCount(int i) const;

  // The text and the key of entry n; "" for an entry the database lacks.
  std::string EntryText(std::int32_t n);
  std::string EntryKey(std::int32_t n);

  // The lowest-numbered entry from first to last (both included) whose key is
  // ending; -1 when there is none.
  std::int32_t FindKey(std::int32_t first, std::int32_t last, std::string_view ending);

  // Every entry of language i whose key is ending, each followed by "/", in
  // database order.
  std::string RulesFor(int i, std::string_view ending);
  // RulesFor every suffix of word, from the empty one up to the whole word.
  std::string RulesForWord(int i, std::string_view word);

  // The candidate list of word in language index: for every matching rule, in
  // the order of RulesForWord, the candidate infinitive and the rule's
  // "{TENSE.PERSON}" (together cut to 115 characters), the rule's percentage of
  // the total score and "/". See the .cpp for the scoring.
  std::string Evaluate(int index, std::string_view word);

 private:
  std::string_view EntryView(std::int32_t n);
  // Calls visit with the text of each entry that RulesFor (RulesForWord) lists.
  template <typename Visit>
  void ForEachRule(int i, std::string_view ending, Visit&& visit);
  template <typename Visit>
  void ForEachRuleOfWord(int i, std::string_view word, Visit&& visit);

  const StringStore& store_;
  std::array<std::int32_t, 130> slots_{};  // slots 1 to 129
  // The strings read in this query, by number modulo their count.
  struct Read {
    std::int32_t number = -1;
    std::string_view text;
    std::string scratch;  // the text where the store does not hold it itself
  };
  std::array<Read, 64> reads_;
  // The string of the entry read last, kept for the next entry of the same
  // string, and the offsets of its first slashesFound_ "/".
  std::int32_t current_ = -1;
  std::string_view currentText_;
  std::array<std::size_t, 10> slashes_{};
  int slashesFound_ = 0;
};

}  // namespace evaluator
