// Occitan (langid 8).
//
// The reflexive marker stands in front of the verb ("se lavar", "s'anar"); the
// analyser removes it, finds the verb's type, its auxiliary (aver, or èsser for
// a type or verb with "E") and its class, and leaves the infinitive without its
// ending in Stem (cant for cantar, pren for prene, part for partir). Class 7,
// the inchoative -ir conjugation (partissi), is given by type 24. Builders add
// endings from the Occitan ending list through AddEnding.
//
// Type rules work on the person cells in the four ways the Catalan module
// knows (substitution, person list, person-list alternative, substitution
// alternative); a verb's own rules add whole alternatives ("1s", "1t", "2s",
// "3s", "3t"), further future stems ("5a") or a participle ("4a", "4b"). A type
// with "8a{ar->-}" is one of verbs written with a hyphenated tail (portar-se):
// each form puts its ending in front of the hyphen (portam-se). The compound
// tenses are composed by the engine with aver or èsser.
#include "languages/romance/occitan.h"

#include <array>
#include <utility>

#include "engine/toolkit.h"
#include "languages/romance/romance_kit.h"
#include "languages/shared/rule_reads.h"
#include "languages/shared/rule_ops.h"

using engine::SStr;
using engine::VerbRecord;
using rule_ops::Cat;
using rule_ops::FindRule;
using rule_ops::Has;
using rule_ops::AddPersonListAlternative;
using rule_ops::AddRuleAlternative;
using rule_ops::ApplyRule;
using rule_ops::Cells;
using rule_ops::SetPersonList;
using rule_ops::Rule;
using romance::Rows;
using romance::Wants;

namespace conj_Occ {
namespace {

// The lookup tries the reflexive affix "se " also as "s'".
constexpr rule_ops::LanguageTables kTables{8, "se "};

// The class endings: prene and its compounds are of class 6, venir and its
// compounds of class 4; the other classes are told by the last two letters.
constexpr std::array<rule_ops::EndingClass, 5> kInfinitiveEndings{{
    {"ar", 1},
    {"er", 4},
    {"ir", 2},
    {"ïr", 3},
    {"re", 5},
}};
static_assert(rule_ops::TwoLetterEndings(kInfinitiveEndings));

// Before a back vowel an -ir, -ïr or -er stem keeps its sound: venc+ut gives
// +vençut.
constexpr romance::SeamRule kKeepSoundBeforeBackVowel[] = {{"c", "ç"}, {"g", "j"}};

}  // namespace

int VerbClass(std::string_view infinitive) {
  if (engine::EndsWith(infinitive, "prene")) return 6;
  if (engine::EndsWith(infinitive, "venir")) return 4;
  const auto* row = rule_ops::TwoLetterEnding(infinitive, kInfinitiveEndings);
  return row ? row->cls : 0;
}

namespace {

// The letters the seam rules' tails end in, front and back: a stem that ends in
// another letter keeps its spelling whatever the ending.
constexpr auto kTailEnds = romance::TailEnds({romance::kKeepSoundBeforeFrontVowel, kKeepSoundBeforeBackVowel});

// Whether the seam of stem and ending may be respelled at all.
bool MayRespell(std::string_view stem) { return kTailEnds[static_cast<unsigned char>(engine::LastChar(stem))]; }

}  // namespace

void SetWithEnding(SStr<engine::kCellCap>& cell, std::string_view stem, std::string_view ending, int cls) {
  const char first = engine::At(ending, 1);
  const romance::SeamRule* rule = nullptr;
  std::string_view mark;
  if (MayRespell(stem)) {
    if ((cls == 1 || cls == 5) && romance::IsFrontVowel(first)) {
      rule = romance::MatchingTail(stem, romance::kKeepSoundBeforeFrontVowel);
    } else if (cls >= 2 && cls <= 4 && engine::IsVowel(first) && !romance::IsFrontVowel(first)) {
      rule = romance::MatchingTail(stem, kKeepSoundBeforeBackVowel);
      mark = "+";
    }
  }
  if (rule != nullptr) {
    rule_ops::SetCell(cell, {mark, stem.substr(0, stem.size() - rule->tail.size()), rule->replacement, ending});
  } else {  // the stem as it is (it may be the cell itself)
    cell = stem;
    cell += ending;
  }
}

std::string AddEnding(std::string_view stem, std::string_view ending, int cls) {
  SStr<engine::kCellCap> form;  // every stem handed in, and what is made of it, fits a cell
  SetWithEnding(form, stem, ending, cls);
  return form.str();
}

}  // namespace conj_Occ

namespace taiv_Occ {
namespace {

using conj_Occ::AddEnding;
using conj_Occ::SetWithEnding;
using conj_Occ::kTables;

// The rules of a type as the builders of one tense read its keys with that
// tense's digit: rules without the digit (most types) are as good as none, and
// are not searched key by key.
std::string_view TenseRules(std::string_view rules, char digit) {
  return rules.find(digit) == std::string_view::npos ? std::string_view() : rules;
}

constexpr std::string_view kAllPersons = "123456";
// The present works in cells of 36 characters, the other builders in the
// engine's cells.
constexpr int kPresentCellCap = 36;

std::string_view Item(int n) { return kTables.SuffixItem(n); }

// The stem keys of the present in the order they apply, each with the persons
// it changes: in the indicative, and in the subjunctive.
constexpr romance::RowKey kIndicativeStemKeys[] = {
    {"1a", "1236", ""}, {"1e", "1236", ""}, {"1k", "12456", ""}, {"1l", "3", ""},
};
constexpr romance::RowKey kSubjunctiveStemKeys[] = {
    {"1a", "", "1236"}, {"1h", "", "123456"}, {"1g", "", "1236"},
};

// The first ending item of a class in a list whose per-class groups start at
// the given bases (classes 2, 4, 5 and 6 share one); -1 for class 0.
struct Bases {
  int first;
  int shared;
  int third;
  int seventh;

  int Of(int cls) const {
    switch (cls) {
      case 1: return first;
      case 2:
      case 4:
      case 5:
      case 6: return shared;
      case 3: return third;
      case 7: return seventh;
      default: return -1;
    }
  }
};

// cell p := AddEnding(cell p, item base + p) for persons 1 to lastPerson (all
// six unless fewer are read); nothing for a base of -1.
void AddEndings(Cells& c, int base, int cls, int lastPerson = 6) {
  if (base < 0) return;
  for (int p = 1; p <= lastPerson; ++p) SetWithEnding(c[p], c[p], Item(base + p), cls);
}

// A verb's own list of six further forms: with an empty from-text each
// non-empty item is added to its person; otherwise every person gets the
// from-text (a common beginning) and its item.
void AddOwnAlternatives(Cells& c, const Rule& rule) {
  if (!rule) return;
  for (int p = 1; p <= 6; ++p) {
    const std::string_view item = rule_ops::ListItem(rule.to, p);
    if (!rule.from.empty())
      rule_ops::SetCell(c[p], {c[p], ";", rule.from, item});
    else if (!item.empty())
      rule_ops::SetCell(c[p], {c[p], ";", item});
  }
}

// The hyphenated tail of an "8a" type: cell p puts ending(p) before the tail
// (portar-se: portam-se).
template <class Ending>
void EndingBeforeTail(Cells& c, const Rule& tail, Ending&& ending) {
  if (!tail) return;
  rule_ops::RewriteCells(c, kAllPersons, [&](int p, std::string_view cell) {
    return engine::ReplaceLast(cell, tail.from, Cat({ending(p), tail.to}));
  });
}

// A verb of class 0 whose type has "8a" carries no ending of its own: its
// endings all go before the tail.
bool EndingsGoBeforeTail(const VerbRecord& r) { return r.ConjClass == 0 && Has("8a", kTables.TypeRules(r.VerbType)); }

// The stem the builders work on: without the accent of a "0p" type.
std::string WorkStem(const VerbRecord& r) { return romance::UnstressedStem(r.Stem, kTables.TypeRules(r.VerbType)); }

// Whether a form, marks aside, has one vowel or one run of vowels.
bool OneSyllable(std::string_view form) {
  int runs = 0;
  bool inVowels = false;
  for (const char ch : form) {
    if (engine::IsMark(ch)) continue;
    const bool vowel = engine::IsVowel(ch);
    if (vowel && !inVowels) ++runs;
    inVowels = vowel;
  }
  return runs == 1;
}

}  // namespace

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, VerbRecord& r) {
  r.Stem = infinitive;
  r.VerbType = 0;
  r.Reflexive = 0;
  if (engine::StartsWith(r.Stem, "se ")) {
    engine::Delete(r.Stem, 1, 3);
    r.Reflexive = 1;
  } else if (engine::StartsWith(r.Stem, "s'")) {
    engine::Delete(r.Stem, 1, 2);
    r.Reflexive = 1;
  }
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  if (r.VerbType == 0) return;  // no Occitan verb: the stem keeps its ending

  if (!r.OwnRules.empty())
    if (const Rule x = FindRule("0x", r.OwnRules)) r.Stem = x.ApplyTo(r.Stem);
  const std::string_view type = kTables.TypeRules(r.VerbType);
  const std::string_view own = r.OwnRules;
  if (Has("E", type))
    r.AuxChoice = 2;
  else if (Has("A", type))
    r.AuxChoice = 1;
  else if (own.empty())  // most verbs have no rules of their own
    r.AuxChoice = 1;
  else if (Has("E", own))
    r.AuxChoice = 2;
  else if (Has("A", own))
    r.AuxChoice = 1;
  else if (Has("I", own))
    r.AuxChoice = 3;
  else
    r.AuxChoice = 1;

  r.ConjClass = static_cast<std::uint8_t>(r.VerbType == 24 ? 7 : conj_Occ::VerbClass(r.Stem));
  if (r.ConjClass == 6)
    r.Stem = engine::DropLast(r.Stem, 1);  // prene: pren
  else if (r.ConjClass != 0)
    r.Stem = engine::DropLast(r.Stem, 2);
  romance::NoteStressedVowel(r.Stem, type);
}

std::string BuildInfinitive(VerbRecord r) {
  static constexpr std::string_view kEndings[] = {"", "ar", "ir", "ïr", "er", "re", "e", "ir"};
  const int cls = r.VerbType == 64 ? 2 : r.ConjClass;
  std::string s = Cat({r.Stem, cls <= 7 ? kEndings[cls] : ""});
  if (const Rule a = FindRule("0a", r.OwnRules)) s = a.ApplyTo(s);
  if (const Rule b = FindRule("0b", r.OwnRules)) s = Cat({s, ";", b.to});
  // "+" marks the first infinitive of a "0p" type.
  if (Has("0p", kTables.TypeRules(r.VerbType))) {
    const int alternative = engine::Pos(';', s);
    engine::Insert("+", s, alternative > 0 ? alternative : engine::Len(s) + 1);
  }
  s += '/';
  return s;
}

namespace {

// The present's rows; only the rows asked for get their endings.
romance::PresentRows BuildPresentRows(const VerbRecord& r, Rows asked) {
  const std::string_view allTypeRules = kTables.TypeRules(r.VerbType);
  const std::string_view type = TenseRules(allTypeRules, '1');
  const std::string_view own = r.OwnRules;
  const std::string stem = WorkStem(r);
  const int cls = r.ConjClass;
  romance::PresentRows rows(kPresentCellCap);
  rows.Fill(stem);
  // A row asked for is made of its stem and endings, or given whole by a person
  // list; only the stem of a row that is asked for and not given whole takes the
  // stem keys.
  const Rule indList = Wants(asked, Rows::Indicative) ? FindRule("1s", type) : Rule();
  const Rule subjList = Wants(asked, Rows::Subjunctive) ? FindRule("1t", type) : Rule();
  const bool indStem = Wants(asked, Rows::Indicative) && !indList;
  const bool subjStem = Wants(asked, Rows::Subjunctive) && !subjList;
  if (!type.empty() && indStem) romance::ApplyRowKeys(rows, kIndicativeStemKeys, type);
  if (!type.empty() && subjStem) romance::ApplyRowKeys(rows, kSubjunctiveStemKeys, type);

  if (indList)
    SetPersonList(rows.ind, kAllPersons, stem, indList);
  else if (indStem)
    AddEndings(rows.ind, Bases{0, 12, 96, 6}.Of(cls), cls);
  if (subjList)
    SetPersonList(rows.subj, kAllPersons, stem, subjList);
  else if (subjStem)
    AddEndings(rows.subj, Bases{18, 30, 102, 24}.Of(cls), cls);
  rows.Clip();
  ApplyRule(rows.ind, "1", FindRule("1b", type));
  rows.Clip();

  if (Has("1z", type)) {
    // The stem change as a further form, or the form without it.
    Rule change = FindRule("1f", type);
    if (!change) {
      change = FindRule("1a", type);
      std::swap(change.from, change.to);
    }
    AddRuleAlternative(rows.ind, "1236", change);
    AddRuleAlternative(rows.subj, "1236", change);
    rows.Clip();
  }

  if (Has("1q", type)) {
    // A pure -ir verb takes the inchoative endings; its plain 1st and 2nd plural
    // stay as archaic forms.
    const auto toInchoative = [](int plain, int inchoate) {
      return [=](int p, std::string_view cell) {
        return engine::ReplaceLast(cell, Item(plain + p), Item(inchoate + p));
      };
    };
    const auto keepingThePlainForm = [](auto convert) {
      return [=](int p, std::string_view cell) { return Cat({cell, "½;", convert(p, cell)}); };
    };
    rule_ops::RewriteCells(rows.ind, "1236", toInchoative(12, 6));
    rule_ops::RewriteCells(rows.subj, "1236", toInchoative(30, 24));
    rule_ops::RewriteCells(rows.ind, "45", keepingThePlainForm(toInchoative(12, 6)));
    rule_ops::RewriteCells(rows.subj, "45", keepingThePlainForm(toInchoative(30, 24)));
    rows.Clip();
  }

  AddOwnAlternatives(rows.ind, FindRule("1s", own));
  AddOwnAlternatives(rows.subj, FindRule("1t", own));
  const Rule tail = FindRule("8a", allTypeRules);
  EndingBeforeTail(rows.ind, tail, [](int p) { return Item(p); });
  EndingBeforeTail(rows.subj, tail, [](int p) { return Item(18 + p); });
  rows.Clip();
  return rows;
}

}  // namespace

std::string BuildPresent(VerbRecord r) {
  romance::PresentRows rows = BuildPresentRows(r, romance::RowOf(r.Mood));
  return rule_ops::JoinCells(r.Mood == 0 ? rows.ind : rows.subj);
}

std::string BuildImperative(VerbRecord r) {
  // Both rows of the present, built once: the cells BuildPresent answers.
  romance::PresentRows present = BuildPresentRows(r, Rows::Both);
  const std::string_view type = kTables.TypeRules(r.VerbType);
  rule_ops::Cells c;
  c[2] = present.ind[3];
  c[5] = present.ind[5];
  c[4] = present.subj[4];
  if (Has("7a", type)) {
    c[2] = present.subj[3];
    c[5] = present.subj[5];
  }
  if (const Rule b = FindRule("7b", type)) c[2] = b.ApplyTo(r.Stem);
  return rule_ops::JoinCells(c);
}

std::string BuildPast(VerbRecord r) {
  const std::string_view allTypeRules = kTables.TypeRules(r.VerbType);
  const std::string_view type = TenseRules(allTypeRules, '5');
  const std::string stem = WorkStem(r);
  Cells c;
  // Every person starts from the stem respelled by "5a", made once (a rule
  // that is missing changes nothing).
  if (const Rule respelling = FindRule("5a", type))
    rule_ops::FillCells(c, respelling.ApplyTo(stem));
  else
    rule_ops::FillCells(c, stem);
  AddEndings(c, Bases{36, 48, 108, 42}.Of(r.ConjClass), r.ConjClass);
  ApplyRule(c, "45", FindRule("5b", type));
  SetPersonList(c, kAllPersons, stem, FindRule("5s", type));
  AddRuleAlternative(c, kAllPersons, FindRule("5d", type));
  EndingBeforeTail(c, FindRule("8a", allTypeRules), [](int p) { return Item(36 + p); });
  AddOwnAlternatives(c, FindRule("3s", r.OwnRules));
  return rule_ops::JoinCells(c);
}

std::string BuildPreterite(VerbRecord r) {
  const std::string_view allTypeRules = kTables.TypeRules(r.VerbType);
  const std::string_view type = TenseRules(allTypeRules, '2');
  const std::string stem = WorkStem(r);
  const int cls = r.ConjClass;
  const bool subjunctive = r.Mood == 1 && r.FutureSelector == 0;
  Cells c;
  // Every person starts from the stem respelled by the type's "2a", then the
  // verb's own, made once (a rule that is missing changes nothing).
  const Rule typeRespelling = FindRule("2a", type);
  const Rule ownRespelling = FindRule("2a", r.OwnRules);
  if (typeRespelling || ownRespelling)
    rule_ops::FillCells(c, ownRespelling.ApplyTo(typeRespelling.ApplyTo(stem)));
  else
    rule_ops::FillCells(c, stem);
  // The imperfect subjunctive is made from the 1st singular alone (below).
  const bool fromFirst = subjunctive && !EndingsGoBeforeTail(r);
  // The pure -ir verbs take -iguèri like the inchoative ones (dormiguèri,
  // partiguèri); the other classes share -èri.
  AddEndings(c, cls == 2 ? 60 : Bases{54, 54, 114, 60}.Of(cls), cls, fromFirst ? 1 : 6);

  if (subjunctive) {
    // The imperfect subjunctive, on the preterite 1st singular without its
    // ending (partiguèri: partiguèsse). A verb whose endings go before its
    // tail keeps that tail and gets them there below.
    if (fromFirst) {
      const SStr<engine::kCellCap> sub = engine::DropLast(c[1], 3);
      for (int p = 1; p <= 6; ++p) rule_ops::SetCell(c[p], {sub, Item(66 + p)});
    }
    ApplyRule(c, "13", FindRule("2c", type));
    SetPersonList(c, kAllPersons, stem, FindRule("2t", type));
    AddPersonListAlternative(c, kAllPersons, stem, FindRule("2v", type));
  } else if (r.Mood == 0) {
    SetPersonList(c, kAllPersons, stem, FindRule("2s", type));
    AddPersonListAlternative(c, kAllPersons, stem, FindRule("2u", type));
  }
  AddRuleAlternative(c, kAllPersons, FindRule("2d", type));

  if (const Rule tail = FindRule("8a", allTypeRules)) {
    EndingBeforeTail(c, tail, [](int p) { return Item(54 + p); });
    if (subjunctive)
      for (int p = 1; p <= 6; ++p)
        c[p] = engine::ReplaceLast(c[p], Cat({Item(54 + p), tail.to}), Cat({Item(66 + p), tail.to}));
  }
  if (r.Mood == 0)
    AddOwnAlternatives(c, FindRule("2s", r.OwnRules));
  else if (subjunctive)
    AddOwnAlternatives(c, FindRule("3t", r.OwnRules));
  return rule_ops::JoinCells(c);
}

std::string BuildFuture(VerbRecord r) {
  static constexpr std::string_view kStemEndings[] = {"", "ar", "ir", "ïr", "er", "r", "e", "ir"};
  const std::string_view type = kTables.TypeRules(r.VerbType);
  const std::string stem = WorkStem(r);
  const int base = r.FutureSelector != 0 ? 72 : 78;
  const auto ending = [base](int p) { return Item(base + p); };
  const std::string futureStem = [&] {
    if (const Rule a = FindRule("3a", type)) return a.ApplyTo(stem);
    return Cat({stem, r.ConjClass <= 7 ? kStemEndings[r.ConjClass] : ""});
  }();

  Cells c;
  const bool beforeTail = EndingsGoBeforeTail(r);
  for (int p = 1; p <= 6; ++p) {
    if (beforeTail)
      c[p] = futureStem;
    else
      rule_ops::SetCell(c[p], {futureStem, ending(p)});
  }
  EndingBeforeTail(c, FindRule("8a", type), [&](int p) { return Cat({"ar", ending(p)}); });

  if (const Rule more = FindRule("5a", r.OwnRules)) {
    // Further future stems, each giving every person one more form.
    for (int k = 1; k <= engine::SlashCount(more.to); ++k) {
      const std::string_view further = rule_ops::ListItem(more.to, k);
      for (int p = 1; p <= 6; ++p) rule_ops::SetCell(c[p], {c[p], ";", further, ending(p)});
    }
  }
  AddRuleAlternative(c, kAllPersons, FindRule("3b", type));
  return rule_ops::JoinCells(c);
}

std::string BuildGerund(VerbRecord r) {
  const std::string_view type = kTables.TypeRules(r.VerbType);
  const std::string stem = WorkStem(r);
  std::string form;
  if (const Rule a = FindRule("6a", type)) {
    form = a.ApplyTo(stem);
  } else {
    switch (r.ConjClass) {
      case 1: form = stem + "ant"; break;
      case 5: form = AddEnding(stem, "ent", 5); break;
      case 2:
      case 4:
      case 6: form = stem + "ent"; break;
      case 7: form = stem + "issent"; break;
      case 3: form = stem + "ïssent"; break;
      default: form = stem; break;  // class 0: the bare stem
    }
  }
  if (const Rule tail = FindRule("8a", type)) form = engine::ReplaceLast(form, tail.from, Cat({"ant", tail.to}));
  form += '/';
  return form;
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) {
  const std::string_view type = kTables.TypeRules(r.VerbType);
  const std::string_view own = r.OwnRules;
  const std::string stem = WorkStem(r);
  std::string form = stem;
  const Rule typeForm = FindRule("4a", type);
  const Rule ownForm = FindRule("4a", own);
  if (typeForm || ownForm) {
    if (typeForm) form = typeForm.ApplyTo(stem);
    if (ownForm) form = ownForm.ApplyTo(stem);  // the verb's own participle wins
    // The acute only marks the stress of a longer word: mes, pres (but promés,
    // aprés).
    if (OneSyllable(form)) form = romance::UnaccentVowel(form, "é");
  } else {
    switch (r.ConjClass) {
      case 1: form += "at"; break;
      case 2:
      case 7: form += "it"; break;
      case 5:
      case 6: form += "ut"; break;
      case 3: form += "ït"; break;
      case 4: form = AddEnding(form, "ut", 4); break;
      default: break;
    }
  }
  if (const Rule b = FindRule("4b", type)) form = Cat({form, ";", b.ApplyTo(stem)});
  if (const Rule b = FindRule("4b", own)) form = Cat({form, ";", b.to});
  if (const Rule tail = FindRule("8a", type)) form = engine::ReplaceLast(form, tail.from, Cat({"at", tail.to}));
  // A reflexive verb's participle is not used by itself.
  if (r.Reflexive != 0) form.insert(0, "_");
  form += '/';
  return form;
}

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

}  // namespace taiv_Occ
