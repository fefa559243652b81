// The constructed language of langid 119 (code eur), which the library gives no
// name.
//
// The verb is cited by its stem, whose last letter gives its type and class
// together: -i 1 (ami), -e 2 (vide), any other 3 (parl). A verb cited with " se"
// is reflexive: the analyser notes it in Reflexive, for the pronoun column, and
// drops it; the forms are those of the verb without it. Every non-empty word is
// a verb, and the verb database is not consulted. Stem keeps the whole word.
//
// Each tense is the stem respelled by one key of its type, {f>t} with an empty f
// appending t: "0a" the infinitive (amir), "1a" the present (none of the types
// has one: ami), "3a" the past (amiv), "5a" the future (amira), "5b" the
// conditional (amiria), "8a" the imperative, whose only form is the 2nd
// singular (amiu), "4a" the past participle (amieda) and "4p" the present
// participle (amienta). The finite tenses are one form in every person; the
// engine composes the compound tenses with hav. No marks are written.
#include "engine/module.h"
#include "engine/state.h"
#include "languages/constructed/constructed_kit.h"

namespace taiv_eur {
namespace {

using engine::VerbRecord;

constexpr rule_ops::LanguageTables kTables{119, ""};

void AnalyseVerb(std::uint8_t, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.VerbType = 0;
  r.ConjClass = 0;
  r.Reflexive = 0;
  if (engine::EndsWith(r.Stem, " se")) {
    r.Reflexive = 1;
    r.Stem.cut(r.Stem.size() - 3);
  }
  const char last = engine::LastChar(r.Stem);
  r.VerbType = last == 'i' ? 1 : last == 'e' ? 2 : 3;
  r.ConjClass = r.VerbType;
}

// The stem respelled by key of the verb's type, or the stem where the type has
// no such key.
constructed::Cell Ruled(const VerbRecord& r, std::string_view key) {
  if (const rule_ops::Rule rule = rule_ops::FindRule(key, kTables.TypeRules(r.VerbType))) return rule.ApplyTo(r.Stem);
  return r.Stem.view();
}

std::string BuildPresent(VerbRecord r) { return constructed::SameForm(Ruled(r, "1a"), kTables); }
std::string BuildPast(VerbRecord r) { return constructed::SameForm(Ruled(r, "3a"), kTables); }
std::string BuildFuture(VerbRecord r) {
  return constructed::SameForm(Ruled(r, r.FutureSelector == 0 ? "5b" : "5a"), kTables);
}

std::string BuildImperative(VerbRecord r) {
  rule_ops::Cells cells;
  cells[2] = Ruled(r, "8a");
  return rule_ops::JoinCells(cells);
}

std::string BuildParticiple(VerbRecord r, int) { return constructed::OneCell(Ruled(r, "4a")); }
std::string BuildPresentParticiple(VerbRecord r) { return constructed::OneCell(Ruled(r, "4p")); }
std::string BuildInfinitive(VerbRecord r) { return constructed::OneCell(Ruled(r, "0a")); }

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

}  // namespace taiv_eur
