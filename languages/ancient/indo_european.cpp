// Indo-European (langid 97).
//
// Roots are written in the scholarly notation: laryngeals h1, h2, h3, long
// vowels as capitals, optional segments between parentheses. The verb list
// cites a long vowel doubled (peet); the analyser writes it as its capital
// (pEt) and leaves the root so in Stem, after the verb's own "0x" respelling.
// A root the database lacks is no verb: there is no guess and no default type.
//
// A finite tense is the root, a boundary and one of ten ending sets of the
// ending list, one ending per person. The type's "1a" changes the root in the
// persons the tense names before the ending goes on: the accent of a type-10
// root (bhér:mi, but bher:més), the full grade of a type-1 root written in its
// zero grade (st+éu:mi of stu), the o-grade of a type-2 root (+uóid:h2e of
// uid). The root of the tree's "Root" node is the type's "0a", else the verb's
// own "0a", with the own "0b" as a further form.
//
// The boundary is written "-" while a form is built and every "-" of the
// finished list, those inside the endings too (iéh1-m), becomes ":", which the
// Unicode answer shows as a hyphen again.
#include "languages/ancient/indo_european.h"

#include <algorithm>

#include "engine/toolkit.h"
#include "languages/shared/frame.h"
#include "languages/shared/rule_ops.h"

using engine::SStr;
using engine::VerbRecord;

namespace taiv_pie {
namespace {

constexpr rule_ops::LanguageTables kTables{97, ""};

// The doubled vowels of the verb list and the capitals that write them long.
constexpr std::string_view kLongVowels =
    "v{aa>A}/v{ee>E}/v{ii>I}/v{oo>O}/v{uu>U}/v{àà>À}/v{èè>È}/v{ìì>Ì}/v{òò>Ò}/v{ùù>Ù}/";
constexpr std::string_view kDoubledVowels = "aeiouàèìòù";

// Whether one of those vowels stands twice in a row: most roots have none, and
// reading the rules for them would cost more than the rest of the analysis.
bool HasDoubledVowel(std::string_view root) {
  for (std::size_t i = 1; i < root.size(); ++i)
    if (root[i] == root[i - 1] && kDoubledVowels.find(root[i]) != std::string_view::npos) return true;
  return false;
}

// A finite sub-tense: its ending set, and the persons whose root takes the
// type's "1a".
struct Tense {
  int subTense;
  int endingSet;
  std::string_view changedPersons;
};
constexpr Tense kTenses[] = {
    {1, 4, "123"},     // subjective imperfective: bhér:mi, bher:més
    {2, 5, "123"},     // subjective perfective
    {3, 6, ""},        // subjective transitive middle
    {4, 7, "6"},       // subjective optative
    {11, 8, "123456"}, // objective imperfective: bhér:oH
    {12, 9, "123456"}, // objective perfective
    {13, 10, "123456"},// objective transitive middle
    {14, 11, "123456"},// objective optative
    {21, 12, ""},      // stative intransitive middle
    {22, 13, "123"},   // stative perfect: +uóid:h2e, uid:mé
};

const Tense* TenseOf(int subTense) {
  const auto* t = std::find_if(std::begin(kTenses), std::end(kTenses),
                               [subTense](const Tense& row) { return row.subTense == subTense; });
  return t == std::end(kTenses) ? nullptr : t;
}

// Every boundary of a finished list written ":".
std::string MarkBoundaries(std::string list) {
  std::replace(list.begin(), list.end(), '-', ':');
  return list;
}

}  // namespace

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  if (r.VerbType != 0 && HasDoubledVowel(r.Stem)) r.Stem = engine::ApplyVRules(r.Stem, kLongVowels);
  rule_ops::RespellStem(r.Stem, r.OwnRules);
  r.Reflexive = 0;
}

std::string BuildRoot(VerbRecord r) {
  return MarkBoundaries(rule_ops::Cat({rule_ops::RuledForm(r.Stem, kTables.TypeRules(r.VerbType), r.OwnRules), "/"}));
}

std::string BuildTense(VerbRecord r, int subTense) {
  rule_ops::Cells cells;
  rule_ops::FillCells(cells, r.Stem);
  const Tense* tense = TenseOf(subTense);
  if (tense != nullptr) rule_ops::ApplyRule(cells, tense->changedPersons, rule_ops::FindRule("1a", kTables.TypeRules(r.VerbType)));
  const int first = tense != nullptr ? 6 * (tense->endingSet - 1) : 0;
  for (int p = 1; p <= 6; ++p)
    rule_ops::SetCell(cells[p], {cells[p], "-", tense != nullptr ? kTables.SuffixItem(first + p) : std::string_view()});
  return MarkBoundaries(rule_ops::JoinCells(cells));
}

const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildTense = BuildTense,
    .BuildRoot = BuildRoot,
};

}  // namespace taiv_pie
