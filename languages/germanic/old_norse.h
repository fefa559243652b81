// Old Norse (langid 17): the module taiv_ono.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"

namespace taiv_ono {

std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
// The past participle (tenseid 22).
std::string BuildParticiple(engine::VerbRecord r, int kind);

extern const engine::LanguageModule kModule;

}  // namespace taiv_ono
