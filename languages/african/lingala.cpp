// Lingala (langid 108).
//
// The verb is cited without its infinitive "ko" (sala); the analyser cuts its
// last vowel by the type's "0a" (type 1 "0a{a>}": Stem "sal"), then respells
// the stem by the verb's own "0x". A word the database lacks is a verb of type
// 1 when it ends in a, of type 9 when it ends in â. The infinitive puts "ko" in
// front and the vowel back (the type's pair read backwards). A finite form is
// one word: subject prefix (the second pronoun row: na o a to bo ba), marker
// and verb: present na+to+sala, near past na+sal+í, remote past na+sal+ákí,
// future na+ko+sala. There is no subjunctive present and no imperative.
//
// Type keys: "1a" and "5a" give the verb of the present and the future in
// place of stem + "a", "3a" the verb of both pasts. Type 8 is yâ (*wâ, y*é),
// type 9 a verb in â, type 10 kEnda, whose analysis cuts all of "Enda".
#include "languages/african/lingala.h"

#include "languages/shared/frame.h"
#include "languages/shared/particle_kit.h"

namespace taiv_lin {
namespace {

using engine::SStr;
using engine::VerbRecord;
using particle::Cell;
using rule_ops::Cells;

constexpr particle::LetterType kDefaults[] = {{"a", 1}, {"â", 9}};

// The own "0x" is read after the type's "0a", by AnalyseVerb itself.
constexpr particle::Language kLanguage{.tables = {108, ""}, .defaults = kDefaults, .respells = false};
// The pronoun rows are the pronoun column (row 0) and the subject prefixes
// (row 1).
constexpr const rule_ops::LanguageTables& kTables = kLanguage.tables;

// The row of the subject prefixes.
constexpr int kPrefixes = 1;

// stem + "a", or the type's ruled form of key in its place.
Cell VerbWithA(const VerbRecord& r, std::string_view key) {
  const std::string_view rules = kTables.TypeRules(r.VerbType);
  if (rule_ops::Has(key, rules)) return particle::Ruled(r.Stem, rules, key);
  Cell form;
  rule_ops::SetCell(form, {r.Stem, "a"});
  return form;
}

// prefix + marker + form in each cell.
std::string WithPrefixes(std::string_view form, std::string_view marker) {
  Cells cells;
  rule_ops::FillCells(cells, form);
  particle::PutPersonWords(cells, kTables, kPrefixes, "", marker);
  return rule_ops::JoinCells(cells);
}

}  // namespace

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  particle::Analyse(kLanguage, langid, verb, r);
  if (r.VerbType > 0)
    if (const rule_ops::Rule cut = rule_ops::FindRule("0a", kTables.TypeRules(r.VerbType))) r.Stem = cut.ApplyTo(r.Stem);
  rule_ops::RespellStem(r.Stem, r.OwnRules);
}

std::string BuildInfinitive(VerbRecord r) {
  return rule_ops::Cat(
      {rule_ops::RuledForm(r.Stem, kTables.TypeRules(r.VerbType), r.OwnRules, "ko", rule_ops::TypePair::Reversed), "/"});
}

std::string BuildPresent(VerbRecord r) {
  if (r.Mood != 0) return particle::SameForAllPersons({});
  return WithPrefixes(VerbWithA(r, "1a"), "to");
}

// Near past nasalí, remote past (Compound 1) nasalákí.
std::string BuildPast(VerbRecord r) {
  Cell form = particle::Ruled(r.Stem, kTables.TypeRules(r.VerbType), "3a");
  form += r.Compound == 0 ? "í" : "ákí";
  return WithPrefixes(form, "");
}

std::string BuildFuture(VerbRecord r) { return WithPrefixes(VerbWithA(r, "5a"), "ko"); }

const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = BuildInfinitive,
    .BuildPresent = BuildPresent,
    .BuildPast = BuildPast,
    .BuildFuture = BuildFuture,
};

}  // namespace taiv_lin
