// Afrikaans (langid 67): the module taiv_afr.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace taiv_afr {

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, engine::VerbRecord& r);
std::string BuildInfinitive(engine::VerbRecord r);
// Mood 0 indicative, 1 subjunctive.
std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
// FutureSelector 1 the future (sal), 0 the conditional (sou); Compound 1 the
// compound forms (sal gewerk het).
std::string BuildFuture(engine::VerbRecord r);
std::string BuildParticiple(engine::VerbRecord r, int kind);
std::string BuildPresentParticiple(engine::VerbRecord r);
std::string BuildImperative(engine::VerbRecord r);

extern const engine::LanguageModule kModule;

}  // namespace taiv_afr
