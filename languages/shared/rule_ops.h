// Rule operations shared by the language modules.
//
// A module reads two rule strings side by side (its verb type's and the verb's
// own), builds six person cells from a stem and its ending list, and respells
// those cells with small "from > to" rules. The routines here do that without
// the engine's process-wide RuleFrom/RuleTo, so a builder can hold several
// rules at once, and they name the operations the module texts are written in:
// "x > y in cells 1236", "the changed form as a further alternative", "item p
// of a person list", "the class of the last ending that matches".
//
// Modules of every family use them. The steps of the Romance modules alone
// (the two rows of a present, the seam spellings, accents, the enclitic
// pronoun) are in languages/romance/romance_kit.h.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/lookup.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "engine/text.h"
#include "engine/toolkit.h"

namespace rule_ops {

using engine::SStr;

// --- text -----------------------------------------------------------------------

// Whether n is one of the numbers (a verb type among a rule's types).
inline bool IsOneOf(int n, std::initializer_list<int> numbers) {
  return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

// The parts joined into one string (string views, SStr, std::string, literals).
// Inline, so that the parts of each call are known where it is made.
inline std::string Cat(std::initializer_list<std::string_view> parts) {
  std::size_t n = 0;
  for (auto p : parts) n += p.size();
  // Short texts (nearly all) are put together on the stack and the string is
  // made once: appending part by part costs a library call each.
  char buffer[256];
  if (n > sizeof buffer) {
    std::string r;
    r.reserve(n);
    for (auto p : parts) r += p;
    return r;
  }
  char* out = buffer;
  for (auto p : parts) {
    engine::MoveChars(out, p.data(), p.size());
    out += p.size();
  }
  return std::string(buffer, n);
}


// --- one language's tables --------------------------------------------------------

// The engine's tables bound to one language: the langid of its type table and
// ending list, and the reflexive affix its database lookup adds. A module keeps
// one constant of this (kTables) and reads its tables through it
// (kTables.TypeRules(r.VerbType)); it writes no wrappers of its own.
struct LanguageTables {
  int langid;
  std::string_view affix;

  std::string_view TypeRules(int type) const { return engine::TypeRules(langid, type); }
  std::string_view SuffixItem(int n) const { return engine::SuffixItem(langid, n); }
  std::string_view PronounItem(int reflexive, int person) const {
    return engine::PronounItem(langid, reflexive, person);
  }
  // The caller's langid is passed through unchanged (the analysers pass the one
  // they received); rules receive the verb's own rule string.
  int LookupVerbType(int callerLangid, std::string_view verb, SStr<engine::kRulesCap>& rules) const {
    return engine::LookupVerbType(callerLangid, verb, affix, rules);
  }
};

// --- rule strings -----------------------------------------------------------------

// One entry of a rule string, read into the caller's hands: its number
// (RuleValue: -1 when the key has no entry) and its braced texts.
struct Rule {
  int value = -1;
  SStr<engine::kCellCap> from;
  SStr<engine::kCellCap> to;

  bool found() const { return value >= 0; }
  explicit operator bool() const { return found(); }
  // ReplaceLast(s, from, to): an empty from appends to.
  std::string ApplyTo(std::string_view s) const { return engine::ReplaceLast(s, from, to); }
};

// The entry of key in rules, found the way GetRule finds it (the key must begin
// an entry; the texts come from its first occurrence), without touching
// RuleFrom/RuleTo. A key without an entry gives value -1 and empty texts.
// Inline: most keys a builder asks for have no entry, and their answer is the
// scan alone.
inline Rule FindRule(std::string_view key, std::string_view rules) {
  Rule r;
  r.value = engine::RuleValue(key, rules);
  if (r.value >= 0) engine::ParseRule(key, rules, r.from, r.to);
  return r;
}

// Whether some entry of rules begins with key.
inline bool Has(std::string_view key, std::string_view rules) { return engine::RuleValue(key, rules) >= 0; }
// Whether key has an entry whose number is n ("1a" gives 5 in "1a5").
inline bool Gives(std::string_view key, std::string_view rules, int n) { return engine::RuleValue(key, rules) == n; }

// --- person cells ---------------------------------------------------------------

// A builder's person cells, 1 to 8, each cut at 115 characters; any other index
// reaches a scratch cell, so a stray person number never leaves the array.
using Cells = engine::FormSlotArray;

// cell := the parts joined, cut like any cell: what assigning Cat(parts) does,
// without the string in between. A part may be the cell itself or lie in it:
// then the parts are put together aside first, else straight in the cell.
inline void SetCell(SStr<engine::kCellCap>& cell, std::initializer_list<std::string_view> parts) {
  const auto cellAt = reinterpret_cast<std::uintptr_t>(cell.data());
  bool inCell = false;
  for (std::string_view p : parts)
    inCell |= reinterpret_cast<std::uintptr_t>(p.data()) - cellAt < std::uintptr_t{engine::kCellCap};
  if (!inCell) {
    cell.clear();
    for (std::string_view p : parts) cell += p;
    return;
  }
  SStr<engine::kCellCap> joined;
  for (std::string_view p : parts) joined += p;
  cell = joined;
}

// Cells first to last := text.
void FillCells(Cells& cells, std::string_view text, int first = 1, int last = 6);

// Cells 1 to n, each closed by "/": the form list. It is also left in the
// engine's ResultText, where builders assemble their answers.
std::string JoinCells(const Cells& cells, int n = 6);

// The form list of a one-cell tense: form, as it is (not cut at a cell's size),
// closed by "/".
inline std::string OneCell(std::string_view form) { return Cat({form, "/"}); }

// The same, also left in ResultText as JoinCells leaves its list.
std::string OneCellInResult(std::string_view form);

// Person sets are written as their digits: "1236" is persons 1, 2, 3 and 6.
template <class F>
void ForPersons(std::string_view persons, F&& f) {
  for (char c : persons)
    if (c >= '1' && c <= '8') f(c - '0');
}

// Each cell of the set := mark + cell ("_" in front of the forms a verb lacks).
void MarkCells(Cells& cells, std::string_view persons, std::string_view mark);

// "from > to in cells {persons}": each cell := mark + ReplaceLast(cell, from, to).
// Cells that hold one text get one result: from, to and mark must not lie in
// the cells they change.
void ReplaceInCells(Cells& cells, std::string_view persons, std::string_view from, std::string_view to,
                    std::string_view mark = {});
// The same for one cell, put together in the cell.
void ReplaceInCell(SStr<engine::kCellCap>& cell, std::string_view from, std::string_view to,
                   std::string_view mark = {});

// One "from > to" change made in many cells: each cell := mark +
// ReplaceLast(cell, from, to). Cells mostly hold one text, so the text changed
// last and its result are kept, and a cell holding that text again is given the
// result without a second search. from, to and mark must outlive it.
class CellChange {
 public:
  CellChange(std::string_view from, std::string_view to, std::string_view mark = {})
      : from_(from), to_(to), mark_(mark) {}

  void In(SStr<engine::kCellCap>& cell);

 private:
  std::string_view from_, to_, mark_;
  bool made_ = false;
  SStr<engine::kCellCap> source_;
  SStr<engine::kCellCap> result_;
};

// The changed form as a further alternative: each cell := cell + ";" + mark +
// ReplaceLast(cell, from, to), the cell taken with all its alternatives.
void AddReplacedAlternative(Cells& cells, std::string_view persons, std::string_view from, std::string_view to,
                            std::string_view mark = {});

// Each cell of the set := f(person, cell).
template <class F>
void RewriteCells(Cells& cells, std::string_view persons, F&& f) {
  ForPersons(persons, [&](int p) { cells[p] = f(p, cells[p].view()); });
}

// Each cell of the set gets a further alternative: cell + ";" + mark +
// f(person, cell).
template <class F>
void AddAlternativeBy(Cells& cells, std::string_view persons, std::string_view mark, F&& f) {
  ForPersons(persons, [&](int p) { SetCell(cells[p], {cells[p], ";", mark, f(p, cells[p].view())}); });
}

// --- lists -----------------------------------------------------------------------

// Item p (from 1) of a list whose items are each closed by sep: a person list
// "soy/eres/es/somos/sois/son/" or a comma list "dou,dás,dá,damos,dais,dão,".
// Text after the last separator is never an item; "" past the end. The item is
// a view into list.
std::string_view ListItem(std::string_view list, int p, char sep = '/');

// A person-list cell: for every ";" alternative a of item p of list,
// ReplaceLast(stem, from, a), the results joined with ";" (an empty item counts
// as one empty alternative).
std::string PersonListCell(std::string_view stem, std::string_view from, std::string_view list, int p, char sep = '/');

// --- alternatives ---------------------------------------------------------------

// Alternative n (from 1) of a cell, counting ";" only; "" past the last.
std::string_view AlternativeOf(std::string_view cell, int n);

// Calls f with every ";" alternative of cell, in order. An empty cell is one
// empty alternative.
template <class F>
void ForEachAlternative(std::string_view cell, F&& f) {
  std::size_t start = 0;
  while (true) {
    const auto end = std::min(cell.find(';', start), cell.size());
    f(cell.substr(start, end - start));
    if (end >= cell.size()) break;
    start = end + 1;
  }
}

// f applied to every ";" alternative of cell, the results rejoined with ";".
template <class F>
std::string MapAlternatives(std::string_view cell, F&& f) {
  std::string r;
  bool first = true;
  ForEachAlternative(cell, [&](std::string_view a) {
    if (!first) r += ';';
    first = false;
    r += f(a);
  });
  return r;
}

// --- class by ending ------------------------------------------------------------

// One row of an infinitive-ending table: the ending, the class it gives and a
// per-language flag (an accented ending, say).
struct EndingClass {
  std::string_view ending;
  int cls;
  int flag = 0;
};

// The last row whose ending ends word (the later rows win); nullptr when none.
const EndingClass* LastMatchingEnding(std::string_view word, std::span<const EndingClass> table);
// The first row whose ending ends word (tests tried in order); nullptr when none.
const EndingClass* FirstMatchingEnding(std::string_view word, std::span<const EndingClass> table);

// --- rules applied to person cells ---------------------------------------------------

// "x > y in cells {persons}" with a rule's texts; nothing when the rule has no
// entry.
void ApplyRule(Cells& cells, std::string_view persons, const Rule& rule);

// The rule's change as a further alternative of the cells of persons
// (AddReplacedAlternative); nothing when the rule has no entry.
void AddRuleAlternative(Cells& cells, std::string_view persons, const Rule& rule);

// A rule whose to-text is a "/" list of six person items rebuilds the cells of
// persons: cell p := PersonListCell(stem, from, list, p), its earlier content
// (ending included) replaced. Nothing when the rule has no entry.
void SetPersonList(Cells& cells, std::string_view persons, std::string_view stem, const Rule& rule);

// The same list as a further form: cell p := cell + ";" + ReplaceLast(stem,
// from, item p), item p taken whole. Nothing when the rule has no entry.
void AddPersonListAlternative(Cells& cells, std::string_view persons, std::string_view stem, const Rule& rule);

}  // namespace rule_ops
