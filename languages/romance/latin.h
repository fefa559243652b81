// Latin (langid 9): the module taiv_Lat and its helper module conj_Lat.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace conj_Lat {

// The stress mark: the quotation mark, written in front of the stressed vowel.
inline constexpr char kStress = '"';

// Conjugation class of a cited form by its ending: 1 (-o, -or), 2 (-eo, -eor),
// 3 never (the types give it), 4 (-io, -ior), 0 otherwise.
int VerbClass(std::string_view verb);

// s with the stress mark in front of its last vowel: reg gives r"eg. A
// diphthong (ae, au, oe) takes the mark in front of its first letter (aud gives
// "aud), and the u of qu and ngu is no vowel (sequ gives s"equ).
std::string MarkStress(std::string_view s);

// stem + ending: Latin changes nothing at the seam.
std::string AddEnding(std::string_view stem, std::string_view ending);

}  // namespace conj_Lat

namespace taiv_Lat {

void AnalyseVerb(std::uint8_t langid, std::string_view verb, engine::VerbRecord& r);

// The present system: Mood 0 indicative, 1 subjunctive; Compound 1 passive.
std::string BuildPresent(engine::VerbRecord r);
// Compound 0 the present imperative, 1 the future imperative.
std::string BuildImperative(engine::VerbRecord r);
// The first person of the present as a dictionary cites it (passive for a deponent).
std::string BuildDictionaryForm(engine::VerbRecord r);

// Imperfect, future (Mood 0 future I, 1 future II), perfect and pluperfect;
// Compound 1 passive, built in the perfect series from the participle and esse.
std::string BuildPast(engine::VerbRecord r);
std::string BuildFuture(engine::VerbRecord r);
std::string BuildPerfect(engine::VerbRecord r);
std::string BuildPluperfect(engine::VerbRecord r);

// Nominal forms, one cell each. The participle: Compound 0 the present active
// participle, 1 the perfect passive one (kind is not read). The infinitive:
// Compound 1 passive. The gerundive: Compound 1 the supine.
std::string BuildParticiple(engine::VerbRecord r, int kind);
std::string BuildInfinitive(engine::VerbRecord r);
std::string BuildGerund(engine::VerbRecord r);
std::string BuildGerundive(engine::VerbRecord r);

extern const engine::LanguageModule kModule;

}  // namespace taiv_Lat
