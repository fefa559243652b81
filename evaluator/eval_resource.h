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
// The lists of rules and the candidates come from the database as a RuleTable
// holds it in memory (see rule_table.h); EntryText, EntryKey and FindKey read
// the strings of its store as they are asked.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "evaluator/rule_store.h"
#include "evaluator/rule_table.h"

namespace evaluator {

// A failure of a query; what() is the message for the caller.
class EvalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TEvalResource {
 public:
  // Throws EvalError when a number of the table's index is not a decimal
  // integer.
  explicit TEvalResource(const RuleTable& rules = RuleDatabaseTable());
  // Over a store of its own, read for this object alone.
  explicit TEvalResource(const StringStore& store);

  // The first entry of language i and the count of its entries; 0 unless
  // 1 <= i <= 124. A count of 0 or less means the language has no rules.
  std::int32_t FirstEntry(int i) const { return rules_.FirstEntry(i); }
  std::int32_t EntryCount(int i) const { return rules_.EntryCount(i); }

  // The text and the key of entry n; "" for an entry the database lacks.
  std::string EntryText(std::int32_t n) const;
  std::string EntryKey(std::int32_t n) const;

  // The lowest-numbered entry from first to last (both included) whose key is
  // ending; -1 when there is none.
  std::int32_t FindKey(std::int32_t first, std::int32_t last, std::string_view ending) const;

  // Every entry of language i whose key is ending, each followed by "/", in
  // database order.
  std::string RulesFor(int i, std::string_view ending) const;
  // RulesFor every suffix of word, from the empty one up to the whole word.
  std::string RulesForWord(int i, std::string_view word) const;

  // The candidate list of word in language index: for every matching rule, in
  // the order of RulesForWord, the candidate infinitive and the rule's
  // "{TENSE.PERSON}" (together cut to 115 characters), the rule's percentage of
  // the total score and "/". See the .cpp for the scoring.
  std::string Evaluate(int index, std::string_view word) const;
  // The same written to answer (which word must not lie in), whose storage
  // serves again.
  void Evaluate(int index, std::string_view word, std::string& answer) const;

 private:
  std::unique_ptr<const RuleTable> own_;
  const RuleTable& rules_;
};

}  // namespace evaluator
