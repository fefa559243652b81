/*
 * Takes a type's rules to six person cells in two separate steps: the second reads neither "a" nor
 * "h", so those changes reach the cells only through the stem passed in.
 */
#include "languages/shared/sub_tense.h"

#include "languages/shared/frame.h"

namespace rule_ops {

SStr<engine::kStemCap> SubTenseStem(std::string_view stem, std::string_view typeRules, int n) {
  SStr<engine::kStemCap> s(stem);
  if (n != 0)
    if (const Rule rule = FindRule(SubTenseKey(n, 'a'), typeRules)) s = rule.ApplyTo(s);
  if (const Rule word = FindRule(SubTenseKey(n, 'h'), typeRules)) {
    SStr<engine::kStemCap> worded(word.to);
    worded += " ";
    worded += s;
    s = worded;
  }
  return s;
}

int SubTenseCells(Cells& cells, std::string_view stem, std::string_view typeRules, const LanguageTables& tables,
                  int n) {
  // With no "s" and no "p" of at least 2, this bare stem stays.
  FillCells(cells, stem);
  int set = 0;
  if (const Rule list = FindRule(SubTenseKey(n, 's'), typeRules)) {
    for (int j = 1; j <= 6; ++j) cells[j] = PersonItemForm(stem, list.from, list.to, j);
  } else if (const int m = engine::RuleValue(SubTenseKey(n, 'p'), typeRules); m >= 2) {
    AppendEndingSet(cells, tables, m);
    set = m;
  }
  // Runs after the endings, so its f can match inside one.
  if (const Rule third = FindRule(SubTenseKey(n, 'j'), typeRules)) cells[3] = third.ApplyTo(cells[3]);
  return set;
}

}  // namespace rule_ops
