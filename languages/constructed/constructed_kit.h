// The shape that the constructed-language modules share: Ido (langid 70) and
// the modules of langids 72, 73, 74 and 119, with Volapük (71) for the
// analysis. Their verbs do not agree with the person: a finite tense is one form,
// a particle, the stem and a suffix, written into all six cells, with one of
// the language's ending sets appended where the type names one; the imperative
// leaves the 1st singular empty; a nominal form is one cell. The analysers that
// do without the verb database accept a word by its ending and its letters.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/state.h"
#include "engine/text.h"
#include "languages/shared/rule_ops.h"

namespace constructed {

using Cell = engine::SStr<engine::kCellCap>;

// --- the analysis ---------------------------------------------------------------

// The letters a language writes its verbs in (lower-case only: a word with a
// capital letter is no verb).
using LetterSet = std::array<bool, 256>;
constexpr LetterSet Letters(std::string_view letters) {
  LetterSet set{};
  for (char c : letters) set[static_cast<unsigned char>(c)] = true;
  return set;
}

// Whether every letter of word is one of the set (an empty word is).
bool OnlyLetters(std::string_view word, const LetterSet& letters);

// The analysis of a language whose every verb ends in ending (Ido -ar, Volapük
// -ön): Stem := the verb, cut to its size, less that ending, and VerbType 1; 0
// when it does not end so or the rest holds a letter outside letters.
// ConjClass and Reflexive 0.
void AnalyseByEnding(std::string_view verb, std::string_view ending, const LetterSet& letters,
                     engine::VerbRecord& r);

// --- the forms --------------------------------------------------------------------

// The form list of a tense that is one form in every person: base in cells 1 to
// 6, each with item 6 * (set - 1) + person of the language's list appended (set
// below 1: nothing appended). With emptyFirst the 1st singular is left empty,
// as every imperative of these languages has it.
std::string SameForm(std::string_view base, const rule_ops::LanguageTables& tables, int set = 0,
                     bool emptyFirst = false);

// The imperative: SameForm with cell 1 empty.
inline std::string Imperative(std::string_view base, const rule_ops::LanguageTables& tables, int set = 0) {
  return SameForm(base, tables, set, true);
}

// A nominal form: one cell, cut at the cell's size, closed by "/".
std::string OneCell(std::string_view form);

}  // namespace constructed
