// Catalan (langid 7): the module taiv_Cat and its helper module conj_Cat.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace conj_Cat {

// Class of an infinitive by its last two letters: 1 -ar, 2 -er, 3 -ir, 4 -re,
// 6 -ur, 0 any other.
int VerbClass(std::string_view infinitive);
// stem + ending with the spelling changes at the seam, "+" where a letter was
// changed or added: toqu+i, pag+ue, meng+es, averigü+e, cre+ï, +fujo, llu+ïm.
std::string AddEnding(std::string_view stem, std::string_view ending, int cls);
// cell := AddEnding(stem, ending, cls), put together in the cell when the seam
// stays as it is (stem may be the cell itself).
void SetWithEnding(engine::SStr<engine::kCellCap>& cell, std::string_view stem, std::string_view ending, int cls);

}  // namespace conj_Cat

namespace taiv_Cat {

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, engine::VerbRecord& r);
std::string BuildInfinitive(engine::VerbRecord r);
std::string BuildPresent(engine::VerbRecord r);
std::string BuildPast(engine::VerbRecord r);
std::string BuildPreterite(engine::VerbRecord r);
std::string BuildFuture(engine::VerbRecord r);
std::string BuildImperative(engine::VerbRecord r);
std::string BuildParticiple(engine::VerbRecord r, int kind);
std::string BuildPresentParticiple(engine::VerbRecord r);

extern const engine::LanguageModule kModule;

}  // namespace taiv_Cat
