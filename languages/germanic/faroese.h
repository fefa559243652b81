// Faroese (langid 75): the module taiv_far.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"

namespace taiv_far {

// A form whose last two letters are the same letter with the last of them made
// "+" (bygg: byg+); any other form as it is.
std::string SimplifyDouble(std::string_view form);

std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
std::string BuildImperative(engine::VerbRecord r);
// The past participle (tenseid 22).
std::string BuildParticiple(engine::VerbRecord r, int kind);

extern const engine::LanguageModule kModule;

}  // namespace taiv_far
