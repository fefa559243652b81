// The language of langid 65 (code rmy), which the library gives no name: active
// and passive present and past.
//
// A verb is cited by its 3rd person singular present (kerel, xal). The
// analyser turns that form into the stem with the verb's own "0x" and then its
// type's "0a" (type 1 drops a final l: xa; types 2 and 3 a final el: ker, dikh).
// The participle stem is the stem respelled by "4a", the verb's own before the
// type's (types 2 and 3 add d and l: kerd, dikhl); it carries the participle
// (+ o), both pasts and the passive present.
//
// Keys of a type: "1s"/"1p" the active present (person forms, else the ending
// set), "1t"/"1q" the passive present, "3a" the stem of both pasts, "3s"/"3p"
// and "3t"/"3q" the active and passive past, "4a"/"4b" the participle. The
// verb's own rules: "0x" the stem, "4a"/"4b" the participle.
//
// The language's letters outside Latin-1 stand in the endings and the verb
// list as placeholders (o~, c´, D); the service's Unicode conversion writes
// them. The builders read no Compound.
#include "languages/other/rmy.h"

#include "engine/toolkit.h"
#include "languages/shared/frame.h"
#include "languages/shared/rule_reads.h"

using engine::SStr;
using engine::VerbRecord;
using rule_ops::Cells;
using rule_ops::FindRule;
using rule_ops::Rule;
using rule_ops::RuleKeys;

namespace taiv_rmy {
namespace {

constexpr rule_ops::LanguageTables kTables{65, ""};
constexpr std::string_view kAll = "123456";

using Cell = SStr<engine::kCellCap>;

Cell StemOfParticiple(const VerbRecord& r) {
  Rule rule = FindRule("4a", r.OwnRules);
  if (!rule) rule = FindRule("4a", kTables.TypeRules(r.VerbType));
  if (!rule) return Cell(r.Stem);
  return Cell(rule.ApplyTo(r.Stem));
}

// The cells of a tense, filled with the form it starts from: the type's person
// forms (from the stem) when it has them, else its ending set appended.
void Conjugate(Cells& c, const VerbRecord& r, const RuleKeys& type, std::string_view forms, std::string_view set) {
  if (const Rule list = type.Find(forms))
    rule_ops::SetPersonList(c, kAll, r.Stem, list);
  else
    rule_ops::AppendEndingSet(c, kTables, type.Value(set));
}

// The participle stem without marks, which the passive and the pasts start from.
Cell PlainParticipleStem(const VerbRecord& r) { return Cell(engine::StripMarks(StemOfParticiple(r))); }

}  // namespace

std::string ParticipleStem(const VerbRecord& r) { return StemOfParticiple(r).str(); }

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.VerbType = 0;
  r.Reflexive = 0;
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  if (r.VerbType == 0) return;
  rule_ops::RespellStem(r.Stem, r.OwnRules);
  if (const Rule stem = FindRule("0a", kTables.TypeRules(r.VerbType))) r.Stem = stem.ApplyTo(r.Stem);
}

std::string BuildPresent(VerbRecord r) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  Cells c;
  if (r.Mood == 1) {
    rule_ops::FillCells(c, PlainParticipleStem(r));
    Conjugate(c, r, type, "1t", "1q");
  } else {
    rule_ops::FillCells(c, r.Stem);
    Conjugate(c, r, type, "1s", "1p");
  }
  return rule_ops::JoinCells(c);
}

std::string BuildPast(VerbRecord r) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  Cells c;
  rule_ops::FillCells(c, PlainParticipleStem(r));
  rule_ops::ApplyRule(c, kAll, type.Find("3a"));
  if (r.Mood == 1)
    Conjugate(c, r, type, "3t", "3q");
  else
    Conjugate(c, r, type, "3s", "3p");
  return rule_ops::JoinCells(c);
}

std::string BuildInfinitive(VerbRecord r) {
  const std::string present = BuildPresent(r);
  return rule_ops::Cat({engine::SlashItemView(present, 3), "/"});
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) {
  Cell text = StemOfParticiple(r);
  text += "o";
  if (const Rule alternative = FindRule("4b", kTables.TypeRules(r.VerbType))) {
    text += ';';
    text += alternative.ApplyTo(r.Stem);
  }
  if (const Rule alternative = FindRule("4b", r.OwnRules)) {
    text += ';';
    text += alternative.to;
  }
  return rule_ops::Cat({text, "/"});
}

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = BuildInfinitive,
    .BuildPresent = BuildPresent,
    .BuildPast = BuildPast,
    .BuildParticiple = BuildParticiple,
};

}  // namespace taiv_rmy
