/*
 * Turns what a verb's rules say into changes of its stem and person cells. Cells and list items
 * are both counted from 1, so item p goes to cell p. The cell steps edit the caller's cells in
 * place and build on what stands there, so their order decides the result: an alternative added
 * before ReplacePersons or SetPersonForms is lost where these write the cell. A rule that is not
 * found tests false and leaves everything as it was.
 */
#include "languages/shared/frame.h"

#include <charconv>

#include "engine/toolkit.h"
#include "languages/shared/rule_reads.h"

namespace rule_ops {

int EndingSet(char tenseDigit, std::string_view rules, int fallback) {
  const char key[] = {tenseDigit, 'p'};
  const int n = engine::RuleValue(std::string_view(key, 2), rules);
  // A 0 written in the rules is kept and does not give way to fallback; AppendEndingSet then adds
  // nothing.
  return n >= 0 ? n : fallback;
}

void AppendEndingSet(Cells& cells, const LanguageTables& tables, int n, int width) {
  if (n < 1) return;
  // Set 3 at width 6 starts after item 12, so cells 1 to 6 take items 13 to 18.
  const int first = width * (n - 1);
  for (int j = 1; j <= width; ++j) cells[j] += tables.SuffixItem(first + j);
}

bool RespellStem(SStr<engine::kStemCap>& stem, std::string_view ownRules) {
  const Rule rule = FindRule("0x", ownRules);
  if (!rule) return false;
  stem = rule.ApplyTo(stem);
  return true;
}

void ReplacePersons(Cells& cells, const Rule& rule, int count) {
  if (!rule) return;
  ListItems items(rule.to, '/');
  for (int p = 1; p <= count; ++p)
    if (const std::string_view item = items.Next(); !item.empty()) SetCell(cells[p], {rule.from, item});
}

void AddPersonAlternatives(Cells& cells, const Rule& rule, int count) {
  if (!rule) return;
  ListItems items(rule.to, '/');
  for (int p = 1; p <= count; ++p)
    if (const std::string_view item = items.Next(); !item.empty())
      SetCell(cells[p], {cells[p], ";", rule.from, item});
}

Replaced ReplacedLast(std::string_view s, std::string_view from, std::string_view to) {
  from = from.substr(0, engine::kCellCap);
  to = to.substr(0, engine::kCellCap);
  // An empty from is placed at the end of s, so head is all of s and tail is empty. Otherwise
  // "banana" with an>o splits at the last "an" into "ban", "o", "a".
  const std::size_t at = from.empty() ? s.size() : engine::FindLast(s, from);
  if (at == std::string_view::npos) return {s, {}, {}};
  return {s.substr(0, at), to, s.substr(at + from.size())};
}

void AddStemAlternatives(Cells& cells, std::string_view stem, const Rule& rule, int count) {
  if (!rule) return;
  ListItems items(rule.to, '/');
  for (int p = 1; p <= count; ++p) {
    const std::string_view item = items.Next();
    if (item.empty()) continue;
    // An item with ";" lands whole inside the stem: "tena" with en>x;y adds ";tx;ya", where
    // SetPersonForms would write "txa;tya".
    const Replaced r = ReplacedLast(stem, rule.from, item);
    cells[p] += ';';
    cells[p] += r.head;
    cells[p] += r.to;
    cells[p] += r.tail;
  }
}

void SetPersonForms(Cells& cells, std::string_view stem, const Rule& rule, int count) {
  if (!rule) return;
  ListItems items(rule.to, '/');
  for (int p = 1; p <= count; ++p) {
    const std::string_view item = items.Next();
    SStr<engine::kCellCap> cell;
    if (!item.empty()) {
      bool first = true;
      ForEachAlternative(item, [&](std::string_view a) {
        if (!first) cell += ';';
        first = false;
        const Replaced r = ReplacedLast(stem, rule.from, a);
        cell += r.head;
        cell += r.to;
        cell += r.tail;
      });
    }
    cells[p] = cell;
  }
}

std::string PersonItemForm(std::string_view base, std::string_view from, std::string_view list, int p) {
  // Past the list's end the item is empty, so the last from is simply cut out of base.
  return engine::ReplaceLast(base, from, ListItem(list, p));
}

void MarkSeries(Cells& cells, int count) {
  for (int p = 1; p <= count; ++p) SetCell(cells[p], {kSeriesMarker, cells[p]});
}

SStr<8> SubTenseKey(int subTense, char letter) {
  // Asked for several keys on every request of these languages: written in
  // place, without a string in between.
  char text[16];
  // One place is held back for the letter, and to_chars writes no terminator, so the length comes
  // from end.
  char* end = std::to_chars(text, text + sizeof text - 1, subTense).ptr;
  *end++ = letter;
  return SStr<8>(std::string_view(text, static_cast<std::size_t>(end - text)));
}

std::string RuledForm(std::string_view text, std::string_view typeRules, std::string_view ownRules,
                      std::string_view front, TypePair typePair) {
  std::string form = Cat({front, text});
  if (const Rule rule = FindRule("0a", typeRules))
    form = typePair == TypePair::Reversed ? engine::ReplaceLast(form, rule.to, rule.from) : rule.ApplyTo(form);
  else if (const Rule own = FindRule("0a", ownRules))
    form = own.ApplyTo(form);
  // Only the to-text is added, without front: front "a ", text "b" and to-text "c" give "a b;c".
  if (const Rule alternative = FindRule("0b", ownRules)) {
    form += ';';
    form += alternative.to;
  }
  return form;
}

}  // namespace rule_ops
