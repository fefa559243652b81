// Latin (langid 9).
//
// Verbs are cited by the first person of the present (amo, moneo, rego, audio;
// the deponents hortor, vereor, sequor, largior). The analyser leaves the stem
// without its class ending (am, mon, reg, aud) and, for a deponent, without the
// final r; a type's or the verb's own "0x" respells it first (pono gives pön,
// sum gives es). The builders add endings from the Latin ending list: for class
// c (1 -āre, 2 -ēre, 3 -ere, 4 -īre) items (c-1)*60+1 to (c-1)*60+60 hold ten
// blocks of six persons (present, present subjunctive, imperfect, imperfect
// subjunctive, perfect, perfect subjunctive, pluperfect, pluperfect
// subjunctive, future I, future II); class 0 has no endings, so its cells keep
// the bare stem.
//
// Long vowels are written ä ë ï ö ü, and the stress mark, the quotation mark,
// stands in front of the stressed vowel (am"ämus). Compound 1 asks for the
// passive: the present system converts the active endings, the perfect series
// joins the perfect participle and a form of esse. A deponent (cited in -r)
// has its active forms marked "_". The irregular verbs are the types the
// builders name: 13 facio, 14 eo, 15 sum, 16 fieri, 17 do, 61 fero, 62 volo,
// nolo, malo, 63 orior, 72 edo, 73 the compounds of caedo.
#include "languages/romance/latin.h"

#include <array>
#include <initializer_list>

#include "engine/toolkit.h"
#include "languages/romance/romance_kit.h"
#include "languages/shared/rule_reads.h"
#include "languages/shared/rule_ops.h"

using engine::ReplaceLast;
using engine::ReplaceLastInAlternatives;
using engine::SStr;
using engine::VerbRecord;
using rule_ops::ApplyRule;
using rule_ops::Cat;
using rule_ops::Cells;
using rule_ops::FillCells;
using rule_ops::FindRule;
using rule_ops::IsOneOf;
using rule_ops::JoinCells;
using rule_ops::ListItem;
using rule_ops::MarkCells;
using rule_ops::ReplaceInCells;
using rule_ops::RewriteCells;

namespace conj_Lat {
namespace {

// The affix "se " forms no candidate for a Latin verb.
constexpr rule_ops::LanguageTables kTables{9, "se "};

// Tried in order: "audior" is class 4 before "or" makes it class 1.
constexpr std::array<rule_ops::EndingClass, 6> kClassEndings{{
    {"eor", 2},
    {"ior", 4},
    {"or", 1},
    {"io", 4},
    {"eo", 2},
    {"o", 1},
}};

bool IsDiphthong(char first, char second) {
  return (first == 'a' && (second == 'e' || second == 'u')) || (first == 'o' && second == 'e');
}

// The u of qu and ngu stands for a consonant.
bool IsConsonantalU(std::string_view s, int i) {
  if (engine::At(s, i) != 'u') return false;
  return engine::At(s, i - 1) == 'q' || (engine::At(s, i - 1) == 'g' && engine::At(s, i - 2) == 'n');
}

}  // namespace

int VerbClass(std::string_view verb) {
  const auto* row = rule_ops::FirstMatchingEnding(verb, kClassEndings);
  return row ? row->cls : 0;
}

std::string MarkStress(std::string_view s) {
  int i = romance::LastVowelAt(s, engine::Len(s));
  while (i > 0 && IsConsonantalU(s, i)) i = romance::LastVowelAt(s, i - 1);
  if (i == 0) return std::string(s);
  if (i > 1 && IsDiphthong(engine::At(s, i - 1), engine::At(s, i))) --i;
  std::string r(s);
  engine::Insert(std::string_view(&kStress, 1), r, i);
  return r;
}

std::string AddEnding(std::string_view stem, std::string_view ending) { return Cat({stem, ending}); }

}  // namespace conj_Lat

namespace taiv_Lat {
namespace {

using conj_Lat::MarkStress;
using conj_Lat::kTables;

constexpr std::string_view kAll = "123456";
// The mark of a form that is not used.
constexpr std::string_view kUnused = "_";
constexpr int kPresentCellCap = 36;

// The stems of do and of the compounds that keep its short a.
bool IsDoStem(std::string_view stem) { return stem == "d" || stem == "circumd" || stem == "vënumd"; }
// caedo and cado themselves, beside their compounds of type 73.
bool IsCaedoStem(std::string_view stem) { return stem == "caed" || stem == "cad"; }

// The ending of person n in the block that starts after item `offset` of class
// c's sixty (0 present, 6 present subjunctive, 12 imperfect, ... 54 future II);
// "" for class 0.
std::string_view Ending(int c, int offset, int n) {
  return c >= 1 && c <= 4 ? kTables.SuffixItem((c - 1) * 60 + offset + n) : std::string_view();
}

// The value of the verb's own "1H" (a second conjugation class), 0 when it has
// none from 1 to 4.
int SecondClass(const VerbRecord& r) {
  const int w = engine::RuleValue("1H", r.OwnRules);
  return w >= 1 && w <= 4 ? w : 0;
}

// Endings turned passive: the active endings of each person (from) and the
// passive ones they become (to).
struct Conversion {
  std::string_view from;
  std::string_view to;
};

// Present indicative, by class 1 to 4.
constexpr Conversion kPresentPassive[] = {
    {"ö/äs/at/s/tis/ant/", R"(or/"äris/"ätur/r/minï/"antur/)"},
    {"ö/ës/et/s/tis/ent/", R"(or/"ëris/"ëtur/r/minï/"entur/)"},
    {"ö/is/it/s/itis/unt/", R"(or/eris/itur/r/"iminï/"untur/)"},
    {"ö/ïs/it/s/tis/unt/", R"(or/"ïris/"ïtur/r/minï/"untur/)"},
};
// Present subjunctive of class 1, and of classes 2 to 4.
constexpr Conversion kSubjunctivePassive1{"m/ës/et/s/tis/ent/", R"(r/"ëris/"ëtur/r/minï/"ëntur/)"};
constexpr Conversion kSubjunctivePassive{"m/äs/at/s/tis/ant/", R"(r/"äris/"ätur/r/minï/"äntur/)"};
// Imperfect indicative and subjunctive.
constexpr Conversion kImperfectPassive{"m/äs/at/s/tis/ant/", R"(r/"äris/"ätur/r/minï/"antur/)"};
constexpr Conversion kImperfectSubjunctivePassive{"m/ës/et/s/tis/ent/", R"(r/"ëris/"ëtur/r/minï/"ëntur/)"};
// Future I, by class 1 to 4.
constexpr Conversion kFuturePassive[] = {
    {R"(ö/is/t/s/"äbitis/"äbunt/)", R"(or/eris/tur/r/äb"iminï/äb"untur/)"},
    {R"(ö/is/t/s/"ëbitis/"ëbunt/)", R"(or/eris/tur/r/ëb"iminï/ëb"untur/)"},
    {"m/ës/et/s/tis/ent/", R"(r/"ëris/"ëtur/r/minï/"entur/)"},
    {"m/ës/et/s/tis/ent/", R"(r/"ëris/"ëtur/r/minï/"entur/)"},
};

// Person n: item n of the "/" list from > item n of the list to.
void ReplaceByPerson(Cells& cells, std::string_view from, std::string_view to, std::string_view persons = kAll) {
  rule_ops::ListItems fromItems(from, '/'), toItems(to, '/');
  for (int n = 1; n <= 6; ++n) {
    const std::string_view f = fromItems.Next(), t = toItems.Next();
    if (persons.find(static_cast<char>('0' + n)) != std::string_view::npos) rule_ops::ReplaceInCell(cells[n], f, t);
  }
}

// The cells of persons := mark + MarkStress(text), where text is what every cell
// holds at that point (the stem): the stress is found once.
void StressCells(Cells& cells, std::string_view persons, std::string_view text, std::string_view mark = {}) {
  const std::string stressed = MarkStress(text);
  rule_ops::ForPersons(persons, [&](int n) { rule_ops::SetCell(cells[n], {mark, stressed}); });
}

// cell n := AddEnding(cell n, Ending(c, offset, n)) for the six persons, in the
// cells.
void AddEndings(Cells& cells, int c, int offset) {
  for (int n = 1; n <= 6; ++n) cells[n] += Ending(c, offset, n);
}

void Convert(Cells& cells, const Conversion& c, std::string_view persons = kAll) {
  ReplaceByPerson(cells, c.from, c.to, persons);
}

// ReplaceLast in every ";" alternative of one item of a form list (a text
// without "/"): what ReplaceLastInAlternatives gives there, without its
// strings per alternative.
std::string ReplaceLastInEach(std::string_view item, std::string_view from, std::string_view to) {
  return rule_ops::MapAlternatives(item, [&](std::string_view a) { return ReplaceLast(a, from, to); });
}

// The forms of esse that follow the perfect participle.
constexpr std::string_view kEssePresent = "sum/es/est/sumus/estis/sunt/";
constexpr std::string_view kEssePresentSubjunctive = "sim/sïs/sit/sïmus/sïtis/sint/";
constexpr std::string_view kEsseImperfect = "eram/eräs/erat/erämus/erätis/erant/";
constexpr std::string_view kEsseImperfectSubjunctive = "essem/essës/esset/essëmus/essëtis/essent/";
constexpr std::string_view kEsseFuture = "erö/eris/erit/erimus/eritis/erunt/";

// The class the perfect-stem builders (perfect, pluperfect, future II) use.
int PerfectClass(const VerbRecord& r) {
  if (r.Compound != 0) return r.ConjClass;
  switch (r.VerbType) {
    case 9:
    case 13:
    case 20:
    case 22:
    case 23:
    case 25:
    case 27:
    case 28:
    case 29:
    case 50:
    case 60:
    case 64:
    case 66:
    case 67:
    case 68:
    case 69: return 3;
    case 19:
    case 21:
    case 24:
    case 51:
    case 52:
    case 62: return 2;
    case 26: return r.Stem.view() == "c*" ? 4 : 1;
    default: return r.ConjClass;
  }
}

// The perfect stem: the type's "3a", then the verb's own, on the active only.
void ApplyPerfectStem(VerbRecord& r) {
  if (r.Compound != 0) return;
  if (const auto rule = FindRule("3a", kTables.TypeRules(r.VerbType))) r.Stem = rule.ApplyTo(r.Stem);
  if (const auto rule = FindRule("3a", r.OwnRules)) r.Stem = rule.ApplyTo(r.Stem);
}

// The perfect passive participle without its marks, at most 30 characters.
std::string PassiveParticiple(VerbRecord r) {
  r.Compound = 1;
  return engine::Left(engine::StripMarks(engine::SlashItem(BuildParticiple(r, 0), 1)), engine::kStemCap);
}

// The passive of the perfect series: the participle P (in the plural with -ï)
// and a form of esse in each person. P is taken whole: when it holds two
// alternatives, the form of esse follows the second one only.
void PerfectPassive(Cells& cells, std::string_view participle, std::string_view esse) {
  const std::string plural = ReplaceLastInEach(participle, "us", "ï");
  rule_ops::ListItems forms(esse, '/');
  for (int n = 1; n <= 6; ++n)
    rule_ops::SetCell(cells[n], {n <= 3 ? std::string_view(participle) : std::string_view(plural), " ", forms.Next()});
}

}  // namespace

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.VerbType = 0;
  r.Reflexive = 0;
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  r.ConjClass = static_cast<std::uint8_t>(conj_Lat::VerbClass(r.Stem));

  const int type = r.VerbType;
  if (IsOneOf(type, {9, 13, 50})) {
    r.ConjClass = 4;
  } else if (type == 15) {
    r.ConjClass = 3;
    r.Stem += '-';  // the class ending cut below takes the "-" instead of a letter
  } else if (IsOneOf(type, {3, 14, 16, 17, 61, 62, 70, 71, 72, 73, 75, 76, 78, 79, 81, 83}) ||
             (type >= 30 && type <= 49) || (type >= 51 && type <= 59)) {
    r.ConjClass = 3;
  }

  if (engine::LastChar(r.Stem) == 'r' && r.ConjClass != 0) r.Reflexive = 1;  // a deponent

  if (r.VerbType != 0) {
    if (const auto own = FindRule("0x", r.OwnRules)) r.Stem = own.ApplyTo(r.Stem);
    if (const auto rule = FindRule("0x", kTables.TypeRules(r.VerbType))) r.Stem = rule.ApplyTo(r.Stem);
  }
  if (r.Reflexive) r.Stem = engine::DropLast(r.Stem, 1);
  switch (r.ConjClass) {
    case 1:
    case 3: r.Stem = engine::DropLast(r.Stem, 1); break;
    case 2:
    case 4: r.Stem = engine::DropLast(r.Stem, 2); break;
    default: break;
  }
}

// --- present, imperative, dictionary form ----------------------------------------

std::string BuildPresent(VerbRecord r) {
  // The type's rules are read for several keys: one pass notes how their
  // entries begin, and a key that begins none is not searched for.
  const rule_ops::RuleKeys tr(kTables.TypeRules(r.VerbType));
  const std::string_view own = r.OwnRules;
  const std::string stem(r.Stem.view());
  const int type = r.VerbType;
  const int c = type == 14 ? 4 : (type == 63 && stem == "or" && r.Mood == 0) ? 3 : r.ConjClass;
  // Both moods are built (the endings on the answer's row only); every step
  // ends with the cells cut to 36 characters.
  romance::PresentRows rows(kPresentCellCap);
  Cells& ind = rows.ind;
  Cells& subj = rows.subj;

  rows.Fill(stem);
  ApplyRule(ind, kAll, tr.Find("1a"));
  rows.Clip();
  if (const auto rule = FindRule("1g", own)) {
    ApplyRule(ind, kAll, rule);
    ApplyRule(subj, kAll, rule);
    rows.Clip();
  }
  ApplyRule(subj, kAll, tr.Find("1b"));
  rows.Clip();

  // The stress on the stem where the ending leaves it there (each row's cells
  // still hold one text).
  if (r.Compound == 1) {
    if (c == 3) StressCells(ind, "234", ind[1]);
    if (c == 4) {
      if (IsOneOf(type, {9, 13, 50})) StressCells(subj, "1", subj[1], "+");
      StressCells(ind, "1", ind[1]);
    }
  } else if (c == 3) {
    StressCells(ind, "45", ind[1]);
  }
  rows.Clip();

  // The endings, or the type's whole forms of each person ("1s", "1t"), on the
  // row of the answer (the rows never read each other from here on).
  if (r.Mood == 0) {
    if (const auto forms = tr.Find("1s"))
      rule_ops::SetPersonList(ind, kAll, stem, forms);
    else
      AddEndings(ind, c, 0);
  } else {
    if (const auto forms = tr.Find("1t"))
      rule_ops::SetPersonList(subj, kAll, stem, forms);
    else
      AddEndings(subj, c, 6);
  }
  rows.Clip();

  if (type == 62) {  // volo, nolo, malo
    if (stem == "vol") {
      ReplaceByPerson(ind, "/oli/oli/i/oli//", "/*ï/*ul/*u/*ul//");
      ReplaceByPerson(subj, R"(ola/olä/ola/ol"ä/ol"ä/ola/)", R"(*eli/*elï/*eli/*el"ï/*el"ï/*eli/)");
    } else {
      ReplaceByPerson(ind, R"(/li/li/i/"äli//)", R"(/*vï/*vul/*u/äv*"ul//)");
      ReplaceByPerson(subj, "a/ä/a/ä/ä/a/", "*i/*ï/*i/*ï/*ï/*i/");
    }
    if (stem == "nöl" && r.Mood == 0) {
      ReplaceInCells(ind, "23", "ö", "ön ");
      ReplaceInCells(ind, "5", R"("öli)", "*ön vul");
    }
    rows.Clip();
  }

  if (r.Compound == 1 && c >= 1 && c <= 4) {
    if (r.Mood == 0)
      Convert(ind, kPresentPassive[c - 1]);
    else
      Convert(subj, c == 1 ? kSubjunctivePassive1 : kSubjunctivePassive);
    rows.Clip();
  }

  if (r.Compound == 0 && r.Reflexive && type != 16) {
    MarkCells(ind, kAll, kUnused);
    MarkCells(subj, kAll, kUnused);
    rows.Clip();
  }

  // The irregular types.
  const std::string v = engine::Copy(stem, engine::Len(stem) - 1, stem.size() >= 2 ? 1 : 0);  // next-to-last letter
  switch (type) {
    case 9:
    case 50:
      if (r.Compound == 0) {
        ReplaceInCells(ind, "16", "a", R"(+"a)");
        ReplaceInCells(ind, "45", R"(ap"ï)", R"(+"api)");
        ReplaceInCells(subj, "1236", "pa", R"(p"a)");
        if (r.Mood == 0 && stem == "inqu") ReplaceInCells(ind, "1", "iö", "*am");  // inquam
      } else {
        ReplaceInCells(ind, "2", R"(ap"ï)", R"(+"ape)");
        ReplaceInCells(ind, "34", R"(ap"ï)", R"(+"api)");
      }
      break;
    case 13:
      if (r.Compound == 0) {
        ReplaceInCells(ind, "16", Cat({"f", v}), Cat({"f+\"", v}));
        ReplaceInCells(ind, "45", Cat({v, "c\"ï"}), Cat({"+\"", v, "ci"}));
        ReplaceInCells(subj, "1236", Cat({"f", v}), Cat({"f\"", v}));
      } else if (engine::EndsWith(stem, "ac")) {  // facio: the passive is fio
        RewriteCells(ind, kAll, [&](int n, std::string_view) {
          return ReplaceLast(stem, "ac", Cat({"*", ListItem("iö/is/it/imus/itis/iunt/", n)}));
        });
        RewriteCells(subj, kAll, [&](int n, std::string_view) {
          return ReplaceLast(stem, "ac", Cat({"*", ListItem(R"(iam/iäs/iat/i"ämus/i"ätis/iant/)", n)}));
        });
      } else {
        ReplaceInCells(ind, "2", Cat({v, "c\"ï"}), Cat({"+\"", v, "ce"}));
        ReplaceInCells(ind, "34", Cat({v, "c\"ï"}), Cat({"+\"", v, "ci"}));
      }
      break;
    case 14:
      if (r.Compound == 1 && r.Mood == 0) ReplaceInCells(ind, "16", "i", "*e");
      if (r.Mood == 1) {
        // eo: the stem's i becomes e in every cell (the "1b" below); in these
        // cells the ending holds a further i, so the change is made here, on
        // the first i.
        RewriteCells(subj, r.Compound == 1 ? "25" : "5",
                     [](int, std::string_view cell) { return engine::ReplaceFirst(cell, "i", "*e"); });
      }
      break;
    case 15:
      if (r.Compound == 0 && r.Mood == 0 && stem == "poses") ReplaceInCells(ind, "235", "os", "ot");
      if (r.Compound == 0 && r.Mood == 1 && stem == "es")
        rule_ops::AddAlternativeBy(subj, "123", kUnused,
                                   [](int n, std::string_view) { return ListItem("fuam/fuas/fuat/", n); });
      break;
    case 17:
      if (IsDoStem(stem)) {
        ReplaceInCells(ind, "345", "di", "d*a");
        if (r.Compound == 0) ReplaceInCells(ind, "2", "di", "d*ä");
      }
      break;
    case 61:  // fero
      if (r.Compound == 0) {
        ReplaceInCells(ind, "235", "ri", "r*");
      } else {
        ReplaceInCells(ind, "2", "re", "r*");
        ReplaceInCells(ind, "3", "ri", "r*");
      }
      break;
    case 63:  // orior
      if (r.Compound == 1 && stem == "or") {
        ReplaceInCells(ind, "1", "or", "*ior");
        ReplaceInCells(ind, "6", "or", "*ori");
      }
      break;
    case 72:  // edo: the short forms beside the regular ones
      if (r.Compound == 0 && r.Mood == 0 && stem == "ed")
        rule_ops::AddAlternativeBy(ind, "235", "",
                                   [](int n, std::string_view) { return ListItem("/*es/*est//*estis//", n); });
      break;
    case 73:  // the compounds of caedo and cado: both spellings
      if (!IsCaedoStem(stem)) {
        rule_ops::AddReplacedAlternative(ind, kAll, "ïd", "id");
        rule_ops::AddReplacedAlternative(subj, kAll, "ïd", "id");
      }
      break;
    default: break;
  }
  rows.Clip();

  if (const auto rule = FindRule("1z", own)) {
    ApplyRule(ind, kAll, rule);
    ApplyRule(subj, kAll, rule);
  }
  if (const auto rule = tr.Find("1q")) ReplaceByPerson(ind, rule.from, rule.to);
  // The eo cells made above already carry the change of the second "1b".
  ApplyRule(subj, type == 14 && r.Mood == 1 ? (r.Compound == 1 ? "1346" : "12346") : kAll, tr.Find("1b"));
  rows.Clip();

  if (IsOneOf(type, {15, 16, 62}) && r.Compound == 1) {
    MarkCells(ind, kAll, kUnused);
    MarkCells(subj, kAll, kUnused);
    rows.Clip();
  }

  if (const int w = SecondClass(r)) {
    RewriteCells(ind, "23456", [&](int n, std::string_view cell) { return Cat({cell, ";", stem, Ending(w, 0, n)}); });
    RewriteCells(subj, kAll, [&](int n, std::string_view cell) { return Cat({cell, ";", stem, Ending(w, 6, n)}); });
    rows.Clip();
    if (r.Compound == 1) {  // the second class's endings turned passive
      Convert(ind, kPresentPassive[w - 1], "23456");
      Convert(subj, w == 1 ? kSubjunctivePassive1 : kSubjunctivePassive);
      rows.Clip();
    }
  }

  return r.Mood != 0 ? JoinCells(subj) : JoinCells(ind);
}

std::string BuildImperative(VerbRecord r) {
  VerbRecord copy = r;
  copy.Mood = 0;
  if (r.Compound == 0 && r.Reflexive) copy.Compound = 1;  // a deponent: the passive forms
  const std::string present = BuildPresent(copy);
  const std::string_view stem = r.Stem;
  const int type = r.VerbType;
  const int c = type == 14 ? 4 : (type == 63 && stem == "or" && r.Compound == 0) ? 3 : r.ConjClass;
  Cells cells;

  if (r.Compound == 0) {
    if (r.Reflexive) {
      cells[2] = ReplaceLast(engine::SlashItem(present, 2), "is", "e");
      cells[5] = engine::SlashItem(present, 5);
    } else {
      cells[2] = engine::SlashItem(present, 2);
      if (c == 1 || c == 2 || c == 4)
        cells[2] = ReplaceLastInEach(cells[2], "s", "");
      else if (c == 3)
        cells[2] = ReplaceLastInEach(cells[2], "is", "e");
      cells[5] = ReplaceLastInEach(engine::SlashItemView(present, 5), "is", "e");
    }
    switch (type) {
      case 9:
      case 50: ReplaceInCells(cells, "2", "ï", "e"); break;
      case 13:
        ReplaceInCells(cells, "2", "ï", "e");
        if (engine::EndsWith(stem, "ac")) ReplaceInCells(cells, "2", "e", "*");  // fac
        break;
      case 14: ReplaceInCells(cells, "2", "ii", "+ï"); break;
      case 16:
        cells[2] = ReplaceLast(stem, "ier", "*ï");
        cells[5] = ReplaceLast(stem, "ier", "*ïte");
        break;
      case 17:
        if (IsDoStem(stem)) ReplaceInCells(cells, "25", "s", "*");
        break;
      case 62:
        if (stem == "nöl") {
          rule_ops::SetCell(cells[2], {stem, "ï"});
          rule_ops::SetCell(cells[5], {stem, R"("ïte)"});
        } else {
          rule_ops::SetCell(cells[2], {stem, "_ï"});
          rule_ops::SetCell(cells[5], {stem, R"("_ïte)"});
        }
        break;
      default: break;
    }
    for (int n : {1, 3, 4, 6}) cells[n].clear();
  } else {  // the future imperative, from the passive present
    cells[2] = ReplaceLastInEach(engine::SlashItemView(present, 3), "ur", "ö");
    cells[3] = cells[2];
    cells[5] = ReplaceLastInEach(ReplaceLastInEach(cells[2], "\"", ""), "ö", R"("öte)");
    cells[6] = ReplaceLastInEach(engine::SlashItemView(present, 6), "ur", "ö");
    cells[1].clear();
    cells[4].clear();
    if (r.Reflexive) {
      cells[2] = ReplaceLast(cells[2], "ö", "or");
      cells[3] = cells[2];
      cells[6] = ReplaceLast(cells[6], "ö", "or");
      cells[5].clear();
    }
    switch (type) {
      case 14:  // ito, itote; the third plural keeps its e (eunto)
        ReplaceInCells(cells, "235", "it", "+ït");
        break;
      case 34:
        if (stem == "memin") {  // memento, mementote
          cells[3].clear();
          cells[6].clear();
          ReplaceInCells(cells, "25", "ini", "e*n");
        }
        break;
      case 62:
        if (stem == "nöl") {
          rule_ops::SetCell(cells[2], {stem, R"(*"ïtö)"});
          cells[3] = cells[2];
          rule_ops::SetCell(cells[5], {stem, R"(*ït"öte)"});
          cells[6] = engine::StripMarks(cells[6]);
        } else {
          rule_ops::SetCell(cells[2], {stem, R"(_"ïtö)"});
          cells[3] = cells[2];
          rule_ops::SetCell(cells[5], {stem, R"(_ït"öte)"});
        }
        break;
      case 72:
        if (stem == "ed") {
          rule_ops::SetCell(cells[2], {cells[2], ";*esto"});
          cells[3] = cells[2];
          rule_ops::SetCell(cells[5], {cells[5], R"(;*est"ote)"});
        }
        break;
      default: break;
    }
  }
  return JoinCells(cells);
}

std::string BuildDictionaryForm(VerbRecord r) {
  VerbRecord copy = r;
  copy.Compound = r.Reflexive;  // a deponent is cited in the passive
  copy.Mood = 0;
  std::string t = engine::SlashItem(BuildPresent(copy), 1);
  if (const auto own = FindRule("0a", r.OwnRules)) t = own.ApplyTo(t);
  if (const auto own = FindRule("0b", r.OwnRules)) t = Cat({t, ";", own.to});
  return rule_ops::OneCellInResult(t);
}

// --- imperfect, future, perfect, pluperfect ------------------------------------------

std::string BuildPast(VerbRecord r) {
  const std::string_view tr = kTables.TypeRules(r.VerbType);
  const std::string stem(r.Stem.view());
  const int type = r.VerbType;
  int c = r.ConjClass;
  Cells cells;
  FillCells(cells, stem);

  if (IsOneOf(type, {9, 13, 50}) && r.Mood == 1) {  // capio, facio: capere, facere
    c = 3;
    StressCells(cells, r.Compound == 1 ? "1" : "1236", stem, "+");
  }
  if (type == 15 && stem == "poses") {
    if (r.Mood == 1) {
      ReplaceInCells(cells, kAll, "ose", "o");
    } else {
      ReplaceInCells(cells, "1236", "os", R"("ot)");
      ReplaceInCells(cells, "45", "os", "ot");
    }
  }
  ApplyRule(cells, kAll, FindRule("1g", r.OwnRules));

  if (r.Mood == 1) {
    AddEndings(cells, c, 18);
    ApplyRule(cells, kAll, FindRule("2b", tr));
  } else {
    AddEndings(cells, c, 12);
    ApplyRule(cells, kAll, FindRule("2a", tr));
    if (const auto rule = FindRule("2c", tr)) {
      ReplaceInCells(cells, "1236", ListItem(rule.from, 1), rule.to);
      ReplaceInCells(cells, "45", ListItem(rule.from, 2), rule.to);
    }
  }

  const Conversion& passive = r.Mood == 1 ? kImperfectSubjunctivePassive : kImperfectPassive;
  if (r.Compound == 1) {
    ReplaceInCells(cells, "236", "\"", "");
    Convert(cells, passive);
  }

  if (r.Compound == 0 && r.Reflexive && type != 16) MarkCells(cells, kAll, kUnused);

  switch (type) {
    case 13:
      if (engine::EndsWith(stem, "ac") && r.Compound == 1) {  // fiebam, fierem
        const std::string_view forms = r.Mood == 1 ? R"(ierem/ierës/ieret/ier"ëmus/ier"ëtis/ierent/)"
                                                   : R"(i"ëbam/i"ëbäs/i"ëbat/iëb"ämus/iëb"ätis/i"ëbant/)";
        RewriteCells(cells, kAll, [&](int n, std::string_view) {
          return ReplaceLast(stem, "ac", Cat({"*", ListItem(forms, n)}));
        });
      }
      break;
    case 15:
    case 16:
      if (r.Compound == 1) MarkCells(cells, kAll, kUnused);
      if (type == 15 && stem == "es" && r.Mood == 1)  // forem beside essem
        rule_ops::AddReplacedAlternative(cells, "1236", "es*s", "*for");
      break;
    case 62:
      if (r.Mood == 1) {
        if (stem == "vol")
          ReplaceInCells(cells, kAll, "oler", "*ell");
        else
          ReplaceInCells(cells, kAll, "ler", "*ll");
      }
      if (r.Compound == 1) MarkCells(cells, kAll, kUnused);
      break;
    case 63:
      if (stem == "or" && r.Mood == 1) {  // orerer beside orirer
        rule_ops::AddReplacedAlternative(cells, r.Compound == 1 ? "23456" : "45", "rï", "*re");
        rule_ops::AddReplacedAlternative(cells, r.Compound == 1 ? "1" : "1236", R"(or"ï)", R"(*"ore)");
      }
      break;
    case 72:
      if (stem == "ed" && r.Mood == 1 && r.Compound == 0)  // essem beside ederem
        RewriteCells(cells, kAll, [](int n, std::string_view cell) {
          return Cat({cell, ";*ess", ListItem(R"(em/ës/et/"ëmus/"ëtis/ent/)", n)});
        });
      break;
    case 73:
      if (!IsCaedoStem(stem)) rule_ops::AddReplacedAlternative(cells, kAll, "ïd", "id");
      break;
    default: break;
  }

  if (const int w = SecondClass(r)) {
    RewriteCells(cells, kAll, [&](int n, std::string_view cell) {
      std::string second = Cat({stem, Ending(w, r.Mood == 1 ? 18 : 12, n)});
      std::string out = Cat({cell, ";", second});
      if (r.Compound == 1) {
        if (n == 2 || n == 3 || n == 6) out = ReplaceLast(out, "\"", "");
        out = ReplaceLast(out, ListItem(passive.from, n), ListItem(passive.to, n));
      }
      return out;
    });
  }
  return JoinCells(cells);
}

std::string BuildFuture(VerbRecord r) {
  const std::string_view tr = kTables.TypeRules(r.VerbType);
  const std::string_view own = r.OwnRules;
  const std::string stem(r.Stem.view());
  const int type = r.VerbType;
  Cells cells;
  FillCells(cells, stem);
  int c = r.ConjClass;

  if (r.Mood == 1) {  // future II, on the perfect stem
    if (r.Compound == 0) {
      ApplyRule(cells, kAll, FindRule("3a", tr));
      ApplyRule(cells, kAll, FindRule("3a", own));
    }
    c = PerfectClass(r);
    if (c == 3) StressCells(cells, "1236", cells[1], "+");  // every cell holds the perfect stem
    AddEndings(cells, c, 54);
    ApplyRule(cells, kAll, FindRule("3z", tr));
    rule_ops::AddRuleAlternative(cells, kAll, FindRule("3h", own));
  } else {  // future I
    c = IsOneOf(type, {14, 15}) ? 2 : r.ConjClass;
    if (type == 15) {
      StressCells(cells, "45", stem);
      if (stem == "poses") {
        ReplaceInCells(cells, "1236", "os", R"("ot)");
        ReplaceInCells(cells, "45", "os", "ot");
      }
    }
    ApplyRule(cells, kAll, FindRule("1g", own));
    AddEndings(cells, c, 48);
    ApplyRule(cells, kAll, FindRule("5a", tr));
  }

  if (r.Compound == 1) {
    if (r.Mood == 1)
      PerfectPassive(cells, PassiveParticiple(r), kEsseFuture);
    else if (c >= 1 && c <= 4)
      Convert(cells, kFuturePassive[c - 1]);
  }

  if (r.Compound == 0 && r.Reflexive && type != 16) MarkCells(cells, kAll, kUnused);

  switch (type) {
    case 13:
      if (engine::EndsWith(stem, "ac") && r.Compound == 1 && r.Mood == 0)  // fiam
        RewriteCells(cells, kAll, [&](int n, std::string_view) {
          return ReplaceLast(stem, "ac", Cat({"*", ListItem(R"(iam/iës/iet/i"ëmus/i"ëtis/ient/)", n)}));
        });
      break;
    case 15:
    case 62:
      if (r.Compound == 1) MarkCells(cells, kAll, kUnused);
      break;
    case 16:
      if ((r.Compound == 1 && r.Mood == 0) || (r.Compound == 0 && r.Mood == 1)) MarkCells(cells, kAll, kUnused);
      break;
    case 73:
      if (!IsCaedoStem(stem) && r.Mood == 0) rule_ops::AddReplacedAlternative(cells, kAll, "ïd", "id");
      break;
    default: break;
  }

  if (const int w = SecondClass(r)) {
    if (r.Mood == 0) {
      RewriteCells(cells, kAll, [&](int n, std::string_view cell) {
        std::string out = Cat({cell, ";", stem, Ending(w, 48, n)});
        if (r.Compound == 1)
          out = ReplaceLast(out, ListItem(kFuturePassive[w - 1].from, n), ListItem(kFuturePassive[w - 1].to, n));
        return out;
      });
    } else if (r.Compound == 0) {
      RewriteCells(cells, kAll, [&](int n, std::string_view cell) { return Cat({cell, ";", stem, Ending(w, 54, n)}); });
    }
  }
  return JoinCells(cells);
}

std::string BuildPerfect(VerbRecord r) {
  const std::string_view tr = kTables.TypeRules(r.VerbType);
  const std::string_view own = r.OwnRules;
  const std::string firstStem(r.Stem.view());
  const int type = r.VerbType;
  ApplyPerfectStem(r);
  const std::string stem(r.Stem.view());
  Cells cells;
  FillCells(cells, stem);
  const int c = PerfectClass(r);

  if (r.Mood == 1) {
    if (c == 3) StressCells(cells, "1236", stem);
    AddEndings(cells, c, 30);
    if (const auto rule = FindRule("3r", tr)) ReplaceByPerson(cells, rule.from, rule.to);
  } else {
    AddEndings(cells, c, 24);
    if (const auto rule = FindRule("3q", tr)) ReplaceByPerson(cells, rule.from, rule.to);
    if (const auto rule = FindRule("3r", own); rule && r.Compound == 0)
      RewriteCells(cells, "1346", [&](int n, std::string_view cell) {
        return Cat({cell, ";", stem, ListItem(rule.to, n)});
      });
    if (type == 15) ReplaceInCells(cells, "4", "fu", R"(f"u)");
  }
  rule_ops::AddRuleAlternative(cells, kAll, FindRule("3h", own));

  if (r.Compound == 1)
    PerfectPassive(cells, PassiveParticiple(r), r.Mood == 1 ? kEssePresentSubjunctive : kEssePresent);
  if (r.Compound == 0 && r.Reflexive) MarkCells(cells, kAll, kUnused);
  ApplyRule(cells, kAll, FindRule("3z", own));
  ApplyRule(cells, kAll, FindRule("3z", tr));
  if (IsOneOf(type, {15, 62}) && r.Compound == 1) MarkCells(cells, kAll, kUnused);

  if (const int w = SecondClass(r); w && r.Compound == 0)
    RewriteCells(cells, kAll, [&](int n, std::string_view cell) {
      return Cat({cell, ";", firstStem, Ending(w, r.Mood == 1 ? 30 : 24, n)});
    });
  return JoinCells(cells);
}

std::string BuildPluperfect(VerbRecord r) {
  const std::string_view tr = kTables.TypeRules(r.VerbType);
  const std::string_view own = r.OwnRules;
  const std::string firstStem(r.Stem.view());
  const int type = r.VerbType;
  ApplyPerfectStem(r);
  Cells cells;
  FillCells(cells, r.Stem);
  const int c = PerfectClass(r);

  if (r.Mood == 1) {
    AddEndings(cells, c, 42);
    if (const auto rule = FindRule("5b", tr)) {
      ReplaceInCells(cells, "1236", ListItem(rule.from, 1), ListItem(rule.to, 1));
      ReplaceInCells(cells, "45", ListItem(rule.from, 2), ListItem(rule.to, 2));
    }
  } else {
    if (c == 3) StressCells(cells, "1236", r.Stem);
    AddEndings(cells, c, 36);
    if (const auto rule = FindRule("5a", tr)) {
      ReplaceInCells(cells, "1236", rule.from, ListItem(rule.to, 1));
      ReplaceInCells(cells, "45", rule.from, ListItem(rule.to, 2));
    }
  }
  // The type's "3z" respells the perfect stem's vowel: its first occurrence,
  // as eräs, erämus and erätis hold a second one (deleo: dēlēverās).
  if (const auto rule = FindRule("3z", tr))
    RewriteCells(cells, kAll,
                 [&](int, std::string_view cell) { return engine::ReplaceFirst(cell, rule.from, rule.to); });
  rule_ops::AddRuleAlternative(cells, kAll, FindRule("3h", own));

  if (r.Compound == 1)
    PerfectPassive(cells, PassiveParticiple(r), r.Mood == 1 ? kEsseImperfectSubjunctive : kEsseImperfect);
  if (r.Compound == 0 && r.Reflexive) MarkCells(cells, kAll, kUnused);
  if (IsOneOf(type, {15, 62}) && r.Compound == 1) MarkCells(cells, kAll, kUnused);

  if (const int w = SecondClass(r); w && r.Compound == 0)
    RewriteCells(cells, kAll, [&](int n, std::string_view cell) {
      return Cat({cell, ";", firstStem, Ending(w, r.Mood == 1 ? 42 : 36, n)});
    });
  return JoinCells(cells);
}

// --- nominal forms -------------------------------------------------------------------

std::string BuildParticiple(VerbRecord r, int /*kind*/) {
  const std::string_view tr = kTables.TypeRules(r.VerbType);
  const std::string_view own = r.OwnRules;
  const std::string stem(r.Stem.view());
  const int type = r.VerbType;
  const int c = type == 14 ? 4 : IsOneOf(type, {25, 64}) ? 3 : r.ConjClass;
  const int w = SecondClass(r);
  std::string t = stem;

  if (r.Compound == 1) {  // the perfect passive participle
    const auto perfect = [](std::string_view s, int cls) {
      switch (cls) {
        case 1: return Cat({s, R"("ätus)"});
        case 2: return Cat({MarkStress(s), "itus"});
        case 3: return Cat({s, "us"});
        case 4: return Cat({s, R"("ïtus)"});
        default: return std::string(s);
      }
    };
    t = perfect(stem, c);
    if (const auto rule = FindRule("4a", tr)) t = rule.ApplyTo(t);
    if (const auto rule = FindRule("4a", own)) t = rule.ApplyTo(t);
    if (const auto rule = FindRule("4b", tr)) t = Cat({t, ";", rule.ApplyTo(stem)});
    if (const auto rule = FindRule("4b", own)) t = Cat({t, ";", rule.to});
    if (w) t = Cat({t, ";", perfect(stem, w)});
  } else {  // the present active participle: nominative and genitive
    const auto present = [&](int cls) {
      switch (cls) {
        case 1: return Cat({stem, "äns;", stem, R"("antis)"});
        case 2:
        case 3: return Cat({stem, "ëns;", stem, R"("entis)"});
        case 4: return Cat({stem, "iëns;", stem, R"(i"entis)"});
        default: return stem;
      }
    };
    t = present(c);
    if (const auto rule = FindRule("1g", own)) t = ReplaceLastInAlternatives(t, rule.from, rule.to);
    switch (type) {
      case 15:
        t = stem != "poses" ? ReplaceLastInAlternatives(t, "es", "*s") : ReplaceLastInAlternatives(t, "ses", "*t");
        if (stem == "prödes") t = ReplaceLastInAlternatives(t, "d", "");
        break;
      case 16: t = ReplaceLastInAlternatives(t, "", "_"); break;
      case 17:
        if (IsDoStem(stem)) t = Cat({stem, "*äns;", stem, R"(*"antis)"});
        break;
      case 73:
        if (!IsCaedoStem(stem)) t = Cat({t, ";", ReplaceLastInAlternatives(t, "ïd", "id")});
        break;
      default: break;
    }
    if (w) t = Cat({t, ";", present(w)});
  }
  return rule_ops::OneCellInResult(t);
}

std::string BuildInfinitive(VerbRecord r) {
  const std::string_view tr = kTables.TypeRules(r.VerbType);
  const std::string stem(r.Stem.view());
  const int type = r.VerbType;
  const int c = IsOneOf(type, {9, 13, 50}) ? 3 : type == 14 ? 4 : r.ConjClass;
  const auto active = [&](int cls) {
    switch (cls) {
      case 1: return Cat({stem, R"("äre)"});
      case 2: return Cat({stem, R"("ëre)"});
      case 3: return Cat({MarkStress(stem), "ere"});
      case 4: return Cat({stem, R"("ïre)"});
      default: return stem;
    }
  };
  const auto passive = [](const std::string& t, int cls) {
    if (cls == 1 || cls == 2 || cls == 4) return ReplaceLastInAlternatives(t, "e", "ï");
    if (cls == 3) return ReplaceLastInAlternatives(t, "ere", "ï");
    return t;
  };

  std::string t = active(c);
  if (const auto rule = FindRule("0b", tr)) t = Cat({t, ";", rule.ApplyTo(stem)});
  if (r.Compound == 1) t = passive(t, c);

  switch (type) {
    case 9:
    case 50:
      if (r.Compound == 1) t = ReplaceLastInAlternatives(t, "ïr", "");
      break;
    case 13:
      if (r.Compound == 1)
        t = engine::EndsWith(stem, "ac") ? ReplaceLast(stem, "ac", "*ieri") : ReplaceLastInAlternatives(t, "ïr", "");
      break;
    case 15:
      t = Cat({stem, "*se"});
      if (stem == "poses") t = ReplaceLast(t, "ses", "s");
      if (r.Compound == 1) t = ReplaceLast(t, "e", "ï");
      break;
    case 17:
      if (IsDoStem(stem)) t = ReplaceLast(ReplaceLast(t, "\"", ""), "de", "da");
      break;
    case 61:
      t = Cat({stem, "*re"});
      if (r.Compound == 1) t = ReplaceLast(t, "e", "ï");
      break;
    case 62:
      t = Cat({stem, "*le"});
      if (stem == "vol") t = ReplaceLast(t, "o", "e");
      if (r.Compound == 1) t = ReplaceLast(t, "e", "_ï");
      break;
    case 72:
      if (stem == "ed" && r.Compound == 0) t = Cat({t, ";*esse"});
      break;
    case 73:
      if (IsCaedoStem(stem)) t = engine::AlternativeItem(t, 1);
      break;
    default: break;
  }

  if (const int w = SecondClass(r)) {
    t = Cat({t, ";", active(w)});
    if (r.Compound == 1) t = passive(t, w);
  }
  if (r.Compound == 0 && r.Reflexive) t = Cat({"_", t});
  return rule_ops::OneCellInResult(t);
}

namespace {

// The gerund (-um) or the gerundive (-us): the endings of classes 1, 2 and 3,
// 4, and those of eo and possum.
struct GerundEndings {
  std::string_view first, second, fourth, eo, possum;
};
constexpr GerundEndings kGerund{R"("andum)", R"("endum)", R"(i"endum)", R"(*e"undum)", R"(*t"endum)"};
constexpr GerundEndings kGerundive{R"("andus)", R"("endus)", R"(i"endus)", R"(*e"undus)", R"(*t"endus)"};

std::string GerundForm(const VerbRecord& r, const GerundEndings& e) {
  const std::string stem(r.Stem.view());
  const int type = r.VerbType;
  const auto ending = [&](int cls) {
    switch (cls) {
      case 1: return e.first;
      case 2:
      case 3: return e.second;
      case 4: return e.fourth;
      default: return std::string_view();
    }
  };
  std::string t = Cat({stem, ending(type == 14 ? 4 : r.ConjClass)});
  switch (type) {
    case 14: t = Cat({stem, e.eo}); break;
    case 15:
      if (stem == "poses") t = ReplaceLast(stem, "ses", e.possum);
      break;
    case 16: t = Cat({t, "_"}); break;
    case 17:
      if (IsDoStem(stem)) t = ReplaceLast(t, "e", "a*");
      break;
    case 73:
      if (!IsCaedoStem(stem)) t = Cat({t, ";", ReplaceLast(t, "ïd", "id")});
      break;
    default: break;
  }
  if (const int w = SecondClass(r)) t = Cat({t, ";", stem, ending(w)});
  return rule_ops::OneCellInResult(t);
}

}  // namespace

std::string BuildGerund(VerbRecord r) { return GerundForm(r, kGerund); }

std::string BuildGerundive(VerbRecord r) {
  if (r.Compound == 1) {  // the supine: the participle in -um
    const std::string participle = engine::SlashItem(BuildParticiple(r, 0), 1);
    return rule_ops::OneCellInResult(ReplaceLastInEach(participle, "s", "m"));
  }
  return GerundForm(r, kGerundive);
}

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = BuildInfinitive,
    .BuildPresent = BuildPresent,
    .BuildPast = BuildPast,
    .BuildPreterite = BuildPerfect,
    .BuildFuture = BuildFuture,
    .BuildPluperfect = BuildPluperfect,
    .BuildImperative = BuildImperative,
    .BuildParticiple = BuildParticiple,
    .BuildGerund = BuildGerund,
    .BuildPresentParticiple = BuildGerundive,
    .BuildDictionaryForm = BuildDictionaryForm,
    .BuildPerfect = BuildPerfect,
    .BuildGerundive = BuildGerundive,
};

}  // namespace taiv_Lat
