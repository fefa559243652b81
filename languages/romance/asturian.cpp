// Asturian (langid 16).
//
// Only the verbs of the database are conjugated. The analyser leaves in Stem
// the infinitive without its last two letters (cant for cantar, ten for tener)
// and its class in ConjClass (1 -ar, 2 -er, 3 -ir, 0 any other ending, which
// takes no endings). The endings of each tense are the class's six items of
// the ending list; the future and the conditional put theirs after the
// infinitive. The compound tenses are the engine's, always with tener.
//
// A verb type's rule string says where a verb leaves the pattern: "1a" a change
// of every present cell of both moods, "1b" of the indicative 1sg and the whole
// subjunctive (ten*go, ten*ga), "1c" of the indicative 2sg, 3sg and 3pl
// (t*ienes), "1s" / "1t" whole present forms of the indicative / subjunctive
// from a list of six; "3a" a change of every past cell, "3s" / "3t" whole
// imperfect / past-subjunctive forms; "8a" the stem of the past subjunctive and
// the pluperfect (t*uv); "2a" the preterite's stem, "2s" its whole forms; "5a"
// the infinitive the future and the conditional are made on (ten*dr); "6a" the
// gerund, "6m" a further one; "4a" the participle, "4b" a further one; "7b" /
// "7c" a change of the imperative's 2sg / 2pl. The verb's own rules: "0x" a
// respelling of the infinitive, "0a" / "0b" the infinitive changed / a further
// one, "2a" the preterite's stem, "8a" the pluperfect's, "4a" / "4b" the
// participle / a further one.
//
// Marks come from the data: "*" before an irregular part.
#include "languages/romance/asturian.h"

#include <array>

#include "engine/toolkit.h"
#include "languages/romance/romance_kit.h"
#include "languages/romance/sardinian_asturian.h"
#include "languages/shared/frame.h"
#include "languages/shared/rule_reads.h"

using engine::SStr;
using engine::VerbRecord;
using rule_ops::Cells;
using rule_ops::FindRule;
using rule_ops::Rule;

namespace conj_ast {
namespace {

constexpr rule_ops::LanguageTables kTables{16, ""};

// The infinitive endings of classes 1 to 3.
constexpr sardinian_asturian::ClassEndings kInfinitives{"ar", "er", "ir"};

}  // namespace

int VerbClass(std::string_view infinitive) { return sardinian_asturian::VerbClass(infinitive, kInfinitives); }

}  // namespace conj_ast

namespace taiv_ast {
namespace {

using conj_ast::kInfinitives;
using conj_ast::kTables;
namespace shared = sardinian_asturian;

// The gerund and the participle by class: cantando, comiendo; cantao, comío.
constexpr std::array<shared::GerundEnding, 3> kGerunds{{{"ando", 34}, {"iendo", 35}, {"iendo", 35}}};
constexpr shared::ClassEndings kParticiples{"ao", "ío", "ío"};

// The first item of each class's endings, one tense a row: the imperfect (aba,
// ia), the past subjunctive (are, iere), the pluperfect (ara, iera) and the
// preterite (é, í); the future and the conditional take the same six for
// every class (é, ía).
constexpr std::array<int, 3> kImperfectItems{36, 42, 42};
constexpr std::array<int, 3> kPastSubjunctiveItems{48, 54, 54};
constexpr std::array<int, 3> kPluperfectItems{60, 66, 66};
constexpr std::array<int, 3> kPreteriteItems{96, 102, 102};
constexpr int kFutureItems = 72;
constexpr int kConditionalItems = 78;

// The present's type keys and the cells each changes, in the order they apply.
constexpr romance::RowKey kPresentKeys[] = {
    {"1a", "123456", "123456"},
    {"1b", "1", "123456"},
    {"1c", "236", ""},
};

std::string_view Rules(const VerbRecord& r) { return kTables.TypeRules(r.VerbType); }

// Every cell changed by the rule (ReplaceLast); nothing without it.
void ChangeAll(Cells& c, const Rule& rule) { rule_ops::ApplyRule(c, "123456", rule); }

}  // namespace

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  shared::Analyse(langid, verb, r, kTables, kInfinitives);
}

std::string BuildPresent(VerbRecord r) { return shared::BuildPresent(r, kTables, kPresentKeys); }

std::string BuildPast(VerbRecord r) {
  const rule_ops::RuleKeys tr(Rules(r));
  Cells c;
  rule_ops::FillCells(c, r.Stem);
  ChangeAll(c, tr.Find("3a"));
  if (r.Mood == 1) {
    ChangeAll(c, tr.Find("8a"));
    shared::FormsOrEndings(c, r.Stem, tr.Find("3t"), kTables, kPastSubjunctiveItems, r.ConjClass);
  } else {
    shared::FormsOrEndings(c, r.Stem, tr.Find("3s"), kTables, kImperfectItems, r.ConjClass);
  }
  return rule_ops::JoinCells(c);
}

std::string BuildPluperfect(VerbRecord r) {
  Cells c;
  rule_ops::FillCells(c, r.Stem);
  ChangeAll(c, FindRule("8a", Rules(r)));
  ChangeAll(c, FindRule("8a", r.OwnRules));
  shared::AppendClassEndings(c, kTables, kPluperfectItems, r.ConjClass);
  return rule_ops::JoinCells(c);
}

std::string BuildPreterite(VerbRecord r) {
  const rule_ops::RuleKeys tr(Rules(r));
  SStr<engine::kCellCap> stem(r.Stem.view());
  if (const Rule rule = tr.Find("2a")) stem = rule.ApplyTo(stem);
  if (const Rule rule = FindRule("2a", r.OwnRules)) stem = rule.ApplyTo(stem);
  Cells c;
  rule_ops::FillCells(c, stem);
  shared::FormsOrEndings(c, stem, tr.Find("2s"), kTables, kPreteriteItems, r.ConjClass);
  return rule_ops::JoinCells(c);
}

std::string BuildFuture(VerbRecord r) {
  std::string infinitive = engine::SlashItem(shared::BuildInfinitive(kInfinitives, r), 1);
  if (const Rule rule = FindRule("5a", Rules(r))) infinitive = rule.ApplyTo(infinitive);
  Cells c;
  rule_ops::FillCells(c, infinitive);
  shared::AppendItems(c, kTables, r.FutureSelector == 1 ? kFutureItems : kConditionalItems);
  return rule_ops::JoinCells(c);
}

std::string BuildImperative(VerbRecord r) {
  const rule_ops::RuleKeys tr(Rules(r));
  romance::PresentRows present = shared::PresentRows(r, kTables, kPresentKeys, romance::Rows::Indicative);
  Cells c;
  c[2] = present.ind[3];
  c[5] = present.ind[5];
  if (const Rule rule = tr.Find("7b")) rule_ops::ReplaceInCell(c[2], rule.from, rule.to);
  if (const Rule rule = tr.Find("7c")) rule_ops::ReplaceInCell(c[5], rule.from, rule.to);
  return rule_ops::JoinCells(c);
}

std::string BuildGerund(VerbRecord r) { return shared::BuildGerund(r, Rules(r), kGerunds); }

std::string BuildParticiple(VerbRecord r, int /*kind*/) {
  return shared::BuildParticiple(r, Rules(r), kParticiples, /*atKey=*/false);
}

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = rule_ops::Bind<sardinian_asturian::BuildInfinitive, kInfinitives>,
    .BuildPresent = BuildPresent,
    .BuildPast = BuildPast,
    .BuildPreterite = BuildPreterite,
    .BuildFuture = BuildFuture,
    .BuildPluperfect = BuildPluperfect,
    .BuildImperative = BuildImperative,
    .BuildParticiple = BuildParticiple,
    .BuildGerund = BuildGerund,
};

}  // namespace taiv_ast
