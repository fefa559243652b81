// Steps that the Old Norse, Icelandic and Faroese modules share, each bound to
// its language by a small table (Language).
//
// The analysis: a verb cited with a final "st" is in the middle voice; it is
// looked up as it stands and, when the list does not know it so, without the
// "st". The stem is then respelled twice: Old Norse by the verb's own "0x" and
// then its type's "0a", Icelandic and Faroese by the type's "0x" and then the
// verb's own. The type's key is the cut of the infinitive's ending ("0a{a>}":
// kalla gives kall), which the infinitive undoes ("st" back for the middle
// voice); the present participle is the infinitive with "ndi", the "st" of the
// middle voice shown as "_" (kalla_ndi, a form not in use). The imperative is
// the bare stem in the 2sg and the present's 1st and 2nd plural.
//
// The list keys all three read: "1s"/"1t" whole forms (from-text + item i), the
// further forms of "1m", "3m" and their kind made from the stem, from the cell
// or, in the verb's own rules, from-text + item i (rule_ops::AddPersonAlternatives),
// and the imperative's "6a"/"6b". ReplaceByList respells by the first item of a
// list that matches (the 2sg past "3E{stt/tt/>+zt/+zt/}", "3F" anywhere).
//
// Used by the Old Norse, Icelandic and Faroese modules; each keeps its own
// present, past and participle (Icelandic its future and seam of the middle
// voice, Faroese its double consonants).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/state.h"
#include "engine/text.h"
#include "languages/shared/rule_ops.h"
#include "languages/shared/rule_reads.h"

namespace west_norse {

using rule_ops::Cells;
using rule_ops::Rule;

// A module's present: the six cells of the record's mood, before the join.
using PresentCells = void (*)(const engine::VerbRecord& r, Cells& cells);

// What binds the shared steps to one language.
struct Language {
  rule_ops::LanguageTables tables;
  // The type's key that cuts the infinitive's ending off the stem ("0a" Old
  // Norse, "0x" Icelandic and Faroese); the infinitive puts the ending back.
  std::string_view stemKey;
  // Whether the verb's own "0x" respells the stem before the type's key (Old
  // Norse) or after it.
  bool ownRespellingFirst;
  // Whether Compound 1 reaches the infinitive and the present participle only
  // on the auxiliary of a compound tense (Icelandic). The auxiliary's record
  // carries the verb's Reflexive, but the middle voice is the verb's: these
  // forms take no "st" and no "_" then (hafa kallast, not hafast kallast).
  bool compoundIsAuxiliary;
  // The present the imperative takes its plural from.
  PresentCells present;
  // The imperative's 1st and 2nd plural: the present's cells with their last
  // "a" made these (Faroese kasta: kastum, kastið); empty: taken as they are.
  std::string_view firstPlural;
  std::string_view secondPlural;
};

// --- the analysis, the infinitive, the present participle, the imperative ----------------

void AnalyseVerb(const Language& lang, std::uint8_t langid, std::string_view verb, engine::VerbRecord& r);

// The infinitive without its closing "/": the stem with the type's cut undone,
// "st" for the middle voice, the own "0b" as a further form and the own "0a"
// on the whole.
engine::SStr<engine::kCellCap> InfinitiveText(const Language& lang, const engine::VerbRecord& r);

std::string BuildInfinitive(const Language& lang, const engine::VerbRecord& r);
std::string BuildPresentParticiple(const Language& lang, const engine::VerbRecord& r);
std::string BuildImperative(const Language& lang, engine::VerbRecord r);

// --- respelling in a cell ----------------------------------------------------------------

// ReplaceLast(s, from, to) made in a cell (an empty from appends to).
engine::SStr<engine::kCellCap> ReplacedLast(std::string_view s, std::string_view from, std::string_view to);

// The rule's from > to on a cell (ReplaceLast); nothing without an entry.
void Respell(engine::SStr<engine::kCellCap>& cell, const Rule& rule);

// The verb's own keys of a participle: "4a" replaces it by its to-text, "4b"
// adds its to-text as a further form.
void ApplyOwnParticiple(engine::SStr<engine::kCellCap>& participle, std::string_view ownRules);

// --- lists ------------------------------------------------------------------------------

// word with the first item of fromList that matches replaced, at its last
// occurrence, by the same item of toList. With atEnd an item matches when word
// ends in it (an empty item always does, and appends its replacement); without,
// when a non-empty item occurs anywhere in it. Lists are "/"-closed; a list
// without any "/" is one item. No match: word as it is.
std::string ReplaceByList(std::string_view word, std::string_view fromList, std::string_view toList, bool atEnd);

// The list keys of a present, in the indicative (Mood 0) or the subjunctive:
// the ending set ("1p", "1q"), whole forms ("1s", "1t"), further forms from the
// stem (the type's "1m", "1n") and from-text + item (the verb's own).
void AddPresentListKeys(const Language& lang, const rule_ops::RuleKeys& type, const engine::VerbRecord& r,
                        Cells& cells);

// Whole forms: cell i := from-text + item i of the to-list, for cells 1 to 6
// (an empty item leaves the from-text alone). Nothing without an entry.
void SetFullForms(Cells& cells, const Rule& rule);

// For each non-empty item i of the to-list (cells 1 to 6): cell i :=
// ReplaceLast(stem, from, item i) (SetStemForms), or that form added to the
// cell as a further one (AddStemForms). Nothing without an entry.
void SetStemForms(Cells& cells, const Rule& rule, std::string_view stem);
void AddStemForms(Cells& cells, const Rule& rule, std::string_view stem);

// For each non-empty item i: cell i := cell + ";" + ReplaceLast(cell, from,
// item i), the cell taken whole. Nothing without an entry.
void AddCellForms(Cells& cells, const Rule& rule);

}  // namespace west_norse
