// Welsh (langid 29): the module taiv_wel and its helper module conj_wel.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace conj_wel {

// The rules of a verb type; the guessed type 34 (verbs in -ian), which has no
// entry, answers with the rules of type 40.
std::string_view TypeRules(int type);

// The two marks of the ending data resolved: "e%" becomes "ë+" and "o~" becomes
// "ô+"; any other "%" or "~" is dropped.
std::string ApplyDiacriticMarks(std::string list);

}  // namespace conj_wel

namespace taiv_wel {

void AnalyseVerb(std::uint8_t langid, std::string_view verb, engine::VerbRecord& r);
std::string BuildInfinitive(engine::VerbRecord r);
std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
std::string BuildPreterite(engine::VerbRecord r);
std::string BuildPluperfect(engine::VerbRecord r);
std::string BuildImperative(engine::VerbRecord r);
std::string BuildParticiple(engine::VerbRecord r, int kind);

extern const engine::LanguageModule kModule;

}  // namespace taiv_wel
