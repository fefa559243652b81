// Catalan (langid 7).
//
// The analyser leaves the infinitive without its reflexive "-se" or "'s" and
// without its two-letter ending in Stem (cant for cantar, d for dur). Builders
// add endings from the Catalan ending list through AddEnding, which respells
// the seam. A type whose stem writes a stressed accent that the inflected forms
// drop (témer: temo) has "0p"; the analysis notes that vowel for the builders.
//
// The entries of a verb type's rule string work on the person cells in four
// ways: a substitution ("1a{d>*}": x > y in the named cells), a person list
// ("1s{an>*vaig/*vas/...}": every cell rebuilt from the stem and its item), a
// person-list alternative ("2u") and a substitution alternative ("2d", "3b",
// "5d": the changed cell as a further form). The digit of a key names the
// tense: 1 present, 2 preterite, 3 future, 4 participle, 5 imperfect, 6 the
// form in -nt. Compound tenses are composed by the engine with "haver".
#include "languages/romance/catalan.h"

#include <algorithm>
#include <array>

#include "engine/toolkit.h"
#include "languages/romance/romance_kit.h"
#include "languages/shared/rule_reads.h"
#include "languages/shared/rule_ops.h"

using engine::SStr;
using engine::VerbRecord;
using rule_ops::AddPersonListAlternative;
using rule_ops::AddRuleAlternative;
using rule_ops::ApplyRule;
using rule_ops::Cat;
using rule_ops::Cells;
using rule_ops::FindRule;
using rule_ops::Has;
using rule_ops::Rule;
using rule_ops::SetPersonList;

namespace conj_Cat {
namespace {

constexpr rule_ops::LanguageTables kTables{7, "'s"};

// The five infinitive endings exclude each other.
constexpr std::array<rule_ops::EndingClass, 5> kInfinitiveEndings{{
    {"ar", 1},
    {"er", 2},
    {"ur", 6},
    {"ir", 3},
    {"re", 4},
}};
static_assert(std::all_of(kInfinitiveEndings.begin(), kInfinitiveEndings.end(),
                          [](const rule_ops::EndingClass& row) { return row.ending.size() == 2; }));

// An ending's i after a vowel is written ï, and "+" marks the seam; a stem
// that ends in i gives that i up for the mark (estudi+i + i: estudi++ï).
void Diaeresis(std::string& stem, std::string& ending) {
  if (engine::LastChar(stem) == 'i')
    stem.back() = '+';
  else
    stem += '+';
  ending.front() = 'ï';
}

}  // namespace

int VerbClass(std::string_view infinitive) {
  // Every ending has two letters, so at most one ends the word: the one that is
  // its last two letters.
  if (infinitive.size() < 2) return 0;
  const char* last = infinitive.data() + infinitive.size() - 2;
  for (const auto& row : kInfinitiveEndings)
    if (engine::SameChars(last, row.ending.data(), 2)) return row.cls;
  return 0;
}

std::string AddEnding(std::string_view stem, std::string_view ending, int cls) {
  const char last = engine::LastChar(stem);
  const char first = engine::At(ending, 1);
  std::string s(stem);
  std::string e(ending);
  if (cls == 1) {
    const bool changed = romance::KeepSoundBeforeFrontVowel(s, e);
    if (romance::IsFrontVowel(first) && (engine::EndsWith(s, "gu") || engine::EndsWith(s, "qu"))) {
      s.back() = 'ü';  // averigü+i
      s += '+';
    }
    if (!changed && engine::IsVowel(engine::LastChar(s)) && last != 'y' && first == 'i') Diaeresis(s, e);
  } else if (cls >= 2 && cls <= 5) {
    if (engine::IsVowel(first) && !romance::IsFrontVowel(first) && last == 'g') {
      s.back() = 'j';  // +fujo
      s.insert(0, "+");
    }
    const char end = engine::LastChar(s);
    if (engine::IsVowel(end) && end != 'y' && end != 'ü' && first == 'i') Diaeresis(s, e);
  }
  return s + e;
}

namespace {

// Whether c is one of the letters (a plain loop: no library call for a few letters).
bool IsOneOfLetters(char c, std::string_view letters) {
  return std::find(letters.begin(), letters.end(), c) != letters.end();
}

}  // namespace

void SetWithEnding(SStr<engine::kCellCap>& cell, std::string_view stem, std::string_view ending, int cls) {
  // Most seams stay as they are: a change needs an i after a vowel, or in
  // class 1 a front vowel after c, g, j, ç or u, in classes 2 to 5 a stem in g.
  const char first = engine::At(ending, 1);
  const char last = engine::LastChar(stem);
  const bool diaeresis = first == 'i' && engine::IsVowel(last);
  const bool mayChange = cls == 1 ? romance::IsFrontVowel(first) &&
                                        (diaeresis || IsOneOfLetters(last, "cgjçu"))
                                  : cls >= 2 && cls <= 5 && (diaeresis || last == 'g');
  if (mayChange) {
    cell = AddEnding(stem, ending, cls);
  } else {  // the stem as it is; a stem that is the cell stays put
    if (stem.data() != cell.data() || stem.size() != cell.view().size()) cell = stem;
    cell += ending;
  }
}

}  // namespace conj_Cat

namespace taiv_Cat {
namespace {

using conj_Cat::AddEnding;
using conj_Cat::SetWithEnding;
using conj_Cat::kTables;

constexpr std::string_view kAllPersons = "123456";
// The present works in cells of 36 characters.
constexpr int kPresentCellCap = 36;

// The stem keys of the present in the order they apply, each with the persons
// it changes in the indicative and in the subjunctive.
constexpr romance::RowKey kPresentStemKeys[] = {
    {"1a", "123456", ""}, {"1h", "145", ""}, {"1f", "", "123456"}, {"1e", "1236", ""}, {"1g", "", "1236"},
};

std::string_view Item(int n) { return kTables.SuffixItem(n); }

// The first ending item of a class in a list whose per-class groups start at
// the given bases; -1 for a class without endings.
int Base(int cls, int first, int second, int third, int fifth = -1) {
  switch (cls) {
    case 1: return first;
    case 2:
    case 4:
    case 6: return second;
    case 3: return third;
    case 5: return fifth;
    default: return -1;
  }
}

// cell p := AddEnding(cell p, item base + p) for persons 1 to lastPerson (all
// six unless fewer are read); nothing for a base of -1 (class 0).
void AddEndings(Cells& c, int base, int cls, int lastPerson = 6) {
  if (base < 0) return;
  for (int p = 1; p <= lastPerson; ++p) SetWithEnding(c[p], c[p], Item(base + p), cls);
}

// from > to in the cells of a row the persons name, as ReplaceInCells does it;
// a cell that holds what the first cell of the set held takes that cell's new
// text without replacing again (after the fill every cell holds the stem).
void ReplaceInRow(Cells& row, std::string_view persons, std::string_view from, std::string_view to) {
  SStr<engine::kCellCap> before;
  int first = 0;
  rule_ops::ForPersons(persons, [&](int p) {
    if (first != 0 && row[p] == before) {
      row[p] = row[first].view();
      return;
    }
    if (first == 0) {
      first = p;
      before = row[p];
    }
    rule_ops::ReplaceInCell(row[p], from, to);
  });
}

// The stem the builders work on: without the accent of a "0p" type.
std::string WorkStem(const VerbRecord& r) { return romance::UnstressedStem(r.Stem, kTables.TypeRules(r.VerbType)); }
// The same for a builder that has noted its type's rules: a type none of whose
// entries may begin with "0p" keeps the stem as it is, without a search.
std::string WorkStem(const VerbRecord& r, const rule_ops::RuleKeys& type) {
  return type.Has("0p") ? WorkStem(r) : std::string(r.Stem.view());
}

}  // namespace

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, VerbRecord& r) {
  r.Stem = infinitive;
  r.Reflexive = 0;
  if (engine::EndsWith(r.Stem, "-se")) {
    engine::Delete(r.Stem, r.Stem.size() - 2, 3);
    r.Reflexive = 1;
  } else if (engine::EndsWith(r.Stem, "'s")) {
    engine::Delete(r.Stem, r.Stem.size() - 1, 2);
    r.Reflexive = 1;
  }
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  if (r.VerbType != 0 && !r.OwnRules.empty())
    if (const Rule x = FindRule("0x", r.OwnRules)) r.Stem = x.ApplyTo(r.Stem);
  r.ConjClass = static_cast<std::uint8_t>(conj_Cat::VerbClass(r.Stem));
  r.Stem.cut(r.Stem.size() - 2);
  if (r.VerbType != 0) romance::NoteStressedVowel(r.Stem, kTables.TypeRules(r.VerbType));
}

std::string BuildInfinitive(VerbRecord r) {
  static constexpr std::string_view kEndings[] = {"", "ar", "er", "ir", "re", "", "ur"};
  std::string s = Cat({r.Stem, r.ConjClass <= 6 ? kEndings[r.ConjClass] : ""});
  if (const Rule a = FindRule("0a", r.OwnRules)) s = a.ApplyTo(s);
  if (const Rule b = FindRule("0b", r.OwnRules)) s = Cat({s, ";", b.to});
  if (Has("0p", kTables.TypeRules(r.VerbType))) s += '+';  // témer+
  return s + "/";
}

namespace {

// Both rows of the present of a simple tense; the subjunctive only when it is
// asked for (the indicative always: the subjunctive takes cells of it).
romance::PresentRows BuildPresentRows(const VerbRecord& r, romance::Rows asked) {
  // The type's rules are read for many keys: one pass notes how their entries
  // begin, and a key that begins none is not searched for.
  const rule_ops::RuleKeys type(kTables.TypeRules(r.VerbType));
  const std::string stem = WorkStem(r, type);
  // These types follow the pure -ir pattern (dormo) instead of the inchoative
  // one (serveixo) in the present.
  const int cls = rule_ops::IsOneOf(r.VerbType, {18, 28, 32, 33, 35, 38, 40, 42, 50, 61, 63, 64,
                                                 66, 68, 73, 74, 75, 77, 81, 87, 89, 90, 97})
                      ? 5
                      : r.ConjClass;
  // The subjunctive row is left empty where it is not asked for: the
  // indicative never reads it.
  const bool subjunctive = romance::Wants(asked, romance::Rows::Subjunctive);
  romance::PresentRows rows(kPresentCellCap);
  const std::string_view clipped = std::string_view(stem).substr(0, kPresentCellCap);
  rule_ops::FillCells(rows.ind, clipped);
  if (subjunctive) rule_ops::FillCells(rows.subj, clipped);
  // The stem keys in their order, each read through the note (most types hold none).
  for (const romance::RowKey& k : kPresentStemKeys) {
    if (const Rule rule = type.Find(k.key)) {
      ReplaceInRow(rows.ind, k.ind, rule.from, rule.to);
      if (subjunctive) ReplaceInRow(rows.subj, k.subj, rule.from, rule.to);
      rows.Clip();
    }
  }

  if (const Rule list = type.Find("1s"))
    rule_ops::SetPersonList(rows.ind, kAllPersons, stem, list);
  else
    AddEndings(rows.ind, Base(cls, 0, 6, 18, 12), cls);
  rows.Clip();
  if (subjunctive) {
    if (const Rule list = type.Find("1t")) {
      rule_ops::SetPersonList(rows.subj, kAllPersons, stem, list);
    } else {
      AddEndings(rows.subj, Base(cls, 24, 24, 42, 30), cls);
      if (!type.Has("1f")) {  // the 1st and 2nd plural are the indicative's
        rows.subj[4] = rows.ind[4];
        rows.subj[5] = rows.ind[5];
      }
    }
  }
  rows.Clip();

  if (type.Has("1i")) {  // a second form with the endings of the pure -ir present
    rule_ops::ForPersons("1236", [&](int p) {
      rule_ops::SetCell(rows.ind[p], {rows.ind[p], ";", AddEnding(stem, Item(12 + p), cls)});
      if (subjunctive) rule_ops::SetCell(rows.subj[p], {rows.subj[p], ";", AddEnding(stem, Item(30 + p), cls)});
    });
    rows.Clip();
  }
  ApplyRule(rows.ind, "1", type.Find("1c"));
  ApplyRule(rows.ind, "2", type.Find("1b"));
  ApplyRule(rows.ind, "3", type.Find("1d"));
  rows.Clip();
  return rows;
}

// The forms of "haver" that the compound tenses use.
constexpr std::string_view kHaverPresent = "he/has/ha/hem/heu/han/";
constexpr std::string_view kHaverSubjunctive = "hagi/hagis/hagi/hàgim/hàgiu/hagin/";

}  // namespace

std::string BuildPresent(VerbRecord r) {
  if (r.Compound != 0) return std::string(r.Mood == 0 ? kHaverPresent : kHaverSubjunctive);
  romance::PresentRows rows = BuildPresentRows(r, romance::RowOf(r.Mood));
  return rule_ops::JoinCells(r.Mood == 0 ? rows.ind : rows.subj);
}

std::string BuildImperative(VerbRecord r) {
  // Both rows of the present, built once: the cells BuildPresent answers.
  Cells c;
  if (r.Compound == 0) {
    romance::PresentRows present = BuildPresentRows(r, romance::Rows::Both);
    c[2] = present.ind[3];
    c[5] = present.ind[5];
    c[3] = present.subj[3];
    c[4] = present.subj[4];
    c[6] = present.subj[6];
  } else {
    c[2] = engine::SlashItemView(kHaverPresent, 3);
    c[5] = engine::SlashItemView(kHaverPresent, 5);
    c[3] = engine::SlashItemView(kHaverSubjunctive, 3);
    c[4] = engine::SlashItemView(kHaverSubjunctive, 4);
    c[6] = engine::SlashItemView(kHaverSubjunctive, 6);
  }
  const std::string_view stem = r.Stem;
  using engine::ReplaceLast;

  switch (r.VerbType) {
    case 34: c[2] = ReplaceLast(c[2], "à", "*és"); break;
    case 35: c[2] = ReplaceLast(c[2], "u", "*gues"); break;
    case 45: c[2] = ReplaceLast(c[2], "é", "*sigue"); break;
    case 47: c[2] = ReplaceLast(c[2], "à", "*igues"); break;
    case 48: c[2] = ReplaceLast(c[2], "a", "*es"); break;
    case 51: {
      constexpr std::string_view kHaver = "/*haig;heu/*haig;*hegui/*haig;*haguem/*haig;*haveu/*haig;*heguin/";
      for (int p = 2; p <= 6; ++p) c[p] = engine::SlashItemView(kHaver, p);
      break;
    }
    case 62: rule_ops::SetCell(c[4], {c[4], ";", ReplaceLast(c[4], "ixem", "squem")}); break;
    case 64:
      rule_ops::SetCell(c[2], {c[2], "*n;", ReplaceLast(stem, "en", "*ingues")});
      rule_ops::SetCell(c[5], {c[5], ";", ReplaceLast(stem, "en", "*ingueu")});
      break;
    case 71: c[2] = ReplaceLast(stem, "od", "*ugues"); break;
    case 73:
    case 81: c[2] += "*n"; break;
    case 89:
      rule_ops::SetCell(c[2], {c[2], ";", ReplaceLast(c[2], "é", "*en"), ";", ReplaceLast(stem, "en", "*ingues")});
      rule_ops::SetCell(c[5], {c[5], ";", ReplaceLast(stem, "en", "*ingueu")});
      break;
    case 97: c[2] = ReplaceLast(stem, "en", "*ine"); break;
    case 98:
      rule_ops::SetCell(c[2], {ReplaceLast(stem, "u", "*ges"), ";", ReplaceLast(stem, "u", "*s")});
      rule_ops::SetCell(c[5], {ReplaceLast(stem, "u", "*geu"), ";", c[5]});
      break;
    case 100:
      c[2] = ReplaceLast(stem, "ol", "*ulgues");
      c[5] = ReplaceLast(stem, "ol", "*ulgueu");
      break;
    default: break;
  }
  return rule_ops::JoinCells(c);
}

std::string BuildPast(VerbRecord r) {
  const rule_ops::RuleKeys type(kTables.TypeRules(r.VerbType));
  const std::string stem = WorkStem(r, type);
  Cells c;
  // Every person starts from the stem respelled by "5a", made once (a rule
  // that is missing changes nothing).
  rule_ops::FillCells(c, type.Find("5a").ApplyTo(stem));
  AddEndings(c, Base(r.ConjClass, 48, 54, 54), r.ConjClass);
  ApplyRule(c, "45", type.Find("5b"));
  SetPersonList(c, kAllPersons, stem, type.Find("5s"));
  AddRuleAlternative(c, kAllPersons, type.Find("5d"));
  return rule_ops::JoinCells(c);
}

std::string BuildPreterite(VerbRecord r) {
  // The type's rules are read for many keys: one pass notes how their entries
  // begin, and a key that begins none is not searched for.
  const rule_ops::RuleKeys type(kTables.TypeRules(r.VerbType));
  const std::string stem = WorkStem(r, type);
  const int cls = r.ConjClass;
  Cells c;
  // Every person starts from the stem respelled by "2a", made once (a rule
  // that is missing changes nothing).
  rule_ops::FillCells(c, type.Find("2a").ApplyTo(stem));
  // The imperfect subjunctive is made from the 1st singular alone (below).
  const bool subjunctive = r.Mood == 1 && r.FutureSelector == 0;
  AddEndings(c, Base(cls, 72, 78, 84), cls, subjunctive ? 1 : 6);

  if (subjunctive) {
    // The imperfect subjunctive, on the preterite 1st singular without its last
    // letter, so that it keeps that form's changes (toqu+í: toqu+és).
    const SStr<engine::kCellCap> sub = engine::DropLast(c[1], 1);
    if (cls == 3) {
      for (int p = 1; p <= 6; ++p) SetWithEnding(c[p], sub, Item(66 + p), 3);
    } else if (cls != 0) {
      for (int p = 1; p <= 6; ++p) {
        c[p] = sub;
        c[p] += Item(60 + p);
      }
    }
    ApplyRule(c, "13", type.Find("2c"));
    SetPersonList(c, kAllPersons, stem, type.Find("2t"));
    AddPersonListAlternative(c, kAllPersons, stem, type.Find("2v"));
  } else if (r.Mood == 0) {
    // The i of a diphthong goes before the stressed í of the 1st singular:
    // esglai + í gives esgla+í (the subjunctive above keeps it: esglaiés).
    const std::string_view first = c[1].view();
    if (cls == 1 && first.size() >= 3 && engine::EndsWith(first, "ií") &&
        std::string_view("aeo").find(first[first.size() - 3]) != std::string_view::npos)
      rule_ops::SetCell(c[1], {first.substr(0, first.size() - 2), "+í"});
    SetPersonList(c, kAllPersons, stem, type.Find("2s"));
    AddPersonListAlternative(c, kAllPersons, stem, type.Find("2u"));
  }
  AddRuleAlternative(c, kAllPersons, type.Find("2d"));
  return rule_ops::JoinCells(c);
}

std::string BuildFuture(VerbRecord r) {
  static constexpr std::string_view kStemEndings[] = {"", "ar", "er", "ir", "r", "", "ur"};
  const std::string_view type = kTables.TypeRules(r.VerbType);
  const std::string stem = WorkStem(r);
  const bool future = r.FutureSelector != 0;
  // A verb of class 0 without "3a" builds on its bare stem.
  const std::string futureStem = [&] {
    if (const Rule a = FindRule("3a", type)) return a.ApplyTo(stem);
    return Cat({stem, r.ConjClass <= 6 ? kStemEndings[r.ConjClass] : ""});
  }();
  Cells c;
  for (int p = 1; p <= 6; ++p) {  // the stem lies outside the cells: put on in place
    c[p] = futureStem;
    c[p] += Item((future ? 90 : 96) + p);
  }

  if (const Rule b = FindRule("3b", type)) {
    AddRuleAlternative(c, kAllPersons, b);
  } else if (!future && (r.VerbType == 45 || r.VerbType == 51)) {
    const std::string_view older = r.VerbType == 45 ? "*fóra/*fores/*fóra/*fórem/*fóreu/*foren/"
                                                    : "*haguera/*hagueres/*haguera/*haguérem/*haguéreu/*hagueren/";
    rule_ops::ListItems items(older, '/');
    for (int p = 1; p <= 6; ++p) rule_ops::SetCell(c[p], {c[p], ";", items.Next()});
  }
  return rule_ops::JoinCells(c);
}

std::string BuildPresentParticiple(VerbRecord r) {
  const std::string_view type = kTables.TypeRules(r.VerbType);
  const std::string stem = WorkStem(r);
  std::string form;
  if (const Rule a = FindRule("6a", type)) {
    form = a.ApplyTo(stem);
  } else {
    // A verb of class 0 takes its bare stem.
    static constexpr std::string_view kEndings[] = {"", "ant", "ent", "int", "ent", "", "ent"};
    form = Cat({stem, r.ConjClass <= 6 ? kEndings[r.ConjClass] : ""});
  }
  if (r.VerbType == 45) form = Cat({engine::ReplaceLast(form, "s", "ess"), ";", form});  // essent;sent
  return form + "/";
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) {
  const std::string_view type = kTables.TypeRules(r.VerbType);
  std::string form = WorkStem(r);
  if (const Rule a = FindRule("4a", type)) {
    form = a.ApplyTo(form);
  } else if (r.ConjClass == 1) {
    form += "at";
  } else if (r.ConjClass == 2 || r.ConjClass == 4 || r.ConjClass == 6) {
    form += "ut";
  } else if (r.ConjClass == 3) {
    form = AddEnding(form, "it", 3);
  }
  // A second participle, built on the stem with its accent (don: dat); a rule
  // whose from-text the stem lacks is meant for the first participle (omplit:
  // omplert), and respells that one.
  if (const Rule b = FindRule("4b", type)) {
    const bool onStem = b.from.empty() || engine::Pos(b.from, r.Stem) > 0;
    form = Cat({form, ";", b.ApplyTo(onStem ? r.Stem.view() : std::string_view(form))});
  }
  // A reflexive verb's participle is not used by itself.
  if (r.Reflexive != 0) form.insert(0, "_");
  return form + "/";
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
    .BuildPresentParticiple = BuildPresentParticiple,
};

}  // namespace taiv_Cat
