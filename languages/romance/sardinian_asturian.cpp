/*
 * Turns a verb into its Sardinian or Asturian forms, with the endings handed in by the calling
 * module. Analyse has to run first: it sets the type, class and shortened stem that the builders
 * then read from the record without changing it. In the present, gerund and participle a type's
 * rule takes the place of the regular class ending or changes what that ending gave. Forms made as
 * a single cell close with a slash.
 */
#include "languages/romance/sardinian_asturian.h"

#include "engine/toolkit.h"
#include "languages/romance/romance_kit.h"
#include "languages/romance/romance_type_kit.h"
#include "languages/shared/frame.h"

using engine::VerbRecord;
using rule_ops::FindRule;
using rule_ops::Rule;

namespace sardinian_asturian {
namespace {

// The present's cells: six a row, 36 characters each.
constexpr int kPresentCap = 36;
// The first item of each class's present endings, indicative and subjunctive.
constexpr std::array<int, 3> kPresentItems{0, 6, 12};
constexpr std::array<int, 3> kPresentSubjunctiveItems{18, 24, 30};

}  // namespace

std::string_view EndingOf(const ClassEndings& endings, int cls) {
  return cls >= 1 && cls <= 3 ? endings[static_cast<std::size_t>(cls - 1)] : std::string_view();
}

int VerbClass(std::string_view infinitive, const ClassEndings& infinitives) {
  for (int cls = 1; cls <= 3; ++cls)
    if (engine::EndsWith(infinitive, EndingOf(infinitives, cls))) return cls;
  return 0;
}

bool Analyse(std::uint8_t langid, std::string_view verb, VerbRecord& r, const rule_ops::LanguageTables& tables,
             const ClassEndings& infinitives) {
  r.Stem = verb;
  r.VerbType = 0;
  r.Reflexive = 0;
  r.VerbType = static_cast<std::uint8_t>(tables.LookupVerbType(langid, r.Stem, r.OwnRules));
  if (r.VerbType == 0) return false;
  rule_ops::RespellStem(r.Stem, r.OwnRules);
  // The class is read after the respelling, which may alter the ending, and before the cut, which
  // removes it.
  r.ConjClass = static_cast<std::uint8_t>(VerbClass(r.Stem, infinitives));
  // The first ending's length serves all three classes, so the endings passed in must be equally
  // long: with "are", cantare loses three letters and leaves cant.
  const int cut = static_cast<int>(infinitives[0].size());
  if (r.Stem.size() >= cut) r.Stem.cut(r.Stem.size() - cut);
  return true;
}

std::string BuildInfinitive(const ClassEndings& infinitives, const VerbRecord& r) {
  // The frame's ruled form with no type rule: the own "0a", then the own "0b".
  return rule_ops::Cat(
      {rule_ops::RuledForm(rule_ops::Cat({r.Stem, EndingOf(infinitives, r.ConjClass)}), {}, r.OwnRules), "/"});
}

// The division gives the set's number: first 24 is set 5, items 25 to 30. A first that is no
// multiple of six would round down to an earlier set.
void AppendItems(Cells& cells, const rule_ops::LanguageTables& tables, int first) {
  // Every range begins after a multiple of six: it is an ending set.
  rule_ops::AppendEndingSet(cells, tables, first / 6 + 1);
}

void AppendClassEndings(Cells& cells, const rule_ops::LanguageTables& tables, const std::array<int, 3>& firsts,
                        int cls) {
  if (cls >= 1 && cls <= 3) AppendItems(cells, tables, firsts[static_cast<std::size_t>(cls - 1)]);
}

// The endings are added to what the cells already hold and stem is not read for them, so the cells
// must be filled beforehand.
void FormsOrEndings(Cells& cells, std::string_view stem, const Rule& forms, const rule_ops::LanguageTables& tables,
                    const std::array<int, 3>& firsts, int cls) {
  if (forms)
    rule_ops::SetPersonForms(cells, stem, forms, 6);
  else
    AppendClassEndings(cells, tables, firsts, cls);
}

romance::PresentRows PresentRows(const VerbRecord& r, const rule_ops::LanguageTables& tables,
                                  std::span<const romance::RowKey> keys, romance::Rows asked) {
  const std::string_view typeRules = tables.TypeRules(r.VerbType);
  romance::PresentRows rows(kPresentCap);
  rows.Fill(r.Stem);
  romance::ApplyRowKeys(rows, keys, typeRules);
  // A row that was not asked for stays without endings, so callers may read only the rows they
  // named.
  if (romance::Wants(asked, romance::Rows::Indicative))
    FormsOrEndings(rows.ind, r.Stem, FindRule("1s", typeRules), tables, kPresentItems, r.ConjClass);
  if (romance::Wants(asked, romance::Rows::Subjunctive))
    FormsOrEndings(rows.subj, r.Stem, FindRule("1t", typeRules), tables, kPresentSubjunctiveItems, r.ConjClass);
  // Clipping comes last because the endings lengthen the cells.
  rows.Clip();
  return rows;
}

std::string BuildPresent(const VerbRecord& r, const rule_ops::LanguageTables& tables,
                         std::span<const romance::RowKey> keys) {
  romance::PresentRows rows = PresentRows(r, tables, keys, romance::RowOf(r.Mood));
  return rule_ops::JoinCells(r.Mood == 1 ? rows.subj : rows.ind);
}

std::string BuildGerund(const VerbRecord& r, std::string_view typeRules, const std::array<GerundEnding, 3>& endings) {
  std::string g;
  if (const Rule rule = FindRule("6a", typeRules)) {
    g = rule.ApplyTo(r.Stem);
  } else {
    g = r.Stem.view();
    if (r.ConjClass >= 1 && r.ConjClass <= 3) {
      const GerundEnding& e = endings[static_cast<std::size_t>(r.ConjClass - 1)];
      // The cap counts stem and ending together; a form made by "6a" is not cut.
      g = engine::Cut(rule_ops::Cat({g, e.ending}), e.cap);
    }
  }
  // The rule works on the finished gerund, whether "6a" or the class made it, and both forms stay,
  // parted by a semicolon.
  if (const Rule rule = FindRule("6m", typeRules)) g = rule_ops::Cat({g, ";", rule.ApplyTo(g)});
  g += '/';
  return g;
}

std::string BuildParticiple(const VerbRecord& r, std::string_view typeRules, const ClassEndings& endings, bool atKey) {
  const rule_ops::SStr<engine::kCellCap> regular(rule_ops::Cat({r.Stem, EndingOf(endings, r.ConjClass)}));
  std::string p(romance_type::Participle(r.Stem, typeRules, r.OwnRules, regular));
  if (atKey) {
    // By now p may hold several forms, and the last match in the whole text is the one replaced.
    if (const Rule rule = FindRule("8a", typeRules)) p = engine::ReplaceLast(p, rule.from, rule_ops::Cat({"at", rule.to}));
  }
  p += '/';
  return p;
}

}  // namespace sardinian_asturian
