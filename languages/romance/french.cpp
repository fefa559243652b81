// French (langid 3).
//
// The analyser keeps the whole infinitive in Stem (parler, recevoir, rendre);
// every builder cuts the ending itself. The short stem drops the last two
// letters, three for the -oir types (recev, fin, rend); the future keeps the
// infinitive. A verb type's rule string says how the verb departs from the
// regular pattern: "1*" stem changes of the present, each for a fixed set of
// persons, "1s"/"1t" whole present forms, "2a" the passé-simple stem, "3a" the
// imperfect stem, "4a" the participle, "5a"/"5x" the future stem and a second
// future. "E" and "A" choose the auxiliary. The verb's own rules respell the
// infinitive ("0a", "0b"), give whole participles ("4a", "4b") and the present
// participle ("6a"), and choose the auxiliary ("E", "A", "I").
//
// Marks: AddEnding puts "+" in front of a form whose seam it respelled; a whole
// form from a "1s"/"1t" list gets "*" behind it; irregular stems bring their own
// "*" or "+" inside the substituted text of the type rules.
#include "languages/romance/french.h"

#include <algorithm>
#include <initializer_list>

#include "engine/toolkit.h"
#include "languages/romance/romance_kit.h"
#include "languages/shared/rule_reads.h"
#include "languages/shared/rule_ops.h"

using engine::SStr;
using engine::VerbRecord;
using rule_ops::Cat;
using rule_ops::Cells;
using rule_ops::FindRule;
using rule_ops::Has;

namespace {

bool InRange(int type, int first, int last) { return type >= first && type <= last; }

}  // namespace

namespace conj_Fra {
namespace {

constexpr rule_ops::LanguageTables kTables{3, "se "};

}  // namespace

int VerbClass(int type) {
  if (type <= 0 || type >= 127) return 0;
  if (InRange(type, 3, 31) || rule_ops::IsOneOf(type, {34, 41, 47, 50, 117, 118, 123})) return 1;
  if (InRange(type, 91, 94) || rule_ops::IsOneOf(type, {32, 33, 46, 51, 119})) return 2;
  if (rule_ops::IsOneOf(type, {57, 58, 60, 61, 69})) return 4;
  return 3;
}

char AddCircumflex(char c) {
  switch (c) {
    case 'a':
      return 'â';
    case 'e':
      return 'ê';
    case 'i':
      return 'î';
    case 'o':
      return 'ô';
    case 'u':
      return 'û';
    default:
      return c;
  }
}

void SetWithEnding(SStr<engine::kCellCap>& cell, std::string_view stem, std::string_view ending) {
  const char c = engine::LastChar(stem);
  // Only a stem in c, g or u before a vowel meets a seam change.
  if ((c == 'c' || c == 'g' || c == 'u') && !ending.empty() && engine::IsVowel(ending.front())) {
    const char v = ending.front();
    if (c == 'c' && !romance::IsFrontVowel(v)) {  // commenc + ons: +commençons
      rule_ops::SetCell(cell, {"+", stem.substr(0, stem.size() - 1), "ç", ending});
      return;
    }
    if (c == 'g' && !romance::IsFrontVowel(v)) {  // mang + ons: +mangeons
      rule_ops::SetCell(cell, {"+", stem, "e", ending});
      return;
    }
    if (c == 'u' && engine::EndsWith(stem, "gu") && v == 'e') {  // argu + e: +arguë
      rule_ops::SetCell(cell, {"+", stem, "ë", ending.substr(1)});
      return;
    }
  }
  if (stem.data() != cell.data() || stem.size() != static_cast<std::size_t>(cell.size())) cell = stem;  // the stem as it is
  cell += ending;
}

std::string AddEnding(std::string_view stem, std::string_view ending) {
  SStr<engine::kCellCap> form;  // every stem handed in, and what is made of it, fits a cell
  SetWithEnding(form, stem, ending);
  return form.str();
}

}  // namespace conj_Fra

namespace taiv_Fra {
namespace {

using conj_Fra::AddEnding;
using conj_Fra::SetWithEnding;
using conj_Fra::kTables;

using rule_ops::AddAlternativeBy;
using rule_ops::IsOneOf;

// The -oir types, whose short stem loses three letters.
bool IsOirType(int type) { return InRange(type, 52, 72) || type == 116 || type == 125 || type == 126; }

// The infinitive without its last two letters, three for the -oir types
// (recevoir: recev, finir: fin, rendre: rend).
SStr<engine::kStemCap> ShortStem(const VerbRecord& r) { return engine::DropLast(r.Stem, IsOirType(r.VerbType) ? 3 : 2); }

std::string_view Item(int n) { return kTables.SuffixItem(n); }

// The circumflex on a form's second-to-last letter (connaît, croîs).
std::string CircumflexOnSecondToLast(std::string_view form) {
  std::string s(form);
  if (s.size() >= 2) s[s.size() - 2] = conj_Fra::AddCircumflex(s[s.size() - 2]);
  return s;
}

// s with its letter at position at (1-based) written ï; s unchanged past its end
// (haïssons, ouïs: the letter right behind the short stem).
std::string WithDiaeresisAt(std::string_view s, int at) {
  std::string r(s);
  if (at >= 1 && at <= engine::Len(r)) r.replace(static_cast<std::size_t>(at - 1), 1, "ï");
  return r;
}

// The passé-simple ending set of a type: 1 -ai, 2 -us, 3 -is; 0 the imperfect
// endings (type 0 only).
int PreteriteSet(int type) {
  if (InRange(type, 3, 31) || type == 117 || type == 118 || type == 123) return 1;
  if (IsOneOf(type, {1,  2,  42, 45, 64,  68,  69,  70,  71,  72,  85,  87,  88,  90,
                     91, 93, 94, 96, 106, 107, 108, 110, 111, 113, 116, 120, 125, 126}) ||
      InRange(type, 52, 61))
    return 2;
  if (IsOneOf(type, {43, 44, 62, 63, 65, 66, 67, 86, 89, 92, 95, 109, 112, 114, 115, 119, 121, 122, 124}) ||
      InRange(type, 32, 41) || InRange(type, 46, 51) || InRange(type, 73, 84) || InRange(type, 97, 105))
    return 3;
  return 0;
}

// --- the present ------------------------------------------------------------------

// Present cells hold at most 36 characters.
constexpr int kPresentCellCap = 36;

// The present-stem keys of the type rules and the persons each changes in the
// indicative and in the subjunctive, in the order they apply.
constexpr romance::RowKey kPresentStemKeys[] = {
    {"1a", "1236", "1236"}, {"1b", "4", ""},   {"1c", "1236", ""}, {"1d", "", "1236"}, {"1e", "45", "45"},
    {"1f", "123", ""},      {"1g", "", "123"}, {"1h", "6", "6"},   {"1j", "6", ""},    {"1k", "", "123456"},
};

// Whole forms of a "1s"/"1t" list: the from-text of each cell replaced by form n,
// "*" behind.
void ApplyWholeForms(Cells& cells, const rule_ops::Rule& rule) {
  rule_ops::ListItems forms(rule.to, ',');
  for (int p = 1; p <= 6; ++p) {
    rule_ops::ReplaceInCell(cells[p], rule.from, forms.Next());
    cells[p] += "*";
  }
}

// The endings of one row: items first+1 to first+6, by plain concatenation or
// through AddEnding.
void AddRowEndings(Cells& cells, int first, bool plain) {
  for (int p = 1; p <= 6; ++p) {
    if (plain)
      cells[p] += kTables.SuffixItem(first + p);
    else
      SetWithEnding(cells[p], cells[p], kTables.SuffixItem(first + p));
  }
}

// The rules of single verb types, after the endings.
void ApplyPresentTypeRules(romance::PresentRows& c, int type, std::string_view h) {
  switch (type) {
    case 8:  // argue;+arguë
      c.ind[5] = engine::StripMarks(engine::ReplaceLast(c.ind[5], "ë", "e"));
      [[fallthrough]];
    case 11:  // paye;pai*e: the form without the seam change first
      rule_ops::ForPersons("1236", [&](int p) {
        rule_ops::SetCell(c.ind[p], {h, kTables.SuffixItem(p), ";", c.ind[p]});
        rule_ops::SetCell(c.subj[p], {h, kTables.SuffixItem(p + 6), ";", c.subj[p]});
      });
      break;
    case 33: {  // hais, +haïssons, +haïsse
      const auto diaeresis = [&](int, std::string_view cell) {
        return Cat({"+", WithDiaeresisAt(cell, engine::Len(h) + 1)});
      };
      rule_ops::RewriteCells(c.ind, "456", diaeresis);
      rule_ops::RewriteCells(c.subj, "123456", diaeresis);
      break;
    }
    case 46:  // faillis;*faux, faillissons;*faillons
      AddAlternativeBy(c.ind, "123", "*", [&](int p, std::string_view) {
        return Cat({engine::ReplaceLast(h, "ill", "u"), kTables.SuffixItem(p + 30)});
      });
      AddAlternativeBy(c.ind, "456", "*",
                       [](int, std::string_view cell) { return engine::ReplaceLast(cell, "iss", ""); });
      AddAlternativeBy(c.subj, "123456", "*",
                       [](int, std::string_view cell) { return engine::ReplaceLast(cell, "iss", ""); });
      break;
    case 49:
    case 91:
    case 92:
    case 94:
    case 110:  // connaît
      c.ind[3] = CircumflexOnSecondToLast(c.ind[3]);
      break;
    case 51: {  // +ouïs;*ois, +ouïssons;*oyons
      const auto diaeresis = [&](int, std::string_view cell) { return WithDiaeresisAt(cell, engine::Len(h) + 1); };
      rule_ops::RewriteCells(c.ind, "123456", diaeresis);
      rule_ops::RewriteCells(c.subj, "123456", diaeresis);
      const std::string plural = engine::ReplaceLast(h, "u", "y");
      const std::string singular = engine::ReplaceLast(h, "u", "i");
      AddAlternativeBy(c.ind, "45", "*", [&](int p, std::string_view) { return Cat({plural, kTables.SuffixItem(p + 24)}); });
      AddAlternativeBy(c.subj, "45", "*", [&](int p, std::string_view) { return Cat({plural, kTables.SuffixItem(p + 6)}); });
      AddAlternativeBy(c.ind, "1236", "*", [&](int p, std::string_view) {
        return Cat({singular, kTables.SuffixItem(p + 24)});
      });
      AddAlternativeBy(c.subj, "1236", "*", [&](int p, std::string_view) {
        return Cat({singular, kTables.SuffixItem(p + 6)});
      });
      rule_ops::MarkCells(c.ind, "123456", "+");
      rule_ops::MarkCells(c.subj, "123456", "+");
      break;
    }
    case 58:  // peux;puis
      rule_ops::SetCell(c.ind[1], {c.ind[1], ";", engine::ReplaceLast(c.ind[1], "eu*x", "*uis")});
      break;
    case 65:  // assieds;*assois, asseyons;*assoyons
      AddAlternativeBy(c.ind, "45", "*",
                       [](int, std::string_view cell) { return engine::ReplaceLast(cell, "ey", "oy"); });
      AddAlternativeBy(c.subj, "45", "*",
                       [](int, std::string_view cell) { return engine::ReplaceLast(cell, "ey", "oy"); });
      AddAlternativeBy(c.ind, "1236", "*", [](int p, std::string_view cell) {
        // The third plural has no "ied": its alternative comes from its "ey" (assoient).
        return p == 6 ? engine::ReplaceLast(cell, "ey", "oi") : engine::ReplaceLast(cell, "ied", "oi");
      });
      rule_ops::SetCell(c.ind[3], {c.ind[3], "t"});
      AddAlternativeBy(c.subj, "1236", "*",
                       [](int, std::string_view cell) { return engine::ReplaceLast(cell, "ey", "oi"); });
      break;
    case 68:  // pleut
      rule_ops::ReplaceInCells(c.ind, "123", "v", "");
      break;
    case 70:
    case 71:  // échoit;échet
      rule_ops::SetCell(c.ind[3], {c.ind[3], ";", engine::ReplaceLast(engine::StripMarks(c.ind[3]), "oi", "e*")});
      rule_ops::SetCell(c.ind[6], {c.ind[6], ";", engine::ReplaceLast(engine::StripMarks(c.ind[6]), "oi", "é*")});
      break;
    case 82:
      rule_ops::SetCell(c.ind[3], {c.ind[3], "t"});
      break;
    case 93:  // croîs, croît
      for (int p = 1; p <= 3; ++p) c.ind[p] = CircumflexOnSecondToLast(c.ind[p]);
      break;
    case 95:
      rule_ops::ReplaceInCells(c.subj, "45", "y", "ii");
      break;
    case 102:  // dites
      rule_ops::SetCell(c.ind[5], {"*", c.ind[3], "es"});
      break;
    case 109:  // faisons, faites, font
      rule_ops::SetCell(c.ind[4], {"*", engine::ReplaceLast(c.ind[4], "ss", "is")});
      rule_ops::SetCell(c.ind[5], {"*", engine::ReplaceLast(c.ind[5], "ss*ez", "*ites")});
      rule_ops::SetCell(c.ind[6], {"*", engine::ReplaceLast(c.ind[6], "e", "o")});
      break;
    case 113:
      if (h != "déclo" && h != "éclo" && h != "enclo") c.ind[3] = CircumflexOnSecondToLast(c.ind[3]);
      break;
    case 116:
      if (h == "par") {
        rule_ops::SetCell(c.ind[1], {engine::ReplaceLast(c.ind[1], "s", ""), ";_*pair"});
        rule_ops::SetCell(c.subj[1], {c.subj[1], ";_*paire"});
      }
      break;
    case 117:    // appell*e;+appèle
    case 118: {  // jett*e;+jète
      const std::string_view from = type == 117 ? "ell*" : "ett*";
      const std::string_view to = type == 117 ? "èl" : "èt";
      rule_ops::AddReplacedAlternative(c.ind, "1236", from, to, "+");
      rule_ops::AddReplacedAlternative(c.subj, "1236", from, to, "+");
      break;
    }
    case 122:  // the second conjugation as a further alternative
      AddAlternativeBy(c.ind, "123456", "", [&](int p, std::string_view) { return Cat({h, kTables.SuffixItem(p + 12)}); });
      AddAlternativeBy(c.subj, "123456", "", [&](int p, std::string_view) { return Cat({h, kTables.SuffixItem(p + 18)}); });
      break;
    case 124:
      c.ind[3] = engine::ReplaceLast(c.ind[3], "i", "ît");
      break;
    default:
      break;
  }
}

// Both rows of the present of r. They are made of the record's stem, type and
// class alone.
void MakePresentRows(const VerbRecord& r, romance::PresentRows& c) {
  // All keys the present reads begin with "1": rules without that letter (most
  // types) are as good as none, and are not searched key by key.
  std::string_view tr = kTables.TypeRules(r.VerbType);
  if (tr.find('1') == std::string_view::npos) tr = {};
  const SStr<engine::kStemCap> shortStem = ShortStem(r);
  const std::string_view h = shortStem;
  const int cls = r.ConjClass;
  c.Fill(h);
  if (!tr.empty()) romance::ApplyRowKeys(c, kPresentStemKeys, tr);
  const auto whole = FindRule("1s", tr);
  if (whole) ApplyWholeForms(c.ind, whole);
  const auto wholeSubj = FindRule("1t", tr);
  if (wholeSubj) ApplyWholeForms(c.subj, wholeSubj);
  c.Clip();

  // The ending rows of each class (items first+1 to first+6); type 3 joins its
  // endings without the seam rules.
  constexpr int kIndicativeRow[] = {-1, 0, 12, 24, 30};
  constexpr int kSubjunctiveRow[] = {-1, 6, 18, 6, 6};
  const bool plain = r.VerbType == 3;
  if (cls >= 1 && cls <= 4) {
    if (!whole) AddRowEndings(c.ind, kIndicativeRow[cls], plain);
    if (!wholeSubj) AddRowEndings(c.subj, kSubjunctiveRow[cls], plain);
  }
  c.Clip();

  if (Has("1i", tr)) rule_ops::SetCell(c.ind[3], {"*", engine::DropLast(c.ind[3], 1)});  // rend, not rendt

  ApplyPresentTypeRules(c, r.VerbType, h);
  c.Clip();
}

// The rows of the present of r. The present of each mood and the imperative of
// a verb are asked for one after the other and start from the same rows: the
// thread keeps those it made last, with the stem, type and class they were
// made of, until the next verb's present.
const romance::PresentRows& PresentRowsOf(const VerbRecord& r) {
  struct Kept {
    bool kept = false;
    SStr<engine::kStemCap> stem;
    std::uint8_t type = 0;
    std::uint8_t cls = 0;
    romance::PresentRows rows{kPresentCellCap};
  };
  static thread_local Kept last;
  if (last.kept && last.type == r.VerbType && last.cls == r.ConjClass && last.stem == r.Stem) return last.rows;
  last.kept = false;
  MakePresentRows(r, last.rows);
  last.stem = r.Stem;
  last.type = r.VerbType;
  last.cls = r.ConjClass;
  last.kept = true;
  return last.rows;
}

}  // namespace

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, VerbRecord& r) {
  r.Stem = infinitive;
  r.VerbType = 0;
  if (engine::StartsWith(r.Stem, "se ")) {
    r.Stem = engine::CopyFrom(r.Stem, 4);
    r.Reflexive = 1;
  } else if (engine::StartsWith(r.Stem, "s'")) {
    r.Stem = engine::CopyFrom(r.Stem, 3);
    r.Reflexive = 1;
  } else {
    r.Reflexive = 0;
  }
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  r.ConjClass = static_cast<std::uint8_t>(conj_Fra::VerbClass(r.VerbType));

  r.AuxChoice = 1;
  if (r.VerbType > 0) {
    const std::string_view tr = kTables.TypeRules(r.VerbType);
    if (Has("E", tr))
      r.AuxChoice = 2;
    else if (Has("A", tr))
      r.AuxChoice = 1;
    if (!r.OwnRules.empty()) {  // most verbs have no rules of their own
      if (Has("E", r.OwnRules))
        r.AuxChoice = 2;
      else if (Has("A", r.OwnRules))
        r.AuxChoice = 1;
      else if (Has("I", r.OwnRules))
        r.AuxChoice = 3;
    }
    if (r.Reflexive) r.AuxChoice = 2;
  }
}

std::string BuildInfinitive(VerbRecord r) {
  std::string cell(r.Stem.view());
  if (const auto respelling = FindRule("0a", r.OwnRules)) cell = respelling.ApplyTo(cell);
  if (const auto second = FindRule("0b", r.OwnRules)) cell = Cat({cell, ";", second.to});
  cell += '/';
  return cell;
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) {
  const std::string_view tr = kTables.TypeRules(r.VerbType);
  const int type = r.VerbType;
  std::string form(ShortStem(r).view());
  if (const auto rule = FindRule("4a", tr)) {
    form = rule.ApplyTo(form);
  } else if (InRange(type, 1, 31) || IsOneOf(type, {117, 118, 123})) {
    form += "é";
  } else if (InRange(type, 32, 51) || IsOneOf(type, {119, 122})) {
    form += "i";
  } else if (InRange(type, 52, 116) || IsOneOf(type, {120, 121}) || InRange(type, 124, 126)) {
    form += "u";
  }
  if (const auto own = FindRule("4a", r.OwnRules)) form = own.to.str();
  if (const auto second = FindRule("4b", r.OwnRules)) form = Cat({form, ";", second.to});
  if (r.Reflexive) form.insert(0, "_");
  form += '/';
  return form;
}

std::string BuildPresent(VerbRecord r) {
  const romance::PresentRows& c = PresentRowsOf(r);
  return rule_ops::JoinCells(r.Mood == 0 ? c.ind : c.subj);
}

std::string BuildImperative(VerbRecord r) {
  const int type = r.VerbType;
  const romance::PresentRows& present = PresentRowsOf(r);
  const Cells& pres = IsOneOf(type, {1, 2, 59}) ? present.subj : present.ind;

  Cells cells;
  if (type == 31)
    cells[2] = pres[3];  // va
  else if (type == 58)
    cells[2] = rule_ops::AlternativeOf(pres[1], 1);  // peux
  else
    cells[2] = pres[1];
  cells[4] = pres[4];
  cells[5] = pres[5];

  if (type == 57) {  // veux;veuille, voulons;veuillons
    rule_ops::SetCell(cells[2], {cells[2], ";*", present.subj[3]});
    for (int p = 4; p <= 5; ++p)
      rule_ops::SetCell(cells[p], {cells[p], ";*", engine::ReplaceLast(present.subj[p], "ouli", "euill")});
  }
  if (type == 59) rule_ops::ReplaceInCells(cells, "45", "i", "");  // sachions: sachons
  return rule_ops::JoinCells(cells);
}

namespace {

// The imperfect's cells of the persons asked for.
void PastCells(const VerbRecord& r, Cells& cells, std::string_view persons) {
  const std::string_view tr = kTables.TypeRules(r.VerbType);
  const int type = r.VerbType;
  const SStr<engine::kStemCap> shortStem = engine::DropLast(r.Stem, (type == 1 || IsOirType(type)) ? 3 : 2);
  const std::string_view h = shortStem;
  // Every person starts from the stem respelled by "3a", made once.
  const auto rule = FindRule("3a", tr);
  const std::string respelled = rule ? rule.ApplyTo(h) : std::string();
  const std::string_view start = rule ? std::string_view(respelled) : h;
  rule_ops::ForPersons(persons, [&](int p) { SetWithEnding(cells[p], start, kTables.SuffixItem(36 + p)); });

  switch (type) {
    case 46:  // faillissais;*faillais
      AddAlternativeBy(cells, persons, "*",
                       [](int, std::string_view cell) { return engine::ReplaceLast(cell, "iss", ""); });
      break;
    case 51:  // ouïssais;*oyais
      AddAlternativeBy(cells, persons, "*",
                       [](int, std::string_view cell) { return engine::ReplaceLast(cell, "uïss", "y"); });
      break;
    case 65:  // asseyais;+assoyais
      AddAlternativeBy(cells, persons, "+", [&](int p, std::string_view) {
        return Cat({engine::ReplaceLast(h, "e", "oy"), kTables.SuffixItem(36 + p)});
      });
      break;
    case 95:
      for (int p = 4; p <= 5; ++p) cells[p] = engine::ReplaceLast(engine::StripMarks(cells[p]), "y", "*ii");
      break;
    default:
      break;
  }
}

// The imperfect's cells of r, made of its stem and type alone. The present
// participle, read off the third plural, is asked for before the imperfect: the
// thread keeps the six cells it made last, with the stem and type they were
// made of, until the next verb's.
const Cells& PastCellsOf(const VerbRecord& r) {
  struct Kept {
    bool kept = false;
    SStr<engine::kStemCap> stem;
    std::uint8_t type = 0;
    Cells cells;
  };
  static thread_local Kept last;
  if (last.kept && last.type == r.VerbType && last.stem == r.Stem) return last.cells;
  last.kept = false;
  last.cells.clear();
  PastCells(r, last.cells, "123456");
  last.stem = r.Stem;
  last.type = r.VerbType;
  last.kept = true;
  return last.cells;
}

}  // namespace

std::string BuildPast(VerbRecord r) { return rule_ops::JoinCells(PastCellsOf(r)); }

namespace {

// The passé simple's cells of the persons asked for, before the forms of single
// verbs that the passé simple alone adds; made of the record's stem and type.
void PreteriteCells(const VerbRecord& r, Cells& cells, std::string_view persons) {
  const std::string_view tr = kTables.TypeRules(r.VerbType);
  const int type = r.VerbType;
  const SStr<engine::kStemCap> shortStem = ShortStem(r);
  const std::string_view h = shortStem;
  // Every person starts from the stem respelled by "2a", made once.
  if (const auto rule = FindRule("2a", tr))
    rule_ops::FillCells(cells, Cat({"*", rule.ApplyTo(h)}));
  else
    rule_ops::FillCells(cells, h);

  const int set = PreteriteSet(type);
  rule_ops::ForPersons(persons, [&](int p) {
    std::string_view ending = Item(36 + 6 * set + p);
    std::string changed;
    if ((type == 33 || type == 51 || type == 93) && !ending.empty()) {  // haïs, ouïs, crûs
      changed = Cat({type == 93 ? "û" : "ï", ending.substr(1)});
      ending = changed;
      rule_ops::SetCell(cells[p], {"+", cells[p]});
    } else if (type == 40) {  // vins, vînmes
      changed = ending;
      engine::Insert("n", changed, 2);
      ending = changed;
    }
    SetWithEnding(cells[p], cells[p], ending);
  });
  if (type == 49)
    for (int p = 1; p <= 6; ++p)
      rule_ops::SetCell(cells[p], {"*", rule_ops::ListItem("jui/jeüs/jut/jeümes/jeüstes/jurent/", p)});
}

// The third plural of the passé simple, on which the imperfect subjunctive is
// built. The passé simple is asked for before it: the thread keeps the third
// plural it made last, with the stem and type it was made of.
struct KeptThird {
  bool kept = false;
  SStr<engine::kStemCap> stem;
  std::uint8_t type = 0;
  SStr<engine::kCellCap> third;
};

KeptThird& LastThird() {
  static thread_local KeptThird last;
  return last;
}

void KeepThird(const VerbRecord& r, std::string_view third) {
  KeptThird& last = LastThird();
  last.stem = r.Stem;
  last.type = r.VerbType;
  last.third = third;
  last.kept = true;
}

SStr<engine::kCellCap> PreteriteThird(const VerbRecord& r) {
  const KeptThird& last = LastThird();
  if (last.kept && last.type == r.VerbType && last.stem == r.Stem) return last.third;
  Cells cells;
  PreteriteCells(r, cells, "6");
  return cells[6];
}

}  // namespace

std::string BuildPreterite(VerbRecord r) {
  const int type = r.VerbType;
  Cells cells;
  if (r.Mood == 1) {
    // The imperfect subjunctive, from the third plural: parlèrent gives the
    // thematic vowel a and the stem parl.
    // A third plural shorter than five letters has no vowel there.
    const SStr<engine::kCellCap> third = PreteriteThird(r);
    char v = engine::At(third, engine::Len(third) - 4);
    if (v == 'è') v = 'a';
    const char accent = v ? conj_Fra::AddCircumflex(v) : '\0';
    const std::string_view vowel = v ? std::string_view(&v, 1) : std::string_view();
    const std::string_view accented = v ? std::string_view(&accent, 1) : std::string_view();
    const std::string_view s = third.view().substr(0, static_cast<std::size_t>(std::max(third.size() - 5, 0)));
    if (v) {
      // The seam looks at the vowel alone: the stem meets it once for every
      // person, and each ending goes on behind it.
      SStr<engine::kCellCap> withVowel, withAccent;
      SetWithEnding(withVowel, s, vowel);
      SetWithEnding(withAccent, s, accented);
      for (int p = 1; p <= 6; ++p) {
        cells[p] = p == 3 ? withAccent : withVowel;
        cells[p] += kTables.SuffixItem(p == 3 ? 63 : 60 + p);
      }
    } else {
      for (int p = 1; p <= 6; ++p) SetWithEnding(cells[p], s, kTables.SuffixItem(p == 3 ? 63 : 60 + p));
    }
    if (type == 40) rule_ops::SetCell(cells[3], {engine::ReplaceLast(cells[3], "i", "î"), "+"});
    if (type == 44) rule_ops::SetCell(cells[3], {engine::ReplaceLast(cells[3], "î", "i"), "+;", cells[3]});
    if (type == 93)
      AddAlternativeBy(cells, "12456", "*", [](int, std::string_view cell) {
        return engine::ReplaceLast(engine::StripMarks(cell), "û", "u");
      });
  } else {
    PreteriteCells(r, cells, "123456");
    KeepThird(r, cells[6]);
    const SStr<engine::kStemCap> shortStem = ShortStem(r);
    const std::string_view h = shortStem;
    if (type == 97 && (h == "lui" || h == "relui" || h == "entre-lui"))
      AddAlternativeBy(cells, "123456", "",
                       [](int, std::string_view cell) { return engine::ReplaceLast(cell, "is", "*"); });
    if (type == 116 && h == "par") rule_ops::SetCell(cells[1], {"_*parui;_", cells[1]});
  }
  return rule_ops::JoinCells(cells);
}

std::string BuildFuture(VerbRecord r) {
  const std::string_view tr = kTables.TypeRules(r.VerbType);
  const int type = r.VerbType;
  std::string stem(r.Stem.view());
  if (InRange(type, 52, 62) || type == 116)
    stem = Cat({"*", engine::ReplaceLast(stem, "oir", "r")});
  else if (InRange(type, 73, 115) || type == 121 || type == 124)
    stem = engine::ReplaceLast(stem, "e", "");
  else if (type == 125 || type == 126)
    stem = Cat({"*", engine::ReplaceLast(stem, "oir", "")});

  // Every person: the stem respelled by "5a" (made once) and its ending.
  if (const auto rule = FindRule("5a", tr)) stem = Cat({"*", rule.ApplyTo(stem)});
  Cells cells;
  const int first = r.FutureSelector != 0 ? 66 : 36;
  for (int p = 1; p <= 6; ++p) {
    cells[p] = stem;
    cells[p] += kTables.SuffixItem(first + p);
  }

  if (const auto second = FindRule("5x", tr))  // payerai;pai*erai
    AddAlternativeBy(cells, "123456", "",
                     [&](int, std::string_view cell) { return second.ApplyTo(engine::StripMarks(cell)); });
  if (type == 51)  // ouïrai;or*rai;oi*rai
    for (int p = 1; p <= 6; ++p)
      cells[p] = Cat(
          {cells[p], ";", engine::ReplaceLast(cells[p], "uï", "r*"), ";", engine::ReplaceLast(cells[p], "uï", "i*")});
  return rule_ops::JoinCells(cells);
}

std::string BuildPresentParticiple(VerbRecord r) {
  const int type = r.VerbType;
  std::string form =
      engine::ReplaceLast(engine::Left(rule_ops::AlternativeOf(PastCellsOf(r)[6], 1), 30), "aient", "ant");
  switch (type) {
    case 1:
      form = Cat({"*", engine::ReplaceLast(form, "v", "y")});
      break;  // *ayant
    case 46:
      form = Cat({form, ";*", engine::ReplaceLast(form, "iss", "*")});
      break;  // faillissant;*faillant
    case 51:
      form = engine::ReplaceLast(form, "uïss", "y");
      break;  // oyant
    case 59:
      form = engine::ReplaceLast(form, "v", "*ch");
      break;  // sa*chant
    case 65:
      form = Cat({form, ";", engine::ReplaceLast(form, "e", "o")});
      break;  // asseyant;assoyant
    case 70:
    case 71:
    case 72:
      form = Cat({"*", engine::ReplaceLast(form, "oy", "é")});
      break;  // *échéant
    default:
      break;
  }
  if (const auto own = FindRule("6a", r.OwnRules)) form = own.to.str();
  form += '/';
  return form;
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
    .BuildPresentParticiple = BuildPresentParticiple,
};

}  // namespace taiv_Fra
