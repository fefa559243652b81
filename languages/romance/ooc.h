// The Romance language of langid 55 (code ooc), which the library gives no
// name: the module taiv_ooc and its helper module conj_ooc.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace conj_ooc {

// Class of an infinitive by its last two letters: 1 -ar, 2 -ir, 3 -er, 4 -re,
// 0 any other.
int VerbClass(std::string_view infinitive);
// stem + ending with the spelling of the seam, "+" where it changed a letter:
// toqu+e, pag+ue, meng+e, comenc+e (class 1 before e or i), +vença, +fuja
// (classes 2 to 4 before another vowel), cre+ía, conoisz+; a stem without an
// ending turns its final d, j or z into t+, i+, s+.
std::string AddEnding(std::string_view stem, std::string_view ending, int cls);

}  // namespace conj_ooc

namespace taiv_ooc {

void AnalyseVerb(std::uint8_t langid, std::string_view verb, engine::VerbRecord& r);
std::string BuildInfinitive(engine::VerbRecord r);
std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
// The preterite (Mood 0); with Mood 1 the past subjunctive (FutureSelector 0)
// or the second conditional (FutureSelector 1), both from the 1pl preterite.
std::string BuildPreterite(engine::VerbRecord r);
// The future (FutureSelector 1) and the first conditional (FutureSelector 0).
std::string BuildFuture(engine::VerbRecord r);
std::string BuildImperative(engine::VerbRecord r);
std::string BuildParticiple(engine::VerbRecord r, int kind);
std::string BuildGerund(engine::VerbRecord r);

extern const engine::LanguageModule kModule;

}  // namespace taiv_ooc
