// German (langid 22): the module taiv_ger.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace taiv_ger {

// The infinitive as the analyser reads it: runs of blanks made one, blanks
// at both ends taken off, every letter in lower case (code page 1252, so
// Übersetzen reads übersetzen on any system).
std::string NormalizeInput(std::string_view text);

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, engine::VerbRecord& r);
std::string BuildInfinitive(engine::VerbRecord r);
// Mood 0 indicative, 1 subjunctive.
std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
// FutureSelector 1 the future (werde), 0 the conditional (würde).
std::string BuildFuture(engine::VerbRecord r);
std::string BuildPresentParticiple(engine::VerbRecord r);
std::string BuildParticiple(engine::VerbRecord r, int kind);
std::string BuildImperative(engine::VerbRecord r);

extern const engine::LanguageModule kModule;

}  // namespace taiv_ger
