// Interlingua (langid 13).
//
// Every word in -ar, -er or -ir is a verb, read from the word alone: no verb
// database, no own rules. The analyser leaves in Stem the infinitive without
// those two letters (parl for parlar) and gives the class (1 -ar, 2 -er, 3 -ir)
// as type; esser, haber and vader, the verbs with a short present, have types 4,
// 5 and 6 in class 2.
//
// A type's rule string: "1p", "3p", "4p", "5p" the ending set of the present,
// past, future and conditional (the same ending in all six persons); "1a" a
// change of every present cell in place of its set; "1m" / "6m" further forms
// of the present / imperative from the stem (son*, *sia); "2g" / "5g" a further
// form of every past / future and conditional cell (e*ra, *sera); "6a" the
// imperative 2sg from the stem. The infinitive and the participles read no
// rules.
//
// Marks come from the data: "*" before an irregular part.
#include "languages/constructed/interlingua.h"

#include <array>

#include "engine/text.h"
#include "engine/toolkit.h"
#include "languages/shared/frame.h"
#include "languages/shared/rule_reads.h"

using engine::VerbRecord;
using rule_ops::Cells;
using rule_ops::Rule;

namespace taiv_int {
namespace {

constexpr rule_ops::LanguageTables kTables{13, ""};

// The verbs known by the whole word, with their class and type.
struct WholeWord {
  std::string_view word;
  int cls;
  int type;
};
constexpr WholeWord kShortPresents[] = {{"vader", 2, 6}, {"haber", 2, 5}, {"esser", 2, 4}};

// Any other verb by its ending: the class, which is also its type.
constexpr std::array<rule_ops::EndingClass, 3> kInfinitiveEndings{{{"ir", 3}, {"er", 2}, {"ar", 1}}};

// The endings of each class, 1 to 3, and the size each form is cut to: the
// infinitive, the past participle and the present participle.
struct Ending {
  std::string_view text;
  int cap;
};
constexpr std::array<Ending, 3> kInfinitives{{{"ar", 32}, {"er", 32}, {"ir", 32}}};
constexpr std::array<Ending, 3> kParticiples{{{"ate", 33}, {"ite", 33}, {"ite", 33}}};
constexpr std::array<Ending, 3> kPresentParticiples{{{"ante", 34}, {"ente", 34}, {"iente", 35}}};

// The 1st plural of the imperative: "vamos" and the infinitive.
constexpr std::string_view kLetUs = "vamos ";
constexpr int kLetUsStemCap = 36;

// The ending of a class; none for class 0.
Ending EndingOf(const std::array<Ending, 3>& endings, int cls) {
  return cls >= 1 && cls <= 3 ? endings[static_cast<std::size_t>(cls - 1)] : Ending{{}, engine::kStemCap};
}

// The stem and its class's ending, cut, as a list of one cell.
std::string NominalForm(const VerbRecord& r, const std::array<Ending, 3>& endings) {
  const Ending e = EndingOf(endings, r.ConjClass);
  return rule_ops::Cat({engine::Cut(rule_ops::Cat({r.Stem, e.text}), e.cap), "/"});
}

// Cells 1 to 6 := the stem with the ending set of the type's key (none
// without it).
void StemWithSet(Cells& c, const VerbRecord& r, std::string_view typeRules, char digit) {
  rule_ops::FillCells(c, r.Stem);
  rule_ops::AppendEndingSet(c, kTables, rule_ops::EndingSet(digit, typeRules, 0));
}

}  // namespace

void AnalyseVerb(std::uint8_t /*langid*/, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.ConjClass = 0;
  r.VerbType = 0;
  r.Reflexive = 0;
  r.OwnRules.clear();
  const std::string_view word = r.Stem;
  for (const WholeWord& w : kShortPresents) {
    if (word == w.word) {
      r.ConjClass = static_cast<std::uint8_t>(w.cls);
      r.VerbType = static_cast<std::uint8_t>(w.type);
    }
  }
  if (r.VerbType == 0) {
    if (const auto* row = rule_ops::TwoLetterEnding(word, kInfinitiveEndings)) {
      r.ConjClass = static_cast<std::uint8_t>(row->cls);
      r.VerbType = static_cast<std::uint8_t>(row->cls);
    }
  }
  if (r.VerbType != 0) r.Stem = engine::DropLast(r.Stem, 2);
}

std::string BuildInfinitive(VerbRecord r) { return NominalForm(r, kInfinitives); }

std::string BuildPresent(VerbRecord r) {
  const std::string_view typeRules = kTables.TypeRules(r.VerbType);
  const rule_ops::RuleKeys tr(typeRules);
  Cells c;
  if (const Rule rule = tr.Find("1a")) {
    rule_ops::FillCells(c, rule.ApplyTo(r.Stem));
  } else {
    StemWithSet(c, r, typeRules, '1');
  }
  rule_ops::AddStemAlternatives(c, r.Stem, tr.Find("1m"), 6);
  return rule_ops::JoinCells(c);
}

std::string BuildPast(VerbRecord r) {
  const std::string_view typeRules = kTables.TypeRules(r.VerbType);
  Cells c;
  StemWithSet(c, r, typeRules, '3');
  rule_ops::AddRuleAlternative(c, "123456", rule_ops::FindRule("2g", typeRules));
  return rule_ops::JoinCells(c);
}

std::string BuildFuture(VerbRecord r) {
  const std::string_view typeRules = kTables.TypeRules(r.VerbType);
  Cells c;
  StemWithSet(c, r, typeRules, r.FutureSelector == 1 ? '4' : '5');
  rule_ops::AddRuleAlternative(c, "123456", rule_ops::FindRule("5g", typeRules));
  return rule_ops::JoinCells(c);
}

std::string BuildImperative(VerbRecord r) {
  const rule_ops::RuleKeys tr(kTables.TypeRules(r.VerbType));
  Cells c;
  c[2] = engine::SlashItemView(BuildPresent(r), 2);
  if (const Rule rule = tr.Find("6a")) c[2] = rule.ApplyTo(r.Stem);
  rule_ops::AddStemAlternatives(c, r.Stem, tr.Find("6m"), 6);
  // The class's vowel and "r" are the infinitive's ending.
  rule_ops::SetCell(c[4], {kLetUs, r.Stem.view().substr(0, kLetUsStemCap), EndingOf(kInfinitives, r.ConjClass).text});
  return rule_ops::JoinCells(c);
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) { return NominalForm(r, kParticiples); }

std::string BuildPresentParticiple(VerbRecord r) { return NominalForm(r, kPresentParticiples); }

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

}  // namespace taiv_int
