// Afrikaans (langid 67).
//
// Afrikaans verbs do not change for the person: every finite tense repeats one
// form in its six cells, and the infinitive is the verb itself. The analyser
// leaves the verb as asked in Stem (nothing is cut); the prefix codes of its
// own rules ("0c" separable, "0d" inseparable, "0e" both, see the Germanic
// kit) put a separable prefix behind the finite forms (skryf op) and "ge"
// behind it in the participle (opgeskryf).
//
// The keys of a type: "1a" respells the stem of the present (hê: h*et), "1b"
// that of the present subjunctive, "3a" and "3b" those of the past and the
// past subjunctive (w*as, w*are); "1s" and "3s" give the cells person by
// person. The participle takes "ge", or the type's "4f" text in its place
// ("(ge)" for the verbs in -eer, "_" for the modal verbs, which have none),
// "4c" and "4a" its changes, "4b" a second form; "5a" makes the present
// participle (werkend; the module writes the seam of an ending that begins
// with a vowel: ko+pend, see JoinVowelEnding; gaande, doende: see
// kOldInfinitive; the modal verbs have none); the imperative is "5b" on the
// stem, else the verb itself, or with "5p" n person n of the present less its
// last letter. Own rules may respell the stem ("0x") and the infinitive ("0a"), name the
// auxiliary ("E" wees, "A" hê, a bare "2" both) and give the participle its
// own change or second form ("4a", "4b") and the present participle a change
// of its stem before the type's ending ("5a{l>ll}": bellend) or an ending of
// its own in the type's place ("5a{>de}": doende).
//
// The future and the conditional are the module's own: "sal" or "sou" and the
// infinitive, and for the compound tenses the participle and "het" (sal gewerk
// het). Marks come from the type rules as they are written: "*" an irregular
// part, "½" an archaic form, "_" a form that is not used.
#include "languages/germanic/afrikaans.h"

#include "engine/toolkit.h"
#include "languages/germanic/germanic_kit.h"
#include "languages/shared/frame.h"
#include "languages/shared/rule_ops.h"
#include "languages/shared/rule_reads.h"

using engine::SStr;
using engine::VerbRecord;
using germanic::Cell;
using rule_ops::Cells;
using rule_ops::Rule;
using rule_ops::RuleKeys;

namespace taiv_afr {
namespace {

constexpr rule_ops::LanguageTables kTables{67, ""};

// The auxiliary words of the future and the conditional, the same in every
// person, and what closes their compound forms (sal gewerk het).
constexpr std::string_view kFuture = "sal ";
constexpr std::string_view kConditional = "sou ";
constexpr std::string_view kCompound = " het";
// The participle prefix where the type's "4f" names none (gewerk).
constexpr std::string_view kParticiplePrefix = "ge";
// The auxiliary of a verb whose rules name none: hê.
constexpr std::uint8_t kHe = 1;

// A finite tense: the stem respelled by the type's respellKey (none when it
// is empty), in all six cells or person by person from the type's listKey, the
// separable prefix behind.
std::string Finite(VerbRecord& r, std::string_view respellKey, std::string_view listKey) {
  const RuleKeys tr(kTables.TypeRules(r.VerbType));
  if (!respellKey.empty())
    if (const Rule rule = tr.Find(respellKey)) r.Stem = rule.ApplyTo(r.Stem);
  Cells c;
  rule_ops::FillCells(c, r.Stem);
  if (const Rule persons = tr.Find(listKey))
    for (int p = 1; p <= 6; ++p) c[p] = rule_ops::PersonItemForm(c[p], persons.from, persons.to, p);
  germanic::PutPrefixesBehind(c, germanic::ReadPrefixCodes(r.OwnRules));
  return rule_ops::JoinCells(c);
}

// The participle prefix of the type: its "4f" text, else "ge".
Cell ParticiplePrefix(std::string_view typeRules) {
  if (const Rule rule = rule_ops::FindRule("4f", typeRules)) return rule.to;
  return kParticiplePrefix;
}

// The infinitive and the participle without their closing "/".
Cell Infinitive(const VerbRecord& r) {
  if (const Rule own = rule_ops::FindRule("0a", r.OwnRules)) return own.ApplyTo(r.Stem);
  return r.Stem.view();
}

Cell Participle(const VerbRecord& r) {
  const std::string_view typeRules = kTables.TypeRules(r.VerbType);
  const germanic::PrefixCodes codes = germanic::ReadPrefixCodes(r.OwnRules);
  const Cell prefix = ParticiplePrefix(typeRules);
  const germanic::ParticipleStart start = germanic::StartParticiple(r.Stem, codes, prefix);
  Cell participle;
  rule_ops::SetCell(participle, {start.front, start.stem});
  germanic::PutSeparableInFront(participle, codes);
  for (const auto& [key, rules] : {std::pair{"4c", typeRules}, {"4a", r.OwnRules.view()}, {"4a", typeRules}})
    if (const Rule rule = rule_ops::FindRule(key, rules)) rule_ops::ReplaceInCell(participle, rule.from, rule.to);
  germanic::AddBothWaysForm(participle, codes, prefix);
  germanic::AddParticipleAlternative(participle, typeRules, r.OwnRules);
  return participle;
}

bool IsDoubledVowel(std::string_view text, std::size_t at) {
  return at + 1 < text.size() && text[at] == text[at + 1] && engine::IsVowel(text[at]);
}

// The verbs whose n was the ending of the older infinitive (gaan, staan, slaan
// and the verbs made of them) put "de" where the others put "end": gaande,
// verstaande. The others of the kind, whose n a letter rule cannot tell (doen,
// sien beside soen, dien), say so in their own rules ("5a{>de}"); a verb in
// -aan whose n is its own would say "5a{aan>an}" (vermaan: vermanend).
constexpr std::string_view kOldInfinitive = "aan";
constexpr std::string_view kAfterOldInfinitive = "de";

// form + an ending that begins with a vowel (the present participle's "end"),
// with the spelling of the seam: the syllable before the ending is open, so a
// long vowel is written once (koop: ko+pend, studeer: stude+rend), a long vowel
// that ends the stem once, the ending's e with the diaeresis (gee: ge+ënd), and
// an f after a long vowel becomes w (skryf: skry+wend). A stem in -aan takes
// "de" instead (gaande, above).
void JoinVowelEnding(Cell& form, std::string_view ending) {
  if (engine::EndsWith(form, kOldInfinitive)) {
    form += kAfterOldInfinitive;
    return;
  }
  std::string_view f = form;
  const std::size_t n = f.size();
  if (n >= 2 && IsDoubledVowel(f, n - 2)) {
    if (ending.front() == f.back() && ending.front() == 'e') {
      rule_ops::SetCell(form, {f.substr(0, n - 1), "+ë", ending.substr(1)});
      return;
    }
  } else if (n >= 3 && IsDoubledVowel(f, n - 3) && !engine::IsVowel(f[n - 1])) {
    rule_ops::SetCell(form, {f.substr(0, n - 2), "+", f.substr(n - 1)});
  }
  f = form;
  if (engine::EndsWith(f, "f") && f.size() >= 2 && (f[f.size() - 2] == '+' || f[f.size() - 2] == 'y'))
    rule_ops::SetCell(form, {f.substr(0, f.size() - 1), "+w"});
  form += ending;
}

}  // namespace

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, VerbRecord& r) {
  r.Stem = infinitive;
  r.Reflexive = 0;
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  if (r.VerbType == 0) {
    r.ConjClass = 0;
    return;
  }
  r.ConjClass = 1;
  rule_ops::RespellStem(r.Stem, r.OwnRules);
  r.AuxChoice = germanic::AuxChoice(kTables.TypeRules(r.VerbType), r.OwnRules, kHe);
}

std::string BuildInfinitive(VerbRecord r) { return rule_ops::OneCell(Infinitive(r)); }

std::string BuildPresent(VerbRecord r) { return Finite(r, r.Mood == 1 ? "1b" : "1a", "1s"); }

std::string BuildPast(VerbRecord r) { return Finite(r, r.Mood == 1 ? "3b" : "3a", "3s"); }

std::string BuildFuture(VerbRecord r) {
  const std::string form = engine::StripMarks(r.Compound == 1 ? Participle(r) : Infinitive(r));
  Cells c;
  rule_ops::FillCells(c, rule_ops::Cat({r.FutureSelector == 1 ? kFuture : kConditional, form,
                                        r.Compound == 1 ? kCompound : std::string_view()}));
  return rule_ops::JoinCells(c);
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) { return rule_ops::OneCell(Participle(r)); }

std::string BuildPresentParticiple(VerbRecord r) {
  // The modal verbs, whose type marks their participle as not used ("4f{>_}"),
  // have no present participle either.
  if (const Rule prefix = rule_ops::FindRule("4f", kTables.TypeRules(r.VerbType)); prefix && prefix.to.view() == "_")
    return {};
  Cell form(r.Stem.view());
  // An ending of the verb's own takes the place of the type's (doen: doende).
  if (const Rule own = rule_ops::FindRule("5a", r.OwnRules); own && own.from.empty())
    return rule_ops::OneCell(rule_ops::Cat({form, own.to}));
  for (const std::string_view rules : {r.OwnRules.view(), kTables.TypeRules(r.VerbType)}) {
    const Rule rule = rule_ops::FindRule("5a", rules);
    if (rule && rule.from.empty() && !rule.to.empty() && engine::IsVowel(rule.to.view().front()))
      JoinVowelEnding(form, rule.to);
    else if (rule)
      rule_ops::ReplaceInCell(form, rule.from, rule.to);
  }
  return rule_ops::OneCell(form);
}

std::string BuildImperative(VerbRecord r) {
  const std::string_view typeRules = kTables.TypeRules(r.VerbType);
  // The form comes from the verb itself, not from the present's respelled
  // stem: wees and hê, not *is and h*et.
  const std::string present = rule_ops::Has("5b", typeRules) ? std::string() : Finite(r, {}, "1s");
  Cells c;
  c[2] = germanic::ImperativeForm(r.Stem, typeRules, germanic::ReadPrefixCodes(r.OwnRules), present);
  return rule_ops::JoinCells(c);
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
    .BuildPresentParticiple = BuildPresentParticiple,
};

}  // namespace taiv_afr
