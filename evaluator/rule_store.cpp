/*
 * Answers reads with views cut from strings held in memory, so no characters are copied.
 */
#include "evaluator/rule_store.h"

namespace evaluator {

std::string_view TableStore::Read(int number, std::string& /*scratch*/) const {
  if (number < 0 || static_cast<std::size_t>(number) >= strings_.size()) return {};
  return strings_[static_cast<std::size_t>(number)].substr(0, kMaxStringLength);
}

}  // namespace evaluator
