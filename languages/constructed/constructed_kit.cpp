/*
 * Accepts a verb by its ending and letters, leaving its stem in the record, and separately turns
 * finished forms into cell lists.
 */
#include "languages/constructed/constructed_kit.h"

#include "languages/shared/frame.h"

namespace constructed {

bool OnlyLetters(std::string_view word, const LetterSet& letters) {
  for (char c : word)
    if (!letters[static_cast<unsigned char>(c)]) return false;
  return true;
}

void AnalyseByEnding(std::string_view verb, std::string_view ending, const LetterSet& letters,
                     engine::VerbRecord& r) {
  r.Stem = verb;
  r.ConjClass = 0;
  r.Reflexive = 0;
  if (!engine::EndsWith(r.Stem, ending)) {
    r.VerbType = 0;
    return;
  }
  // The ending matched, so this cannot go below zero: amar less ar cuts at 4 - 2 = 2, leaving am.
  r.Stem.cut(r.Stem.size() - engine::Len(ending));
  // A bare ending leaves an empty stem, which still gets type 1.
  r.VerbType = OnlyLetters(r.Stem, letters) ? 1 : 0;
}

std::string SameForm(std::string_view base, const rule_ops::LanguageTables& tables, int set, bool emptyFirst) {
  rule_ops::Cells cells;
  rule_ops::FillCells(cells, base);
  rule_ops::AppendEndingSet(cells, tables, set);
  // Cleared after the endings, or cell 1 would keep a lone ending.
  if (emptyFirst) cells[1].clear();
  return rule_ops::JoinCells(cells);
}

std::string OneCell(std::string_view form) {
  const Cell cell(form);
  std::string list(cell.view());
  list += '/';
  return list;
}

}  // namespace constructed
