/*
 * Writes the forms of verbs that keep one shape for all persons, led by a constant Language
 * description. Analyse must run first, since Infinitive, Form and ImperativeForms read the Stem,
 * VerbType and OwnRules it settles. Form and ImperativeForms respell the stem by a type key, set
 * particles around it and join the cells through JoinCells, which also leaves the list in the
 * engine state's ResultText. The person-word functions work on cells that are not yet joined.
 */
#include "languages/shared/particle_kit.h"

#include "engine/toolkit.h"
#include "languages/shared/frame.h"
#include "languages/shared/rule_reads.h"

namespace particle {

using engine::VerbRecord;

const LetterType* DefaultType(std::string_view word, std::span<const LetterType> rows) {
  if (word.empty()) return nullptr;
  const char last = word.back();
  // Rows are tried in order, so a row with empty letters hides those after it and belongs last.
  for (const LetterType& row : rows)
    if (row.letters.empty() || row.letters.find(last) != std::string_view::npos) return &row;
  return nullptr;
}

Cell Ruled(std::string_view stem, std::string_view rules, std::string_view key) {
  Cell form(stem);
  // The stem is copied, so the record keeps its own for the next key; an empty key returns this
  // copy before any rule is looked up.
  if (key.empty()) return form;
  if (const rule_ops::Rule rule = rule_ops::FindRule(key, rules)) rule_ops::ReplaceInCell(form, rule.from, rule.to);
  return form;
}

std::string SameForAllPersons(std::string_view form, std::string_view emptied, int count) {
  Cells cells;
  rule_ops::FillCells(cells, form, 1, count);
  // Clearing has to follow the filling. With form "x", emptied "5" and count 6 the list is
  // "x/x/x/x//x/".
  rule_ops::ForPersons(emptied, [&](int p) { cells[p].clear(); });
  return rule_ops::JoinCells(cells, count);
}

namespace {

// before + word(p) + marker + cell p, for cells 1 to count: one way of putting
// the words in front, whichever list they come from.
template <class Word>
void PutWords(Cells& cells, std::string_view before, std::string_view marker, int count, Word&& word) {
  // Each call puts its word outside what is already there, so the word nearest the verb goes in
  // first. Empty words and empty cells are not skipped: before and marker are still written, so a
  // person without a form must be cleared afterwards.
  for (int p = 1; p <= count; ++p) rule_ops::SetCell(cells[p], {before, word(p), marker, cells[p]});
}

}  // namespace

void PutPersonWords(Cells& cells, const LanguageTables& tables, int row, std::string_view before,
                    std::string_view marker, int count) {
  PutWords(cells, before, marker, count, [&](int p) { return tables.PronounItem(row, p); });
}

void PutPersonWords(Cells& cells, std::string_view list, std::string_view before, std::string_view marker, int count) {
  rule_ops::ListItems items(list, '/');
  // The person number is ignored here: this relies on PutWords asking for one word per person,
  // from 1 upwards.
  PutWords(cells, before, marker, count, [&](int) { return items.Next(); });
}

void AppendPersonWords(Cells& cells, const LanguageTables& tables, int row, std::string_view marker, int count) {
  for (int p = 1; p <= count; ++p) rule_ops::SetCell(cells[p], {cells[p], marker, tables.PronounItem(row, p)});
}

void Analyse(const Language& language, std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.VerbType = static_cast<std::uint8_t>(language.tables.LookupVerbType(langid, r.Stem, r.OwnRules));
  // Type 0 means the lookup found none. If no row takes the last letter either, the type stays 0.
  if (r.VerbType == 0)
    if (const LetterType* row = DefaultType(r.Stem, language.defaults))
      r.VerbType = static_cast<std::uint8_t>(row->type);
  // Respelling comes last because the lookup and the last-letter default both go by the word as
  // asked, and a new ending could change the type.
  if (language.respells) rule_ops::RespellStem(r.Stem, r.OwnRules);
  r.Reflexive = 0;
}

std::string Infinitive(const Language& language, const VerbRecord& r) {
  std::string form = rule_ops::RuledForm(r.Stem, language.tables.TypeRules(r.VerbType), r.OwnRules);
  // RuledForm leaves its result open, so the one cell is closed here.
  form += '/';
  return form;
}

std::string Form(const Language& language, const Tense& tense, const VerbRecord& r) {
  const Way* way = nullptr;
  // The first match wins, so a narrow condition must stand before a wider one; a When left at its
  // defaults matches every record.
  for (const Way& w : tense.ways)
    if (w.when.Matches(r)) {
      way = &w;
      break;
    }
  // A way marked none still answers with its full number of cells, "//////" for six.
  if (way != nullptr && way->none) return SameForAllPersons({}, {}, tense.cells);

  const std::string_view front = way != nullptr ? way->front : std::string_view();
  const std::string_view back = way != nullptr ? way->back : std::string_view();
  const std::string_view rules = language.tables.TypeRules(r.VerbType);
  Cell form;
  switch (tense.use) {
    case KeyUse::Ruled:
      rule_ops::SetCell(form, {front, Ruled(r.Stem, rules, tense.key), back});
      break;
    case KeyUse::Replaces:
      // The test is whether the type has the key, not whether its pair alters the stem. For stem
      // "pa", front "ta " and back " x", a pair a>o gives "po x"; without the key it is "ta pa x".
      if (!tense.key.empty() && rule_ops::Has(tense.key, rules))
        rule_ops::SetCell(form, {Ruled(r.Stem, rules, tense.key), back});
      else
        rule_ops::SetCell(form, {front, r.Stem, back});
      break;
    case KeyUse::Unparticled:
      // What counts is that a way matched, even one whose front is empty: the key is then passed
      // over.
      if (way != nullptr)
        rule_ops::SetCell(form, {front, r.Stem, back});
      else
        form = Ruled(r.Stem, rules, tense.key);
      break;
  }
  // A one-cell answer is a nominal form, not a person, so emptied must not touch it.
  return SameForAllPersons(form, tense.cells > 1 ? language.emptied : std::string_view(), tense.cells);
}

std::string ImperativeForms(const Language& language, const Imperative& imperative, const VerbRecord& r) {
  const Cell f = Ruled(r.Stem, language.tables.TypeRules(r.VerbType), imperative.key);
  Cells cells;
  // Cells not named stay empty: "pa" with back "!" in cell 2 alone gives "/pa!/////". If two
  // entries name the same cell, the later one stands.
  for (const ImperativeCell& c : imperative.cells) rule_ops::SetCell(cells[c.cell], {c.front, f, c.back});
  // Cleared after the writing, so emptied wins over an imperative cell with the same number.
  rule_ops::ForPersons(language.emptied, [&](int p) { cells[p].clear(); });
  return rule_ops::JoinCells(cells, 6);
}

}  // namespace particle
