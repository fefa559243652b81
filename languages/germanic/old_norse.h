// Old Norse (langid 17): the module taiv_ono.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"

namespace taiv_ono {

void AnalyseVerb(std::uint8_t langid, std::string_view verb, engine::VerbRecord& r);
std::string BuildInfinitive(engine::VerbRecord r);
std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
std::string BuildImperative(engine::VerbRecord r);
// The past participle (tenseid 22).
std::string BuildParticiple(engine::VerbRecord r, int kind);
// The present participle (tenseids 21 and 31).
std::string BuildPresentParticiple(engine::VerbRecord r);

extern const engine::LanguageModule kModule;

}  // namespace taiv_ono
