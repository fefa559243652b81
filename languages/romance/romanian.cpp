// Romanian (langid 5).
//
// The analyser leaves the infinitive without its particle "se " and its class
// ending in Stem (cânt for cânta, ved for vedea, cobor for coborî). The present
// takes its endings from the ending list through AddEnding; the imperfect, the
// preterite, the pluperfect and the archaic past subjunctive are built on the
// participle; the future and the conditional put an auxiliary form from the
// ending list (voi, aS) in front of the infinitive. The module builds its
// compound tenses itself (am cântat, fi cântat, voi fi cântat, a fi cântat), so
// the engine never composes a Romanian auxiliary.
//
// A verb type's rule string says how a verb departs from the pattern of its
// class: respellings of the present stem in chosen persons ("1a", "1b", "1c"...),
// the present in -ez/-esc ("1z"), whole paradigms as comma lists of the six
// persons ("1s", "1t", "1r"), the participle ("4a", "4b", "4c"), the gerund ("5a",
// "5b"), the imperfect ("3c", "3d"), the participle stem of the past tenses
// ("2c") and the imperative ("7a", "7b"). The verb's own rules add alternatives.
#include "languages/romance/romance_kit.h"
#include "languages/romance/romanian.h"

#include <algorithm>
#include <array>

#include "engine/toolkit.h"
#include "languages/shared/rule_reads.h"
#include "languages/shared/rule_ops.h"

using engine::SStr;
using engine::VerbRecord;
using rule_ops::AddRuleAlternative;
using rule_ops::ApplyRule;
using rule_ops::Cat;
using rule_ops::Cells;
using rule_ops::FindRule;
using rule_ops::Has;
using rule_ops::Rule;

namespace conj_Rom {
namespace {

// The reflexive particle "se" is tried as "se " + verb.
constexpr rule_ops::LanguageTables kTables{5, "se"};

// The infinitive endings and the class each gives (lucra 1, vedea 2, face 3,
// dormi 4, coborî 5); the last row that matches wins.
constexpr std::array<rule_ops::EndingClass, 6> kInfinitiveEndings{{
    {"a", 1},
    {"å", 1},
    {"ea", 2},
    {"e", 3},
    {"i", 4},
    {"î", 5},
}};

}  // namespace

int VerbClass(std::string_view infinitive) {
  const auto* row = rule_ops::LastMatchingEnding(infinitive, kInfinitiveEndings);
  return row ? row->cls : 0;
}

std::string_view InfinitiveEnding(int cls) {
  switch (cls) {
    case 1: return "a";
    case 2: return "ea";
    case 3: return "e";
    case 4: return "i";
    case 5: return "î";
    default: return "";
  }
}

void SetWithEnding(SStr<engine::kCellCap>& cell, std::string_view stem, std::string_view ending, int cls) {
  const char first = engine::At(ending, 1);
  const char last = engine::LastChar(stem);
  if (cls == 1 && last == 'c' && romance::IsFrontVowel(first)) {
    rule_ops::SetCell(cell, {stem, "+h", ending});
  } else if (last == 't' && first == 'i') {  // the stem's last t, its final letter, becomes T
    rule_ops::SetCell(cell, {"+", stem.substr(0, stem.size() - 1), "T", ending});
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

}  // namespace conj_Rom

namespace taiv_Rom {
namespace {

using conj_Rom::AddEnding;
using conj_Rom::SetWithEnding;
using conj_Rom::kTables;

constexpr std::string_view kAllPersons = "123456";

std::string_view Item(int n) { return kTables.SuffixItem(n); }

// Item k of a list rule: its to-text is a comma list of the six persons.
std::string_view ListRuleItem(const Rule& rule, int k) { return rule_ops::ListItem(rule.to, k, ','); }

// cell with its last letter replaced by letter; an empty cell stays empty.
void SetLastLetter(SStr<engine::kCellCap>& cell, std::string_view letter) {
  if (!cell.empty()) cell = Cat({engine::DropLast(cell, 1), letter});
}

// The first cell of the participle without its marks: what the compound forms
// put behind their auxiliary.
std::string PlainParticiple(const VerbRecord& r) {
  return engine::StripMarks(engine::SlashItem(BuildParticiple(r, 0), 1));
}

// The stem of the pluperfect, the archaic subjunctive and the preterite: the
// participle's first form (marks kept) respelled by "2c", with "e" added after
// a final "s" (trimis, trimise) or its last letter dropped (cântat, cânta).
std::string ParticipleStem(const VerbRecord& r) {
  std::string g(rule_ops::AlternativeOf(engine::SlashItemView(BuildParticiple(r, 0), 1), 1));
  if (const Rule c = FindRule("2c", kTables.TypeRules(r.VerbType))) g = c.ApplyTo(g);
  if (engine::LastChar(g) == 's') return g + "e";
  return engine::DropLast(g, 1);
}

// The first ending item of the present indicative by class (the ending of
// person k is item base + k); -1 for class 0, which takes no ending.
int PresentBase(const VerbRecord& r, bool ez) {
  switch (r.ConjClass) {
    case 1: return ez ? 6 : 0;
    case 2:
    case 3: return 12;
    case 4: return ez ? 24 : 18;
    case 5: return r.VerbType == 22 ? 36 : 30;
    default: return -1;
  }
}

// The present subjunctive's 3rd singular made from the indicative cells.
void SubjunctiveThirdPerson(Cells& c, const VerbRecord& r, bool ez) {
  switch (r.ConjClass) {
    case 1:
      if (ez)
        rule_ops::SetCell(c[3], {c[1], "e"});  // lucrez: lucreze
      else
        SetLastLetter(c[3], "e");  // cântå: cânte
      break;
    case 2:
    case 3: SetLastLetter(c[3], "å"); break;  // face: facå
    case 4:
      if (ez)
        c[3] = engine::ReplaceLast(c[3], "Ste", "ascå");  // citeSte: citeascå
      else
        SetLastLetter(c[3], "å");
      break;
    case 5:
      if (r.VerbType == 22)
        rule_ops::SetCell(c[3], {engine::ReplaceLast(c[1], "å", "a"), "å"});  // hotårasc: hotårascå
      else
        SetLastLetter(c[3], "e");
      break;
    default: break;
  }
}

std::string SimplePresent(const VerbRecord& r) {
  // The type rules are read for some twenty keys: one pass notes how their
  // entries begin, and a key that begins none is not searched for.
  const rule_ops::RuleKeys type(kTables.TypeRules(r.VerbType));
  const std::string_view own = r.OwnRules;
  const bool subjunctive = r.Mood != 0;
  const bool ez = type.Has("1z");
  Cells c;

  // The stem of this builder: respelled by "1j", its last n letters set aside by
  // "1w" while the persons' stem changes are made.
  std::string stem = r.Stem.str();
  if (const Rule j = type.Find("1j")) stem = engine::Cut(j.ApplyTo(stem), engine::kStemCap);
  std::string tail;
  if (const int n = type.Value("1w"); n > 0) {
    tail = engine::LastChars(stem, std::min(n, 10));
    stem = engine::ReplaceLast(stem, tail, "");
  }

  rule_ops::FillCells(c, stem);
  if (const Rule a = type.Find("1a")) {
    ApplyRule(c, "36", a);
  } else if (const Rule e = type.Find("1e")) {
    ApplyRule(c, "16", e);
  } else if (const Rule g = type.Find("1g")) {
    ApplyRule(c, "45", g);
  } else if (const Rule b = type.Find("1b")) {
    ApplyRule(c, "1236", b);
  }
  ApplyRule(c, "1", type.Find("1f"));
  ApplyRule(c, "3", type.Find("1d"));
  for (int k = 1; k <= 6; ++k) c[k] += tail;
  ApplyRule(c, "2", type.Find("1c"));

  if (const Rule s = type.Find("1s")) {
    for (int k = 1; k <= 6; ++k) rule_ops::SetCell(c[k], {"*", engine::ReplaceLast(stem, s.from, ListRuleItem(s, k))});
  } else if (const int base = PresentBase(r, ez); base >= 0) {
    const bool plain = type.Has("1x") && r.ConjClass != 5;
    for (int k = 1; k <= 6; ++k) {
      if (plain)
        c[k] += Item(base + k);
      else
        SetWithEnding(c[k], c[k], Item(base + k), r.ConjClass);
    }
  }

  if (rule_ops::IsOneOf(r.VerbType, {17, 18, 63, 105, 142, 143})) {
    c[3] = engine::ReplaceLast(c[3], "e", "*å");
    c[6] = c[3];
  }

  if (subjunctive) {
    SubjunctiveThirdPerson(c, r, ez);
    if (const Rule t = type.Find("1t"))
      for (int k = 1; k <= 6; ++k)
        rule_ops::SetCell(c[k], {"*", engine::ReplaceLast(stem, t.from, ListRuleItem(t, k))});
    if (r.VerbType == 46 || r.VerbType == 47) {
      c[3] = engine::ReplaceLast(c[3], r.VerbType == 46 ? "a" : "å", "*e");
      c[6] = c[3];
    } else if (r.VerbType == 48) {
      c[3] = engine::ReplaceLast(engine::StripMarks(c[3]), "a", "");
      c[6] = c[3];
    }
  }

  if (const Rule list = type.Find("1r"))
    rule_ops::ForPersons("1236", [&](int k) { c[k] = engine::ReplaceLast(stem, list.from, ListRuleItem(list, k)); });
  ApplyRule(c, "4", type.Find("1v"));
  ApplyRule(c, "346", type.Find("1q"));

  if (subjunctive) {
    if (const Rule h = type.Find("1h"))
      c[3] = h.ApplyTo(stem);
    else
      ApplyRule(c, "3", type.Find("1i"));
    if (const Rule k = type.Find("1k")) rule_ops::SetCell(c[3], {c[3], ";", k.ApplyTo(stem)});
    c[6] = c[3];
  }

  switch (const int m = type.Value("1m")) {
    case 1:  // a second present in -ez
      rule_ops::ForPersons("1236", [&](int k) { rule_ops::SetCell(c[k], {c[k], ";", stem, Item(6 + k)}); });
      if (subjunctive) {
        c[3] = engine::ReplaceLast(c[3], "eazå", "eze");
        c[6] = c[3];
      }
      break;
    case 2:  // a second present in -iesc
    case 3:  // ... or in -esc
      rule_ops::ForPersons("1236", [&](int k) {
        rule_ops::SetCell(c[k], {c[k], ";", stem, m == 2 ? "+i" : "", Item(24 + k)});
      });
      if (subjunctive) {
        c[3] = engine::ReplaceLast(c[3], m == 2 ? "eSte" : "Ste", "ascå");
        c[6] = c[3];
      }
      break;
    case 4:  // a diphthong in the 1st singular
      rule_ops::SetCell(c[1], {engine::ReplaceLast(c[1], "e", "*ea"), ";", c[1]});
      break;
    default: break;
  }

  if (r.VerbType == 20 && !subjunctive && stem == "vo") {
    for (int k = 1; k <= 6; ++k) rule_ops::SetCell(c[k], {c[k], ";*", Item(78 + k)});
  } else if (r.VerbType == 26 && !subjunctive) {
    rule_ops::SetCell(c[3], {c[3], ";*a"});
    rule_ops::SetCell(c[4], {c[4], ";", engine::ReplaceLast(c[4], "ve", "*")});
    rule_ops::SetCell(c[5], {c[5], ";", engine::ReplaceLast(c[5], "ve", "*")});
  } else if (r.VerbType == 31) {
    rule_ops::ForPersons("1236", [&](int k) {
      rule_ops::SetCell(c[k], {c[k], ";½", engine::ReplaceLast(c[k], "ån", "")});
    });
  }

  if (own.empty()) {  // most verbs have no rules of their own
  } else if (!subjunctive) {
    AddRuleAlternative(c, "1", FindRule("1a", own));
    AddRuleAlternative(c, "2", FindRule("1b", own));
    ApplyRule(c, "2", FindRule("2b", own));
    AddRuleAlternative(c, "3", FindRule("1c", own));
    AddRuleAlternative(c, "4", FindRule("1d", own));
    AddRuleAlternative(c, "5", FindRule("1e", own));
    AddRuleAlternative(c, "6", FindRule("1f", own));
  } else {
    AddRuleAlternative(c, "1", FindRule("1a", own));
    AddRuleAlternative(c, "2", FindRule("1b", own));
    AddRuleAlternative(c, "4", FindRule("1d", own));
    AddRuleAlternative(c, "5", FindRule("1e", own));
    AddRuleAlternative(c, "36", FindRule("1g", own));
  }
  return rule_ops::JoinCells(c);
}

std::string Imperfect(const VerbRecord& r) {
  const std::string_view type = kTables.TypeRules(r.VerbType);
  Cells c;
  std::string stem = r.Stem.str();
  if (const Rule s = FindRule("3c", type)) stem = engine::Cut(s.ApplyTo(stem), engine::kStemCap);
  rule_ops::FillCells(c, stem);
  if (const Rule a = FindRule("3a", type)) {
    ApplyRule(c, "1", a);
    c[4] = c[1];
  }
  const int base = (r.ConjClass == 1 || r.ConjClass == 5) ? 42 : (r.ConjClass >= 2 && r.ConjClass <= 4) ? 48 : -1;
  if (base >= 0)
    for (int k = 1; k <= 6; ++k) c[k] += Item(base + k);
  if (const Rule b = FindRule("3b", type)) {
    ApplyRule(c, "1", b);
    c[4] = c[1];
  } else {
    ApplyRule(c, kAllPersons, FindRule("3d", type));
  }
  AddRuleAlternative(c, kAllPersons, FindRule("1i", r.OwnRules));
  return rule_ops::JoinCells(c);
}

// Every form is archaic ("½"): the tense is shown only when archaic forms are
// asked for.
std::string ArchaicPastSubjunctive(const VerbRecord& r) {
  Cells c;
  std::string g = ParticipleStem(r);
  if (engine::LastChar(g) == 'u' && r.ConjClass == 3) g = engine::ReplaceLast(g, "u", "e");  // f+åcu: f+åce
  for (int k = 1; k <= 6; ++k) rule_ops::SetCell(c[k], {"½", g, Item(66 + k)});
  ApplyRule(c, kAllPersons, FindRule("2h", kTables.TypeRules(r.VerbType)));
  rule_ops::SetCell(c[1], {c[1], ";", engine::ReplaceLast(c[1], "e", "u"), ";", engine::ReplaceLast(c[1], "e", "im")});
  rule_ops::SetCell(c[3], {c[3], ";", engine::ReplaceLast(c[4], "e", "i")});  // before the 1st plural gains its own
  c[6] = c[3];
  rule_ops::SetCell(c[4], {c[4], ";", c[4], "u"});
  return rule_ops::JoinCells(c);
}

std::string Pluperfect(const VerbRecord& r) {
  Cells c;
  const std::string g = ParticipleStem(r);
  for (int k = 1; k <= 6; ++k) rule_ops::SetCell(c[k], {g, Item(60 + k)});
  AddRuleAlternative(c, kAllPersons, FindRule("1n", r.OwnRules));
  return rule_ops::JoinCells(c);
}

}  // namespace

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, VerbRecord& r) {
  // "A", "ã" and "ä" are accepted spellings of "å".
  std::string word(infinitive);
  std::replace_if(word.begin(), word.end(), [](char ch) { return ch == 'A' || ch == 'ã' || ch == 'ä'; }, 'å');
  r.Stem = word;
  r.Reflexive = 0;
  if (engine::StartsWith(r.Stem, "se ")) {
    engine::Delete(r.Stem, 1, 3);
    r.Reflexive = 1;
  }
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  if (!r.OwnRules.empty())
    if (const Rule x = FindRule("0x", r.OwnRules)) r.Stem = x.ApplyTo(r.Stem);
  r.ConjClass = static_cast<std::uint8_t>(conj_Rom::VerbClass(r.Stem));

  if (r.VerbType == 0) {
    switch (r.ConjClass) {
      case 1: r.VerbType = engine::EndsWith(r.Stem, "ica") ? 66 : 7; break;
      case 2: r.VerbType = 13; break;
      case 3: r.VerbType = 64; break;
      case 4: r.VerbType = 19; break;
      case 5: r.VerbType = 21; break;
      default: break;
    }
  }
  // These keep the "e" of -ea in their stem and go with the -a verbs.
  if ((r.VerbType == 7 && r.Stem == std::string_view("crea")) || r.VerbType == 10 || r.VerbType == 110)
    r.ConjClass = 1;

  if (r.ConjClass == 2) engine::Delete(r.Stem, r.Stem.size(), 1);
  engine::Delete(r.Stem, r.Stem.size(), 1);
  // veghea keeps the stem vegh and is conjugated like an -a verb.
  if (r.ConjClass == 2 && engine::EndsWith(r.Stem, "gh")) r.ConjClass = 1;
}

std::string BuildInfinitive(VerbRecord r) {
  if (r.Compound != 0) {
    std::string s = Cat({"a fi ", PlainParticiple(r), "/"});
    if (r.Reflexive) engine::Insert(" se", s, 2);  // a se fi spålat
    return s;
  }
  std::string s = Cat({r.Reflexive ? "se " : "", r.Stem, conj_Rom::InfinitiveEnding(r.ConjClass)});
  if (const Rule b = FindRule("0b", r.OwnRules)) s = Cat({s, ";", b.to});
  return Cat({"a ", s, "/"});
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) {
  const std::string_view type = kTables.TypeRules(r.VerbType);
  std::string p = r.Stem.str();
  if (const Rule c = FindRule("4c", type)) {
    p = Cat({"*", engine::DropLast(p, 1), c.to});  // trimit: *trimis
    if (const Rule a = FindRule("4a", type)) p = a.ApplyTo(p);
  } else if (const Rule a = FindRule("4a", type)) {
    p = a.ApplyTo(p);
  } else if (const Rule own = FindRule("4a", r.OwnRules)) {
    p = Cat({"*", own.to});
  } else {
    switch (r.ConjClass) {
      case 1: p += "at"; break;
      case 2:
      case 3: p += "ut"; break;
      case 4: p += "it"; break;
      case 5: p += "ât"; break;
      default: break;
    }
  }
  if (const Rule b = FindRule("4b", type)) p = Cat({p, ";", b.ApplyTo(p)});
  if (const Rule b = FindRule("4b", r.OwnRules)) p = Cat({p, ";*", b.to});
  return p + "/";
}

std::string BuildGerund(VerbRecord r) {
  const std::string_view type = kTables.TypeRules(r.VerbType);
  const std::string_view stem = r.Stem;
  std::string g(stem);
  if (const Rule a = FindRule("5a", type)) g = a.ApplyTo(g);
  const bool afterI = engine::LastChar(stem) == 'i';
  switch (r.ConjClass) {
    case 1: g += (afterI || engine::EndsWith(stem, "gh")) ? "ind" : "ând"; break;
    case 2:
    case 5: g += "ând"; break;
    case 3: g += afterI ? "ind" : "ând"; break;
    case 4: g += "ind"; break;
    default: break;
  }
  if (const Rule b = FindRule("5b", type)) g = b.ApplyTo(g);
  if (const Rule l = FindRule("1l", r.OwnRules)) g = Cat({g, ";", l.ApplyTo(g)});
  return g + "/";
}

std::string BuildPresent(VerbRecord r) {
  if (r.Compound == 0) return SimplePresent(r);
  // The compound perfect (am cântat) and the perfect subjunctive (fi cântat).
  const std::string p = PlainParticiple(r);
  Cells c;
  for (int k = 1; k <= 6; ++k) c[k] = r.Mood == 0 ? Cat({Item(72 + k), " ", p}) : Cat({"fi ", p});
  return rule_ops::JoinCells(c);
}

std::string BuildImperative(VerbRecord r) {
  r.Mood = 0;
  const std::string present = BuildPresent(r);
  const std::string_view type = kTables.TypeRules(r.VerbType);
  const std::string_view stem = r.Stem;
  Cells c;
  c[2] = rule_ops::AlternativeOf(engine::SlashItemView(present, 3), 1);
  c[5] = rule_ops::AlternativeOf(engine::SlashItemView(present, 5), 1);
  if (r.VerbType == 23) {
    c[2] = engine::SlashItemView(present, 2);  // vezi
  } else if (r.VerbType == 25) {
    c[2] = "*fii";
    c[5] = "*fiTi";
  }
  if (const Rule a = FindRule("7a", type)) c[2] = a.ApplyTo(stem);
  if (const Rule b = FindRule("7b", type)) rule_ops::SetCell(c[2], {c[2], ";", b.ApplyTo(stem)});
  if (stem == "fac") c[2] = "få";
  if (r.Reflexive) {
    rule_ops::SetCell(c[2], {c[2], "-", kTables.PronounItem(1, 2)});
    rule_ops::SetCell(c[5], {c[5], "-", kTables.PronounItem(1, 5)});
  }
  AddRuleAlternative(c, "2", FindRule("1h", r.OwnRules));
  return rule_ops::JoinCells(c);
}

std::string BuildPast(VerbRecord r) {
  if (r.Compound == 0) return r.Mood == 0 ? Imperfect(r) : ArchaicPastSubjunctive(r);
  if (r.Mood == 0) return Pluperfect(r);
  return {};
}

std::string BuildPreterite(VerbRecord r) {
  Cells c;
  const std::string g = ParticipleStem(r);
  for (int k = 1; k <= 6; ++k) rule_ops::SetCell(c[k], {g, Item(54 + k)});

  switch (r.ConjClass) {
    case 1:
      c[3] = engine::LastChar(r.Stem) == 'i' ? engine::ReplaceLast(c[3], "aå", "+e")  // tåi+e
                                             : engine::ReplaceLast(c[3], "a", "");    // cântaå: cântå
      break;
    case 2:
    case 3:
    case 4: engine::Delete(c[3], c[3].size(), 1); break;
    case 5: c[3] = engine::ReplaceLast(c[3], "âå", "+î"); break;
    default: break;
  }

  switch (r.VerbType) {
    case 29:
    case 32:
    case 121: engine::Delete(c[3], c[3].size(), 1); break;
    case 10: c[3] = engine::ReplaceLast(c[3], "å", "+"); break;
    case 25: rule_ops::AddReplacedAlternative(c, kAllPersons, "se", ""); break;  // f**usei;f**ui
    case 26:  // *avusei;avui
      for (int k = 1; k <= 6; ++k) rule_ops::SetCell(c[k], {"*", engine::ReplaceLast(c[k], "u", "use"), ";", c[k]});
      break;
    case 27:  // vrui
      for (int k = 1; k <= 6; ++k) c[k] = engine::ReplaceLast(engine::StripMarks(c[k]), "se", "");
      break;
    // The stressed stem writes oa: coace in the 3rd singular (coapse, its
    // plural copseråm as the lexicon has it), întoarce and roade in the 3rd
    // singular and the plural (întoarse, întoarseråm; roase, roaseråm).
    case 38: c[3] = engine::ReplaceLast(c[3], "o", "oa"); break;
    case 35:
    case 81:
      for (int k : {3, 4, 5, 6}) c[k] = engine::ReplaceLast(c[k], "o", "oa");
      break;
    default: break;
  }

  AddRuleAlternative(c, "1", FindRule("1j", r.OwnRules));
  AddRuleAlternative(c, "3", FindRule("1k", r.OwnRules));
  AddRuleAlternative(c, "2456", FindRule("1o", r.OwnRules));
  return rule_ops::JoinCells(c);
}

std::string BuildFuture(VerbRecord r) {
  // The auxiliary forms: voi, vei... for the future, aS, ai... for the conditional.
  const int base = r.FutureSelector != 0 ? 78 : 84;
  Cells c;
  if (r.Compound == 0) {
    // The infinitive without "a " and without a reflexive verb's "se ".
    const std::string i = engine::CopyFrom(engine::StripMarks(engine::SlashItem(BuildInfinitive(r), 1)),
                                           r.Reflexive ? 6 : 3);
    for (int k = 1; k <= 6; ++k) rule_ops::SetCell(c[k], {Item(base + k), " ", i});
  } else {
    if (r.Mood != 0) return {};
    const std::string p = PlainParticiple(r);
    for (int k = 1; k <= 6; ++k) rule_ops::SetCell(c[k], {Item(base + k), " fi ", p});
  }
  return rule_ops::JoinCells(c);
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

}  // namespace taiv_Rom
