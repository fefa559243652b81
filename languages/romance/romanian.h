// Romanian (langid 5): the module taiv_Rom and its helper module conj_Rom.
//
// Romanian is written in the engine's 8-bit notation: "å" stands for ă, "S"
// for ş and "T" for ţ; â and î are themselves.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace conj_Rom {

// Class of an infinitive by its ending: 1 -a/-å, 2 -ea, 3 -e, 4 -i, 5 -î, 0
// none (the last matching ending wins: vedea is of class 2).
int VerbClass(std::string_view infinitive);
// The infinitive ending of a class ("a", "ea", "e", "i", "î"; "" for 0).
std::string_view InfinitiveEnding(int cls);
// stem + ending with the spelling rules at the seam: a class-1 stem in c takes
// "+h" before a front vowel (parc+hez), a stem in t turns it into "T" before i
// (+cânTi).
std::string AddEnding(std::string_view stem, std::string_view ending, int cls);
// cell := AddEnding(stem, ending, cls), put together in the cell (stem may be the cell
// itself). AddEnding answers the same form as a string, cut like a cell.
void SetWithEnding(engine::SStr<engine::kCellCap>& cell, std::string_view stem, std::string_view ending, int cls);

}  // namespace conj_Rom

namespace taiv_Rom {

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, engine::VerbRecord& r);
std::string BuildInfinitive(engine::VerbRecord r);
std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
std::string BuildPreterite(engine::VerbRecord r);
std::string BuildFuture(engine::VerbRecord r);
std::string BuildImperative(engine::VerbRecord r);
std::string BuildParticiple(engine::VerbRecord r, int kind);
std::string BuildGerund(engine::VerbRecord r);

extern const engine::LanguageModule kModule;

}  // namespace taiv_Rom
