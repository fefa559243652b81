// Ido (langid 70).
//
// Every verb ends in -ar and is regular: the analyser leaves the infinitive
// without "ar" in Stem (am for amar) and gives it type 1; a word that does not
// end in -ar, or holds a letter outside a to z (a capital letter included), is
// no verb. The verb database is not consulted. The type's keys name the ending
// sets of the list: "1p" the present (as), "3p" the past (is), "4p" the future
// (os), "5p" the conditional (us), "6p" the imperative (ez), "7p" the active
// participles (anta, inta, onta) and "7q" the passive ones (ata, ita, ota).
//
// A finite tense is one form in every person: the stem and the tense's ending
// (amas); the subjunctive (Mood 1) puts "ab" between them (amabas); the
// compound tenses (Compound 1) are the tense of esar and the active participle
// in -inta (esas aminta). No marks are written.
#include "engine/module.h"
#include "engine/state.h"
#include "languages/constructed/constructed_kit.h"
#include "languages/shared/frame.h"

namespace taiv_ido {
namespace {

using engine::VerbRecord;

constexpr rule_ops::LanguageTables kTables{70, ""};

constexpr auto kLetters = constructed::Letters("abcdefghijklmnopqrstuvwxyz");

// A finite tense: its ending-set key and the particle of its compound form
// (esas aminta, esis aminta, esos aminta).
struct Finite {
  char setDigit;
  std::string_view particle;
};
constexpr Finite kPresent{'1', "esas "};
constexpr Finite kPast{'3', "esis "};
constexpr Finite kFuture{'4', "esos "};
constexpr Finite kConditional{'5', "esos "};

void AnalyseVerb(std::uint8_t, std::string_view verb, VerbRecord& r) {
  constructed::AnalyseByEnding(verb, "ar", kLetters, r);
}

std::string BuildFinite(const VerbRecord& r, const Finite& tense) {
  constructed::Cell base;
  if (r.Mood == 1)
    rule_ops::SetCell(base, {r.Stem, "ab"});
  else if (r.Compound == 1)
    rule_ops::SetCell(base, {tense.particle, r.Stem, "inta"});
  else
    base = r.Stem;
  const int set = r.Compound == 0 ? rule_ops::EndingSet(tense.setDigit, kTables.TypeRules(r.VerbType), 0) : 0;
  return constructed::SameForm(base, kTables, set);
}

std::string BuildPresent(VerbRecord r) { return BuildFinite(r, kPresent); }
std::string BuildPast(VerbRecord r) { return BuildFinite(r, kPast); }
std::string BuildFuture(VerbRecord r) { return BuildFinite(r, r.FutureSelector == 0 ? kConditional : kFuture); }

std::string BuildImperative(VerbRecord r) {
  return constructed::Imperative(r.Stem, kTables, rule_ops::EndingSet('6', kTables.TypeRules(r.VerbType), 0));
}

// The three participles (present, past, future) of one voice, and an empty
// fourth cell: amanta/aminta/amonta//.
std::string BuildParticiple(VerbRecord r, int) {
  const std::string_view key = r.Compound == 1 ? "7q" : "7p";
  const int set = engine::RuleValue(key, kTables.TypeRules(r.VerbType));
  rule_ops::Cells cells;
  rule_ops::FillCells(cells, r.Stem, 1, 3);
  if (set >= 1)
    for (int j = 1; j <= 3; ++j) cells[j] += kTables.SuffixItem(6 * (set - 1) + j);
  std::string list = rule_ops::JoinCells(cells, 3);
  list += '/';
  return list;
}

std::string BuildInfinitive(VerbRecord r) { return constructed::OneCell(rule_ops::Cat({r.Stem, "ar"})); }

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
};

}  // namespace taiv_ido
