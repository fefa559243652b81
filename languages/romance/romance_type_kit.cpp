/*
 * Works out a verb's participle, infinitive and auxiliary from two rule texts, the verb type's and
 * the verb's own; the spellings go into fixed-size cells, with further forms behind a ";". The
 * imperative reads no rules: it is cut out of present cells that must already be built.
 */
#include "languages/romance/romance_type_kit.h"

#include "engine/listkit.h"

namespace romance_type {

using rule_ops::FindRule;
using rule_ops::Rule;

namespace {

// ReplaceLast(s, rule's from, rule's to) written into out (an empty from
// appends the to-text).
void AppendRuled(Cell& out, std::string_view s, const Rule& rule) {
  const std::string_view from = rule.from;
  const std::size_t at = from.empty() ? s.size() : engine::FindLast(s, from);
  // A from-text that does not occur leaves s as it is, without the to-text.
  if (at == std::string_view::npos) {
    out += s;
    return;
  }
  out += s.substr(0, at);
  out += rule.to;
  out += s.substr(at + from.size());
}

}  // namespace

Cell Participle(std::string_view stem, std::string_view typeRules, std::string_view ownRules,
                std::string_view fallback) {
  Cell text;
  const Rule own = FindRule("4a", ownRules);
  // The own pair works on the bare stem, not on the type's result; the "4b" forms below are added
  // even after the fallback.
  if (own) {
    AppendRuled(text, stem, own);
  } else if (const Rule type = FindRule("4a", typeRules)) {
    AppendRuled(text, stem, type);
  } else {
    text = fallback;
  }
  if (const Rule type = FindRule("4b", typeRules)) {
    text += ';';
    AppendRuled(text, stem, type);
  }
  if (const Rule alternative = FindRule("4b", ownRules)) {
    text += ';';
    text += alternative.to;
  }
  return text;
}

std::uint8_t AuxiliaryChoice(std::string_view typeRules, std::string_view ownRules) {
  // The type's keys are tested first, so a type with "A" gives 1 even where the verb's own rules
  // have "E".
  if (rule_ops::Has("E", typeRules)) return 2;
  if (rule_ops::Has("A", typeRules)) return 1;
  if (rule_ops::Has("E", ownRules)) return 2;
  if (rule_ops::Has("A", ownRules)) return 1;
  if (rule_ops::Has("I", ownRules)) return 3;
  return 1;
}

Cell RespelledInfinitive(std::string_view text, std::string_view typeRules, std::string_view ownRules) {
  Cell form(text);
  for (std::string_view rules : {typeRules, ownRules}) {
    if (const Rule rule = FindRule("0a", rules)) {
      // A second cell is needed because AppendRuled still reads form through a view while it
      // writes.
      Cell respelled;
      AppendRuled(respelled, form, rule);
      form = respelled;
    }
  }
  if (const Rule alternative = FindRule("0b", ownRules)) {
    form += ';';
    form += alternative.to;
  }
  return form;
}

void ImperativeFromPresent(rule_ops::Cells& cells, std::string_view plural) {
  rule_ops::ReplaceInCell(cells[2], "s", "");
  rule_ops::ReplaceInCell(cells[5], "s", plural);
  for (int p : {1, 3, 4, 6}) cells[p].clear();
}

}  // namespace romance_type
