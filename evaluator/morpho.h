// The morpho class without COM: a language, an inflected form, and the
// candidate list of that form, worked out afresh on every read. The COM class
// of radicor wraps it; the conjugation service uses it directly where there is
// no COM.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "evaluator/rule_store.h"
#include "evaluator/rule_table.h"

namespace evaluator {

class Morpho {
 public:
  explicit Morpho(const RuleTable& rules = RuleDatabaseTable()) : rules_(&rules) {}
  // Over a store of its own, read once for the object and its copies.
  explicit Morpho(const StringStore& rules)
      : own_(std::make_shared<const RuleTable>(rules)), rules_(own_.get()) {}

  // The langid of the following queries; any value is accepted.
  void SetLanguage(std::int32_t langid) { language_ = langid; }
  // The inflected form, 8-bit text in code page 1252.
  void SetInflectedForm(std::string_view ansiText) { form_ = ansiText; }
  // The candidate list of the form ("" for an empty form or a language without
  // rules). Throws EvalError, whose what() is the message, when the rule
  // database cannot be read.
  std::string GetInfinitiveRaw() const;
  // The same written to answer, whose storage serves again.
  void GetInfinitiveRaw(std::string& answer) const;

 private:
  std::shared_ptr<const RuleTable> own_;
  const RuleTable* rules_;
  std::int32_t language_ = 0;
  std::string form_;
};

}  // namespace evaluator
