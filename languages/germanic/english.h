// English (langid 20): the module taiv_eng and its helper module conj_eng.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace conj_eng {

// Whether a word doubles its last consonant before -ing (swim+ming): a word of
// a vowel and a consonant, of consonant, vowel, consonant, a word of four
// letters whose last three are so, or a word of three letters or more ending
// in d, t or n after a vowel after a consonant (begin, permit).
bool DoublesFinalConsonant(std::string_view word);

// The form list with its alternatives of one spelling norm only, or of both,
// labelled and ordered, as OptLEng_norm asks: an alternative marked "(U)" is
// the American spelling, "(E)" the British one. 0: British only; 1: British
// first, American after, labelled " (U)"; 2: American first; 3 and above:
// American only. At most eight cells; each comes back closed by "/".
std::string ApplyEnglishNorm(std::string_view forms);

}  // namespace conj_eng

namespace taiv_eng {

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, engine::VerbRecord& r);
std::string BuildInfinitive(engine::VerbRecord r);
// Mood 0 indicative, 1 subjunctive.
std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
// FutureSelector 1 the future (will), 0 the conditional (would).
std::string BuildFuture(engine::VerbRecord r);
std::string BuildPresentParticiple(engine::VerbRecord r);
std::string BuildParticiple(engine::VerbRecord r, int kind);
std::string BuildImperative(engine::VerbRecord r);

extern const engine::LanguageModule kModule;

}  // namespace taiv_eng
