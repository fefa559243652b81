// Novial, the constructed language of langid 73 (code nvl).
//
// The verb is cited by its stem (ama, vide, audi) and the analyser keeps the
// whole word in Stem. Its type comes from the verb database, or from the
// engine's guess by the last letter (a 1, e 2, i 3, u 4); types 5 to 8 are
// found only in the database. A type's keys: "1p" n and "3p" n the ending sets
// of the present and the past (the past's "d" or "ed": amad), "5a"{f>t} a
// further conditional formed on the stem (*ud: the verbs that have one mark it
// irregular), "6a"{f>t} the present participle (amant(i), the optional i
// written as it is).
//
// The tenses are one form in every person: present ama, past amad with the
// periphrasis did ama beside it, future sal ama;ve ama, conditional vud ama;
// the compound tenses (Compound 1) put ha in front of the stem and the tense's
// auxiliary form before that (ha ama, had ama;did ha ama, sal ha ama;ve ha
// ama, vud ha ama). The imperative leaves the 1st singular empty; the past
// participle is amat(i), the infinitive the stem.
#include "engine/module.h"
#include "engine/state.h"
#include "languages/constructed/constructed_kit.h"
#include "languages/shared/frame.h"

namespace taiv_nvl {
namespace {

using engine::VerbRecord;
using rule_ops::Cat;

constexpr rule_ops::LanguageTables kTables{73, ""};

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.ConjClass = 0;
  r.Reflexive = 0;
  r.VerbType = r.Stem.empty() ? 0 : static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
}

std::string BuildPresent(VerbRecord r) {
  if (r.Compound == 1) return constructed::SameForm(Cat({"ha ", r.Stem}), kTables);
  return constructed::SameForm(r.Stem, kTables, rule_ops::EndingSet('1', kTables.TypeRules(r.VerbType), 0));
}

std::string BuildPast(VerbRecord r) {
  if (r.Compound == 1) return constructed::SameForm(Cat({"had ", r.Stem, ";did ha ", r.Stem}), kTables);
  rule_ops::Cells cells;
  rule_ops::FillCells(cells, r.Stem);
  rule_ops::AppendEndingSet(cells, kTables, rule_ops::EndingSet('3', kTables.TypeRules(r.VerbType), 0));
  for (int p = 1; p <= 6; ++p) rule_ops::SetCell(cells[p], {cells[p], ";did ", r.Stem});
  return rule_ops::JoinCells(cells);
}

std::string BuildFuture(VerbRecord r) {
  const bool perfect = r.Compound == 1;
  if (r.FutureSelector != 0)
    return constructed::SameForm(
        perfect ? Cat({"sal ha ", r.Stem, ";ve ha ", r.Stem}) : Cat({"sal ", r.Stem, ";ve ", r.Stem}), kTables);
  if (perfect) return constructed::SameForm(Cat({"vud ha ", r.Stem}), kTables);
  constructed::Cell form;
  rule_ops::SetCell(form, {"vud ", r.Stem});
  if (const rule_ops::Rule rule = rule_ops::FindRule("5a", kTables.TypeRules(r.VerbType)))
    rule_ops::SetCell(form, {form, ";", rule.ApplyTo(r.Stem)});
  return constructed::SameForm(form, kTables);
}

std::string BuildImperative(VerbRecord r) { return constructed::Imperative(r.Stem, kTables); }
std::string BuildParticiple(VerbRecord r, int) { return constructed::OneCell(Cat({r.Stem, "t(i)"})); }
std::string BuildPresentParticiple(VerbRecord r) {
  const rule_ops::Rule rule = rule_ops::FindRule("6a", kTables.TypeRules(r.VerbType));
  return constructed::OneCell(rule ? rule.ApplyTo(r.Stem) : r.Stem.str());
}
std::string BuildInfinitive(VerbRecord r) { return constructed::OneCell(r.Stem); }

}  // namespace

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = BuildInfinitive,
    .BuildPresent = BuildPresent,
    .BuildPast = BuildPast,
    .BuildFuture = BuildFuture,
    .BuildImperative = BuildImperative,
    .BuildParticiple = BuildParticiple,
    .BuildPresentParticiple = BuildPresentParticiple,
};

}  // namespace taiv_nvl
