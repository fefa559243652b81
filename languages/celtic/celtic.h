// Steps that the Welsh and Irish modules write alike. Both build every finite
// tense in seven cells (1sg to 3pl and the impersonal or autonomous form) from
// their types' rule keys, and both read person lists of seven items whose empty
// items leave a person alone; the person forms of a list are the exception:
// there an empty item empties the cell. Their nominal forms are one cell that
// the type's keys change and the verb's own keys replace or add to.
//
// Used by languages/celtic/welsh.cpp and irish.cpp. The steps that other modules
// share too come from the shared kit: substitution on chosen cells
// (rule_ops::ApplyRule), own replacement and own alternatives
// (rule_ops::ReplacePersons, AddPersonAlternatives with seven cells), cell
// alternatives (rule_ops::AddRuleAlternative), person forms and stem
// alternatives (rule_ops::SetPersonForms, AddStemAlternatives) and the ending
// sets (seven wide, each module joining an ending to its stem by its own
// spelling).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/text.h"
#include "languages/shared/frame.h"
#include "languages/shared/rule_ops.h"
#include "languages/shared/rule_reads.h"

namespace celtic {

using rule_ops::Cells;
using rule_ops::Rule;
using Cell = engine::SStr<engine::kCellCap>;

// Seven cells a finite tense, and the ending sets as wide.
inline constexpr int kPersons = 7;
inline constexpr std::string_view kAllCells = "1234567";

// The rules a builder reads: its type's, read for many keys, and the verb's own.
struct Rules {
  Rules(std::string_view typeRules, std::string_view ownRules) : type(typeRules), own(ownRules) {}
  Rule Type(std::string_view key) const { return type.Find(key); }
  Rule Own(std::string_view key) const { return rule_ops::FindRule(key, own); }

  rule_ops::RuleKeys type;
  std::string_view own;
};

// How an ending goes onto its cell: each language respells its own seams.
using JoinEnding = void (*)(Cell& cell, std::string_view ending);

// The ending set that the type's key numbers, seven items wide, each item put
// on its cell by join; none without the key or for a number below 1.
void AppendEndingSet(Cells& cells, const rule_ops::LanguageTables& tables, const Rules& rules, std::string_view key,
                     JoinEnding join);

// The shared steps under the names the two modules use, seven cells wide.
using rule_ops::Replaced;
using rule_ops::ReplacedLast;

// Person forms: an empty item gives an empty cell (rule_ops::SetPersonForms).
inline void SetPersonForms(Cells& cells, std::string_view stem, const Rule& rule) {
  rule_ops::SetPersonForms(cells, stem, rule, kPersons);
}

// Stem alternatives for the persons whose item is not empty
// (rule_ops::AddStemAlternatives, which also takes fewer cells).
inline void AddStemAlternatives(Cells& cells, std::string_view stem, const Rule& rule) {
  rule_ops::AddStemAlternatives(cells, stem, rule, kPersons);
}

// Person substitution: cell j := ReplaceLast(cell j, from, item j) for every
// person whose item is not empty.
void SubstitutePersons(Cells& cells, const Rule& rule);

// The person keys of tense digit d that follow the endings: the type's "dm"
// (stem alternatives) and "dn" (person substitution) ...
void ApplyTypePersonKeys(Cells& cells, std::string_view stem, const Rules& rules, char d);
// ... and the verb's own "dm" (further forms: from-text and item) and "dn"
// (person substitution).
void ApplyOwnPersonKeys(Cells& cells, const Rules& rules, char d);

// A nominal form: form with the type's substitution of each key applied in turn
// (ReplaceLast).
std::string ApplyTypeKeys(std::string form, const Rules& rules, std::initializer_list<std::string_view> keys);

// A nominal form closed as a list of one cell: the to-text of the verb's rule
// that replaces it where there is one, the to-text of the rule that adds to it
// as a further alternative.
std::string NominalForm(std::string form, const Rule& replace, const Rule& add);

}  // namespace celtic
