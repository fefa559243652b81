// Nynorsk (langid 77): the module taiv_nyn.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"

namespace taiv_nyn {

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, engine::VerbRecord& r);
std::string BuildInfinitive(engine::VerbRecord r);
// The simple tenses, and with Compound 1 their perfects: present and perfect,
// past and pluperfect, future (FutureSelector 1) or conditional (0) and their
// perfects.
std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
std::string BuildFuture(engine::VerbRecord r);
std::string BuildImperative(engine::VerbRecord r);
std::string BuildParticiple(engine::VerbRecord r, int kind);

extern const engine::LanguageModule kModule;

}  // namespace taiv_nyn
