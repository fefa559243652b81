// Jiwarli (langid 46): the module taiv_jiw.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace taiv_jiw {

// The conjugation class a verbaliser gives a verb the database lacks:
// "tharri" 5; "lparri", "arri", "rri" 4; "rni", "ma", "mi" 1; 0 (no verb) for
// any other ending.
int ClassByVerbaliser(std::string_view verb);

void AnalyseVerb(std::uint8_t langid, std::string_view verb, engine::VerbRecord& r);
// The root, one cell; with OptLJiw_hyphen it ends in "-".
std::string BuildRoot(engine::VerbRecord r);
// The six main-clause inflections (Mood 0) or the eight dependent-clause ones
// (Mood 1), with OptLJiw_hyphen's boundaries and OptLJiw_suffix's clitic.
std::string BuildClauseInflections(engine::VerbRecord r);

extern const engine::LanguageModule kModule;

}  // namespace taiv_jiw
