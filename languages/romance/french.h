// French (langid 3): the module taiv_Fra and its helper module conj_Fra.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace conj_Fra {

// The conjugation group of a verb type: 1 the -er pattern (e, es, e), 2 the
// -iss- plural, 3 the other verbs, 4 those whose singular ends in x, x, t; 0 for
// type 0 and types above the table.
int VerbClass(int type);
// The letter with a circumflex (a e i o u); any other character unchanged.
char AddCircumflex(char c);
// stem + ending with the spelling at the seam: c/ç and g/ge before a back vowel,
// gu + e written guë; "+" in front of a respelled form.
std::string AddEnding(std::string_view stem, std::string_view ending);
// cell := AddEnding(stem, ending), put together in the cell (stem may be the cell
// itself). AddEnding answers the same form as a string, cut like a cell.
void SetWithEnding(engine::SStr<engine::kCellCap>& cell, std::string_view stem, std::string_view ending);

}  // namespace conj_Fra

namespace taiv_Fra {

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

}  // namespace taiv_Fra
