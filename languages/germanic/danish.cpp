// Danish (langid 26).
//
// Six person cells, alike in every tense but where a type's person list says
// otherwise. The analyser takes off " sig" (Reflexive 1) and the "s" of a verb
// cited in its s-form (kastes: ClassFlag 1); Stem is then the infinitive less
// what the type's "0a" cuts (kaste: kast). A verb the database lacks is typed
// by the engine's guess. Only the infinitive, and the future made from it,
// show the "s" and " sig" (kastes, vaske sig, vil vaske sig); the present, past
// and participle are the plain verb's (kaster, kastede, kastet). The analysis,
// the future and the endings are the steps shared with Norwegian and Nynorsk
// (norwegian_common.h).
//
// Keys of a type (RL: the last "from" of a text made "to"; an empty "from"
// appends). "0a" the infinitive's ending cut from the stem. Present: "1a" a
// stem change (vær: *er), "1s" a person list, "1p" the ending set (1 "er" when
// missing or 0; 3 none, 4 "r"). Past: "3a" a stem change, "3s", "3p" as in the
// present (5 "ede", 6 "+dde", 7 "de", 8 "te", 11 "t"), "3f" a second past
// from the entry stem. Participle: "4x" a stem change, "4a" its ending (stem +
// "et" where neither rule string names "4a"), "4b" a second participle made
// from the first. Imperative: "5b" the form made from the stem, else the stem
// (the infinitive of a verb of one syllable: se); the modal verbs have none.
// The verb's own rules: "0a" a change of the infinitive, "0b" a second
// infinitive, "3f" and "3g" a further past from the entry stem, "4a" a change
// of the participle made before the type's, "4b" a second participle, "E"
// (være), "A", "2" the auxiliary.
//
// Marks come from the tables and rules ("*" before an irregular part, "+"
// where the seam doubled or dropped a letter); the module writes "+" for the
// last of a doubled consonant in the imperative (kom+).
#include "languages/germanic/danish.h"

#include "languages/germanic/norwegian_common.h"

using engine::VerbRecord;
using norwegian_common::Cell;
using norwegian_common::StemText;
using rule_ops::Cells;
using rule_ops::FindRule;
using rule_ops::Rule;
using rule_ops::RuleKeys;
using rule_ops::SetCell;

namespace taiv_dan {
namespace {

// kunne, måtte, skulle, ville, burde.
constexpr int kModalTypes[] = {12, 13, 14, 15, 10};
constexpr norwegian_common::Language kDanish{{26, ""}, " sig", "s", /*reflexiveBeforeCut=*/true, nullptr, kModalTypes};

RuleKeys TypeKeys(const VerbRecord& r) { return RuleKeys(kDanish.tables.TypeRules(r.VerbType)); }

// The stem with what the type's "0a" cut off given back: se for s.
Cell UncutStem(const VerbRecord& r) {
  Cell text(r.Stem);
  if (const Rule cut = FindRule("0a", kDanish.tables.TypeRules(r.VerbType)))
    rule_ops::ReplaceInCell(text, cut.to, cut.from);
  return text;
}

// The infinitive, one cell without its "/". The "s" and " sig" go on the
// verb's own infinitive only: an auxiliary keeps the main verb's ClassFlag and
// Reflexive, and the compound infinitive and future are "have vasket", "vil
// have vasket".
Cell Infinitive(const VerbRecord& r) {
  Cell text = UncutStem(r);
  const std::string_view own = r.OwnRules;
  if (const Rule change = FindRule("0a", own)) rule_ops::ReplaceInCell(text, change.from, change.to);
  if (r.ClassFlag == 1 && r.Compound == 0) text += 's';
  if (const Rule second = FindRule("0b", own)) SetCell(text, {text, ";", second.to});
  if (r.Reflexive == 1 && r.Compound == 0) {
    Cell reflexive;
    bool first = true;
    rule_ops::ForEachAlternative(text, [&](std::string_view form) {
      if (!first) reflexive += ';';
      first = false;
      reflexive += form;
      reflexive += kDanish.reflexive;
    });
    text = reflexive;
  }
  return text;
}

}  // namespace

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, VerbRecord& r) {
  norwegian_common::AnalyseVerb(kDanish, langid, infinitive, r);
}

// The builders that serve an auxiliary answer "" for a record of type 0 (an
// auxiliary the database lacks): the compound tense is empty then.
std::string BuildInfinitive(VerbRecord r) {
  if (r.VerbType == 0) return {};
  return rule_ops::OneCell(Infinitive(r));
}

std::string BuildPresent(VerbRecord r) {
  if (r.VerbType == 0) return {};
  const RuleKeys type = TypeKeys(r);
  if (const Rule change = type.Find("1a")) r.Stem = change.ApplyTo(r.Stem);
  Cells c;
  rule_ops::FillCells(c, r.Stem);
  norwegian_common::AddEndings(c, kDanish, '1', type);
  return rule_ops::JoinCells(c);
}

std::string BuildPast(VerbRecord r) {
  if (r.VerbType == 0) return {};
  const RuleKeys type = TypeKeys(r);
  const std::string_view own = r.OwnRules;
  const StemText entry = r.Stem;
  if (const Rule change = type.Find("3a")) r.Stem = change.ApplyTo(r.Stem);
  Cells c;
  rule_ops::FillCells(c, r.Stem);
  norwegian_common::AddEndings(c, kDanish, '3', type);
  if (const Rule more = FindRule("3f", own)) norwegian_common::AddStemAlternative(c, entry, more);
  if (const Rule more = type.Find("3f")) norwegian_common::AddStemAlternative(c, entry, more);
  if (const Rule more = FindRule("3g", own)) norwegian_common::AddStemAlternative(c, entry, more);
  return rule_ops::JoinCells(c);
}

std::string BuildFuture(VerbRecord r) {
  if (r.VerbType == 0) return {};
  return norwegian_common::Future(r, Infinitive(r));
}

std::string BuildImperative(VerbRecord r) {
  if (r.VerbType == 0 || norwegian_common::IsModal(kDanish, r)) return {};
  Cells c;
  if (const Rule form = TypeKeys(r).Find("5b")) {
    c[2] = form.ApplyTo(r.Stem);
  } else {
    // A doubled consonant is written once (kom+, from komme).
    // A verb of one syllable keeps its vowel (se, not s).
    Cell text = norwegian_common::ImperativeForm(r.Stem, UncutStem(r));
    const int n = text.size();
    if (n >= 2 && text.at(n) == text.at(n - 1)) {
      text.cut(n - 1);
      text += '+';
    }
    c[2] = text;
  }
  return rule_ops::JoinCells(c);
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) {
  if (r.VerbType == 0) return {};
  const std::string_view typeRules = kDanish.tables.TypeRules(r.VerbType);
  const RuleKeys type(typeRules);
  const std::string_view own = r.OwnRules;

  Cell text(r.Stem);
  if (const Rule change = type.Find("4x")) rule_ops::ReplaceInCell(text, change.from, change.to);
  norwegian_common::AddRegularEnding(text, typeRules, own);
  if (const Rule change = FindRule("4a", own)) rule_ops::ReplaceInCell(text, change.from, change.to);
  if (const Rule change = type.Find("4a")) rule_ops::ReplaceInCell(text, change.from, change.to);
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

}  // namespace taiv_dan
