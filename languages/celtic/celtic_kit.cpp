/*
 * Turns slash-separated person lists into cell text, walking items and cells together from cell 1.
 * Each list step splices its items in through ReplacedLast. The steps differ in their base text,
 * the stem or the cell itself, and in what an empty item does.
 */
#include "languages/celtic/celtic_kit.h"

#include "engine/text.h"
#include "languages/shared/rule_reads.h"

namespace celtic {

// The parts are views, so s and to must outlive the result. Replacing "ab" by "x" in "abcab" gives
// "abc", "x" and an empty tail.
Replaced ReplacedLast(std::string_view s, std::string_view from, std::string_view to) {
  from = from.substr(0, engine::kCellCap);
  to = to.substr(0, engine::kCellCap);
  // An empty from matches at the end, so to is appended.
  const std::size_t at = from.empty() ? s.size() : engine::FindLast(s, from);
  if (at == std::string_view::npos) return {s, {}, {}};
  return {s.substr(0, at), to, s.substr(at + from.size())};
}

void SetPersonForms(Cells& cells, std::string_view stem, const Rule& rule) {
  if (!rule) return;
  rule_ops::ListItems items(rule.to, '/');
  for (int j = 1; j <= kPersons; ++j) {
    const std::string_view item = items.Next();
    Cell cell;
    if (!item.empty()) {
      bool first = true;
      rule_ops::ForEachAlternative(item, [&](std::string_view a) {
        if (!first) cell += ';';
        first = false;
        const Replaced r = ReplacedLast(stem, rule.from, a);
        cell += r.head;
        cell += r.to;
        cell += r.tail;
      });
    }
    cells[j] = cell;
  }
}

void AddStemAlternatives(Cells& cells, std::string_view stem, const Rule& rule, int count) {
  if (!rule) return;
  rule_ops::ListItems items(rule.to, '/');
  for (int j = 1; j <= count; ++j) {
    const std::string_view item = items.Next();
    if (item.empty()) continue;
    const Replaced r = ReplacedLast(stem, rule.from, item);
    cells[j] += ';';
    cells[j] += r.head;
    cells[j] += r.to;
    cells[j] += r.tail;
  }
}

void SubstitutePersons(Cells& cells, const Rule& rule) {
  if (!rule) return;
  rule_ops::ListItems items(rule.to, '/');
  for (int j = 1; j <= kPersons; ++j) {
    const std::string_view item = items.Next();
    if (item.empty()) continue;
    const Replaced r = ReplacedLast(cells[j], rule.from, item);
    // The head and tail view this very cell, so all parts must be read before it is overwritten.
    rule_ops::SetCell(cells[j], {r.head, r.to, r.tail});
  }
}

}  // namespace celtic
