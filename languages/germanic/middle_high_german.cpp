// Middle High German (langid 27).
//
// Six person cells. The analyser leaves the infinitive without its "en" in
// Stem (nëm for nëmen), after the respellings "0x" of the type and of the verb;
// a type with "0z" writes its stem instead, the pair read backwards (sîn: sî).
// A verb the database lacks gets its type from its ending (-en 140 ...); a type
// the table has no entry for is no verb. The engine's lookup notes a prefix of
// the verb ("0d{>ver}" for vermachen) unless the verb's own rules say "N".
//
// Keys of a type (RL: the last "from" of a text made "to"). Present: "1v" the
// present stem; "1k" (cells 2, 3), "1l" (1-3), "1b" (4-6) respell the stem
// before the endings, "1d" (2) and "1f" (2, 3) after them; "1g" (2, 3), "1h"
// (4-6) and "1i" (all, subjunctive) add the respelled cell as a further form;
// "1p"/"1q" the ending sets of indicative and subjunctive; "1s"/"1t" a whole
// paradigm (sîn: *bin/*bist/...). Past: "2v", "2w" (from the analysed stem),
// "2a" the past stem, "2u" n drops n letters; "2b" (2), "2c" (1, 3), "2d", "2e"
// (4-6) the strong stem's grades; "2f" (4-6) and "2g" (1, 3) add forms; "3p"/
// "3q" the ending sets, "3h" respells every cell and "3f" adds it respelled,
// "3o" respells the expanded cells. "4c" the participle stem, "4a" the
// participle, "4b" a second one; "5c", "5a" the present participle; "5g" the
// 2sg imperative, "5h", "5i" its plural; "1o" n an infinitive in -on, -än,
// -ön; "0a", "0b" the infinitive. The verb's own "0x", "0b", "0d" (the
// inseparable prefix that takes the place of ge-), "2f", "2g", "3f", "3g",
// "3i" (past forms added), "4a", "4b" and "5g" do what the type's do.
//
// Marks come from the tables ("*" at an irregular part, "+" where a seam
// changed a letter, "½" on an archaic form); letters a form may lack stand in
// parentheses until the list is expanded, the long form first.
#include "languages/germanic/middle_high_german.h"

#include "engine/toolkit.h"
#include "languages/germanic/old_germanic.h"
#include "languages/shared/frame.h"
#include "languages/shared/kept.h"
#include "languages/shared/rule_reads.h"

using engine::SStr;
using engine::VerbRecord;
using old_germanic::Order;
using rule_ops::Cells;
using rule_ops::FindRule;
using rule_ops::Rule;
using rule_ops::RuleKeys;

namespace taiv_Mge {
namespace {

constexpr rule_ops::LanguageTables kTables{27, ""};
constexpr int kPersons = 6;
constexpr std::string_view kAll = "123456";

// The infinitive ending of "1o" n: 1 -on, 2 -än, 3 -ön; "en" otherwise.
constexpr std::string_view kInfinitiveEndings[] = {"en", "on", "än", "ön"};

std::string_view InfinitiveEnding(const RuleKeys& type) {
  const int n = type.Value("1o");
  return n >= 1 && n <= 3 ? kInfinitiveEndings[n] : kInfinitiveEndings[0];
}

// The six cells of the present as the keys of its mood make them.
void MakePresentCells(const VerbRecord& r, Cells& c) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  const SStr<engine::kStemCap> stem = old_germanic::BeginPresent(c, r, type, kTables, kPersons);
  if (r.Mood == 0) {
    rule_ops::ApplyRule(c, "456", type.Find("1b"));
    rule_ops::AppendEndingSet(c, kTables, type.Value("1p"), kPersons);
    rule_ops::ApplyRule(c, "2", type.Find("1d"));
    rule_ops::AddRuleAlternative(c, "23", type.Find("1g"));
    rule_ops::AddRuleAlternative(c, "456", type.Find("1h"));
    old_germanic::SetParadigm(c, stem, type.Find("1s"), kPersons);
  }
  rule_ops::ApplyRule(c, "23", type.Find("1f"));
}

// The same, kept for the imperative, which reads its forms off the present
// that the present tense has just made.
void PresentCells(const VerbRecord& r, Cells& c) { rule_ops::KeptCells<MakePresentCells>(r, c); }

}  // namespace

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  r.Reflexive = 0;
  // The guess gives -ân verbs a type the table lacks: such a verb is none.
  if (kTables.TypeRules(r.VerbType).empty()) r.VerbType = 0;
  old_germanic::AddLongLRules(r);
  if (r.VerbType == 0) {
    r.ConjClass = 0;
    return;
  }
  r.ConjClass = 1;
  old_germanic::StemStep(r.Stem, RuleKeys(kTables.TypeRules(r.VerbType)), r.OwnRules,
                         old_germanic::StemZ::Backwards);
}

std::string BuildInfinitive(VerbRecord r) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  const std::string form = rule_ops::Cat({r.Stem, InfinitiveEnding(type)});
  return old_germanic::OneCell(
      old_germanic::RuledInfinitive(form, r.Stem, type, r.OwnRules, old_germanic::StemZ::Backwards), false);
}

std::string BuildPresent(VerbRecord r) {
  Cells c;
  PresentCells(r, c);
  return old_germanic::JoinExpanded(c, kPersons, Order::LongFirst);
}

std::string BuildPast(VerbRecord r) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  const std::string_view own = r.OwnRules;
  const std::string_view analysed = r.Stem;
  const SStr<engine::kStemCap> stem = old_germanic::PastStem(analysed, analysed, type, r.Mood == 0);
  Cells c;
  old_germanic::PastCells(c, stem, type, kTables, kPersons, "13", r.Mood == 0);
  if (r.Mood == 0) {
    rule_ops::AddRuleAlternative(c, "456", type.Find("2f"));
    rule_ops::AddRuleAlternative(c, "456", FindRule("2f", own));
    rule_ops::AddRuleAlternative(c, "13", type.Find("2g"));
    if (const Rule g = FindRule("2g", own))
      for (int p : {1, 3}) rule_ops::SetCell(c[p], {c[p], ";", g.to});
  }
  rule_ops::ApplyRule(c, kAll, type.Find("3h"));
  rule_ops::AddRuleAlternative(c, kAll, type.Find("3f"));
  if (r.Mood != 0) old_germanic::AddParadigm(c, analysed, FindRule("3i", own), kPersons);
  rule_ops::AddRuleAlternative(c, kAll, FindRule("3f", own));
  old_germanic::AddParadigm(c, analysed, FindRule("3g", own), kPersons);
  std::string list = old_germanic::JoinExpanded(c, kPersons, Order::LongFirst);
  if (const Rule o = type.Find("3o")) return old_germanic::ReplaceInEachCell(list, o);
  return list;
}

std::string BuildImperative(VerbRecord r) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  Cells present;
  r.Mood = 0;
  PresentCells(r, present);
  // The present as it is answered: expanded.
  Cells expanded;
  for (int p : {1, 4, 5}) {
    std::string cell;
    old_germanic::AppendExpandedCell(cell, present[p], Order::LongFirst);
    expanded[p] = cell;
  }
  Cells c;
  c[2] = engine::DropLast(expanded[1], 1);
  c[4] = expanded[4];
  c[5] = expanded[5];
  rule_ops::ApplyRule(c, "2", type.Find("5g"));
  if (const Rule own = FindRule("5g", r.OwnRules)) c[2] = own.to;
  rule_ops::ApplyRule(c, "4", type.Find("5h"));
  rule_ops::ApplyRule(c, "5", type.Find("5i"));
  return old_germanic::JoinExpanded(c, kPersons, Order::LongFirst);
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  // An inseparable prefix takes the place of ge- (verlâßen: verlâßen, not
  // geverlâßen); the stem loses it first, so it is not written twice.
  std::string_view prefix = "ge";
  std::string_view stem = r.Stem;
  const Rule inseparable = FindRule("0d", r.OwnRules);
  if (inseparable) {
    prefix = inseparable.to;
    stem.remove_prefix(std::min<std::size_t>(prefix.size(), stem.size()));
  }
  std::string form = rule_ops::Cat({prefix, stem, "et"});
  std::string participleStem(stem);
  if (const Rule c = type.Find("4c")) participleStem = c.ApplyTo(participleStem);
  form = old_germanic::RuledParticiple(std::move(form), prefix, participleStem, type, r.OwnRules);
  std::string out;
  old_germanic::AppendExpandedCell(out, SStr<engine::kCellCap>(form), Order::LongFirst);
  out += '/';
  return out;
}

std::string BuildPresentParticiple(VerbRecord r) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  return old_germanic::OneCell(old_germanic::RuledPresentParticiple(r.Stem, r.Stem, type, "ende", "de"), false);
}

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = BuildInfinitive,
    .BuildPresent = BuildPresent,
    .BuildPast = BuildPast,
    .BuildImperative = BuildImperative,
    .BuildParticiple = BuildParticiple,
    .BuildPresentParticiple = BuildPresentParticiple,
};

}  // namespace taiv_Mge
