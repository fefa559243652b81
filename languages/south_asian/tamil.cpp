// Tamil (langid 50).
//
// The analyser leaves the verb as cited in Stem, respelled by the own "0x",
// with the digits of the verb list made letters: "9" is L (aa9: aaL), "6" is R.
// The database is asked with the digits, and a verb it lacks is no verb: Tamil
// has no default type. A finite form is the stem, the tense suffix of the
// type's key and the person ending (items 19 to 24 of the ending list): "1a"
// the present's suffix (cey: ceykiRu), "2a" the past's (aaL: aa2du), "3a" the
// future's (iru: iruppu); the suffix's final "u" gives way to the ending
// (ceykiReen2). "0a" makes the infinitive (paTi: paTikka).
//
// "+" goes in front of a form whose key replaced letters of the stem (L > 2du:
// +aa2deen2), not where it only added a suffix. The native series is the
// romanised text behind the backslash pair; the letters of the romanisation
// ("2" the alveolar n, the capitals R, L, N, T) are the service's to convert.
#include "languages/south_asian/tamil.h"

#include "engine/text.h"
#include "languages/shared/frame.h"
#include "languages/shared/rule_ops.h"

namespace taiv_tam {
namespace {

using engine::SStr;
using engine::VerbRecord;

constexpr south_asian::Language kTamil{{50, ""}, nullptr};

// The person endings follow the two pronoun rows: een2, aay, aan2, oom, iir, aar.
constexpr int kEndingsBefore = 18;

// The digits of the verb list that stand for letters.
char Letter(char c) { return c == '9' ? 'L' : c == '6' ? 'R' : c; }

std::string_view WithoutFinalU(std::string_view stem) {
  while (!stem.empty() && stem.back() == 'u') stem.remove_suffix(1);
  return stem;
}

}  // namespace

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.VerbType = static_cast<std::uint8_t>(kTamil.tables.LookupVerbType(langid, r.Stem, r.OwnRules));
  rule_ops::RespellStem(r.Stem, r.OwnRules);
  r.Reflexive = 0;
  SStr<engine::kStemCap> letters;
  for (char c : r.Stem.view()) letters += Letter(c);
  r.Stem = letters;
}

std::string BuildGerund(VerbRecord r) {
  std::string form = r.Compound == 1 ? AddScriptMarker(r.Stem) : r.Stem.str();
  form += '/';
  return form;
}

std::string AddEnding(std::string_view stem, std::string_view ending) {
  return rule_ops::Cat({WithoutFinalU(stem), ending});
}

std::string BuildTense(VerbRecord r, int subTense) {
  // Every person starts from the same tense stem.
  SStr<engine::kCellCap> stem(r.Stem);
  if (const rule_ops::Rule rule =
          rule_ops::FindRule(rule_ops::SubTenseKey(subTense, 'a'), kTamil.tables.TypeRules(r.VerbType))) {
    stem = rule.ApplyTo(stem);
    if (!rule.from.empty()) rule_ops::SetCell(stem, {"+", stem});
  }
  const std::string_view base = WithoutFinalU(stem);
  rule_ops::Cells& cells = engine::State().FormSlots;
  for (int p = 1; p <= 6; ++p) rule_ops::SetCell(cells[p], {base, kTamil.tables.SuffixItem(kEndingsBefore + p)});
  if (r.Compound == 1) rule_ops::MarkSeries(cells);
  return rule_ops::JoinCells(cells, 6);
}

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = rule_ops::Bind<south_asian::BuildInfinitive, kTamil>,
    .BuildGerund = BuildGerund,
    .BuildTense = BuildTense,
    .AddScriptMarker = AddScriptMarker,
};

}  // namespace taiv_tam
