// Cell steps that the Welsh and Irish modules write alike. Both build every
// finite tense in seven cells (1sg to 3pl and the impersonal or autonomous
// form), and both read person lists of seven items whose empty items leave a
// person alone; the person forms of a list are the exception: there an empty
// item empties the cell.
//
// Used by languages/celtic/welsh.cpp and irish.cpp. The steps that other modules
// share too come from the shared kit: substitution on chosen cells
// (rule_ops::ApplyRule), own replacement and own alternatives
// (rule_ops::ReplacePersons, AddPersonAlternatives with seven cells), cell
// alternatives (rule_ops::AddRuleAlternative) and the ending sets
// (rule_ops::AppendEndingSet, seven wide).
#pragma once

#include <string_view>

#include "engine/text.h"
#include "languages/shared/rule_ops.h"

namespace celtic {

using rule_ops::Cells;
using rule_ops::Rule;
using Cell = engine::SStr<engine::kCellCap>;

// Seven cells a finite tense, and the ending sets as wide.
inline constexpr int kPersons = 7;
inline constexpr std::string_view kAllCells = "1234567";

// ReplaceLast(s, from, to) as its three parts: the text before the last from,
// to, and the text after it (s whole and no to when from does not occur; an
// empty from appends to). from and to are cut to a cell's size as ReplaceLast
// cuts them. The parts are views into s and to.
struct Replaced {
  std::string_view head, to, tail;
};
Replaced ReplacedLast(std::string_view s, std::string_view from, std::string_view to);

// Person forms: cell j := every ";" alternative a of item j turned into
// ReplaceLast(stem, from, a), joined with ";"; an empty item gives an empty cell.
void SetPersonForms(Cells& cells, std::string_view stem, const Rule& rule);

// Stem alternatives: cell j := cell j + ";" + ReplaceLast(stem, from, item j),
// the item taken whole, for the persons 1 to count whose item is not empty.
void AddStemAlternatives(Cells& cells, std::string_view stem, const Rule& rule, int count = kPersons);

// Person substitution: cell j := ReplaceLast(cell j, from, item j) for every
// person whose item is not empty.
void SubstitutePersons(Cells& cells, const Rule& rule);

}  // namespace celtic
