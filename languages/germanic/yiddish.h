// Yiddish (langid 96): the module taiv_yid.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace taiv_yid {

// Stem and ending joined; where the stem's last letter meets the same sound at
// the ending's start it becomes "+" (les + st: le+st, arbet + t: arbe+t).
std::string AddEnding(std::string_view stem, std::string_view ending);

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, engine::VerbRecord& r);
// Each builder answers the second series (every cell opened by "\\") when
// Compound is 1; Mood is not read.
std::string BuildInfinitive(engine::VerbRecord r);
std::string BuildPresent(engine::VerbRecord r);
// The past, with hob or bin and the participle.
std::string BuildPast(engine::VerbRecord r);
// FutureSelector 1 the future (wel and the infinitive), 0 the conditional
// (wolt and the participle).
std::string BuildFuture(engine::VerbRecord r);
std::string BuildParticiple(engine::VerbRecord r, int kind);
std::string BuildImperative(engine::VerbRecord r);

extern const engine::LanguageModule kModule;

}  // namespace taiv_yid
