// Mongolian (langid 120): the module taiv_mon.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace taiv_mon {

void AnalyseVerb(std::uint8_t langid, std::string_view verb, engine::VerbRecord& r);
// The dictionary form: the first cell of sub-tense 0.
std::string BuildInfinitive(engine::VerbRecord r);
// Sub-tense 0 (the dictionary form, one cell), 1 to 7 and 9 (one form in six
// cells), 8 (three participles) or 10 (eight gerunds); "" for any other.
std::string BuildTense(engine::VerbRecord r, int subTense);

extern const engine::LanguageModule kModule;

}  // namespace taiv_mon
