// Lingala (langid 108): the module taiv_lin, its table wrappers included.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace taiv_lin {

// The engine's tables bound to langid 108; the pronoun rows are the pronoun
// column (row 0) and the subject prefixes (row 1).
std::string_view TypeRules(int type);
std::string_view PronounItem(int reflexive, int person);
// The database lookup (no reflexive affix); the caller's langid is passed through.
int LookupVerbType(int langid, std::string_view verb, engine::SStr<engine::kRulesCap>& rules);

void AnalyseVerb(std::uint8_t langid, std::string_view verb, engine::VerbRecord& r);
std::string BuildInfinitive(engine::VerbRecord r);
std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
std::string BuildFuture(engine::VerbRecord r);

extern const engine::LanguageModule kModule;

}  // namespace taiv_lin
