// Galician (langid 6): the module taiv_Gal and its helper module conj_Gal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace conj_Gal {

// Class by the infinitive's ending: 1 -ar, 2 -er, -ór, -or, 3 -ir, 6 -ír, 0 other.
int VerbClass(std::string_view infinitive);
// The infinitive ending a class writes ("ar", "er", "ir"; "" otherwise).
std::string_view ClassEnding(int cls);

// stem + ending with the spelling rules at the seam; mode is the class, or 6
// for the accented "í" of the preterite endings of a verb in -ír; rules the
// verb's own rule string.
std::string AddEnding(std::string_view stem, std::string_view ending, int mode, std::string_view rules);
// cell := AddEnding(stem, ending, mode, rules), put together in the cell; stem
// may be the cell itself (not a part of it), ending may not lie in it.
using Cell = engine::SStr<engine::kCellCap>;
void SetEnding(Cell& cell, std::string_view stem, std::string_view ending, int mode, std::string_view rules);

}  // namespace conj_Gal

namespace taiv_Gal {

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, engine::VerbRecord& r);
std::string BuildInfinitive(engine::VerbRecord r);
std::string BuildPersonalInfinitive(engine::VerbRecord r);
std::string BuildPresent(engine::VerbRecord r);
std::string BuildImperative(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
std::string BuildPreterite(engine::VerbRecord r);
std::string BuildFuture(engine::VerbRecord r);
std::string BuildGerund(engine::VerbRecord r);
std::string BuildParticiple(engine::VerbRecord r, int kind);

extern const engine::LanguageModule kModule;

}  // namespace taiv_Gal
