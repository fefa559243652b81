// Hindi (langid 47): the module taiv_hin.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "languages/south_asian/south_asian_kit.h"

namespace taiv_hin {

// The stem of sub-tense n by the Hindi type table ("*" and the respelled stem,
// or the stem as it is).
std::string ApplyStemRule(std::string_view stem, int n, int type);
using south_asian::AddEnding;
using south_asian::AddEndingGlide;
// The native series of a text: the marker in front (also the pronoun column's).
using south_asian::AddScriptMarker;

extern const engine::LanguageModule kModule;

}  // namespace taiv_hin
