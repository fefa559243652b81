// Turkish (langid 31): the module taiv_tur.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace taiv_tur {

// The type an infinitive's stem calls for, guessed from its last vowels and
// letter (gelmek 16, yapmak 10, aramak 20); 0 for a stem without a vowel. Reads
// Stem as the analyser holds it before the ending goes: the whole infinitive.
int TurkishVerbType(const engine::VerbRecord& r);
// The last two vowels of a word (cut to 30), the last one first; a blank stands
// for the second when the word has one vowel; "" when it has none.
engine::SStr<2> LastVowels(std::string_view word);
// "A(B;-C)D" becomes "ABD;ACD": the first parenthesised pair of alternatives of
// a cell written out as two forms, in the cell (cut to 115). A cell without one
// stays as it is.
void ExpandAlternation(engine::SStr<engine::kCellCap>& cell);

void AnalyseVerb(std::uint8_t langid, std::string_view verb, engine::VerbRecord& r);
std::string BuildInfinitive(engine::VerbRecord r);
// One of the language's own tenses, 31 to 244: group (t - 31) div 4 + 1 and its
// variant, which the templates of each tense already tell apart.
std::string BuildTense(engine::VerbRecord r, int group, int variant, int tenseId);

extern const engine::LanguageModule kModule;

}  // namespace taiv_tur
