// Icelandic (langid 28): the module taiv_ice.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"

namespace taiv_ice {

// stem + ending with the seam of the middle voice and of the weak past: a
// stem in "ur", "rð", "st" or "tt" loses those two letters, one in "r", "ð",
// "s", "t" or "d" that letter, and "+" stands in their place (kallar + st:
// kalla+st, b*eit + st: b*ei+st). The stem is read to 30 characters, the
// ending to 8, the result cut to 30.
std::string AddEnding(std::string_view stem, std::string_view ending);

// Every ";" alternative of a cell with the middle voice's "st" (AddEnding).
std::string AddMiddleVoice(std::string_view cell);

std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
// The future ("mun", FutureSelector 1) and the conditional ("mundi") with the
// infinitive.
std::string BuildFuture(engine::VerbRecord r);
// The past participle (the supine of the compound tenses).
std::string BuildParticiple(engine::VerbRecord r, int kind);

extern const engine::LanguageModule kModule;

}  // namespace taiv_ice
