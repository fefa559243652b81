// Spanish (langid 1): the module taiv_esp and its helper module conj_esp.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace rule_ops {
struct EndingClass;
}  // namespace rule_ops

namespace conj_esp {

// Class (1 -ar, 2 -er, 3 -ir, 0 other) and accent flag (-ár, -ér, -ír) of an
// infinitive, by its last two letters.
int VerbClass(std::string_view infinitive);
int HasAccentedEnding(std::string_view infinitive);
// The row of the ending table that gives both: its class and accent flag;
// nullptr for an infinitive without one of the endings.
const rule_ops::EndingClass* InfinitiveEndingOf(std::string_view infinitive);
// The infinitive ending of a class ("ar", "er", "ir"; "ár"... when accented;
// "" for class 0).
std::string_view InfinitiveEnding(int cls, int accented);

// s cut to 60 characters with every accent removed.
std::string UnaccentString(std::string_view s);
// stem + ending with the spelling rules at the seam (c/qu, g/gu, z/c, gu/gü
// before a front vowel; c/z, g/j, gu/g, qu/c before a back one; the i of the
// ending dropped after ll, ñ, ch and i, or written y after a vowel).
std::string AddEnding(std::string_view stem, std::string_view ending, int cls);
// cell := mark + AddEnding(stem, ending, cls), put together in the cell; stem
// may be the cell itself (not a part of it), ending may not lie in it.
using Cell = engine::SStr<engine::kCellCap>;
void SetEnding(Cell& cell, std::string_view stem, std::string_view ending, int cls, std::string_view mark = {});
// The voseo 2nd singular made from a 2nd plural cell: cantáis gives cantás.
std::string VoseoPresent(std::string_view form, int cls);
// The voseo imperative made from the 2nd plural imperative: cantad gives cantá.
std::string VoseoImperative(std::string_view form, int cls);

}  // namespace conj_esp

namespace taiv_esp {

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

}  // namespace taiv_esp
