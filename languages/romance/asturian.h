// Asturian (langid 16): the module taiv_ast and its helper module conj_ast.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace conj_ast {

// Class of an infinitive by its last two letters: 1 -ar, 2 -er, 3 -ir, 0 any
// other.
int VerbClass(std::string_view infinitive);

}  // namespace conj_ast

namespace taiv_ast {

void AnalyseVerb(std::uint8_t langid, std::string_view verb, engine::VerbRecord& r);
// Indicative (Mood 0) or subjunctive (Mood 1).
std::string BuildPresent(engine::VerbRecord r);
// The imperfect (Mood 0) or the past subjunctive (Mood 1).
std::string BuildPast(engine::VerbRecord r);
std::string BuildPreterite(engine::VerbRecord r);
// The future (FutureSelector 1) or the conditional (0), on the infinitive.
std::string BuildFuture(engine::VerbRecord r);
std::string BuildPluperfect(engine::VerbRecord r);
std::string BuildImperative(engine::VerbRecord r);
std::string BuildGerund(engine::VerbRecord r);
std::string BuildParticiple(engine::VerbRecord r, int kind);

extern const engine::LanguageModule kModule;

}  // namespace taiv_ast
