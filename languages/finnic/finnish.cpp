// Finnish (langid 10).
//
// Finnish is conjugated by rule: the verb database gives at most a type
// number, and the analyser finds everything else from the infinitive. It leaves
// in Stem the infinitive without the ending of its group (puhu for puhua, tul for
// tulla, halut for haluta, valit for valita, juo for juoda, lämmet for lämmetä),
// the group (1 to 6) in ConjClass and 1 in ClassFlag for a front-vowel verb (one
// that ends in "ä"; its endings take ä, y and ö). A word the database lacks takes
// the type its ending gives (finnish_phonology.cpp); a word no ending fits, or
// whose vowels break the harmony of its last letter, is no verb (type 0).
//
// The type table holds descriptions, not rules: what a type changes is written
// where a builder tests its number (olla 1, tehdä and nähdä 20, käydä 24, tavata
// 27 with its second meaning, aueta 33, seistä 47 ...). The only rule key of the
// table is "1c" (lohkoa: h > hk), which gives the passive and the forms of the
// persons 1, 2, 4 and 5 a second spelling. A verb's own rules may hold "3b",
// "3c" and "3d" (further imperfect forms: for the 3rd persons, for every person
// from a comma list of from-texts, or in place of the regular ones, which become
// archaic) and "4b" (a second past participle).
//
// "*" is written by the gradation steps in front of a stem whose consonants they
// changed (anta gives *anna, puhu stays as it is), and by the builders where
// they write an irregular part (o*n, ma*kasi, *tee); "+" marks the doubled
// vowel of liu'un (*li+u'u); "½" an archaic form.
//
// The builders start from one another's forms: the imperfect, conditional,
// participles, imperative and nominal forms all read the present. Each builds it
// in cells of its own.
#include "languages/finnic/finnish.h"

#include <algorithm>

#include "engine/toolkit.h"
#include "languages/finnic/finnish_phonology.h"
#include "languages/shared/rule_ops.h"

using engine::SStr;
using engine::VerbRecord;
using rule_ops::Cells;

namespace taiv_Suo {
namespace {

constexpr rule_ops::LanguageTables kTables{10, ""};

using Cell = SStr<engine::kCellCap>;

// An ending in its back and front spelling (puhutaan, lämmetään).
struct Harmonic {
  std::string_view back;
  std::string_view front;
  std::string_view of(bool isFront) const { return isFront ? front : back; }
};

constexpr Harmonic kVowel{"a", "ä"};
// The passive present's ending of groups 2 to 6, on the infinitive (tullaan).
constexpr Harmonic kPassivePresentOnInfinitive{"an", "än"};
constexpr Harmonic kPassivePresent{"taan", "tään"};
constexpr Harmonic kPassiveImperfect{"ttiin", "ttiin"};
constexpr Harmonic kPassiveImperfectOnStem{"tiin", "tiin"};
// Imperfect passive: the negative replaces "iin" by this (puhuttiin, ei puhuttu).
constexpr Harmonic kPassiveImperfectNegative{"u", "y"};
constexpr Harmonic kConditionalPassive{"ttaisiin", "ttäisiin"};
constexpr Harmonic kConditionalPassiveOnStem{"taisiin", "täisiin"};
constexpr Harmonic kPotentialPassive{"ttaneen", "ttäneen"};
constexpr Harmonic kPotentialPassiveOnStem{"taneen", "täneen"};
// Participles: present passive, past active, past passive, agent.
constexpr Harmonic kPresentPassiveParticiple{"ttava", "ttävä"};
constexpr Harmonic kPresentPassiveParticipleOnStem{"tava", "tävä"};
constexpr Harmonic kPastParticiple{"nut", "nyt"};
constexpr Harmonic kPastParticipleGroup3{"ut", "yt"};         // after the doubled last letter (tullut)
constexpr Harmonic kPastParticipleGroups4To6{"nnut", "nnyt"};  // for the last letter (halunnut)
constexpr Harmonic kPastPassiveParticiple{"ttu", "tty"};
constexpr Harmonic kPastPassiveParticipleOnStem{"tu", "ty"};
constexpr Harmonic kAgentParticiple{"ma", "mä"};
// Imperative: persons 3 to 6 on the stem, and the passive.
constexpr Harmonic kImperativeEndings[] = {{"koon", "köön"}, {"kaamme", "käämme"}, {"kaa", "kää"}, {"koot", "kööt"}};
constexpr Harmonic kImperativePassive{"ttakoon", "ttäköön"};
constexpr Harmonic kImperativePassiveOnStem{"takoon", "täköön"};
// Archaic optatives of the 2nd plural: puhuote (group 1), tullos (group 3).
constexpr Harmonic kOptative{"ote", "öte"};
constexpr Harmonic kOptativeGroup3{"os", "ös"};
// Nominal forms: the 5th infinitive and the passive 2nd and 3rd.
constexpr Harmonic kFifthInfinitive{"isillani", "isilläni"};
constexpr Harmonic kPassiveSecondInfinitive{"essa", "essä"};
constexpr Harmonic kPassiveThirdInfinitive{"man", "män"};

// seistä's present stands whole: *seison, *seisot, *seisoo ...
constexpr std::string_view kSeisoEndings = "n/t/o/mme/tte/vat/";

// Personal ending of a person (1 to 6): items 1 to 6 of the ending list, 7 to 12
// for a front-vowel verb.
std::string_view PersonalEnding(int person, bool front) { return kTables.SuffixItem(person + (front ? 6 : 0)); }

// cell + the ending of an infinitive case chosen by an option byte (1 "nen" to
// 8 "sta"), its last "a" written "ä" for a front-vowel verb; nothing for any
// other value.
void AddCaseEnding(Cell& cell, int value, bool front) {
  if (value < 1 || value > 8) return;
  const std::string_view ending = kTables.SuffixItem(value + 24);
  const std::size_t at = front ? ending.rfind('a') : std::string_view::npos;
  if (at == std::string_view::npos) {
    cell += ending;
    return;
  }
  cell += ending.substr(0, at);
  cell += 'ä';
  cell += ending.substr(at + 1);
}

std::string_view FirstAlternative(std::string_view cell) {
  std::size_t end = 0;
  while (end < cell.size() && cell[end] != ';') ++end;  // a few letters: no library search
  return cell.substr(0, end);
}

// The text without its marks, put together in a cell.
Cell Unmarked(std::string_view s) {
  Cell out;
  for (char c : s)
    if (!engine::IsMark(c)) out += c;
  return out;
}

void DropLast(Cell& cell, int n = 1) { cell.cut(cell.size() - n); }
void AppendLastLetter(Cell& cell) {
  if (!cell.empty()) cell += cell.view().back();
}
bool EndsWith(const Cell& cell, std::string_view s) { return engine::EndsWith(cell, s); }

// cell + ";" + mark + ReplaceLast(StripMarks(cell), from, to): a further
// spelling of the whole form (tapaan;tavaan).
void AddUnmarkedAlternative(Cell& cell, std::string_view from, std::string_view to, std::string_view mark = {}) {
  Cell alternative = Unmarked(cell);
  rule_ops::ReplaceInCell(alternative, from, to, mark);
  cell += ';';
  cell += alternative;
}

// cell := ReplaceLast(StripMarks(cell), from, to) + ";" + cell: the spelling of
// a "1c" rule first.
void PutUnmarkedInFront(Cell& cell, std::string_view from, std::string_view to) {
  Cell both = Unmarked(cell);
  rule_ops::ReplaceInCell(both, from, to);
  both += ';';
  both += cell;
  cell = both;
}

// ReplaceLast(alternative, from, "") in every alternative of the cell.
void DropLastInEachAlternative(Cell& cell, std::string_view from) {
  Cell out;
  bool first = true;
  rule_ops::ForEachAlternative(cell, [&](std::string_view a) {
    if (!first) out += ';';
    first = false;
    const std::size_t at = engine::FindLast(a, from);
    if (at == std::string_view::npos) {
      out += a;
    } else {
      out += a.substr(0, at);
      out += a.substr(at + from.size());
    }
  });
  cell = out;
}

// The "1c" entry of the type rules (only lohkoa's type has one).
rule_ops::Rule PassiveRule(const VerbRecord& r) { return rule_ops::FindRule("1c", kTables.TypeRules(r.VerbType)); }

// --- infinitive and present ----------------------------------------------------------

// The 1st infinitive: the stem and its group's ending.
Cell Infinitive(const VerbRecord& r) {
  Cell inf(r.Stem);
  const std::string_view v = kVowel.of(r.ClassFlag);
  switch (r.ConjClass) {
    case 1:
    case 4:
    case 5:
    case 6:
      inf += v;
      break;
    case 2:
      inf += 'd';
      inf += v;
      break;
    case 3:  // nousta, but tulla, mennä
      if (engine::LastChar(r.Stem) == 's')
        inf += 't';
      else
        AppendLastLetter(inf);
      inf += v;
      break;
    default:
      break;
  }
  return inf;
}

// The persons of the present a builder reads: all six, or the one it names.
// Cells outside them are left empty.
struct Persons {
  int first = 1;
  int last = 6;
  static Persons Only(int person) { return {person, person}; }
  bool has(int person) const { return person >= first && person <= last; }
  // The digits of persons that are also among these ("1245" for the 1st person
  // alone gives "1").
  std::string_view among(std::string_view persons) const {
    if (first == 1 && last == 6) return persons;
    const std::size_t at = persons.find(static_cast<char>('0' + first));
    return at == std::string_view::npos ? std::string_view() : persons.substr(at, 1);
  }
};

// The present as both voices start it: the stem graded by its group, the
// changes of a few types, the personal endings.
void PresentCells(const VerbRecord& r, Cells& c, Persons persons = {}) {
  const std::string_view stem = r.Stem;
  const int type = r.VerbType;
  const std::string_view v = kVowel.of(r.ClassFlag);
  // Every cell holds one text, but the 3rd persons of some groups.
  Cell base(stem);
  switch (r.ConjClass) {
    case 1:  // *anna-n, but antaa, antavat
      if (!(type >= 34 && type <= 40) && type != 46 && !persons.among("1245").empty()) base = WeakGradeStep(stem);
      rule_ops::FillCells(c, base, persons.first, persons.last);
      if (persons.has(3)) {
        c[3] = stem;
        AppendLastLetter(c[3]);
      }
      if (persons.has(6)) c[6] = stem;
      break;
    case 3:  // tule-n, tulee
      if (rule_ops::IsOneOf(type, {4, 5, 31, 51})) base = StrongGradeStep(stem, type, 3);
      base += 'e';
      rule_ops::FillCells(c, base, persons.first, persons.last);
      if (persons.has(3)) AppendLastLetter(c[3]);
      break;
    case 4:  // halua-n, haluaa; pel*kää-n, pel*kää
      base = StrongGradeStep(stem, type, 4);
      DropLast(base);
      base += v;
      rule_ops::FillCells(c, base, persons.first, persons.last);
      if (persons.has(3) && !(c[3].size() >= 2 && c[3].at(c[3].size()) == v[0] && c[3].at(c[3].size() - 1) == v[0]))
        c[3] += v;
      break;
    case 5:  // valitse-n, valitsee
      base += "se";
      rule_ops::FillCells(c, base, persons.first, persons.last);
      if (persons.has(3)) AppendLastLetter(c[3]);
      break;
    case 6:  // *lämpene-n, *lämpenee
      base = StrongGradeStep(stem, type, 6);
      rule_ops::ReplaceInCell(base, "t", "ne");
      rule_ops::FillCells(c, base, persons.first, persons.last);
      if (persons.has(3)) AppendLastLetter(c[3]);
      break;
    default:  // group 2 (juo-n, juo) and a database verb no ending fits
      rule_ops::FillCells(c, base, persons.first, persons.last);
      break;
  }

  switch (type) {
    case 1:  // olen, o*n, o*vat
      rule_ops::ReplaceInCell(c[3], "lee", "*n");
      rule_ops::ReplaceInCell(c[6], "le", "*");
      break;
    case 20:  // *teen, *tekee, *tekevät
      rule_ops::ReplaceInCells(c, persons.among("123456"), "h", "e", "*");
      rule_ops::ReplaceInCell(c[3], "e", "kee");
      rule_ops::ReplaceInCell(c[6], "e", "ke");
      break;
    case 44: {  // *liuu: *li+u'u, from the 1st person
      if (persons.among("1245").empty()) break;
      const std::string_view cell = c[persons.first];
      const std::string_view from = cell.substr(cell.size() - std::min<std::size_t>(cell.size(), 2));
      Cell to("+");
      to += from.substr(0, 1);
      to += '\'';
      to += from.substr(1);
      rule_ops::ReplaceInCells(c, persons.among("1245"), Cell(from), to);
      break;
    }
    case 46:  // *hyljin
      rule_ops::ReplaceInCells(c, persons.among("1245"), "lk", "lj", "*");
      break;
    default:
      break;
  }
  for (int k = persons.first; k <= persons.last; ++k) c[k] += PersonalEnding(k, r.ClassFlag);
}

// The second forms of the active present.
void AddActivePresentForms(const VerbRecord& r, Cells& c, Persons persons = {}) {
  const bool front = r.ClassFlag;
  switch (r.VerbType) {
    case 27:  // *tapaan;tavaan
      for (int k = persons.first; k <= persons.last; ++k) AddUnmarkedAlternative(c[k], "p", "v");
      break;
    case 33: {  // au*kenen;au*kean
      // The stem without its last letter, "*k" before its new last letter, and v.
      const std::string_view stem = r.Stem;
      const std::size_t kept = stem.empty() ? 0 : stem.size() - 1;
      const std::size_t head = kept == 0 ? 0 : kept - 1;
      Cell s(stem.substr(0, head));
      s += "*k";
      s += stem.substr(head, kept - head);
      s += kVowel.of(front);
      for (int k = persons.first; k <= persons.last; ++k) {
        c[k] += ';';
        c[k] += s;
        c[k] += PersonalEnding(k, front);
      }
      if (persons.has(3)) c[3] += kVowel.of(front);
      break;
    }
    case 47:  // the whole paradigm
      for (int k = persons.first; k <= persons.last; ++k)
        rule_ops::SetCell(c[k], {"*seiso", rule_ops::ListItem(kSeisoEndings, k)});
      break;
    case 49:  // *ilkeän;*ilkenen
      rule_ops::AddReplacedAlternative(c, persons.among("123456"), "eä", "ene");
      rule_ops::ReplaceInCell(c[3], "ä", "e");
      break;
    default:
      break;
  }
  const std::string_view ruled = persons.among("1245");
  if (ruled.empty()) return;
  if (const auto rule = PassiveRule(r))
    rule_ops::ForPersons(ruled, [&](int k) { PutUnmarkedInFront(c[k], rule.from, rule.to); });
}

// What the thread keeps of the verb it conjugated last, for its next tenses:
// made of the verb's stem, type, group and harmony alone, and kept while these
// stay the same.
struct KeptVerb {
  bool kept = false;
  SStr<engine::kStemCap> stem;
  std::uint8_t type = 0, group = 0, front = 0;
  // The active present, cells 1 to 6, and its 1st singular before the second
  // forms (the passive present is made of it).
  bool presentMade = false;
  Cell present[6];
  Cell plainFirst;
  // The active nominal forms before their case endings (cells 1 to 5).
  bool nominalMade = false;
  Cell nominal[5];
  // The passive present participle (puhuttava), and the passive nominal
  // forms' stem read off it (puhutta).
  bool passiveParticipleMade = false;
  Cell passiveParticiple;
  bool passiveNominalStemMade = false;
  Cell passiveNominalStem;
};

KeptVerb& Kept(const VerbRecord& r) {
  static thread_local KeptVerb kept;
  if (!kept.kept || kept.type != r.VerbType || kept.group != r.ConjClass || kept.front != r.ClassFlag ||
      kept.stem.view() != r.Stem.view()) {
    kept.stem = r.Stem;
    kept.type = r.VerbType;
    kept.group = r.ConjClass;
    kept.front = r.ClassFlag;
    kept.presentMade = kept.nominalMade = kept.passiveParticipleMade = kept.passiveNominalStemMade = false;
    kept.kept = true;
  }
  return kept;
}

// The active present (cells 1 to 6 at 0 to 5): the imperfect, the passive, the
// conditional, the participles, the imperative and the nominal forms start
// from it, and a verb's tenses ask for it one after the other.
const Cell* KeptActivePresent(const VerbRecord& r) {
  KeptVerb& kept = Kept(r);
  if (!kept.presentMade) {
    Cells c;
    PresentCells(r, c);
    kept.plainFirst = c[1];
    AddActivePresentForms(r, c);
    for (int k = 1; k <= 6; ++k) kept.present[k - 1] = c[k];
    kept.presentMade = true;
  }
  return kept.present;
}

// The first form of the active present's 1st singular or 3rd plural (puhun,
// puhuvat).
Cell PresentFirstForm(const VerbRecord& r, int person) {
  return Cell(FirstAlternative(KeptActivePresent(r)[person - 1]));
}

// The stem of a group-1 passive: the active 1st singular without its ending, a
// final a or ä written e (puhu, *anne).
Cell PassiveStem(const VerbRecord& r) {
  Cell stem(PresentFirstForm(r, 1));
  DropLast(stem);
  const char last = engine::LastChar(stem);
  if (last == 'a' || last == 'ä') {
    DropLast(stem);
    stem += 'e';
  }
  return stem;
}

// The active 3rd plural's first form (puhuvat).
Cell ThirdPlural(const VerbRecord& r) { return PresentFirstForm(r, 6); }

// "ei " + text.
Cell Negative(std::string_view text) {
  Cell cell("ei ");
  cell += text;
  return cell;
}

// The "1c" change read backwards as a second form of each cell of persons:
// these cells were built from the form the rule spells (lohkottiin;*lohottiin).
void AddRuleReadBackwards(const VerbRecord& r, Cells& c, std::string_view persons) {
  if (const auto rule = PassiveRule(r))
    rule_ops::ForPersons(persons, [&](int k) { AddUnmarkedAlternative(c[k], rule.to, rule.from, "*"); });
}

// A passive form: the passive stem of group 1 and its ending, or the stem of
// groups 2 to 6 and theirs (puhu-ttava, tul-tava); empty for a verb of no group.
Cell PassiveForm(const VerbRecord& r, const Harmonic& group1, const Harmonic& others) {
  Cell form;
  if (r.ConjClass == 1) {
    form = PassiveStem(r);
    form += group1.of(r.ClassFlag);
  } else if (r.ConjClass >= 2 && r.ConjClass <= 6) {
    form = r.Stem;
    form += others.of(r.ClassFlag);
  }
  return form;
}

// The passive of the conditional and the potential: the affirmative on the
// passive stem (group 1) or on the stem, the negative without its last two
// letters; for a perfect, the auxiliary's two cells.
std::string MoodPassive(const VerbRecord& r, const Harmonic& group1, const Harmonic& others,
                        std::string_view perfect, std::string_view perfectNegative) {
  Cells c;
  c[1] = PassiveForm(r, group1, others);
  c[2] = Negative(c[1].view().substr(0, static_cast<std::size_t>(std::max(c[1].size() - 2, 0))));
  AddRuleReadBackwards(r, c, "12");
  if (r.Compound == 1) {
    c[1] = perfect;
    c[2] = perfectNegative;
  }
  return rule_ops::JoinCells(c, 2);
}

// --- participles -----------------------------------------------------------------------

// Second forms of the participles and nominal forms of types 27, 33 and 49.
void AddNominalTypeForms(const VerbRecord& r, Cell& cell, std::string_view type33From, std::string_view type33To) {
  switch (r.VerbType) {
    case 27:
      AddUnmarkedAlternative(cell, "p", "v");
      break;
    case 33:
      AddUnmarkedAlternative(cell, type33From, type33To);
      break;
    case 49:
      AddUnmarkedAlternative(cell, "eä", "ene*");
      break;
    default:
      break;
  }
}

Cell PresentParticiple(const VerbRecord& r) {
  Cell p;
  if (r.Mood == 1) {  // the participle and the passive nominal forms read it
    KeptVerb& kept = Kept(r);
    if (!kept.passiveParticipleMade) {
      p = PassiveForm(r, kPresentPassiveParticiple, kPresentPassiveParticipleOnStem);
      if (const auto rule = PassiveRule(r)) AddUnmarkedAlternative(p, rule.to, rule.from, "*");
      kept.passiveParticiple = p;
      kept.passiveParticipleMade = true;
    }
    return kept.passiveParticiple;
  }
  p = ThirdPlural(r);
  if (r.VerbType == 1) {
    rule_ops::ReplaceInCell(p, "vat", "leva", "*");  // *o*leva
  } else {
    DropLast(p);
  }
  AddNominalTypeForms(r, p, "ne", "a*");
  return p;
}

Cell PastParticiple(const VerbRecord& r) {
  const bool front = r.ClassFlag;
  const std::string_view stem = r.Stem;
  Cell p;
  if (r.Mood == 1) {
    p = PassiveForm(r, kPastPassiveParticiple, kPastPassiveParticipleOnStem);
    if (const auto rule = PassiveRule(r)) AddUnmarkedAlternative(p, rule.to, rule.from, "*");
    return p;
  }
  switch (r.ConjClass) {
    case 1:
    case 2:  // puhunut, juonut
      p = stem;
      p += kPastParticiple.of(front);
      break;
    case 3:  // tullut, juossut
      p = stem;
      AppendLastLetter(p);
      p += kPastParticipleGroup3.of(front);
      break;
    case 4:
    case 5:
    case 6:  // halunnut, lämmennyt
      p = stem.substr(0, stem.empty() ? 0 : stem.size() - 1);
      p += kPastParticipleGroups4To6.of(front);
      break;
    default:
      break;
  }
  if (const auto own = rule_ops::FindRule("4b", r.OwnRules)) {
    p += ';';
    p += own.to;
  }
  return p;
}

// The agent participle's stem of the active (puhuma, *o*lema); also the 3rd
// infinitive's.
Cell AgentStem(const VerbRecord& r, bool front) {
  Cell p = ThirdPlural(r);
  if (r.VerbType == 1) {
    rule_ops::ReplaceInCell(p, "vat", "lema", "*");
  } else {
    DropLast(p, 3);
    p += kAgentParticiple.of(front);
  }
  return p;
}

Cell AgentParticiple(const VerbRecord& r) {
  if (r.Mood == 1) return {};  // Finnish has no passive agent participle
  Cell p = AgentStem(r, r.ClassFlag);
  AddNominalTypeForms(r, p, "ne", "a*");
  if (r.VerbType == 47) rule_ops::ReplaceInCell(p, "ä", "a");
  return p;
}

// A change of a few letters: from > to.
struct Change {
  std::string_view from;
  std::string_view to;
};

// The second forms of the types that have them in the imperfect and the
// conditional: tavata's p > v on the form without its marks, and the changes
// of aueta (33) and iljetä (49) on the whole cell.
void AddSecondForms(const VerbRecord& r, Cells& c, Change type33, Change type49) {
  switch (r.VerbType) {
    case 27:
      for (int k = 1; k <= 6; ++k) AddUnmarkedAlternative(c[k], "p", "v");
      break;
    case 33:
      rule_ops::AddReplacedAlternative(c, "123456", type33.from, type33.to);
      break;
    case 49:
      rule_ops::AddReplacedAlternative(c, "123456", type49.from, type49.to);
      break;
    default:
      break;
  }
}

// A stem that ends in the diphthong uo, yö or ie keeps its second vowel alone
// before the "i" (j*oi, s*öi, v*ei); false for any other stem.
bool ShortenDiphthong(Cell& cell) {
  constexpr Change kDiphthongs[] = {{"uo", "*o"}, {"yö", "*ö"}, {"ie", "*e"}};
  for (const Change& d : kDiphthongs) {
    if (EndsWith(cell, d.from)) {
      rule_ops::ReplaceInCell(cell, d.from, d.to);
      return true;
    }
  }
  return false;
}

// --- the imperfect -----------------------------------------------------------------

// The imperfect's "i" put on a present stem without its ending, and what it
// does to the vowel before it.
void AddImperfectI(Cell& cell, int syllables, int group, int type) {
  if (ShortenDiphthong(cell)) {  // j*oi, s*öi, v*ei
    cell += 'i';
    return;
  }
  const std::string_view s = cell;
  const char last = engine::LastChar(s);
  if (last == 'ä' || last == 'e' || last == 'i') {  // tuli, *tein
    DropLast(cell);
  } else if (last == 'a' && syllables == 2 && FirstVowel(s) == 'a' && group == 1 && type != 42) {  // lauloi
    rule_ops::ReplaceInCell(cell, "a", "*o");
  } else if (type == 41) {
    rule_ops::ReplaceInCell(cell, "a", "*o");
  } else if (engine::IsVowel(last) && last == engine::At(s, engine::Len(s) - 1)) {  // saa: sai
    DropLast(cell);
  } else if (last == 'a' && syllables == 2 && FirstVowel(s) != 'a') {  // muisti
    DropLast(cell);
  }
  cell += 'i';
}

// The imperfect's cells before the personal endings; front receives the harmony
// of the endings (seistä takes back ones).
void ImperfectStems(const VerbRecord& r, Cells& c, bool& front) {
  const int group = r.ConjClass;
  const int type = r.VerbType;
  const Cell inf = Infinitive(r);
  const char third = inf.at(inf.size() - 2);  // third-to-last letter; none in a short word
  const int syllables = SyllableCount(Syllabify(inf));
  front = r.ClassFlag;

  const Cell* present = KeptActivePresent(r);
  for (int k = 1; k <= 6; ++k) {
    c[k] = FirstAlternative(present[k - 1]);
    DropLast(c[k], engine::Len(PersonalEnding(k, front)));
  }
  // t > s reaches every person only from the ungraded stem of the 3rd plural
  // (kielsin, not kiellin).
  if (type == 19)
    for (int k : {1, 2, 4, 5}) c[k] = c[6];
  if (group == 1 || group == 3 || group == 5 || group == 6) DropLast(c[3]);  // the lengthened vowel

  for (int k = 1; k <= 6; ++k) {
    if (group == 4 && !c[k].empty()) {  // halus-
      DropLast(c[k]);
      c[k] += 's';
    }
    if (group == 1 && ((syllables >= 3 && engine::LastChar(c[k]) == 'a' && type != 41) || type == 42)) DropLast(c[k]);
    AddImperfectI(c[k], syllables, group, type);
  }

  switch (type) {
    case 1:  // *oli, *olivat
      for (int k : {3, 6}) {
        Cell plain = Unmarked(c[k]);
        rule_ops::ReplaceInCell(plain, "i", "li", "*");
        c[k] = plain;
      }
      break;
    case 19:  // kiel*si
      rule_ops::ReplaceInCells(c, "123456", "t", "*s");
      break;
    case 20:  // *teki
      rule_ops::ReplaceInCell(c[3], "e", "");
      break;
    case 24:  // kä*vi
      rule_ops::ReplaceInCells(c, "123456", "y", "*v");
      break;
    case 43:  // hiukoa: hiuoi
      rule_ops::ReplaceInCells(c, "1245", "o", "uo");
      break;
    case 47:  // *seisoi, back endings
      front = false;
      break;
    default:
      break;
  }
  // haluasi > halusi, but not after a or ä (maata: ma*kasi).
  if (group == 4 && third != 'a' && third != 'ä') rule_ops::ReplaceInCell(c[3], kVowel.of(r.ClassFlag), "");
}

// Further imperfect forms of the verb's own rules ("3b", "3c", "3d").
void AddOwnImperfectForms(const VerbRecord& r, Cells& c) {
  const std::string_view own = r.OwnRules;
  if (own.empty()) return;
  if (const auto rule = rule_ops::FindRule("3b", own)) {
    for (int k : {3, 6}) AddUnmarkedAlternative(c[k], rule.from, rule.to);
  } else if (const auto rule = rule_ops::FindRule("3c", own)) {
    for (int k = 1; k <= 6; ++k) AddUnmarkedAlternative(c[k], rule_ops::ListItem(rule.from, k, ','), rule.to);
    const std::string_view stem = r.Stem;
    Cell archaic(stem);
    rule_ops::ReplaceInCell(archaic, "a", "½i");
    c[3] += ';';
    c[3] += archaic;
    archaic = stem;
    rule_ops::ReplaceInCell(archaic, "a", "½ivat");
    c[6] += ';';
    c[6] += archaic;
  } else if (const auto rule = rule_ops::FindRule("3d", own)) {
    for (int k = 1; k <= 6; ++k) {
      Cell form = Unmarked(c[k]);
      rule_ops::ReplaceInCell(form, rule.from, rule_ops::ListItem(rule.to, k, ','));
      rule_ops::SetCell(c[k], {form, ";", engine::kArchaicText, c[k]});
    }
  }
}

}  // namespace

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, VerbRecord& r) {
  r.Stem = infinitive;
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  int type = 0;
  r.ConjClass = static_cast<std::uint8_t>(FinnishVerbType(r.Stem, r.ClassFlag, type));
  if (r.VerbType == 0) r.VerbType = static_cast<std::uint8_t>(type);
  if (HarmonyMismatch(r.Stem, r.ClassFlag)) r.VerbType = 0;
  r.Reflexive = 0;
  if (rule_ops::IsOneOf(r.VerbType, {21, 26, 32, 48, 49})) r.ConjClass = 4;
  if (r.VerbType == 23) r.ConjClass = 6;
  switch (r.ConjClass) {
    case 1:
    case 4:
    case 5:
    case 6:
      r.Stem.cut(r.Stem.size() - 1);
      break;
    case 2:
    case 3:
      r.Stem.cut(r.Stem.size() - 2);
      break;
    default:
      break;
  }
}

std::string BuildInfinitive(VerbRecord r) { return rule_ops::OneCellInResult(Infinitive(r)); }

std::string BuildPresent(VerbRecord r) {
  Cells c;
  if (r.Mood != 1) {
    const Cell* active = KeptActivePresent(r);
    for (int k = 1; k <= 6; ++k) c[k] = active[k - 1];
    return rule_ops::JoinCells(c, 6);
  }
  // The passive is made of the 1st singular's cell alone, as the active
  // present starts it: the persons a present is made for do not change it.
  KeptActivePresent(r);
  c[1] = Kept(r).plainFirst;
  const bool front = r.ClassFlag;
  if (r.ConjClass == 1) {  // puhu-taan, *anne-taan
    DropLast(c[1]);
    const char last = engine::LastChar(c[1]);
    if (last == 'a' || last == 'ä') {
      DropLast(c[1]);
      c[1] += 'e';
    }
    c[1] += kPassivePresent.of(front);
  } else if (r.ConjClass >= 2 && r.ConjClass <= 6) {  // tulla-an
    c[1] = Infinitive(r);
    c[1] += kPassivePresentOnInfinitive.of(front);
  }
  if (const auto rule = PassiveRule(r)) PutUnmarkedInFront(c[1], rule.from, rule.to);
  c[2] = Negative(c[1]);
  DropLastInEachAlternative(c[2], kPassivePresentOnInfinitive.of(front));  // ei puhuta
  if (r.Compound == 1) {
    c[1] = "on";
    c[2] = "ei ole";
  }
  return rule_ops::JoinCells(c, 2);
}

std::string BuildPast(VerbRecord r) {
  const int mood = r.Mood;
  r.Mood = 0;
  const int group = r.ConjClass;
  Cells c;
  bool front = r.ClassFlag;
  // A group-0 passive keeps the active cells it was built on.
  if (mood != 1 || group == 0) {
    ImperfectStems(r, c, front);
    for (int k = 1; k <= 6; ++k) c[k] += PersonalEnding(k, front);
  }

  if (mood == 1) {
    front = r.VerbType == 47 ? true : static_cast<bool>(r.ClassFlag);
    if (group != 0) {  // puhu-ttiin, tul-tiin
      c[1] = PassiveForm(r, kPassiveImperfect, kPassiveImperfectOnStem);
      Cell negative(c[1]);
      rule_ops::ReplaceInCell(negative, "iin", kPassiveImperfectNegative.of(front));
      c[2] = Negative(negative);
    }
    AddRuleReadBackwards(r, c, "12");
    if (r.Compound == 1) {
      c[1] = "oli";
      c[2] = "ei ollut";
    }
    return rule_ops::JoinCells(c, 2);
  }

  AddSecondForms(r, c, {"ni", "si"}, {"si", "ni"});  // *tapasin;tavasin, au*kenin;au*kesin
  AddRuleReadBackwards(r, c, "1245");
  AddOwnImperfectForms(r, c);
  return rule_ops::JoinCells(c, 6);
}

std::string BuildConditional(VerbRecord r) {
  if (r.Mood == 1) return MoodPassive(r, kConditionalPassive, kConditionalPassiveOnStem, "olisi", "ei olisi");
  // On the 3rd plural without "vat": puhu-isi, j*o-isi, tul-isi, halua-isi > halu-isi.
  Cell s = ThirdPlural(r);
  DropLast(s, 3);
  if (!ShortenDiphthong(s)) {  // j*oisi
    const char last = engine::LastChar(s);
    if (last == 'e' || last == 'i' || (engine::IsVowel(last) && last == s.at(s.size() - 1))) DropLast(s);
  }
  s += "isi";
  bool front = r.ClassFlag;
  switch (r.VerbType) {
    case 1:  // *ol*isi
      rule_ops::ReplaceInCell(s, "o", "*ol");
      break;
    case 24:  // kä*visi
      rule_ops::ReplaceInCell(s, "y", "*v");
      break;
    case 47:
      front = false;
      break;
    default:
      break;
  }
  Cells c;
  for (int k = 1; k <= 6; ++k) rule_ops::SetCell(c[k], {s, PersonalEnding(k, front)});
  AddSecondForms(r, c, {"ni", "ai"}, {"eä", "en"});  // au*kenisin;au*keaisin
  return rule_ops::JoinCells(c, 6);
}

std::string BuildPotential(VerbRecord r) {
  if (r.Mood == 1) return MoodPassive(r, kPotentialPassive, kPotentialPassiveOnStem, "lienee", "ei liene");
  const std::string_view stem = r.Stem;
  Cell base(stem);
  switch (r.ConjClass) {
    case 1:
    case 2:  // puhune-, juone-
      base += "ne";
      break;
    case 3:  // tulle-, juosse-
      AppendLastLetter(base);
      base += 'e';
      break;
    case 4:
    case 5:
    case 6:  // halunne-
      rule_ops::ReplaceInCell(base, "t", "nne");
      break;
    default:
      break;
  }
  Cells c;
  bool front = r.ClassFlag;
  const bool olla = r.VerbType == 1;
  if (olla) {  // *liene-; the auxiliary of a perfect has no archaic short form
    rule_ops::ReplaceInCell(base, "oll", "lien", "*");
    front = true;
    if (r.Compound != 1) {
      Cell shortForm(base);
      rule_ops::ReplaceInCell(shortForm, "en", "");
      for (int k = 1; k <= 6; ++k)
        rule_ops::SetCell(c[k], {base, PersonalEnding(k, front), ";", engine::kArchaicText, shortForm});
      rule_ops::ReplaceInCell(c[3], "ne", "nee");
    } else {
      rule_ops::FillCells(c, base);
    }
  } else {
    rule_ops::FillCells(c, base);
  }
  for (int k = 1; k <= 6; ++k) c[k] += PersonalEnding(k, front);
  if (r.Compound == 1 || !olla) AppendLastLetter(c[3]);  // puhunee
  return rule_ops::JoinCells(c, 6);
}

std::string BuildParticiple(VerbRecord r, int kind) {
  switch (kind) {
    case 1: return rule_ops::OneCellInResult(PresentParticiple(r));
    case 2: return rule_ops::OneCellInResult(PastParticiple(r));
    case 3: return rule_ops::OneCellInResult(AgentParticiple(r));
    default: return {};
  }
}

std::string BuildImperative(VerbRecord r) {
  Cells c;
  const bool front = r.ClassFlag;
  if (r.Compound == 1) {  // the auxiliary of the perfect: olkoon puhunut
    if (r.Mood == 1) {
      c[1] = "olkoon";
      c[2] = "älköön olko";
      return rule_ops::JoinCells(c, 2);
    }
    c[3] = "olkoon";
    c[6] = "olkoot";
    return rule_ops::JoinCells(c, 6);
  }
  const std::string_view stem = r.Stem;

  if (r.Mood == 1) {  // puhu-ttakoon, älköön puhuttako
    c[1] = PassiveForm(r, kImperativePassive, kImperativePassiveOnStem);
    rule_ops::SetCell(c[2], {"älköön ", c[1].view().substr(0, static_cast<std::size_t>(std::max(c[1].size() - 2, 0)))});
    AddRuleReadBackwards(r, c, "12");
    return rule_ops::JoinCells(c, 2);
  }

  c[2] = PresentFirstForm(r, 1);
  DropLast(c[2]);  // puhu
  for (int k = 3; k <= 6; ++k) rule_ops::SetCell(c[k], {stem, kImperativeEndings[k - 3].of(front)});
  switch (r.VerbType) {
    case 27:
      AddUnmarkedAlternative(c[2], "p", "v");
      break;
    case 33:
      AddUnmarkedAlternative(c[2], "ne", "*a");
      break;
    case 47:
      rule_ops::ReplaceInCell(c[2], "o", "");
      break;
    default:
      break;
  }

  // The passive present as the 1st plural, beside it or in its place.
  const std::uint8_t plural = engine::Opt().OptLSuo_imperative;
  if (plural >= 1 && plural <= 3) {
    VerbRecord passive = r;
    passive.Mood = 1;
    const Cell pp(engine::SlashItemView(BuildPresent(passive), 1));
    if (plural == 1) rule_ops::SetCell(c[4], {c[4], ";", pp});
    if (plural == 2) rule_ops::SetCell(c[4], {pp, ";", engine::kArchaicText, c[4]});
    if (plural == 3) c[4] = pp;
  }

  if (engine::Opt().OptLSuo_optative) {
    const char last = engine::LastChar(stem);
    if (r.ConjClass == 1) {  // puhukaa;½puhuote, sanokaa;½sano'ote
      const bool apostrophe = last == (front ? 'ö' : 'o');
      rule_ops::SetCell(c[5], {c[5], ";", engine::kArchaicText, stem, apostrophe ? "'" : "", kOptative.of(front)});
    } else if (r.ConjClass == 3 && (last == 'l' || last == 'n' || last == 'r')) {  // tulkaa;½tullos
      rule_ops::SetCell(c[5], {c[5], ";", engine::kArchaicText, stem, std::string_view(&last, 1),
                               kOptativeGroup3.of(front)});
    }
  }
  return rule_ops::JoinCells(c, 6);
}

namespace {

// The active nominal forms before the case options add their endings (cells 1
// to 5): the case tenses ask for them under one case after the other.
const Cell* Uncased(const VerbRecord& r) {
  KeptVerb& kept = Kept(r);
  Cell* c = kept.nominal;
  if (kept.nominalMade) return c;
  c[0] = Infinitive(r);
  // The 2nd infinitive's stem: puhue, tulle, *lukie.
  c[1] = c[0];
  DropLast(c[1]);
  if (engine::LastChar(c[1]) == 'e') rule_ops::ReplaceInCell(c[1], "e", "i", "*");
  c[1] += 'e';
  // seistä: back endings from the 3rd infinitive on (seisoma).
  const bool nominalFront = r.VerbType == 47 ? false : static_cast<bool>(r.ClassFlag);
  c[2] = AgentStem(r, nominalFront);
  rule_ops::SetCell(c[3], {c[2].view().substr(0, static_cast<std::size_t>(std::max(c[2].size() - 1, 0))), "i"});
  rule_ops::SetCell(c[4], {c[2], kFifthInfinitive.of(nominalFront)});
  kept.nominalMade = true;
  return c;
}

// The passive nominal forms' stem: the passive present participle without its
// last two letters (puhutta).
Cell PassiveNominalStem(const VerbRecord& r) {
  KeptVerb& kept = Kept(r);
  if (!kept.passiveNominalStemMade) {
    Cell ps(FirstAlternative(PresentParticiple(r)));
    DropLast(ps, 2);
    kept.passiveNominalStem = ps;
    kept.passiveNominalStemMade = true;
  }
  return kept.passiveNominalStem;
}

// Cell k of the nominal forms: of the passive (puhutta-essa, puhutta-man; only
// cells 2 and 3), or of the active with the case endings the options choose.
Cell NominalFormsCell(const VerbRecord& r, int k, const Cell& passiveStem) {
  const bool front = r.ClassFlag;
  Cell cell;
  if (r.Mood == 1) {
    if (k != 2 && k != 3) return cell;
    rule_ops::SetCell(cell, {passiveStem, (k == 2 ? kPassiveSecondInfinitive : kPassiveThirdInfinitive).of(front)});
    if (const auto rule = PassiveRule(r)) AddUnmarkedAlternative(cell, rule.to, rule.from, "*");
    return cell;
  }
  if (k < 1 || k > 5) return cell;
  cell = Uncased(r)[k - 1];
  const bool nominalFront = r.VerbType == 47 ? false : front;
  const engine::Options& o = engine::Opt();
  switch (k) {
    case 2: AddCaseEnding(cell, o.OptLSuo_2inf, front); break;
    case 3: AddCaseEnding(cell, o.OptLSuo_3inf, nominalFront); break;
    case 4: AddCaseEnding(cell, o.OptLSuo_4inf, nominalFront); break;
    default: break;
  }
  if (k >= 3) AddNominalTypeForms(r, cell, "ene", "ea*");
  return cell;
}

}  // namespace

std::string BuildNominalForms(VerbRecord r) {
  const Cell passiveStem = r.Mood == 1 ? PassiveNominalStem(r) : Cell();
  Cells c;
  for (int k = 1; k <= 5; ++k) c[k] = NominalFormsCell(r, k, passiveStem);
  return rule_ops::JoinCells(c, 6);
}

void BuildNominalCell(VerbRecord r, int cell, std::string& out) {
  const bool passive = r.Mood == 1 && (cell == 2 || cell == 3);
  out += NominalFormsCell(r, cell, passive ? PassiveNominalStem(r) : Cell()).view();
}

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = BuildInfinitive,
    .BuildPresent = BuildPresent,
    .BuildPast = BuildPast,
    .BuildConditional = BuildConditional,
    .BuildImperative = BuildImperative,
    .BuildParticiple = BuildParticiple,
    .BuildNominalForms = BuildNominalForms,
    .BuildNominalCell = BuildNominalCell,
    .BuildPotential = BuildPotential,
};

}  // namespace taiv_Suo
