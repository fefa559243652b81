// The language of langid 65 (code rmy), which the library gives no name: the
// module taiv_rmy.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace taiv_rmy {

void AnalyseVerb(std::uint8_t langid, std::string_view verb, engine::VerbRecord& r);
// The active (Mood 0) and passive (Mood 1) present and past.
std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
// The citation form: the 3sg present again.
std::string BuildInfinitive(engine::VerbRecord r);
std::string BuildParticiple(engine::VerbRecord r, int kind);
// The stem of the participle and of both pasts: the verb's own "4a" on the
// stem, else the type's, else the stem.
std::string ParticipleStem(const engine::VerbRecord& r);

extern const engine::LanguageModule kModule;

}  // namespace taiv_rmy
