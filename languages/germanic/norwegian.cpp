// Norwegian (langid 25).
//
// Six person cells, alike in every tense but where a type's person list says
// otherwise. The analyser takes off " seg" (Reflexive 1: the forms are the
// plain verb's, the pronoun column shows the pronoun) and the "s" of a verb
// cited in its s-form (kastes: ClassFlag 1); Stem is then the infinitive less
// what the type's "0a" cuts (kaste: kast, ha: ha). A verb the database lacks
// is typed by the engine's guess. The analysis, the infinitive and future, the
// s-forms and the endings are the steps shared with Danish and Nynorsk
// (norwegian_common.h).
//
// Keys of a type (RL: the last "from" of a text made "to"; an empty "from"
// appends). "0a" the infinitive's ending cut from the stem. Present: "1a" a
// stem change (vær: *er), "1s" a person list, "1p" the ending set (1 "er" when
// missing or 0; 3 none, 4 "r"). Past: "3a" a stem change, "3s", "3p" as in the
// present (5 "et", 6 "+dde", 7 "de", 8 "te", 11 "+t", 12 "+d", 13 "a"), "3f"
// a second past from the entry stem (kast+te). Participle: "4x" a stem change,
// "4r" the s-form's participle made anew from the stem, "4a" its ending (the
// participle is stem + "et" where neither rule string names "4a"), "4b" a
// second participle made from the first. The verb's own rules: "0a" the whole
// infinitive, "0b" a second one; "1a", "3a" the stem changes in place of the
// type's; "1f", "3f", "3g" a further present or past from the entry stem, "3q"
// the past made from it alone, "1q" a change of every present cell made last;
// "4a" the whole participle, "4b" a second one; "E", "A", "2" the auxiliary.
// The imperative is the infinitive less its e (kast), the whole of a verb of
// one syllable (se); the modal verbs have none.
//
// Marks come from the tables and rules ("*" before an irregular part, "+"
// where the seam doubled or dropped a letter) and stay where they put them; the
// module writes "+" for the last "m" of an imperative in "mm" (kom+).
#include "languages/germanic/norwegian.h"

#include "languages/germanic/norwegian_common.h"

using engine::VerbRecord;
using norwegian_common::Cell;
using norwegian_common::StemText;
using rule_ops::Cells;
using rule_ops::FindRule;
using rule_ops::Rule;
using rule_ops::RuleKeys;

namespace taiv_nor {
namespace {

// kunne, måtte, skulle, ville, burde.
constexpr int kModalTypes[] = {12, 13, 14, 15, 82};
constexpr norwegian_common::Language kNorwegian{{25, ""}, " seg", "s", false, nullptr, kModalTypes};

RuleKeys TypeKeys(const VerbRecord& r) { return RuleKeys(kNorwegian.tables.TypeRules(r.VerbType)); }

}  // namespace

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, VerbRecord& r) {
  norwegian_common::AnalyseVerb(kNorwegian, langid, infinitive, r);
}

// The builders that serve an auxiliary answer "" for a record of type 0 (an
// auxiliary the database lacks): the compound tense is empty then.
std::string BuildInfinitive(VerbRecord r) {
  if (r.VerbType == 0) return {};
  return rule_ops::OneCell(norwegian_common::Infinitive(kNorwegian, r));
}

std::string BuildPresent(VerbRecord r) {
  if (r.VerbType == 0) return {};
  const RuleKeys type = TypeKeys(r);
  const std::string_view own = r.OwnRules;
  const StemText entry = r.Stem;
  if (const Rule change = norwegian_common::OwnOrType("1a", own, type)) r.Stem = change.ApplyTo(r.Stem);

  Cells c;
  rule_ops::FillCells(c, r.Stem);
  norwegian_common::AddEndings(c, kNorwegian, '1', type);
  if (const Rule more = FindRule("1f", own)) norwegian_common::AddStemAlternative(c, entry, more);
  if (r.ClassFlag == 1 && r.Compound == 0) norwegian_common::SPresent(c);
  if (const Rule last = FindRule("1q", own)) rule_ops::ReplaceInCells(c, "123456", last.from, last.to);
  return rule_ops::JoinCells(c);
}

std::string BuildPast(VerbRecord r) {
  if (r.VerbType == 0) return {};
  const RuleKeys type = TypeKeys(r);
  const std::string_view own = r.OwnRules;
  const StemText entry = r.Stem;
  if (const Rule change = norwegian_common::OwnOrType("3a", own, type)) r.Stem = change.ApplyTo(r.Stem);

  Cells c;
  rule_ops::FillCells(c, r.Stem);
  norwegian_common::AddEndings(c, kNorwegian, '3', type);
  if (r.ClassFlag == 1 && r.Compound == 0) norwegian_common::SPast(c);
  if (const Rule whole = FindRule("3q", own)) norwegian_common::ReplaceByStemForm(c, entry, whole);
  for (std::string_view key : {"3f", "3g"})
    if (const Rule more = FindRule(key, own)) norwegian_common::AddStemAlternative(c, entry, more);
  if (const Rule more = type.Find("3f")) {
    norwegian_common::AddStemAlternative(c, entry, more);
    // The added past takes the s-form too (kastedes;kast+tes).
    if (r.ClassFlag == 1) norwegian_common::SPast(c);
  }
  return rule_ops::JoinCells(c);
}

std::string BuildFuture(VerbRecord r) {
  if (r.VerbType == 0) return {};
  return norwegian_common::Future(r, norwegian_common::Infinitive(kNorwegian, r));
}

std::string BuildImperative(VerbRecord r) {
  if (r.VerbType == 0 || norwegian_common::IsModal(kNorwegian, r)) return {};
  // kast, kom+ (komme), kastes; se keeps its e.
  const Cell infinitive = norwegian_common::Infinitive(kNorwegian, r);
  std::string_view shortForm = infinitive;
  if (engine::LastChar(infinitive) == 'e') shortForm.remove_suffix(1);
  Cell text = norwegian_common::ImperativeForm(shortForm, infinitive);
  if (engine::EndsWith(text, "mm")) rule_ops::ReplaceInCell(text, "m", "+");
  Cells c;
  c[2] = text;
  return rule_ops::JoinCells(c);
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) {
  if (r.VerbType == 0) return {};
  const std::string_view typeRules = kNorwegian.tables.TypeRules(r.VerbType);
  const RuleKeys type(typeRules);
  const std::string_view own = r.OwnRules;

  Cell text(r.Stem);
  if (const Rule change = type.Find("4x")) rule_ops::ReplaceInCell(text, change.from, change.to);
  if (r.ClassFlag == 1)
    if (const Rule anew = type.Find("4r")) text = anew.ApplyTo(r.Stem);
  norwegian_common::AddRegularEnding(text, typeRules, own);
  if (const Rule ending = type.Find("4a")) rule_ops::ReplaceInCell(text, ending.from, ending.to);
  // The s-form: kastet gives kastes, kjøp+t kjøp+es.
  if (r.ClassFlag == 1 && !text.empty()) {
    if (engine::EndsWith(text, "et")) {
      text.cut(text.size() - 2);
    } else {
      text.cut(text.size() - 1);
    }
    text += "es";
  }
  if (const Rule whole = FindRule("4a", own)) text = whole.to;
  norwegian_common::AddParticipleAlternative(text, own, type);
  return rule_ops::OneCell(text);
}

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

}  // namespace taiv_nor
