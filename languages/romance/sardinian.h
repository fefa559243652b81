// Sardinian (langid 12): the module taiv_sar and its helper module conj_sar.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace conj_sar {

// Class of an infinitive by its last three letters: 1 -are, 2 -ere, 3 -ire, 0
// any other.
int VerbClass(std::string_view infinitive);

}  // namespace conj_sar

namespace taiv_sar {

void AnalyseVerb(std::uint8_t langid, std::string_view verb, engine::VerbRecord& r);
// Indicative (Mood 0) or subjunctive (Mood 1).
std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
std::string BuildPreterite(engine::VerbRecord r);
// The future (FutureSelector 1) or the conditional (0), made with the
// auxiliary's forms; with Compound 1 their compound forms, on the participle.
std::string BuildFuture(engine::VerbRecord r);
std::string BuildImperative(engine::VerbRecord r);
std::string BuildGerund(engine::VerbRecord r);
std::string BuildParticiple(engine::VerbRecord r, int kind);

extern const engine::LanguageModule kModule;

}  // namespace taiv_sar
