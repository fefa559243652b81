// The Romance language of langid 55 (code ooc), which the library gives no
// name; its infinitives end in -ar, -ir, -er or -re.
//
// The analyser leaves in Stem the infinitive without its last two letters,
// after the verb's own "0z" and "0x" respellings (esser with "0z{ss>s}" keeps
// "es", the stem its type's keys are written for); the infinitive undoes "0z".
// The class comes from the ending: 1 -ar, 2 -ir, 3 -er, 4 -re. The language has
// no compound tenses: the builders read no Compound.
//
// Keys of a type ({f>t}: the last f made t; a type may begin with the model
// infinitive, which is not read). Infinitive: "0A" the stem, "0a" the whole
// form. Present: "1b" both moods 1236 before the endings; indicative "1s"
// whole forms, "1c" 1, "1h" 2, "1i" 456 after the endings, "1C" a further form
// of 1; subjunctive "1t" whole forms, "1d" every person before the endings,
// "1D" a further form of each, "1E" one from the stem, then "1f" 3 and "1g" 13.
// "3a" the imperfect stem. Preterite: "2a" its stem, "2s" whole forms; the past
// subjunctive and the second conditional start from the 1pl preterite: "2f"
// 45, "2g" 1236, then "2h" 26 (subjunctive), "2j" all and "2i" 1236 (second
// conditional). "5a" the stem of the future and the first conditional, "6a"
// the gerund, "4a"/"4b" the participle, "7a" the imperative from the
// subjunctive, "7b" its 2sg. The verb's own rules: "0z"/"0x" the stem,
// "0a"/"0b" the infinitive, "1m"/"1n"/"2m" whole forms of the indicative,
// subjunctive and preterite persons, "1M"/"1N"/"2M" further forms, "4a"/"4b"
// the participle.
//
// Marks: "*" comes from the tables; the seam writes "+" where it changed a
// letter (toqu+e, +vença, cre+ía, t+ for a final d).
#include "languages/romance/ooc.h"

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

namespace conj_ooc {
namespace {

// The lookup tries the reflexive affix "se " also as "s'".
constexpr rule_ops::LanguageTables kTables{55, "se "};

constexpr std::array<rule_ops::EndingClass, 4> kInfinitiveEndings{{{"ar", 1}, {"ir", 2}, {"er", 3}, {"re", 4}}};

// Before a back vowel an -ir, -er or -re stem keeps its sound: venc+a gives
// +vença, fug+a gives +fuja.
constexpr romance::SeamRule kBeforeBackVowel[] = {{"c", "ç"}, {"g", "j"}};
// A stem without an ending ends in t, i or s where it had d, j or z: perd gives
// pert+.
constexpr romance::SeamRule kFinal[] = {{"d", "t+"}, {"j", "i+"}, {"z", "s+"}};

}  // namespace

int VerbClass(std::string_view infinitive) {
  static_assert(rule_ops::TwoLetterEndings(kInfinitiveEndings));
  const auto* row = rule_ops::TwoLetterEnding(infinitive, kInfinitiveEndings);
  return row ? row->cls : 0;
}

std::string AddEnding(std::string_view stem, std::string_view ending, int cls) {
  std::string s(stem);
  if (stem.empty()) return s.append(ending);
  if (ending.empty()) {
    // Each test on the stem as the one before left it.
    for (const auto& rule : kFinal)
      if (engine::EndsWith(s, rule.tail)) s.replace(s.size() - 1, 1, rule.replacement);
    return s;
  }
  const char last = stem.back();
  const char first = ending.front();
  std::string_view front;  // "+" before a stem respelled in front of a back vowel
  if (cls == 1) {
    romance::KeepSoundBeforeFrontVowel(s, ending);
  } else if (cls >= 2 && cls <= 4 && engine::IsVowel(first) && !romance::IsFrontVowel(first)) {
    if (romance::RespellTail(s, kBeforeBackVowel)) front = "+";
  }
  // A doubled i or z is written once, "+" in place of the letter dropped.
  if (last == 'i' && (first == 'i' || first == 'í')) s.back() = '+';
  if (last == 'z' && first == 'z') return rule_ops::Cat({front, s, "+", ending.substr(1)});
  return rule_ops::Cat({front, s, ending});
}

}  // namespace conj_ooc

namespace taiv_ooc {
namespace {

using conj_ooc::kTables;

using Cell = SStr<engine::kCellCap>;

constexpr std::string_view kAll = "123456";
// The cells of the present, indicative and subjunctive.
constexpr int kPresentCell = 36;

// The imperfect of type 1, person by person.
constexpr std::array<std::string_view, 6> kType1Imperfect{"*éra", "*éras", "*éra", "*erám", "*erátz;*eravás",
                                                          "*éran;*éron"};

// Where the ending sets of a tense begin (item first + j for person j), for
// class 1 and for classes 2 to 4; class 0 takes no ending.
struct Items {
  int class1;
  int others;
  int For(int cls) const { return cls == 1 ? class1 : (cls >= 2 && cls <= 4 ? others : -1); }
};
constexpr Items kPresentIndicative{0, 6};
constexpr Items kPresentSubjunctive{12, 18};
constexpr Items kImperfect{24, 30};
constexpr Items kFuture{36, 42};
constexpr Items kConditional{54, 60};
// The preterite: one set for classes 1 and 4, another for 2 and 3.
constexpr int PreteriteItems(int cls) { return cls == 1 || cls == 4 ? 66 : (cls == 2 || cls == 3 ? 72 : -1); }
// Items 18 + j, the subjunctive endings of classes 2 to 4, that "1E" adds to
// its stem in every class.
constexpr int kSubjunctiveOfE = 18;
// The future and the first conditional after a "5a" stem.
constexpr int kFutureAfterStem = 48;
constexpr int kConditionalAfterStem = 30;
// The past subjunctive and the second conditional after the 1pl preterite.
constexpr int kPastSubjunctive = 96;
constexpr int kSecondConditional = 102;

// Cell j := AddEnding(cell j, item first + j) for the six persons; nothing for a
// first below 0 (class 0).
void AddEndings(Cells& c, int first, int cls) {
  if (first < 0) return;
  for (int j = 1; j <= 6; ++j) c[j] = conj_ooc::AddEnding(c[j], kTables.SuffixItem(first + j), cls);
}

// Cell j := cell j + item first + j, without a seam.
void AppendItems(Cells& c, int first) {
  for (int j = 1; j <= 6; ++j) c[j] += kTables.SuffixItem(first + j);
}

// --- present ------------------------------------------------------------------------

constexpr romance::RowKey kBothMoods[] = {{"1b", "1236", "1236"}};

void SimplePresent(romance::PresentRows& rows, const VerbRecord& r) {
  const std::string_view typeText = kTables.TypeRules(r.VerbType);
  const RuleKeys type(typeText);
  const std::string_view own = r.OwnRules;
  const int cls = r.ConjClass;
  rows.Fill(r.Stem);
  romance::ApplyRowKeys(rows, kBothMoods, typeText);

  {  // the indicative
    Cells& c = rows.ind;
    if (const Rule list = type.Find("1s"))
      rule_ops::SetPersonList(c, kAll, r.Stem, list);
    else
      AddEndings(c, kPresentIndicative.For(cls), cls);
    rule_ops::ApplyRule(c, "1", type.Find("1c"));
    rule_ops::ApplyRule(c, "2", type.Find("1h"));
    rule_ops::ApplyRule(c, "456", type.Find("1i"));
    rule_ops::AddRuleAlternative(c, "1", type.Find("1C"));
    rule_ops::ReplacePersons(c, FindRule("1m", own));
    rule_ops::AddPersonAlternatives(c, FindRule("1M", own));
  }
  {  // the subjunctive
    Cells& c = rows.subj;
    if (const Rule list = type.Find("1t")) {
      rule_ops::SetPersonList(c, kAll, r.Stem, list);
    } else {
      rule_ops::ApplyRule(c, kAll, type.Find("1d"));
      AddEndings(c, kPresentSubjunctive.For(cls), cls);
      rule_ops::AddRuleAlternative(c, kAll, type.Find("1D"));
      if (const Rule e = type.Find("1E")) {
        const std::string stem = e.ApplyTo(r.Stem);
        for (int j = 1; j <= 6; ++j) rule_ops::SetCell(c[j], {c[j], ";", stem, kTables.SuffixItem(kSubjunctiveOfE + j)});
      }
    }
    rule_ops::ApplyRule(c, "3", type.Find("1f"));
    rule_ops::ApplyRule(c, "13", type.Find("1g"));
    rule_ops::ReplacePersons(c, FindRule("1n", own));
    rule_ops::AddPersonAlternatives(c, FindRule("1N", own));
  }
  rows.Clip();
}

// Both rows of the present of r, made of its stem, type, class and own rules
// alone. The present of each mood and the imperative of a verb are asked for
// one after the other: the thread keeps the rows it made last, with the fields
// they were made of, until the next verb's present.
const romance::PresentRows& PresentRowsOf(const VerbRecord& r) {
  struct Kept {
    bool kept = false;
    engine::SStr<engine::kStemCap> stem;
    std::uint8_t type = 0;
    std::uint8_t cls = 0;
    engine::SStr<engine::kRulesCap> own;
    romance::PresentRows rows{kPresentCell};
  };
  static thread_local Kept last;
  if (last.kept && last.type == r.VerbType && last.cls == r.ConjClass && last.stem == r.Stem && last.own == r.OwnRules)
    return last.rows;
  last.kept = false;
  last.rows.ind.clear();
  last.rows.subj.clear();
  SimplePresent(last.rows, r);
  last.stem = r.Stem;
  last.type = r.VerbType;
  last.cls = r.ConjClass;
  last.own = r.OwnRules;
  last.kept = true;
  return last.rows;
}

}  // namespace

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.VerbType = 0;
  r.Reflexive = 0;
  if (r.Stem.empty()) return;
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  if (r.VerbType == 0) return;
  if (const Rule z = FindRule("0z", r.OwnRules)) r.Stem = z.ApplyTo(r.Stem);
  rule_ops::RespellStem(r.Stem, r.OwnRules);
  r.ConjClass = static_cast<std::uint8_t>(conj_ooc::VerbClass(r.Stem));
  r.Stem.cut(r.Stem.size() - 2);
}

std::string BuildInfinitive(VerbRecord r) {
  const std::string_view type = kTables.TypeRules(r.VerbType);
  Cell text(r.Stem);
  // The stem the type's keys were written for goes back to the verb's spelling.
  if (const Rule z = FindRule("0z", r.OwnRules)) text = engine::ReplaceLast(text, z.to, z.from);
  if (const Rule stem = FindRule("0A", type)) text = stem.ApplyTo(text);
  constexpr std::string_view kEndings[] = {"", "ar", "ir", "er", "re"};
  if (r.ConjClass <= 4) text += kEndings[r.ConjClass];
  return rule_ops::Cat({romance_type::RespelledInfinitive(text, type, r.OwnRules), "/"});
}

std::string BuildPresent(VerbRecord r) {
  const romance::PresentRows& rows = PresentRowsOf(r);
  return rule_ops::JoinCells(romance::RowOf(r.Mood) == romance::Rows::Subjunctive ? rows.subj : rows.ind);
}

std::string BuildPast(VerbRecord r) {
  Cells c;
  if (r.VerbType == 1) {
    for (int j = 1; j <= 6; ++j) c[j] = kType1Imperfect[j - 1];
    return rule_ops::JoinCells(c);
  }
  Cell stem(r.Stem);
  if (const Rule a = FindRule("3a", kTables.TypeRules(r.VerbType))) stem = a.ApplyTo(stem);
  rule_ops::FillCells(c, stem);
  AddEndings(c, kImperfect.For(r.ConjClass), r.ConjClass);
  return rule_ops::JoinCells(c);
}

std::string BuildPreterite(VerbRecord r) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  Cells c;
  Cell stem(r.Stem);
  if (const Rule a = type.Find("2a")) stem = a.ApplyTo(stem);
  rule_ops::FillCells(c, stem);
  if (const Rule list = type.Find("2s"))
    rule_ops::SetPersonList(c, kAll, stem, list);
  else
    AddEndings(c, PreteriteItems(r.ConjClass), r.ConjClass);
  rule_ops::ReplacePersons(c, FindRule("2m", r.OwnRules));
  rule_ops::AddPersonAlternatives(c, FindRule("2M", r.OwnRules));
  if (r.Mood != 1) return rule_ops::JoinCells(c);

  // The 1pl preterite less its last letter; an empty 1pl gives an empty stem.
  Cell base = c[4];
  base.cut(base.size() - 1);
  rule_ops::FillCells(c, base);
  rule_ops::ApplyRule(c, "45", type.Find("2f"));
  rule_ops::ApplyRule(c, "1236", type.Find("2g"));
  if (r.FutureSelector == 1) {
    rule_ops::ApplyRule(c, kAll, type.Find("2j"));
    rule_ops::ApplyRule(c, "1236", type.Find("2i"));
    AppendItems(c, kSecondConditional);
  } else {
    rule_ops::ApplyRule(c, "26", type.Find("2h"));
    AppendItems(c, kPastSubjunctive);
  }
  return rule_ops::JoinCells(c);
}

std::string BuildFuture(VerbRecord r) {
  const bool future = r.FutureSelector == 1;
  Cells c;
  if (const Rule stem = FindRule("5a", kTables.TypeRules(r.VerbType))) {
    rule_ops::FillCells(c, stem.ApplyTo(r.Stem));
    AppendItems(c, future ? kFutureAfterStem : kConditionalAfterStem);
  } else {
    rule_ops::FillCells(c, r.Stem);
    // Class 0 has no future ending: its cells keep the bare stem.
    const int first = (future ? kFuture : kConditional).For(r.ConjClass);
    if (first >= 0) AppendItems(c, first);
  }
  return rule_ops::JoinCells(c);
}

std::string BuildGerund(VerbRecord r) {
  if (const Rule gerund = FindRule("6a", kTables.TypeRules(r.VerbType)))
    return rule_ops::Cat({gerund.ApplyTo(r.Stem), "/"});
  // Class 0 has no gerund ending: the bare stem.
  const std::string_view ending = r.ConjClass == 1 ? "án" : (r.ConjClass >= 2 && r.ConjClass <= 4 ? "én" : "");
  return rule_ops::Cat({r.Stem, ending, "/"});
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) {
  const std::string_view ending = r.ConjClass == 1 ? "át" : (r.ConjClass >= 2 && r.ConjClass <= 4 ? "ít" : "");
  const Cell regular(rule_ops::Cat({r.Stem, ending}));
  return rule_ops::Cat(
      {romance_type::Participle(r.Stem, kTables.TypeRules(r.VerbType), r.OwnRules, regular), "/"});
}

std::string BuildImperative(VerbRecord r) {
  const romance::PresentRows& rows = PresentRowsOf(r);
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  // The 2sg is the 3sg present, the 1pl the subjunctive's, the 2pl the
  // present's; "7a" takes the 2sg and 2pl from the subjunctive too.
  const Cells& persons = type.Has("7a") ? rows.subj : rows.ind;
  Cells c;
  c[2] = persons[3];
  c[4] = rows.subj[4];
  c[5] = persons[5];
  if (const Rule singular = type.Find("7b")) c[2] = singular.ApplyTo(r.Stem);
  return rule_ops::JoinCells(c);
}

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = BuildInfinitive,
    .BuildPresent = BuildPresent,
    .BuildPast = BuildPast,
    .BuildPreterite = BuildPreterite,
    .BuildFuture = BuildFuture,
    .BuildImperative = BuildImperative,
    .BuildParticiple = BuildParticiple,
    .BuildGerund = BuildGerund,
};

}  // namespace taiv_ooc
