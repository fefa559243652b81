// Norwegian (langid 25): the module taiv_nor.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"

namespace taiv_nor {

// The analysis fills one VerbRecord through the reference, and the builders then read it. Each
// builder takes the record by value, so whatever it changes there leaves the caller's record as it
// was.
void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, engine::VerbRecord& r);
std::string BuildInfinitive(engine::VerbRecord r);
std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
// Future (FutureSelector 1) and conditional (0).
std::string BuildFuture(engine::VerbRecord r);
std::string BuildImperative(engine::VerbRecord r);
std::string BuildParticiple(engine::VerbRecord r, int kind);

extern const engine::LanguageModule kModule;

}  // namespace taiv_nor
