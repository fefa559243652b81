// Etruscan (langid 91): the module taiv_etr.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace taiv_etr {

// root + ending, the junction marked: a root in "r" writes that r as "+"
// (tu+ri), a root ending in a consonant (or empty) takes "e+" (mule+ri), a root
// in a vowel takes the ending as it is (zilari).
std::string AddEnding(std::string_view root, std::string_view ending);

void AnalyseVerb(std::uint8_t langid, std::string_view verb, engine::VerbRecord& r);
// Three active forms, the passive form, five participles and the two cells of
// the imperative, whose first is the root.
std::string BuildActive(engine::VerbRecord r);
std::string BuildPassive(engine::VerbRecord r);
std::string BuildParticiples(engine::VerbRecord r);
std::string BuildImperative(engine::VerbRecord r);

extern const engine::LanguageModule kModule;

}  // namespace taiv_etr
