// Finnish (langid 10): the module taiv_Suo. It has no helper module; its
// phonology lives in finnish_phonology.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace taiv_Suo {

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, engine::VerbRecord& r);
std::string BuildInfinitive(engine::VerbRecord r);
// Active (Mood 0, six cells) or passive (Mood 1, affirmative and negative).
std::string BuildPresent(engine::VerbRecord r);
// The imperfect.
std::string BuildPast(engine::VerbRecord r);
std::string BuildConditional(engine::VerbRecord r);
// The potential, in the engine's future slot.
std::string BuildPotential(engine::VerbRecord r);
// With Compound 1, called for "olla": the auxiliary cells of the perfect imperative.
std::string BuildImperative(engine::VerbRecord r);
// kind 1 the present, 2 the past, 3 the agent participle; "" for any other kind.
std::string BuildParticiple(engine::VerbRecord r, int kind);
// The 1st to 5th infinitive in six cells (the last empty), their cases chosen
// by the options OptLSuo_2inf, _3inf and _4inf.
std::string BuildNominalForms(engine::VerbRecord r);
// Cell `cell` of BuildNominalForms alone, appended to out (the case tenses ask
// for one cell under one case after the other).
void BuildNominalCell(engine::VerbRecord r, int cell, std::string& out);

extern const engine::LanguageModule kModule;

}  // namespace taiv_Suo
