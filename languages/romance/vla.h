// The Romance language of langid 44 (code vla), which the library gives no
// name: the module taiv_vla and its helper module conj_vla.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace conj_vla {

// Class of an infinitive by its last three letters: 1 -are, 2 -ere, 4 -ire, 0
// any other.
int VerbClass(std::string_view infinitive);

}  // namespace conj_vla

namespace taiv_vla {

void AnalyseVerb(std::uint8_t langid, std::string_view verb, engine::VerbRecord& r);
std::string BuildInfinitive(engine::VerbRecord r);
std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
std::string BuildPerfect(engine::VerbRecord r);
std::string BuildPluperfect(engine::VerbRecord r);
std::string BuildFuturePerfect(engine::VerbRecord r);
std::string BuildImperative(engine::VerbRecord r);
std::string BuildParticiple(engine::VerbRecord r, int kind);
std::string BuildGerund(engine::VerbRecord r);

extern const engine::LanguageModule kModule;

}  // namespace taiv_vla
