// Old Swedish (langid 18): the module taiv_osw.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"

namespace taiv_osw {

void AnalyseVerb(std::uint8_t langid, std::string_view verb, engine::VerbRecord& r);
std::string BuildInfinitive(engine::VerbRecord r);
std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
std::string BuildImperative(engine::VerbRecord r);
// The past participle (tenseid 22).
std::string BuildParticiple(engine::VerbRecord r, int kind);
// The present participle in -ande (tenseid 23).
std::string BuildPresentParticiple(engine::VerbRecord r);

extern const engine::LanguageModule kModule;

}  // namespace taiv_osw
