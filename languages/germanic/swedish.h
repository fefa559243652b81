// Swedish (langid 21): the module taiv_sve and its helper module conj_sve.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace conj_sve {

// The type an infinitive's last letters suggest (without the deponent "s"); 0
// for a word the tests do not take for a verb (a final "i", most consonants).
int GuessSwedishVerbType(std::string_view verb);

}  // namespace conj_sve

namespace taiv_sve {

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, engine::VerbRecord& r);
std::string BuildInfinitive(engine::VerbRecord r);
// Present indicative (Mood 0) and subjunctive (Mood 1).
std::string BuildPresent(engine::VerbRecord r);
// Past indicative (Mood 0) and subjunctive (Mood 1).
std::string BuildPast(engine::VerbRecord r);
// Future (FutureSelector 1) and conditional (0).
std::string BuildFuture(engine::VerbRecord r);
std::string BuildImperative(engine::VerbRecord r);
// The supine (tenseid 22, and the participle of the compound tenses).
std::string BuildParticiple(engine::VerbRecord r, int kind);
// The present participle, which answers the gerund's tenseid 21.
std::string BuildPresentParticiple(engine::VerbRecord r);

extern const engine::LanguageModule kModule;

}  // namespace taiv_sve
