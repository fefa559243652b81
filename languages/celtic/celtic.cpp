/*
 * Carries out rule keys on a tense's seven cells and on one-cell nominal forms. The finite steps
 * change the same cells in place, endings going on before the person keys. Nominal forms pass
 * through as strings, changed key by key and then closed as a list.
 */
#include "languages/celtic/celtic.h"

#include "engine/text.h"
#include "languages/shared/frame.h"
#include "languages/shared/rule_reads.h"

namespace celtic {

void AppendEndingSet(Cells& cells, const rule_ops::LanguageTables& tables, const Rules& rules, std::string_view key,
                     JoinEnding join) {
  const int n = rules.type.Value(key);
  if (n < 1) return;
  // The sets lie end to end in the suffix list and count from 1, so set 2 is items 8 to 14.
  for (int j = 1; j <= kPersons; ++j) join(cells[j], tables.SuffixItem(kPersons * (n - 1) + j));
}

void SubstitutePersons(Cells& cells, const Rule& rule) {
  if (!rule) return;
  rule_ops::ListItems items(rule.to, '/');
  for (int j = 1; j <= kPersons; ++j) {
    const std::string_view item = items.Next();
    if (item.empty()) continue;
    const Replaced r = ReplacedLast(cells[j], rule.from, item);
    rule_ops::SetCell(cells[j], {r.head, r.to, r.tail});
  }
}

void ApplyTypePersonKeys(Cells& cells, std::string_view stem, const Rules& rules, char d) {
  const char m[] = {d, 'm'};
  const char n[] = {d, 'n'};
  // The alternatives go in first, so the substitution after them works on cells that already hold
  // them.
  rule_ops::AddStemAlternatives(cells, stem, rules.Type({m, 2}), kPersons);
  SubstitutePersons(cells, rules.Type({n, 2}));
}

void ApplyOwnPersonKeys(Cells& cells, const Rules& rules, char d) {
  const char m[] = {d, 'm'};
  const char n[] = {d, 'n'};
  rule_ops::AddPersonAlternatives(cells, rules.Own({m, 2}), kPersons);
  SubstitutePersons(cells, rules.Own({n, 2}));
}

std::string ApplyTypeKeys(std::string form, const Rules& rules, std::initializer_list<std::string_view> keys) {
  for (std::string_view key : keys)
    if (const Rule rule = rules.Type(key)) form = rule.ApplyTo(form);
  return form;
}

std::string NominalForm(std::string form, const Rule& replace, const Rule& add) {
  // Replacing comes first, so an added form survives it: x and then y give x;y/.
  if (replace) form = replace.to.view();
  if (add) form = rule_ops::Cat({form, ";", add.to});
  form += '/';
  return form;
}

}  // namespace celtic
