/*
 * Hands the form to a short-lived TEvalResource built over the rule table.
 */
#include "evaluator/morpho.h"

#include "evaluator/eval_resource.h"

namespace evaluator {

std::string Morpho::GetInfinitiveRaw() const {
  std::string answer;
  GetInfinitiveRaw(answer);
  return answer;
}

void Morpho::GetInfinitiveRaw(std::string& answer) const {
  // Clearing comes first so that an empty form leaves no earlier answer.
  answer.clear();
  if (form_.empty()) return;
  TEvalResource resource(*rules_);
  resource.Evaluate(language_, form_, answer);
}

}  // namespace evaluator
