/*
 * Turns the prefix codes in a verb's own rules into word forms, and reads the type keys for
 * auxiliary, infinitive ending and imperative. ReadPrefixCodes comes first; its result is passed
 * to the routines that place a prefix. A participle is built in order: StartParticiple strips the
 * stem, the caller joins front and stem, and PutSeparableInFront and the alternative steps then
 * work on that cell. Apart from the codes kept per thread, the routines hold no state and write to
 * the cells they are given.
 */
#include "languages/germanic/germanic_kit.h"

#include "engine/listkit.h"
#include "engine/toolkit.h"

namespace germanic {
namespace {

// The to-text of key's entry, cut to 30; false when the rules have none.
bool ReadPrefix(std::string_view key, std::string_view ownRules, Short& prefix) {
  // A negative value means the key is absent; prefix is then left untouched, so it stays empty.
  if (engine::RuleValue(key, ownRules) < 0) return false;
  Cell from, to;
  engine::ParseRule(key, ownRules, from, to);
  prefix = to.view();
  return true;
}

// s without its first n characters.
std::string_view DropFront(std::string_view s, std::size_t n) { return s.substr(std::min(n, s.size())); }

}  // namespace

PrefixCodes ReadPrefixCodes(std::string_view ownRules) {
  PrefixCodes codes;
  // Most verbs' own rules are empty or name no prefix: one look for "0" first.
  if (ownRules.find('0') == std::string_view::npos) return codes;
  // Every builder of a verb reads its codes, one after the other: the thread
  // keeps the codes of the rules it read last, and the same text gives them.
  struct Read {
    engine::SStr<engine::kRulesCap> rules;
    PrefixCodes codes;
    bool kept = false;
  };
  static thread_local Read last;
  if (last.kept && last.rules.view() == ownRules) return last.codes;
  codes.separable = ReadPrefix("0c", ownRules, codes.sep);
  codes.inseparable = ReadPrefix("0d", ownRules, codes.insep);
  codes.both = ReadPrefix("0e", ownRules, codes.bothWays);
  // Rules longer than the buffer are not kept: cut to fit, they could later match a different,
  // shorter text and hand back the wrong codes.
  if (ownRules.size() <= static_cast<std::size_t>(engine::kRulesCap)) {
    last.rules = ownRules;
    last.codes = codes;
    last.kept = true;
  }
  return codes;
}

void MovePrefixInCell(Cell& cell, std::string_view prefix) {
  // Without this an empty cell would become a blank and a bare prefix.
  if (cell.empty()) return;
  prefix = prefix.substr(0, engine::kStemCap);
  Cell moved;
  bool first = true;
  rule_ops::ForEachAlternative(cell, [&](std::string_view a) {
    if (!first) moved += ';';
    first = false;
    moved += DropFront(a, prefix.size());
    moved += ' ';
    moved += prefix;
  });
  cell = moved;
}

std::string MovePrefix(std::string_view forms, std::string_view prefix) {
  if (forms.empty()) return {};
  prefix = prefix.substr(0, engine::kStemCap);
  return rule_ops::MapAlternatives(
      forms, [&](std::string_view a) { return rule_ops::Cat({DropFront(a, prefix.size()), " ", prefix}); });
}

void PutPrefixesBehind(rule_ops::Cells& cells, const PrefixCodes& codes, int count) {
  if (codes.separable)
    for (int p = 1; p <= count; ++p) MovePrefixInCell(cells[p], codes.sep);
  if (codes.both) {
    for (int p = 1; p <= count; ++p) {
      // The move works in place, so it is done on a copy and the unmoved form stays as the first
      // alternative.
      Cell moved = cells[p];
      MovePrefixInCell(moved, codes.bothWays);
      rule_ops::SetCell(cells[p], {cells[p], ";", moved});
    }
  }
}

// The separable length comes off first, so "an" and "ver" on anvertrau leave stem trau with front
// ver, and PutSeparableInFront later completes anvertrau. With a both-ways code front stays empty
// and an inseparable prefix is not stripped.
ParticipleStart StartParticiple(std::string_view stem, const PrefixCodes& codes, std::string_view participlePrefix) {
  ParticipleStart start;
  if (codes.separable) stem = DropFront(stem, codes.sep.view().size());
  if (!codes.both) {
    if (codes.inseparable) {
      start.front = codes.insep;
      stem = DropFront(stem, codes.insep.view().size());
    } else {
      start.front = participlePrefix;
    }
  }
  start.stem = stem;
  return start;
}

void PutSeparableInFront(Cell& participle, const PrefixCodes& codes) {
  if (codes.separable) rule_ops::SetCell(participle, {codes.sep, participle});
}

void AddBothWaysForm(Cell& participle, const PrefixCodes& codes, std::string_view participlePrefix) {
  if (!codes.both || codes.inseparable) return;
  const std::string_view r = participle;
  // For übersetzt and über the split is at 4, giving über + ge + setzt.
  const std::size_t at = std::min(codes.bothWays.view().size(), r.size());
  Short second(r.substr(0, at));
  second += participlePrefix;
  second += r.substr(at);
  rule_ops::SetCell(participle, {r, ";", second});
}

void AddParticipleAlternative(Cell& participle, std::string_view typeRules, std::string_view ownRules) {
  // An own entry shuts out the type's. The type's change is applied to the whole cell, including a
  // both-ways form already added.
  if (const rule_ops::Rule own = rule_ops::FindRule("4b", ownRules)) {
    rule_ops::SetCell(participle, {participle, ";", own.to});
  } else if (const rule_ops::Rule type = rule_ops::FindRule("4b", typeRules)) {
    rule_ops::SetCell(participle, {participle, ";", type.ApplyTo(participle)});
  }
}

// Type rules win: "E" there gives 2 even if the own rules say "A".
std::uint8_t AuxChoice(std::string_view typeRules, std::string_view ownRules, std::uint8_t none) {
  if (rule_ops::Has("E", typeRules)) return 2;
  if (rule_ops::Has("A", typeRules)) return 1;
  if (rule_ops::Has("E", ownRules)) return 2;
  if (rule_ops::Has("A", ownRules)) return 1;
  if (rule_ops::Has("2", ownRules)) return 3;
  return none;
}

Cell InfinitiveEnding(std::string_view typeRules) {
  // In type rules "0d" holds the infinitive ending; in own rules the same key names an inseparable
  // prefix.
  if (const rule_ops::Rule rule = rule_ops::FindRule("0d", typeRules)) return rule.from;
  return "en";
}

void CutInfinitiveEnding(Short& stem, std::string_view typeRules) {
  const rule_ops::Rule rule = rule_ops::FindRule("0d", typeRules);
  // Letters are counted off without comparing them with the ending.
  stem.cut(stem.size() - (rule ? rule.from.size() : 2));
}

Cell ImperativeForm(std::string_view stem, std::string_view typeRules, const PrefixCodes& codes,
                    std::string_view present) {
  Cell form;
  // This branch never reads present, so a caller may pass it empty when the type has "5b".
  if (const rule_ops::Rule changed = rule_ops::FindRule("5b", typeRules)) {
    form = changed.ApplyTo(stem);
    if (codes.separable) MovePrefixInCell(form, codes.sep);
    return form;
  }
  const int n = engine::RuleValue("5p", typeRules);
  // The present's 1st person is returned whole; any separable prefix must already stand behind it.
  if (n <= 0) return engine::SlashItemView(present, 1);
  form = engine::SlashItemView(present, n);
  if (!codes.separable) {
    form.cut(form.size() - 1);
    return form;
  }
  // The prefix comes off, the form loses its last letter, the prefix goes
  // behind again: gibt an, gib an.
  const std::string behind = rule_ops::Cat({" ", codes.sep});
  // Cutting "gibt an" directly would take the n of the prefix instead of the t.
  form = engine::ReplaceLast(form, behind, "");
  form.cut(form.size() - 1);
  form += behind;
  return form;
}

}  // namespace germanic
