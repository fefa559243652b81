// The old Germanic language of langid 83 (code Osc), which the library gives no
// name: the module taiv_Osc.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"

namespace taiv_Osc {

std::string BuildParticiple(engine::VerbRecord r, int kind);

extern const engine::LanguageModule kModule;

}  // namespace taiv_Osc
