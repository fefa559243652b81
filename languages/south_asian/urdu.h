// Urdu (langid 49): the module taiv_urd.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "languages/south_asian/south_asian_kit.h"

namespace taiv_urd {

// The stem of sub-tense n by the Urdu type table.
std::string ApplyStemRule(std::string_view stem, int n, int type);
using south_asian::AddEnding;
using south_asian::AddEndingGlide;

// A romanised text in Urdu script: the codes of the 8-bit display font, each
// letter in the form of its place in the word, in visual order (last letter
// first), behind the backslash pair. Blanks, "*", "+" and ";" keep their bytes;
// a letter outside the tables is "?". "" or blanks alone give the marker.
std::string RomanToArabicScript(std::string_view text);

extern const engine::LanguageModule kModule;

}  // namespace taiv_urd
