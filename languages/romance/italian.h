// Italian (langid 4): the module taiv_Ita and its helper module conj_ita.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace conj_ita {

// The class of an infinitive: 1 -are, 2 -ere and -rre, 3 -ire; 0 otherwise.
int VerbClass(std::string_view infinitive);
// stem + ending with the spelling at the seam: in class 1 c/ch, g/gh before e
// and i, and ci, gi, gli losing their i; in classes 2 and 3 c/ci before a back
// vowel. "+" in front of a respelled form.
std::string AddEnding(std::string_view stem, std::string_view ending, int cls);
// cell := AddEnding(stem, ending, cls), put together in the cell (stem may be the cell
// itself). AddEnding answers the same form as a string, cut like a cell.
void SetWithEnding(engine::SStr<engine::kCellCap>& cell, std::string_view stem, std::string_view ending, int cls);

}  // namespace conj_ita

namespace taiv_Ita {

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, engine::VerbRecord& r);
std::string BuildInfinitive(engine::VerbRecord r);
std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
std::string BuildPreterite(engine::VerbRecord r);
std::string BuildFuture(engine::VerbRecord r);
std::string BuildImperative(engine::VerbRecord r);
std::string BuildParticiple(engine::VerbRecord r, int kind);
std::string BuildGerund(engine::VerbRecord r);
std::string BuildPresentParticiple(engine::VerbRecord r);

extern const engine::LanguageModule kModule;

}  // namespace taiv_Ita
