// Placeholder until the verb database lands: no verb is found, nothing guessed.
#include "engine/lookup.h"

namespace engine {

int LookupVerbType(int langid, std::string_view, std::string_view, SStr<kRulesCap>& rules) {
  State().CurrentLangId = static_cast<std::uint8_t>(langid & 0xFF);
  rules.clear();
  return 0;
}

int GuessVerbType(int, std::string_view) { return 0; }

}  // namespace engine
