// Dutch (langid 24): the module taiv_ned.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace taiv_ned {

// The last vowel of the word written long: "+" and the vowel twice in its place
// (lop: l+oop). A word without a vowel comes back as it is.
std::string DoubleLastVowel(std::string_view word);
// Stem and ending joined; a "t" ending after a stem in "t" is the mark "+" (zet+,
// not zett). At most 115 characters.
std::string AddEnding(std::string_view stem, std::string_view ending);

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, engine::VerbRecord& r);
std::string BuildInfinitive(engine::VerbRecord r);
std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
// FutureSelector 1 the future (zal), 0 the conditional (zou).
std::string BuildFuture(engine::VerbRecord r);
std::string BuildParticiple(engine::VerbRecord r, int kind);
std::string BuildPresentParticiple(engine::VerbRecord r);
std::string BuildImperative(engine::VerbRecord r);

extern const engine::LanguageModule kModule;

}  // namespace taiv_ned
