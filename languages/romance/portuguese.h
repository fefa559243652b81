// Portuguese (langid 2): the module taiv_Por and its helper module conj_Por.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace conj_Por {

// Class by the infinitive's ending: 1 -ar, 2 -er, -ôr, -or, 3 -ir, 0 other.
int VerbClass(std::string_view infinitive);
// The infinitive ending a class writes ("ar", "er", "ir"; "" for class 0).
std::string_view ClassEnding(int cls);
// The types that write "í" for the "i" of certain endings (saímos, saído).
bool TakesAcuteI(int type);

// stem + ending with the spelling rules at the seam; mode is the class (any
// value but 1 to 3 respells no consonant), rules the verb's own rule string.
// A stem in "o" before the ending "o" is written by the spelling norm.
std::string AddEnding(std::string_view stem, std::string_view ending, int mode, std::string_view rules);
// cell := mark + AddEnding(stem, ending, mode, rules), put together in the
// cell; stem may be the cell itself (not a part of it), ending may not lie in it.
using Cell = engine::SStr<engine::kCellCap>;
void SetEnding(Cell& cell, std::string_view stem, std::string_view ending, int mode, std::string_view rules,
               std::string_view mark = {});

// The person forms of a verb whose stem holds the reflexive object "si"
// (ensimesmar-se: emmimmesmo-me, entimesmas-te ...): cells first to 6 of forms
// respelled for their person, cell 1 empty when first is 2.
void ApplyPersonVariants(std::string& forms, int first);

}  // namespace conj_Por

namespace taiv_Por {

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

}  // namespace taiv_Por
