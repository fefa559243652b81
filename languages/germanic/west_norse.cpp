/*
 * Takes a cited verb apart into a stem, a type and a middle-voice flag in the record, then builds
 * forms from these. The analysis must run first: the infinitive undoes the cut it made by the same
 * stemKey, the present participle starts from that infinitive, and the imperative joins the stem
 * to cells from the language's own present, called through the table. The cell functions change
 * the caller's cells 1 to 6 in place, item i of a list going to cell i. No state is kept between
 * calls.
 */
#include "languages/germanic/west_norse.h"

#include "engine/toolkit.h"
#include "languages/shared/frame.h"
#include "languages/shared/rule_reads.h"

using engine::SStr;
using engine::VerbRecord;
using rule_ops::FindRule;
using rule_ops::ListItems;

namespace west_norse {
namespace {

using Cell = SStr<engine::kCellCap>;

// Item i (from 1) of a "/"-closed list; a list without any "/" is its one item.
std::string_view Item(std::string_view list, int i) {
  // A list without "/" has nothing beyond item 1, so in ReplaceByList a single-item toList
  // replaces a match on a later item by nothing.
  if (list.find('/') == std::string_view::npos) return i == 1 ? list : std::string_view();
  return rule_ops::ListItem(list, i);
}

// Each item is closed by its "/", so the slashes count the items: "stt/tt/" has 2. An empty list
// still counts as one empty item.
int ItemCount(std::string_view list) {
  const int slashes = engine::SlashCount(list);
  return slashes == 0 ? 1 : slashes;
}

bool MiddleVoiceShown(const Language& lang, const VerbRecord& r) {
  return r.Reflexive != 0 && !(lang.compoundIsAuxiliary && r.Compound == 1);
}

}  // namespace

// --- the analysis, the infinitive, the present participle, the imperative ----------------

void AnalyseVerb(const Language& lang, std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.ConjClass = 0;
  r.Reflexive = engine::EndsWith(r.Stem, "st") ? 1 : 0;
  r.VerbType = static_cast<std::uint8_t>(lang.tables.LookupVerbType(langid, verb, r.OwnRules));
  if (r.Reflexive != 0) {
    // Cut even when the lookup knew the verb with its "st", because InfinitiveText adds it again
    // from Reflexive: kallast is kept as kalla here.
    r.Stem.cut(r.Stem.size() - 2);
    // Known only in the active voice: its entry is the verb's.
    if (r.VerbType == 0) r.VerbType = static_cast<std::uint8_t>(lang.tables.LookupVerbType(langid, r.Stem, r.OwnRules));
  }
  // An unknown verb leaves with type 0 and its infinitive ending still on the stem; only a final
  // "st" is gone.
  if (r.VerbType == 0) return;
  const Rule cut = FindRule(lang.stemKey, lang.tables.TypeRules(r.VerbType));
  // The order decides what the own rule's from-text is matched against: the stem with its
  // infinitive ending here, the stem already cut below.
  if (lang.ownRespellingFirst) rule_ops::RespellStem(r.Stem, r.OwnRules);
  if (cut) r.Stem = cut.ApplyTo(r.Stem);
  if (!lang.ownRespellingFirst) rule_ops::RespellStem(r.Stem, r.OwnRules);
}

SStr<engine::kCellCap> InfinitiveText(const Language& lang, const VerbRecord& r) {
  Cell text(r.Stem);
  // The rule is read backwards, to-text before from-text: with "a>" the to-text is empty, so kall
  // gets its "a" appended.
  if (const Rule cut = FindRule(lang.stemKey, lang.tables.TypeRules(r.VerbType))) text = ReplacedLast(text, cut.to, cut.from);
  if (MiddleVoiceShown(lang, r)) text += "st";
  const std::string_view own = r.OwnRules;
  if (const Rule alternative = FindRule("0b", own)) rule_ops::SetCell(text, {text, ";", alternative.to});
  // Runs last, so it changes the last match in the whole text, which may lie in the "st" or in the
  // further form added above.
  if (const Rule respelled = FindRule("0a", own)) text = ReplacedLast(text, respelled.from, respelled.to);
  return text;
}

std::string BuildInfinitive(const Language& lang, const VerbRecord& r) {
  return rule_ops::Cat({InfinitiveText(lang, r), "/"});
}

std::string BuildPresentParticiple(const Language& lang, const VerbRecord& r) {
  const Cell infinitive = InfinitiveText(lang, r);
  Cell text(rule_ops::AlternativeOf(infinitive, 1));
  if (MiddleVoiceShown(lang, r)) text = ReplacedLast(text, "st", "_");
  // Applied before "ndi" is appended, so the from-text can match only in the infinitive part.
  if (const Rule a = FindRule("5a", lang.tables.TypeRules(r.VerbType))) text = ReplacedLast(text, a.from, a.to);
  return rule_ops::Cat({text, "ndi/"});
}

std::string BuildImperative(const Language& lang, VerbRecord r) {
  // The plural comes from the indicative whatever mood the caller asked for; r is a copy, so the
  // caller's record keeps its mood.
  r.Mood = 0;
  Cells present;
  lang.present(r, present);
  Cells c;
  c[2] = r.Stem;
  // Replaces the last "a" wherever it stands: kasta with "um" gives kastum. A cell without an "a"
  // stays as it is.
  c[4] = lang.firstPlural.empty() ? present[4] : ReplacedLast(present[4], "a", lang.firstPlural);
  c[5] = lang.secondPlural.empty() ? present[5] : ReplacedLast(present[5], "a", lang.secondPlural);
  const std::string_view type = lang.tables.TypeRules(r.VerbType);
  // "6a" overwrites the cells set above and "6b" adds to the result, so they must run in this
  // order.
  SetStemForms(c, FindRule("6a", type), r.Stem);
  AddStemForms(c, FindRule("6b", type), r.Stem);
  return rule_ops::JoinCells(c);
}

// --- respelling in a cell ----------------------------------------------------------------

SStr<engine::kCellCap> ReplacedLast(std::string_view s, std::string_view from, std::string_view to) {
  // An empty from-text is placed at the end, which makes the replacement an append and leaves the
  // tail below empty.
  const std::size_t at = from.empty() ? s.size() : engine::FindLast(s, from);
  Cell r;
  if (at == std::string_view::npos) {
    r = s;
    return r;
  }
  r = s.substr(0, at);
  r += to;
  r += s.substr(at + from.size());
  return r;
}

void Respell(SStr<engine::kCellCap>& cell, const Rule& rule) {
  if (rule) cell = ReplacedLast(cell, rule.from, rule.to);
}

void ApplyOwnParticiple(SStr<engine::kCellCap>& participle, std::string_view ownRules) {
  // "4a" goes first because it discards the participle built so far; the form from "4b" would be
  // lost with it.
  if (const Rule a = FindRule("4a", ownRules)) participle = a.to;
  if (const Rule b = FindRule("4b", ownRules)) rule_ops::SetCell(participle, {participle, ";", b.to});
}

// --- lists ------------------------------------------------------------------------------

std::string ReplaceByList(std::string_view word, std::string_view fromList, std::string_view toList, bool atEnd) {
  const int count = ItemCount(fromList);
  for (int i = 1; i <= count; ++i) {
    const std::string_view from = Item(fromList, i);
    const bool matches = atEnd ? engine::EndsWith(word, from)
                               : !from.empty() && engine::FindLast(word, from) != std::string_view::npos;
    // The first match wins, so a longer ending must stand before a shorter one it contains: with
    // "stt/tt/" a final "stt" is replaced whole, while "tt/stt/" would leave its "s".
    if (matches) return engine::ReplaceLast(word, from, Item(toList, i));
  }
  return std::string(word);
}

void AddPresentListKeys(const Language& lang, const rule_ops::RuleKeys& type, const VerbRecord& r, Cells& cells) {
  const bool indicative = r.Mood == 0;
  // The endings go onto what the caller has put in the cells. Whole forms then replace all six
  // cells, so the further forms have to come after both.
  rule_ops::AppendEndingSet(cells, lang.tables, type.Value(indicative ? "1p" : "1q"));
  SetFullForms(cells, type.Find(indicative ? "1s" : "1t"));
  AddStemForms(cells, type.Find(indicative ? "1m" : "1n"), r.Stem);
  rule_ops::AddPersonAlternatives(cells, FindRule(indicative ? "1m" : "1n", r.OwnRules));
}

void SetFullForms(Cells& cells, const Rule& rule) {
  if (!rule) return;
  ListItems items(rule.to, '/');
  for (int p = 1; p <= 6; ++p) rule_ops::SetCell(cells[p], {rule.from, items.Next()});
}

void SetStemForms(Cells& cells, const Rule& rule, std::string_view stem) {
  if (!rule) return;
  ListItems items(rule.to, '/');
  // Next is called for empty items too, which keeps item and person in step: the third item of
  // "//i/" reaches cell 3.
  for (int p = 1; p <= 6; ++p)
    if (const std::string_view item = items.Next(); !item.empty()) cells[p] = ReplacedLast(stem, rule.from, item);
}

void AddStemForms(Cells& cells, const Rule& rule, std::string_view stem) {
  if (!rule) return;
  ListItems items(rule.to, '/');
  for (int p = 1; p <= 6; ++p)
    if (const std::string_view item = items.Next(); !item.empty())
      rule_ops::SetCell(cells[p], {cells[p], ";", ReplacedLast(stem, rule.from, item)});
}

void AddCellForms(Cells& cells, const Rule& rule) {
  if (!rule) return;
  ListItems items(rule.to, '/');
  for (int p = 1; p <= 6; ++p)
    if (const std::string_view item = items.Next(); !item.empty()) {
      // Made from the cell, not the stem, before the cell is extended: kalla with from-text "a"
      // and item "i" becomes "kalla;kalli".
      const Cell form = ReplacedLast(cells[p], rule.from, item);
      rule_ops::SetCell(cells[p], {cells[p], ";", form});
    }
}

}  // namespace west_norse
