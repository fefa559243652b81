#include "evaluator/morpho.h"

#include "evaluator/eval_resource.h"

namespace evaluator {

std::string Morpho::GetInfinitiveRaw() const {
  if (form_.empty()) return {};
  TEvalResource resource(*rules_);
  return resource.Evaluate(language_, form_);
}

}  // namespace evaluator
