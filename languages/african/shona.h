// Shona (langid 48): the module taiv_sho.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace taiv_sho {

// The record comes by value, so a builder can alter its fields without touching the caller's
// record.
std::string BuildInfinitive(engine::VerbRecord r);
std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
std::string BuildFuture(engine::VerbRecord r);
std::string BuildImperative(engine::VerbRecord r);

// Without extern, a const at namespace scope would be local to each source file.
extern const engine::LanguageModule kModule;

}  // namespace taiv_sho
