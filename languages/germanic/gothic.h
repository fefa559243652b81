// Gothic (langid 15): the module taiv_Got and its helper module conj_Got.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"

namespace conj_Got {

// The second rendering of one cell, for the Gothic alphabet: its first 30
// characters with the accents dropped (á â as a, é ê as e, í as i, ó ô as o, ú û
// as u), þ as v and hv as x, everything else as it is; the backslash pair in
// front of a non-empty result, the whole cut to 30. An empty cell stays empty.
std::string GothicScript(std::string_view s);

// The reduplicated past stem: the first consonant (hv counts as one) and "*aí"
// in front of the stem (haitan: h*aíhait); "*aí" alone before a vowel or any
// other first letter; "" for an empty stem.
std::string Reduplicate(std::string_view stem);

}  // namespace conj_Got

namespace taiv_Got {

void AnalyseVerb(std::uint8_t langid, std::string_view verb, engine::VerbRecord& r);
std::string BuildInfinitive(engine::VerbRecord r);
std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
std::string BuildPassive(engine::VerbRecord r);
std::string BuildImperative(engine::VerbRecord r);
std::string BuildParticiple(engine::VerbRecord r, int kind);
std::string BuildPresentParticiple(engine::VerbRecord r);

extern const engine::LanguageModule kModule;

}  // namespace taiv_Got
