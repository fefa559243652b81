// Nynorsk (langid 77).
//
// Six person cells, alike in every tense but where a type's person list says
// otherwise. The language has no auxiliary in the engine: the builders write
// the perfects themselves when asked with Compound 1 ("har ", "hadde ", "vil
// ha ", "ville ha " before the participle), and they do not read Mood (the
// subjunctive ids answer the indicative). The analyser takes off " seg"
// (Reflexive 1, read by the pronoun column alone) and the "st" of a verb cited
// in its s-form (synast: ClassFlag 1). A verb the database lacks takes type 1
// when it ends in "e" (kaste), 2 when it ends in "a", else it is no verb; an
// s-form is looked up once more without its "st", and is no verb when the
// plain verb is not listed either. Stem is then the infinitive less what the
// type's "0a" cuts (kaste: kast). The s-form writes the infinitive with "st"
// and the present and past with "s" (synast, synes, syntes). The analysis, the
// infinitive, the future and the endings are the steps shared with Norwegian
// and Danish (norwegian_common.h).
//
// Keys of a type (RL: the last "from" of a text made "to"; an empty "from"
// appends). "0a" the infinitive's ending cut from the stem. Present: "1a" a
// stem change, "1s" a person list, "1p" the ending set (1 "ar" when missing or
// 0; 3 none, 5 "er", 6 "r"), "1f" a further present from the entry stem (rid:
// rir). Past: "3a" a stem change (skriv: skr*eiv), "3s", "3p" as in the
// present (2 "a", 11 "de", 12 "te"), "3f" a further past person by person from
// the entry stem ("3f{>te/te/te/te/te/te/}"). Participle: "4x", "4a", "4c" its
// changes in this order, "4r" the s-form's participle made anew from the stem,
// "4b" a second participle made from the first. The verb's own rules: "0a" the
// whole infinitive, "0b" a second one; "1a", "3a" the stem changes in place of
// the type's; "1f", "3f", "3g" further presents and pasts person by person
// from the entry stem, "3q" the past made from it alone, "1q" a change of
// every present cell made last; "4a" the whole participle, "4b" a second one.
// The imperative is the stem (skriv; døm+ for dømme, as no word ends in mm),
// the infinitive of a verb of one syllable (sjå); the modal verbs have none.
//
// Marks come from the tables and rules ("*" before an irregular part, "+"
// where the seam doubled or dropped a letter); the perfects take the
// participle without them.
#include "languages/germanic/nynorsk.h"

#include "engine/toolkit.h"
#include "languages/germanic/norwegian_common.h"

using engine::VerbRecord;
using norwegian_common::Cell;
using norwegian_common::StemText;
using rule_ops::Cells;
using rule_ops::FindRule;
using rule_ops::Rule;
using rule_ops::RuleKeys;

namespace taiv_nyn {
namespace {

// A verb the database lacks: the -e and the -a infinitives of the weak verbs.
int DefaultType(std::string_view stem) {
  switch (engine::LastChar(stem)) {
    case 'e': return 1;
    case 'a': return 2;
    default: return 0;
  }
}

// kunne, måtte, skula.
constexpr int kModalTypes[] = {91, 93, 94};
constexpr norwegian_common::Language kNynorsk{{77, ""}, " seg", "st", false, DefaultType, kModalTypes};

RuleKeys TypeKeys(const VerbRecord& r) { return RuleKeys(kNynorsk.tables.TypeRules(r.VerbType)); }

// The participle, one cell without its "/".
Cell Participle(const VerbRecord& r) {
  const RuleKeys type = TypeKeys(r);
  const std::string_view own = r.OwnRules;
  Cell text(r.Stem);
  if (const Rule change = type.Find("4x")) rule_ops::ReplaceInCell(text, change.from, change.to);
  if (r.ClassFlag == 1)
    if (const Rule anew = type.Find("4r")) text = anew.ApplyTo(r.Stem);
  for (std::string_view key : {"4a", "4c"})
    if (const Rule change = type.Find(key)) rule_ops::ReplaceInCell(text, change.from, change.to);
  if (const Rule whole = FindRule("4a", own)) text = whole.to;
  norwegian_common::AddParticipleAlternative(text, own, type);
  return text;
}

// A perfect: the six cells of words and the participle, its marks left out.
std::string Perfect(const VerbRecord& r, std::string_view words) {
  Cell cell(words);
  cell += engine::StripMarks(Participle(r));
  Cells c;
  rule_ops::FillCells(c, cell);
  return rule_ops::JoinCells(c);
}

}  // namespace

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, VerbRecord& r) {
  norwegian_common::AnalyseVerb(kNynorsk, langid, infinitive, r);
}

std::string BuildInfinitive(VerbRecord r) {
  return rule_ops::OneCell(norwegian_common::Infinitive(kNynorsk, r));
}

std::string BuildPresent(VerbRecord r) {
  if (r.Compound == 1) return Perfect(r, "har ");
  const RuleKeys type = TypeKeys(r);
  const std::string_view own = r.OwnRules;
  const StemText entry = r.Stem;
  if (const Rule change = norwegian_common::OwnOrType("1a", own, type)) r.Stem = change.ApplyTo(r.Stem);

  Cells c;
  rule_ops::FillCells(c, r.Stem);
  norwegian_common::AddEndings(c, kNynorsk, '1', type);
  if (const Rule more = type.Find("1f")) norwegian_common::AddStemAlternative(c, entry, more);
  if (const Rule more = FindRule("1f", own)) norwegian_common::AddStemAlternativesByPerson(c, entry, more);
  if (r.ClassFlag == 1) norwegian_common::SPresent(c);
  if (const Rule last = FindRule("1q", own)) rule_ops::ReplaceInCells(c, "123456", last.from, last.to);
  return rule_ops::JoinCells(c);
}

std::string BuildPast(VerbRecord r) {
  if (r.Compound == 1) return Perfect(r, "hadde ");
  const RuleKeys type = TypeKeys(r);
  const std::string_view own = r.OwnRules;
  const StemText entry = r.Stem;
  if (const Rule change = norwegian_common::OwnOrType("3a", own, type)) r.Stem = change.ApplyTo(r.Stem);

  Cells c;
  rule_ops::FillCells(c, r.Stem);
  norwegian_common::AddEndings(c, kNynorsk, '3', type);
  if (r.ClassFlag == 1) norwegian_common::SPast(c);
  if (const Rule whole = FindRule("3q", own)) norwegian_common::ReplaceByStemForm(c, entry, whole);
  for (std::string_view key : {"3f", "3g"})
    if (const Rule more = FindRule(key, own)) norwegian_common::AddStemAlternativesByPerson(c, entry, more);
  if (const Rule more = type.Find("3f")) norwegian_common::AddStemAlternativesByPerson(c, entry, more);
  return rule_ops::JoinCells(c);
}

std::string BuildFuture(VerbRecord r) {
  if (r.Compound == 1) {
    return norwegian_common::Future(r, engine::StripMarks(Participle(r)), /*perfect=*/true);
  }
  return norwegian_common::Future(r, norwegian_common::Infinitive(kNynorsk, r));
}

std::string BuildImperative(VerbRecord r) {
  if (norwegian_common::IsModal(kNynorsk, r)) return {};
  Cells c;
  // skriv, kast; sjå keeps its vowel; døm+ writes one m where the stem has two.
  c[2] = norwegian_common::ImperativeForm(r.Stem, norwegian_common::Infinitive(kNynorsk, r));
  if (engine::EndsWith(c[2], "mm")) rule_ops::ReplaceInCell(c[2], "m", "+");
  return rule_ops::JoinCells(c);
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) { return rule_ops::OneCell(Participle(r)); }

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

}  // namespace taiv_nyn
