// Wolof (langid 69): the module taiv_wol.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace taiv_wol {

// The imperative singular of a verb by its last letters, for a type without
// "5b": a consonant takes "al" (demal), a long vowel, i or u takes "l" (xaal),
// a short a, e, o or y is doubled and takes "l" (fool).
std::string ImperativeSingular(std::string_view verb);

std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
std::string BuildFuture(engine::VerbRecord r);
std::string BuildImperative(engine::VerbRecord r);

extern const engine::LanguageModule kModule;

}  // namespace taiv_wol
