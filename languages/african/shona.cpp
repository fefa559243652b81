// Shona (langid 48).
//
// The verb is cited without its infinitive "ku" (tamba), and that is the stem,
// respelled by the verb's own "0x"; a word the database lacks is a verb of
// type 1 when it ends in a. A finite form is one word: subject prefix, tense
// marker and verb. The present (no), the continuous (ri ku, as two words:
// Ndiri kutamba) and the future (cha) take the prefixes of the first pronoun
// row (Ndi u a Ti mu va), the past (ka, and the past of today without it) those
// of the second (Nda a a Ta ma va); the first persons' capital is the row's.
//
// Type keys: "1a", "3a" and "5a" put a respelled verb in place of the marker
// and verb of the present, past and future. The language's type table holds
// none today.
#include "languages/african/shona.h"

#include "languages/shared/frame.h"
#include "languages/shared/particle_kit.h"

namespace taiv_sho {
namespace {

using engine::SStr;
using engine::VerbRecord;
using particle::Cell;
using rule_ops::Cells;

constexpr particle::LetterType kDefaults[] = {{"a", 1}};

constexpr particle::Language kLanguage{.tables = {48, ""}, .defaults = kDefaults, .respells = true};
// The pronoun rows hold the subject prefixes of the present and future (row 0)
// and of the past (row 1).
constexpr const rule_ops::LanguageTables& kTables = kLanguage.tables;

// marker + verb, or the type's ruled form of key in its place.
Cell MarkedVerb(const VerbRecord& r, std::string_view marker, std::string_view key) {
  const std::string_view rules = kTables.TypeRules(r.VerbType);
  if (rule_ops::Has(key, rules)) return particle::Ruled(r.Stem, rules, key);
  Cell form;
  rule_ops::SetCell(form, {marker, r.Stem});
  return form;
}

// The prefixes of row in front of form.
std::string WithPrefixes(std::string_view form, int row) {
  Cells cells;
  rule_ops::FillCells(cells, form);
  particle::PutPersonWords(cells, kTables, row, "", "");
  return rule_ops::JoinCells(cells);
}

}  // namespace

std::string BuildInfinitive(VerbRecord r) {
  return rule_ops::Cat({rule_ops::RuledForm(r.Stem, kTables.TypeRules(r.VerbType), r.OwnRules, "ku"), "/"});
}

// Ndinotamba; the continuous (Mood 1) Ndiri kutamba.
std::string BuildPresent(VerbRecord r) {
  if (r.Mood == 1) {
    Cell form;
    rule_ops::SetCell(form, {"ri ku", r.Stem});
    return WithPrefixes(form, 0);
  }
  return WithPrefixes(MarkedVerb(r, "no", "1a"), 0);
}

// Ndakatamba; the past of today (Mood 1) Ndatamba.
std::string BuildPast(VerbRecord r) { return WithPrefixes(MarkedVerb(r, r.Mood == 0 ? "ka" : "", "3a"), 1); }

std::string BuildFuture(VerbRecord r) { return WithPrefixes(MarkedVerb(r, "cha", "5a"), 0); }

std::string BuildImperative(VerbRecord r) {
  Cells cells;
  rule_ops::SetCell(cells[2], {r.Stem, "!"});
  return rule_ops::JoinCells(cells);
}

const engine::LanguageModule kModule{
    .AnalyseVerb = particle::AnalyseVerb<kLanguage>,
    .BuildInfinitive = BuildInfinitive,
    .BuildPresent = BuildPresent,
    .BuildPast = BuildPast,
    .BuildFuture = BuildFuture,
    .BuildImperative = BuildImperative,
};

}  // namespace taiv_sho
