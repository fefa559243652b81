// Tamil (langid 50): the module taiv_tam.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "languages/south_asian/south_asian_kit.h"

namespace taiv_tam {

void AnalyseVerb(std::uint8_t langid, std::string_view verb, engine::VerbRecord& r);
std::string BuildGerund(engine::VerbRecord r);
// Sub-tense n (tense id less 40, less 140 with Compound 1 for the native
// series): the stem with the tense suffix of the type's key n + "a", and the
// person endings. Any number is taken; one without a key gives stem and endings.
std::string BuildTense(engine::VerbRecord r, int subTense);

// The stem without its final "u" letters, and the ending (paTikkiRu + een2:
// paTikkiReen2).
std::string AddEnding(std::string_view stem, std::string_view ending);
// The native series of a text: the marker in front (also the pronoun column's).
using south_asian::AddScriptMarker;

extern const engine::LanguageModule kModule;

}  // namespace taiv_tam
