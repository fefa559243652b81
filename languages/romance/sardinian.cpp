// Sardinian (langid 12).
//
// Only the verbs of the database are conjugated. The analyser leaves in Stem
// the infinitive without its last three letters (cant for cantare, ess for
// essere), its class in ConjClass (1 -are, 2 -ere, 3 -ire, 0 any other ending,
// which takes no endings) and the auxiliary of the compound tenses in
// AuxChoice: 2 essere where the type or else the verb's own rules hold "E", 1
// aere where they hold "A" (or nothing), 3 for an own "I" (impersonal, with
// aere). The endings of each tense are the class's six items of the ending
// list; the future and the conditional are made of the auxiliary's forms and
// the infinitive (appo a cantare, dio cantare), their compound forms of the
// auxiliary and the participle, here and not in the engine.
//
// A verb type's rule string says where a verb leaves the pattern: "1a" / "3a"
// / "2a" a change of every cell of the present / past / preterite, "1s" / "1t"
// whole present forms of the indicative / subjunctive from a list of six, "3s"
// / "3t" the same for the past, "6a" the gerund, "6m" a further gerund, "4a"
// the participle, "4b" a further one, "8a" a change of the participle, "7a"
// the imperative's 2sg and 2pl from the subjunctive, "7b" its 2sg. The verb's
// own rules: "0x" a respelling of the infinitive, "0a" / "0b" the infinitive
// changed / a further one, "2a" the preterite's change, "4a" / "4b" the
// participle / a further one, "E", "A", "I" the auxiliary.
//
// Marks come from the data: "*" before an irregular part, "+" where a letter
// of the seam changed.
#include "languages/romance/romance_kit.h"
#include "languages/romance/sardinian.h"

#include <array>

#include "engine/toolkit.h"
#include "languages/romance/romance_type_kit.h"
#include "languages/romance/sardinian_asturian.h"
#include "languages/shared/frame.h"
#include "languages/shared/rule_reads.h"

using engine::SStr;
using engine::VerbRecord;
using rule_ops::Cells;
using rule_ops::FindRule;
using rule_ops::Rule;

namespace conj_sar {
namespace {

constexpr rule_ops::LanguageTables kTables{12, ""};

// The infinitive endings of classes 1 to 3.
constexpr sardinian_asturian::ClassEndings kInfinitives{"are", "ere", "ire"};

}  // namespace

int VerbClass(std::string_view infinitive) { return sardinian_asturian::VerbClass(infinitive, kInfinitives); }

}  // namespace conj_sar

namespace taiv_sar {
namespace {

using conj_sar::kInfinitives;
using conj_sar::kTables;
namespace shared = sardinian_asturian;

// The gerund and the participle by class: cantande, timende; cantadu, timidu.
constexpr std::array<shared::GerundEnding, 3> kGerunds{{{"ande", 34}, {"ende", 34}, {"ende", 34}}};
constexpr shared::ClassEndings kParticiples{"adu", "idu", "idu"};

// The first item of each class's endings, one tense a row: the past
// indicative (aia, ia), its subjunctive (ere) and the preterite (esi).
constexpr std::array<int, 3> kPastItems{36, 42, 42};
constexpr std::array<int, 3> kPastSubjunctiveItems{48, 48, 48};
constexpr std::array<int, 3> kPreteriteItems{54, 54, 54};
// The past subjunctive of aere (type 10): items 61 to 66 after "+", 67 to 72
// after "*pp", as two forms of every person.
constexpr int kAere = 10;
constexpr int kAerePastSubjunctive = 60;
constexpr int kAerePastSubjunctivePp = 66;

// The present's type key that changes every cell of both rows.
constexpr romance::RowKey kPresentKeys[] = {{"1a", "123456", "123456"}};

// The auxiliary's forms before the infinitive (future, conditional) and before
// the participle (their compound forms).
constexpr std::string_view kFuture = "appo/as/at/amus/azis/ant/";
constexpr std::string_view kConditional = "dio/dias/diat/diamus/diazis/diant/";
constexpr std::string_view kCompoundFuture = "app'aer/as aer/at aer/amus aer/azis aer/ant aer/";

std::string_view Rules(const VerbRecord& r) { return kTables.TypeRules(r.VerbType); }

// Every cell changed by the rule (ReplaceLast); nothing without it.
void ChangeAll(Cells& c, const Rule& rule) { rule_ops::ApplyRule(c, "123456", rule); }

}  // namespace

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  if (!shared::Analyse(langid, verb, r, kTables, kInfinitives)) return;
  r.AuxChoice = romance_type::AuxiliaryChoice(Rules(r), r.OwnRules);
}

std::string BuildPresent(VerbRecord r) { return shared::BuildPresent(r, kTables, kPresentKeys); }

std::string BuildPast(VerbRecord r) {
  const rule_ops::RuleKeys tr(Rules(r));
  Cells c;
  rule_ops::FillCells(c, r.Stem);
  ChangeAll(c, tr.Find("3a"));
  if (r.Mood == 1)
    shared::FormsOrEndings(c, r.Stem, tr.Find("3t"), kTables, kPastSubjunctiveItems, r.ConjClass);
  else
    shared::FormsOrEndings(c, r.Stem, tr.Find("3s"), kTables, kPastItems, r.ConjClass);
  if (r.VerbType == kAere && r.Compound == 0) {
    if (r.Mood == 0) {  // aia;aia-o, aiamus;a*imus
      rule_ops::SetCell(c[1], {c[1], ";", c[1], "-o"});
      rule_ops::AddReplacedAlternative(c, "45", "ia", "*i");
    } else {
      for (int j = 1; j <= 6; ++j)
        rule_ops::SetCell(c[j], {r.Stem, "+", kTables.SuffixItem(kAerePastSubjunctive + j), ";", r.Stem, "*pp",
                                 kTables.SuffixItem(kAerePastSubjunctivePp + j)});
    }
  }
  return rule_ops::JoinCells(c);
}

std::string BuildPreterite(VerbRecord r) {
  Cells c;
  rule_ops::FillCells(c, r.Stem);
  ChangeAll(c, FindRule("2a", Rules(r)));
  ChangeAll(c, FindRule("2a", r.OwnRules));
  shared::AppendClassEndings(c, kTables, kPreteriteItems, r.ConjClass);
  return rule_ops::JoinCells(c);
}

std::string BuildFuture(VerbRecord r) {
  const bool future = r.FutureSelector == 1;
  Cells c;
  if (r.Compound == 0) {
    const std::string infinitive = engine::SlashItem(shared::BuildInfinitive(kInfinitives, r), 1);
    const std::string_view joint = future ? " a " : " ";
    rule_ops::ListItems heads(future ? kFuture : kConditional, '/');
    for (int j = 1; j <= 6; ++j) rule_ops::SetCell(c[j], {heads.Next(), joint, infinitive});
  } else {
    const std::string participle = engine::SlashItem(BuildParticiple(r, 0), 1);
    const std::string_view joint = future ? " " : " aer ";
    rule_ops::ListItems heads(future ? kCompoundFuture : kConditional, '/');
    for (int j = 1; j <= 6; ++j) rule_ops::SetCell(c[j], {heads.Next(), joint, participle});
  }
  return rule_ops::JoinCells(c);
}

std::string BuildImperative(VerbRecord r) {
  const rule_ops::RuleKeys tr(Rules(r));
  romance::PresentRows present = shared::PresentRows(r, kTables, kPresentKeys, romance::Rows::Both);
  Cells& ind = present.ind;
  Cells& subj = present.subj;
  Cells c;
  c[2] = engine::ReplaceLast(ind[2], "s", "");
  c[3] = subj[3];
  c[4] = ind[4];
  c[5] = engine::ReplaceLast(ind[5], "s", "");
  c[6] = subj[6];
  if (tr.Has("7a")) {
    c[2] = subj[3];
    c[5] = subj[5];
  }
  if (const Rule rule = tr.Find("7b")) c[2] = rule.ApplyTo(r.Stem);
  return rule_ops::JoinCells(c);
}

std::string BuildGerund(VerbRecord r) { return shared::BuildGerund(r, Rules(r), kGerunds); }

std::string BuildParticiple(VerbRecord r, int /*kind*/) {
  return shared::BuildParticiple(r, Rules(r), kParticiples, /*atKey=*/true);
}

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = rule_ops::Bind<sardinian_asturian::BuildInfinitive, kInfinitives>,
    .BuildPresent = BuildPresent,
    .BuildPast = BuildPast,
    .BuildPreterite = BuildPreterite,
    .BuildFuture = BuildFuture,
    .BuildImperative = BuildImperative,
    .BuildParticiple = BuildParticiple,
    .BuildGerund = BuildGerund,
};

}  // namespace taiv_sar
