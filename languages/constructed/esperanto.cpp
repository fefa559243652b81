// Esperanto (langid 14).
//
// Every word in "i" is a verb of the one type, read from the word alone: no
// verb database, no own rules. The analyser leaves in Stem the infinitive
// without its "i" (parol for paroli). The type's rule string names the ending
// set of each tense ("1p" present, "3p" past, "4p" future, "5p" conditional,
// the same ending in all six persons, and "6p" the six participles). Letters
// outside the code page stay in the x-notation of the word (mangxi: mangxas);
// the service's Unicode answer writes them as the accented letters.
#include "languages/constructed/esperanto.h"

#include "engine/text.h"
#include "languages/shared/frame.h"

using engine::VerbRecord;
using rule_ops::Cells;

namespace taiv_esr {
namespace {

constexpr rule_ops::LanguageTables kTables{14, ""};

constexpr int kType = 1;
// The infinitive's ending, and the imperative's.
constexpr std::string_view kInfinitive = "i";
constexpr std::string_view kImperative = "u!";
// The stem with either is cut to this size.
constexpr int kFormCap = 32;

// Six cells: the stem with the ending set of the type's key.
std::string WithSet(const VerbRecord& r, char digit) {
  Cells c;
  rule_ops::FillCells(c, r.Stem);
  rule_ops::AppendEndingSet(c, kTables, rule_ops::EndingSet(digit, kTables.TypeRules(r.VerbType), 0));
  return rule_ops::JoinCells(c);
}

}  // namespace

void AnalyseVerb(std::uint8_t /*langid*/, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.ConjClass = 0;
  r.Reflexive = 0;
  r.OwnRules.clear();
  r.VerbType = engine::EndsWith(r.Stem, kInfinitive) ? kType : 0;
  if (r.VerbType != 0) r.Stem = engine::DropLast(r.Stem, 1);
}

std::string BuildInfinitive(VerbRecord r) {
  return rule_ops::Cat({engine::Cut(rule_ops::Cat({r.Stem, kInfinitive}), kFormCap), "/"});
}

std::string BuildPresent(VerbRecord r) { return WithSet(r, '1'); }

std::string BuildPast(VerbRecord r) { return WithSet(r, '3'); }

std::string BuildFuture(VerbRecord r) { return WithSet(r, r.FutureSelector == 1 ? '4' : '5'); }

std::string BuildImperative(VerbRecord r) {
  Cells c;
  c[2] = engine::Cut(rule_ops::Cat({r.Stem, kImperative}), kFormCap);
  return rule_ops::JoinCells(c);
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) { return WithSet(r, '6'); }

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

}  // namespace taiv_esr
