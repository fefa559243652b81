// Esperanto (langid 14): the module taiv_esr. It reads no verb database: every
// word in "i" is a verb of its one type.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"

namespace taiv_esr {

void AnalyseVerb(std::uint8_t langid, std::string_view verb, engine::VerbRecord& r);
std::string BuildInfinitive(engine::VerbRecord r);
// The same form in all six cells.
std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
// The future (FutureSelector 1) or the conditional (0).
std::string BuildFuture(engine::VerbRecord r);
// Only the 2sg.
std::string BuildImperative(engine::VerbRecord r);
// Six cells, not persons: the active past, present and future participle, then
// the passive ones.
std::string BuildParticiple(engine::VerbRecord r, int kind);

extern const engine::LanguageModule kModule;

}  // namespace taiv_esr
