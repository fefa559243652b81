// The Romance language of langid 56 (code rha), which the library gives no
// name; its infinitives end in -ar, -er or -ir.
//
// The analyser leaves the infinitive without its last two letters in Stem
// (cant for cantar, "" for ir), after the verb's own "0x" respelling. The
// class comes from the ending (1 -ar, 2 -er, 4 -ir) unless the type's "0j"
// names one. The builders make every compound tense themselves: the have-type
// auxiliary with the participle, or the be-type one with the participle agreeing
// in number (staus, stai); the auxiliary is be-type when the type or the verb
// has "E", or the verb has "I" (the engine also reads "I" as impersonal).
//
// Keys of a type ({f>t}: the last f made t). Present: "1a" both moods, "1d"
// indicative 1236, "1e" indicative 45, "1b" subjunctive 1236, "1c" subjunctive
// all, "1f" subjunctive 45; "1s"/"1t" whole person lists, "1p"/"1q" the ending
// sets. Imperfect: "3a" the stem, "3s"/"3t" person lists, "3p"/"3q" ending
// sets. Conditional: "6a" its stem (else the present 1pl without its ending),
// "6p"/"6q" the ending sets of tenseids 41 and 43. "7a" the gerund, "4a"/"4b"
// the participle, "8a"/"8b" the imperative 2sg and 2pl. The verb's own rules:
// "0x" the stem, "0a"/"0b" the infinitive, "3M"/"3N" further imperfect forms,
// "4a"/"4b" the participle, "E"/"A"/"I" the auxiliary.
//
// The marks come from the tables ("*" at an irregular part) and from the seam
// ("+h"); the compound tenses and the agreeing participle carry none.
#include "languages/romance/rha.h"

#include <array>

#include "engine/toolkit.h"
#include "languages/romance/romance_kit.h"
#include "languages/romance/romance_type_kit.h"
#include "languages/shared/frame.h"
#include "languages/shared/rule_reads.h"

using engine::SStr;
using engine::VerbRecord;
using rule_ops::Cells;
using rule_ops::FindRule;
using rule_ops::Rule;
using rule_ops::RuleKeys;

namespace conj_rha {
namespace {

constexpr rule_ops::LanguageTables kTables{56, ""};

// The infinitive endings and their classes (-er also stands for class 3, which
// only a type's "0j" gives).
constexpr std::array<rule_ops::EndingClass, 3> kInfinitiveEndings{{{"ar", 1}, {"er", 2}, {"ir", 4}}};

}  // namespace

int VerbClass(std::string_view infinitive) {
  static_assert(rule_ops::TwoLetterEndings(kInfinitiveEndings));
  const auto* row = rule_ops::TwoLetterEnding(infinitive, kInfinitiveEndings);
  return row ? row->cls : 0;
}

namespace {

// Before e or i a class-1 stem in c or g keeps its sound: pag+hein, pag+hi.
bool KeepsSound(std::string_view stem, std::string_view ending, int cls) {
  const char last = engine::LastChar(stem);
  const char first = engine::At(ending, 1);
  return cls == 1 && (first == 'e' || first == 'i') && (last == 'c' || last == 'g');
}

// cell := AddEnding(cell, ending, cls), in the cell.
void AppendEnding(SStr<engine::kCellCap>& cell, std::string_view ending, int cls) {
  if (KeepsSound(cell, ending, cls)) cell += "+h";
  cell += ending;
}

}  // namespace

std::string AddEnding(std::string_view stem, std::string_view ending, int cls) {
  return rule_ops::Cat({stem, KeepsSound(stem, ending, cls) ? "+h" : "", ending});
}

}  // namespace conj_rha

namespace taiv_rha {
namespace {

using conj_rha::kTables;

using Cell = SStr<engine::kCellCap>;
using Paradigm = std::array<std::string_view, 6>;

constexpr std::string_view kAll = "123456";
// The cells of the present, indicative and subjunctive.
constexpr int kPresentCell = 36;

// Six forms of a tense, person by person (indicative, subjunctive).
struct Moods {
  Paradigm indicative;
  Paradigm subjunctive;
  const Paradigm& Of(std::uint8_t mood) const { return mood == 1 ? subjunctive : indicative; }
};

// The auxiliaries of the compound tenses: have-type and be-type.
constexpr Moods kHavePresent{{"hai", "has", "ha", "(ha)vein", "(ha)veis", "han"},
                             {"hagi", "hagies", "hagi", "(ha)veien", "(ha)veies", "hagien"}};
constexpr Moods kBePresent{{"sun", "eis", "ei", "essan", "essas", "ein"},
                           {"seigi", "seigies", "seigi", "seigien", "seigies", "seigien"}};
constexpr Moods kHaveImperfect{{"(ha)vevel", "(ha)vevas", "(ha)veva", "(ha)vevan", "(ha)vevas", "(ha)vevan"},
                               {"(ha)vevi", "(ha)vevies", "(ha)vevi", "(ha)vevien", "(ha)vevies", "(ha)vevien"}};
constexpr Moods kBeImperfect{{"erel", "eras", "era", "eran", "eras", "eran"},
                             {"eri", "eries", "eri", "erien", "eries", "erien"}};
// Conditional 42 (indicative row) and 44 (subjunctive row).
constexpr Moods kHaveConditional{
    {"(ha)vess", "(ha)vesses", "(ha)vess", "(ha)vessen", "(ha)vesses", "(ha)vessen"},
    {"(ha)vessi", "(ha)vessies", "(ha)vessi", "(ha)vessien", "(ha)vessies", "(ha)vessien"}};
constexpr Moods kBeConditional{{"fuss", "fusses", "fuss", "fussen", "fusses", "fussen"},
                               {"fussi", "fussies", "fussi", "fussien", "fussies", "fussien"}};
// The future auxiliary: future (indicative, subjunctive) and conditional future
// (45 and 46, 47 and 48).
constexpr Moods kFuture{{"vegnel", "vegns", "vegn", "vegnin", "vegnis", "vegnan"},
                        {"vegni", "vegnies", "vegni", "vegnîen", "vegnîes", "vegnien"}};
constexpr Moods kConditionalFuture{
    {"vegness", "vegnesses", "vegness", "vegnessen", "vegnesses", "vegnessen"},
    {"vegnessi", "vegnessies", "vegnessi", "vegnessien", "vegnessies", "vegnessien"}};

// Whether the auxiliary is have-type; every other choice is be-type.
bool HaveType(const VerbRecord& r) { return r.AuxChoice == 1; }

// --- nominal forms ------------------------------------------------------------------

Cell Participle(const VerbRecord& r) {
  return romance_type::Participle(r.Stem, kTables.TypeRules(r.VerbType), r.OwnRules, r.Stem);
}

// The participle a compound tense takes: the first cell, alternatives and all,
// without marks.
Cell CompoundParticiple(const VerbRecord& r) { return Cell(engine::StripMarks(Participle(r))); }

Cell Infinitive(const VerbRecord& r) {
  Cell text(r.Stem);
  switch (r.ConjClass) {
    case 1: text += "ar"; break;
    case 2:
    case 3: text += "er"; break;
    case 4: text += "ir"; break;
    default: break;
  }
  return romance_type::RespelledInfinitive(text, {}, r.OwnRules);
}

// A compound tense: the have-type auxiliary, link and the participle, or the
// be-type one, link and the agreeing participle.
void Compose(Cells& c, const VerbRecord& r, const Paradigm& have, const Paradigm& be, std::string_view haveLink,
             std::string_view beLink) {
  const Cell p = CompoundParticiple(r);
  if (HaveType(r)) {
    for (int j = 1; j <= 6; ++j) rule_ops::SetCell(c[j], {have[j - 1], haveLink, p});
    return;
  }
  const Cell plural(engine::ReplaceLast(p, "u", "i"));
  for (int j = 1; j <= 6; ++j) {
    if (j <= 3)
      rule_ops::SetCell(c[j], {be[j - 1], beLink, p, "s"});
    else
      rule_ops::SetCell(c[j], {be[j - 1], beLink, plural});
  }
}

// The future auxiliary's cells, the link (" ad " before a vowel, else " a ")
// and the infinitive, its alternative from "0b" included.
void FutureWithInfinitive(Cells& c, const VerbRecord& r, const Paradigm& aux) {
  const Cell infinitive = Infinitive(r);
  const std::string_view link = engine::IsVowel(infinitive.at(1)) ? " ad " : " a ";
  for (int j = 1; j <= 6; ++j) rule_ops::SetCell(c[j], {aux[j - 1], link, infinitive});
}

void FutureWithParticiple(Cells& c, const VerbRecord& r, const Paradigm& aux) {
  Compose(c, r, aux, aux, " ad haver ", " ad esser ");
}

// Cell j := AddEnding(cell j, item j of ending set n); nothing for n below 1.
void AddEndingSet(Cells& c, int n, int cls) {
  if (n < 1) return;
  for (int j = 1; j <= 6; ++j) conj_rha::AppendEnding(c[j], kTables.SuffixItem(6 * (n - 1) + j), cls);
}

// --- present ------------------------------------------------------------------------

// The stem keys of the present in the order they apply, with the persons they
// change in each row. "1f" follows them (SubjunctivePluralKey).
constexpr romance::RowKey kStemKeys[] = {
    {"1a", kAll, kAll}, {"1b", "", "1236"}, {"1c", "", kAll}, {"1d", "1236", ""}, {"1e", "45", ""},
};

// "1f", the subjunctive 1pl and 2pl stem. Every type pairs it with its "1e",
// but type 55's entry has lost its ">" ("1f{ei*e}"), which would leave those
// persons on "ei": it is read as the pair of its "1e".
Rule SubjunctivePluralKey(const RuleKeys& type, int verbType) {
  Rule rule = type.Find("1f");
  if (rule && verbType == 55) {
    rule.from = "ei";
    rule.to = "*e";
  }
  return rule;
}

// One row of the simple present: its person list, else its ending set.
void PresentEndings(Cells& row, const VerbRecord& r, const RuleKeys& type, std::string_view listKey,
                    std::string_view setKey) {
  if (const Rule list = type.Find(listKey))
    rule_ops::SetPersonList(row, kAll, r.Stem, list);
  else
    AddEndingSet(row, type.Value(setKey), r.ConjClass);
}

// The rows of the simple present asked for.
void SimplePresent(romance::PresentRows& rows, const VerbRecord& r, romance::Rows asked) {
  const std::string_view typeText = kTables.TypeRules(r.VerbType);
  const RuleKeys type(typeText);
  rows.Fill(r.Stem);
  romance::ApplyRowKeys(rows, kStemKeys, typeText);
  if (const Rule plural = SubjunctivePluralKey(type, r.VerbType)) {
    rule_ops::ApplyRule(rows.subj, "45", plural);
    rows.Clip();
  }
  if (romance::Wants(asked, romance::Rows::Indicative)) PresentEndings(rows.ind, r, type, "1s", "1p");
  if (romance::Wants(asked, romance::Rows::Subjunctive)) PresentEndings(rows.subj, r, type, "1t", "1q");
  rows.Clip();
}

// The conditional stem: the type's "6a" on the stem, or the present 1pl without
// its ending.
Cell ConditionalStem(const VerbRecord& r) {
  const std::string_view typeText = kTables.TypeRules(r.VerbType);
  if (const Rule stem = FindRule("6a", typeText)) return Cell(stem.ApplyTo(r.Stem));
  romance::PresentRows rows(kPresentCell);
  SimplePresent(rows, r, romance::Rows::Indicative);
  Cell s = rows.ind[4];
  if (const int n = rule_ops::EndingSet('1', typeText, 0); n > 0)
    s = engine::ReplaceLast(s, kTables.SuffixItem(6 * (n - 1) + 4), "");
  else if (r.ConjClass == 1 || r.ConjClass == 2)
    s.cut(s.size() - 3);
  else if (r.ConjClass == 3 || r.ConjClass == 4)
    s.cut(s.size() - 2);
  // The "+h" the seam put before the 1pl ending belongs to that ending (pag+hein):
  // the conditional endings take their own seam (pagass, pagassi).
  if (engine::EndsWith(s, "+h")) s.cut(s.size() - 2);
  return s;
}

}  // namespace

std::string AgreeParticiple(std::string_view participle) {
  const std::string p = engine::StripMarks(participle);
  const std::string plural = engine::ReplaceLast(p, "u", "i");
  return rule_ops::Cat({p, "s/", p, "s/", p, "s/", plural, "/", plural, "/", plural, "/"});
}

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.VerbType = 0;
  r.Reflexive = 0;
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  if (r.VerbType == 0) return;
  rule_ops::RespellStem(r.Stem, r.OwnRules);

  const std::string_view type = kTables.TypeRules(r.VerbType);
  r.AuxChoice = romance_type::AuxiliaryChoice(type, r.OwnRules);
  r.ConjClass = static_cast<std::uint8_t>(conj_rha::VerbClass(r.Stem));
  if (const int cls = engine::RuleValue("0j", type); cls > 0) r.ConjClass = static_cast<std::uint8_t>(cls);
  r.Stem.cut(r.Stem.size() - 2);
}

std::string BuildInfinitive(VerbRecord r) { return rule_ops::Cat({Infinitive(r), "/"}); }

std::string BuildParticiple(VerbRecord r, int /*kind*/) { return rule_ops::Cat({Participle(r), "/"}); }

std::string BuildGerund(VerbRecord r) {
  // A type without "7a" (the types without rules) leaves the bare stem.
  const Rule gerund = FindRule("7a", kTables.TypeRules(r.VerbType));
  return rule_ops::Cat({gerund ? gerund.ApplyTo(r.Stem) : r.Stem.str(), "/"});
}

std::string BuildPresent(VerbRecord r) {
  Cells c;
  if (r.Compound == 1) {
    Compose(c, r, kHavePresent.Of(r.Mood), kBePresent.Of(r.Mood), " ", " ");
    for (int j = 1; j <= 6; ++j) c[j].cut(kPresentCell);
    return rule_ops::JoinCells(c);
  }
  romance::PresentRows rows(kPresentCell);
  const romance::Rows asked = romance::RowOf(r.Mood);
  SimplePresent(rows, r, asked);
  return rule_ops::JoinCells(asked == romance::Rows::Subjunctive ? rows.subj : rows.ind);
}

std::string BuildPast(VerbRecord r) {
  Cells c;
  if (r.Compound == 1) {
    Compose(c, r, kHaveImperfect.Of(r.Mood), kBeImperfect.Of(r.Mood), " ", " ");
    return rule_ops::JoinCells(c);
  }
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  rule_ops::FillCells(c, r.Stem);
  rule_ops::ApplyRule(c, kAll, type.Find("3a"));
  const bool subjunctive = r.Mood == 1;
  if (const Rule list = type.Find(subjunctive ? "3t" : "3s"))
    rule_ops::SetPersonList(c, kAll, r.Stem, list);
  else
    AddEndingSet(c, type.Value(subjunctive ? "3q" : "3p"), r.ConjClass);
  rule_ops::AddPersonAlternatives(c, FindRule(subjunctive ? "3N" : "3M", r.OwnRules));
  return rule_ops::JoinCells(c);
}

std::string BuildFuture(VerbRecord r) {
  Cells c;
  if (r.Compound == 1)
    FutureWithParticiple(c, r, kFuture.Of(r.Mood));
  else
    FutureWithInfinitive(c, r, kFuture.Of(r.Mood));
  return rule_ops::JoinCells(c);
}

std::string BuildConditional(VerbRecord r, int subTense) {
  Cells c;
  switch (subTense) {
    case 1:
    case 3:
      rule_ops::FillCells(c, ConditionalStem(r));
      AddEndingSet(c, engine::RuleValue(subTense == 1 ? "6p" : "6q", kTables.TypeRules(r.VerbType)), r.ConjClass);
      break;
    case 2:
    case 4: {
      const std::uint8_t row = subTense == 4 ? 1 : 0;
      Compose(c, r, kHaveConditional.Of(row), kBeConditional.Of(row), " ", " ");
      break;
    }
    case 5:
    case 7:
      FutureWithInfinitive(c, r, kConditionalFuture.Of(subTense == 7 ? 1 : 0));
      break;
    case 6:
    case 8:
      FutureWithParticiple(c, r, kConditionalFuture.Of(subTense == 8 ? 1 : 0));
      break;
    default:
      // Any other language-specific tense: the six cells hold the conditional stem.
      rule_ops::FillCells(c, ConditionalStem(r));
      break;
  }
  return rule_ops::JoinCells(c);
}

std::string BuildImperative(VerbRecord r) {
  r.Mood = 0;
  romance::PresentRows rows(kPresentCell);
  SimplePresent(rows, r, romance::Rows::Indicative);
  Cells& c = rows.ind;
  romance_type::ImperativeFromPresent(c, "");
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  if (const Rule singular = type.Find("8a")) c[2] = singular.ApplyTo(r.Stem);
  if (const Rule plural = type.Find("8b")) c[5] = plural.ApplyTo(r.Stem);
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
    .BuildGerund = BuildGerund,
    // The conditional answers the language-specific tenseids; the conditional
    // group (7, 17) has no builder here.
    .BuildTense = BuildConditional,
};

}  // namespace taiv_rha
