// Swahili (langid 45).
//
// The verb is cited without its infinitive "ku" (soma; a leading "-" as in
// -soma is dropped), and that is the stem, respelled by the verb's own "0x". A
// word the database lacks is a verb when it ends in a (type 1) or in e, i, o, u
// (type 2: jibu, fikiri). A finite form is one word: subject prefix, tense
// marker and verb (ni+na+soma); the prefixes are the second pronoun row of the
// ending list (ni u a tu m wa), the first row is the pronoun column. Present
// "na", perfect "me", past "li", future "ta"; the compound and continuous
// tenses put "likuwa"/"takuwa" with its own prefix in front of a present or
// perfect (nilikuwa nimesoma, nitakuwa ninasoma). The subjunctive present
// (Mood 1) is the bare verb.
//
// Type keys: "1a" respells the verb of every finite tense; "5a" gives the
// imperative's verb (kuja: *njoo) and "5b" its plural's (soma: someni). Types
// 3, 4 and 5 are leta, kuja and kwenda. kuja is listed with its "ku", which
// the type's pair needs; the infinitive's own "0a" is read on ku + verb, so
// kuja and kwenda take that ku off by 0a{ku>}.
#include "languages/african/swahili.h"

#include "engine/toolkit.h"
#include "languages/shared/frame.h"
#include "languages/shared/particle_kit.h"

namespace taiv_swa {
namespace {

using engine::SStr;
using engine::VerbRecord;
using particle::Cell;
using rule_ops::Cells;

constexpr particle::LetterType kDefaults[] = {{"a", 1}, {"eiou", 2}};

constexpr particle::Language kLanguage{.tables = {45, ""}, .defaults = kDefaults, .respells = true};
// The pronoun rows are the pronoun column (row 0) and the subject prefixes
// (row 1).
constexpr const rule_ops::LanguageTables& kTables = kLanguage.tables;

// The row of the subject prefixes.
constexpr int kPrefixes = 1;

// Past and future: tense marker and its "kuwa" form (li, likuwa).
struct Series {
  std::string_view marker;
  std::string_view was;
};
constexpr Series kPast{"li", "likuwa "};
constexpr Series kFuture{"ta", "takuwa "};

// ni+li+soma; with Compound nilikuwa nimesoma, with Mood the continuous
// nilikuwa ninasoma, both nilikuwa nikisoma.
std::string SeriesForms(const VerbRecord& r, const Series& series) {
  Cells cells;
  rule_ops::FillCells(cells, particle::Ruled(r.Stem, kTables.TypeRules(r.VerbType), "1a"));
  if (r.Mood == 0 && r.Compound == 0) {
    particle::PutPersonWords(cells, kTables, kPrefixes, "", series.marker);
  } else {
    const std::string_view inner = r.Mood == 0 ? "me" : r.Compound == 0 ? "na" : "ki";
    particle::PutPersonWords(cells, kTables, kPrefixes, "", inner);
    particle::PutPersonWords(cells, kTables, kPrefixes, "", series.was);
  }
  return rule_ops::JoinCells(cells);
}

}  // namespace

SStr<engine::kStemCap> ImperativeStem(std::string_view stem, std::string_view typeRules) {
  const rule_ops::Rule rule = rule_ops::FindRule("5a", typeRules);
  if (!rule) return SStr<engine::kStemCap>(stem);
  // The stems are kept without "ku", so a pair that names the verb with it
  // ("5a{kuleta>*lete}") would never match the stem itself.
  if (engine::StartsWith(rule.from, "ku") && !engine::StartsWith(stem, "ku") &&
      stem.find(rule.from.view()) == std::string_view::npos) {
    const std::string withKu = rule_ops::Cat({"ku", stem});
    if (engine::StartsWith(withKu, rule.from)) return SStr<engine::kStemCap>(rule.ApplyTo(withKu));
  }
  return SStr<engine::kStemCap>(rule.ApplyTo(stem));
}

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  verb = verb.substr(0, engine::kStemCap);
  if (engine::StartsWith(verb, "-")) verb.remove_prefix(1);
  particle::Analyse(kLanguage, langid, verb, r);
}

// The pairs read the infinitive with its ku: a verb that keeps its ku or kw in
// every tense takes it off with 0a{ku>} (kuja, kwenda), where ku + verb would
// write it twice.
std::string BuildInfinitive(VerbRecord r) {
  return rule_ops::Cat({rule_ops::RuledForm(r.Stem, kTables.TypeRules(r.VerbType), r.OwnRules, "ku"), "/"});
}

std::string BuildPresent(VerbRecord r) {
  Cells cells;
  rule_ops::FillCells(cells, particle::Ruled(r.Stem, kTables.TypeRules(r.VerbType), "1a"));
  if (r.Mood == 0) particle::PutPersonWords(cells, kTables, kPrefixes, "", r.Compound == 0 ? "na" : "me");
  return rule_ops::JoinCells(cells);
}

std::string BuildPast(VerbRecord r) { return SeriesForms(r, kPast); }

std::string BuildFuture(VerbRecord r) { return SeriesForms(r, kFuture); }

// soma!;usoma and someni;msoma: the polite forms after ";" keep the verb as
// "5a" leaves it, the plural takes "5b" as well.
std::string BuildImperative(VerbRecord r) {
  const std::string_view rules = kTables.TypeRules(r.VerbType);
  const SStr<engine::kStemCap> x = ImperativeStem(r.Stem, rules);
  const Cell y = particle::Ruled(x, rules, "5b");
  Cells cells;
  rule_ops::SetCell(cells[2], {x, "!;u", x});
  rule_ops::SetCell(cells[5], {y, "ni;m", x});
  return rule_ops::JoinCells(cells);
}

const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = BuildInfinitive,
    .BuildPresent = BuildPresent,
    .BuildPast = BuildPast,
    .BuildFuture = BuildFuture,
    .BuildImperative = BuildImperative,
};

}  // namespace taiv_swa
