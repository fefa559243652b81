// Occitan (langid 8): the module taiv_Occ and its helper module conj_Occ.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace conj_Occ {

// Class of an infinitive: 6 -prene, 4 -venir, then by the last two letters 1
// -ar, 4 -er, 2 -ir, 3 -ïr, 5 -re; 0 any other. (Type 24 makes a verb of the
// inchoative class 7; the analyser decides that.)
int VerbClass(std::string_view infinitive);
// stem + ending with the spelling changes at the seam, "+" where a letter was
// changed: toqu+e, pag+ue (classes 1 and 5), +vençut, +fuja (classes 2 to 4).
std::string AddEnding(std::string_view stem, std::string_view ending, int cls);
// cell := AddEnding(stem, ending, cls), put together in the cell (stem may be the cell
// itself). AddEnding answers the same form as a string, cut like a cell.
void SetWithEnding(engine::SStr<engine::kCellCap>& cell, std::string_view stem, std::string_view ending, int cls);

}  // namespace conj_Occ

namespace taiv_Occ {

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, engine::VerbRecord& r);
std::string BuildInfinitive(engine::VerbRecord r);
std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
std::string BuildPreterite(engine::VerbRecord r);
std::string BuildFuture(engine::VerbRecord r);
std::string BuildImperative(engine::VerbRecord r);
std::string BuildParticiple(engine::VerbRecord r, int kind);
// The form in -nt.
std::string BuildGerund(engine::VerbRecord r);

extern const engine::LanguageModule kModule;

}  // namespace taiv_Occ
