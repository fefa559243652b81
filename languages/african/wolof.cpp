// Wolof (langid 69).
//
// The verb is cited by its bare form (dem), which is the stem, respelled by
// the verb's own "0x"; a word the database lacks is no verb. A finite form is
// a person word, a tense particle and the verb as separate words, the person
// words from the two pronoun rows of the ending list: the first row in front
// (dama, danga ... deñu: damay dem, dama doon dem), the second row behind the
// past perfect (demoon naa) and inside the future (dinaa dem). The 2nd plural
// of the present takes no "y" (dangeen dem). The past's and future's other
// moods are the bare verb.
//
// Type keys: "1a" gives the verb of the finite tenses, "5a" the imperative's
// verb, "5b" its singular in place of the ending of its last letters; type 2
// ("5b{>*}") marks an irregular singular.
#include "languages/african/wolof.h"

#include "languages/shared/frame.h"
#include "languages/shared/particle_kit.h"

namespace taiv_wol {
namespace {

using engine::SStr;
using engine::VerbRecord;
using particle::Cell;
using rule_ops::Cells;

// Only listed verbs are verbs.
constexpr particle::Language kLanguage{.tables = {69, ""}, .respells = true};
// The two pronoun rows are the person words put before the verb (dama ...) and
// after it (naa ...).
constexpr const rule_ops::LanguageTables& kTables = kLanguage.tables;

constexpr int kBefore = 0;  // dama danga dafa dañu dangeen deñu
constexpr int kAfter = 1;   // naa nga na nañu ngeen nañu

constexpr std::string_view kVowels = "aeiouy";

// The verb of the finite tenses in the six cells.
Cells VerbCells(const VerbRecord& r) {
  Cells cells;
  rule_ops::FillCells(cells, particle::Ruled(r.Stem, kTables.TypeRules(r.VerbType), "1a"));
  return cells;
}

}  // namespace

std::string ImperativeSingular(std::string_view verb) {
  const char z = verb.empty() ? '\0' : verb.back();
  if (z == '\0' || kVowels.find(z) == std::string_view::npos) return rule_ops::Cat({verb, "al"});
  const bool longVowel = verb.size() > 1 && verb[verb.size() - 2] == z;
  if (longVowel || z == 'i' || z == 'u') return rule_ops::Cat({verb, "l"});
  return rule_ops::Cat({verb, std::string_view(&z, 1), "l"});
}

// damay dem ... dangeen dem, deñuy dem; Mood and Compound are not read.
std::string BuildPresent(VerbRecord r) {
  Cells cells = VerbCells(r);
  const Cell verb = cells[5];
  particle::PutPersonWords(cells, kTables, kBefore, "", "y ");
  rule_ops::SetCell(cells[5], {kTables.PronounItem(kBefore, 5), " ", verb});
  return rule_ops::JoinCells(cells);
}

// dama doon dem; the past perfect (Compound 1) demoon naa.
std::string BuildPast(VerbRecord r) {
  Cells cells = VerbCells(r);
  if (r.Mood == 0) {
    if (r.Compound == 0)
      particle::PutPersonWords(cells, kTables, kBefore, "", " doon ");
    else
      particle::AppendPersonWords(cells, kTables, kAfter, "oon ");
  }
  return rule_ops::JoinCells(cells);
}

// dinaa dem, dinga dem, dina dem.
std::string BuildFuture(VerbRecord r) {
  Cells cells = VerbCells(r);
  if (r.Mood == 0 && r.Compound == 0) particle::PutPersonWords(cells, kTables, kAfter, "di", " ");
  return rule_ops::JoinCells(cells);
}

// demal and demleen.
std::string BuildImperative(VerbRecord r) {
  const std::string_view rules = kTables.TypeRules(r.VerbType);
  const SStr<engine::kStemCap> x(particle::Ruled(r.Stem, rules, "5a"));
  Cells cells;
  if (rule_ops::Has("5b", rules))
    cells[2] = particle::Ruled(x, rules, "5b");
  else
    cells[2] = ImperativeSingular(x);
  rule_ops::SetCell(cells[5], {x, "leen"});
  return rule_ops::JoinCells(cells);
}

const engine::LanguageModule kModule{
    .AnalyseVerb = particle::AnalyseVerb<kLanguage>,
    .BuildPresent = BuildPresent,
    .BuildPast = BuildPast,
    .BuildFuture = BuildFuture,
    .BuildImperative = BuildImperative,
    // The stem with the type's "0a" (else the own "0a") and the own "0b".
    .BuildDictionaryForm = particle::BuildInfinitive<kLanguage>,
};

}  // namespace taiv_wol
