// Swedish (langid 21).
//
// Six person cells, alike in most tenses. The analyser takes a final "s" for a
// deponent (hoppas: Reflexive 1), which keeps its "s" through the paradigm, and
// looks the verb up without it; a verb the database lacks is typed by the
// engine's guess, then by GuessSwedishVerbType. A verb whose own rules hold
// "0x" is respelled and looked up again under the new form, whose entry gives
// type and own rules (ha is looked up as hava). Stem is then the infinitive
// without the "s" and, for classes 1 and 2, without its final "a" (hopp, hav);
// class 3 keeps its final vowel (bo, gå). Class 1 is the -ar verbs, class 2 the
// -er types of kClassTwo, class 0 any other stem.
//
// Keys of a type (RL: the last "from" of a text made "to"; an empty "from"
// appends). Present: "1c" a stem change, "1a" the ending, "1b" the ending on
// the whole infinitive (bo: bor). Past: "2c" a stem change (skriv: skr*ev), "2b"
// the past on the whole infinitive, "2a" the ending, "2f" the old plural
// (skr*evo) and "2g" its second change (f*anno: f**unno). Supine: "3c" a stem
// change, "3b" on the whole infinitive, "3a" the ending, "3d" a second form made
// from the first. Present participle: "4a" the stem it takes "ande" on, where a
// short verb makes it on the long verb's (t: t*ag, tagande; ge: g*iv, givande).
// Imperative: "5a" a change of the singular (var, gläd*; the
// old plural is made on the stem: varom, glädjom), "5f" the old 2nd singular,
// 1st and 2nd plural (hav, havom, haven); the modal verbs have none. The verb's
// own rules: "0a", "0b", "0z" the infinitive (ha;½hava), "1a" a present and
// "1b" a synthetic subjunctive put first, "2a" a past put first, "2x" the past's
// two forms exchanged, "2f" an old plural made from the second, "4b" a second
// supine, "5b" a second imperative.
//
// Marks come from the tables ("*" before an irregular part, "+" where a seam
// added or dropped a letter, "½" on an archaic form) and stay where the rules
// put them; the module writes "+" in the deponent present (läse+s) and class
// 3's present participle (bo+ende), "*" in the literals of vara. Archaic
// alternatives are dropped by the engine unless OptLAll_archaism keeps them;
// those of the auxiliary never reach a compound tense.
//
// OptLSve_archaism 1 brings in the old plurals (vi kasta, vi skola kasta), 2 the
// old 2nd plurals as well (I kasten, I skolen kasta, kastom); a higher value
// acts as 1. OptLSve_conjunctive asks for the synthetic subjunctives (kaste,
// skreve, vore) where the periphrasis (må kasta, skulle kasta) stands otherwise.
#include "languages/germanic/swedish.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/lookup.h"
#include "engine/postpass.h"
#include "engine/toolkit.h"
#include "engine/verbdb.h"
#include "languages/shared/frame.h"
#include "languages/shared/rule_reads.h"

using engine::SStr;
using engine::VerbRecord;
using rule_ops::Cat;
using rule_ops::Cells;
using rule_ops::FindRule;
using rule_ops::Rule;
using rule_ops::RuleKeys;
using rule_ops::SetCell;

namespace conj_sve {
namespace {

// The deponent "s" is the reflexive affix of the lookup: hoppa finds an entry
// "hoppas".
constexpr rule_ops::LanguageTables kTables{21, "s"};

// Whether c is one of the letters. A letter before a word's first (0) is none.
bool OneOf(char c, std::string_view letters) { return c != '\0' && letters.find(c) != std::string_view::npos; }

}  // namespace

int GuessSwedishVerbType(std::string_view verb) {
  const int n = engine::Len(verb);
  const char last = engine::LastChar(verb);
  if (n < 2) return 0;
  // tro, gå, se: a vowel-final stem takes -r, -dde, -tt.
  if (n == 2) return OneOf(last, "aåeyo") ? 4 : 0;
  if (OneOf(last, "eoyå")) return 4;
  if (last != 'a') return 0;
  // väcka, räcka: -te whatever the letters before.
  if (engine::EndsWith(verb, "äcka")) return 3;

  // The 2nd, 3rd and 4th letter from the end; a three-letter word has no z.
  const char x = engine::At(verb, n - 1);
  const char y = engine::At(verb, n - 2);
  const char z = engine::At(verb, n - 3);
  switch (x) {
    case 'r':  // höra 8, bära ... the -ar verbs 1
      return OneOf(y, "äö") ? 8 : 1;
    case 'i': case 'o': case 'u': case 'y': case 'å': case 'ö':
      return 1;
    case 'd': case 't':  // betyda 9, möta 10, sända 11
      if (OneOf(y, "eyö")) return x == 'd' ? 9 : 10;
      return y == 'n' ? 11 : 1;
    case 'g':  // ringa 2
      return y == 'n' ? 2 : 1;
    case 'n':  // känna 13, synas 3
      if (y == 'n') return z == 'ä' ? 13 : OneOf(z, "yö") ? 3 : 1;
      return OneOf(y, "yö") ? 3 : 1;
    case 'b': case 'f': case 'j': case 'k': case 'l': case 'm': case 'p': case 's': case 'v': case 'x':
      if (OneOf(y, "aeiouå")) return 1;
      if (y == 'y') return x == 's' ? 3 : 1;
      if (OneOf(y, "äö")) return 3;  // läsa, köpa
      if (OneOf(y, "bcdfgjklmnprstvx")) {
        if (y == x && OneOf(z, "äö")) return x == 'm' ? 12 : 2;  // glömma 12, ställa 2
        if (y == 'c' && x == 'k') return z == 'y' ? 3 : 1;       // tycka 3
        return 1;
      }
      return 0;
    default:
      return 0;
  }
}

}  // namespace conj_sve

namespace taiv_sve {
namespace {

using conj_sve::kTables;

using Cell = SStr<engine::kCellCap>;
using StemText = SStr<engine::kStemCap>;

constexpr int kAuxiliaryType = 14;  // ha (hava), the auxiliary of every compound tense
constexpr int kVaraType = 37;
constexpr int kBoraType = 38;
// böra, kunna, måste, skola, vilja: the modal verbs have no imperative.
constexpr int kModalTypes[] = {kBoraType, 47, 48, 49, 56};

// The types whose stem drops the infinitive's "a" before -er endings.
constexpr auto kClassTwo = [] {
  std::array<bool, 256> types{};
  for (int t : {2, 3, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 26, 27, 28, 29, 30, 31, 35, 38, 39,
                40, 41, 43, 44, 45, 46, 50, 52, 72})
    types[static_cast<std::size_t>(t)] = true;
  return types;
}();

// The archaic alternative of ha's infinitive, which the periphrastic
// subjunctives of the modern language leave out.
constexpr std::string_view kOldHava = ";hava";

// The auxiliary words of the periphrases, person by person, where the old 2nd
// plural has its own (OptLSve_archaism 2) or the old plural is asked for (1).
constexpr std::string_view kMayOld = "må/må/må/må/mån/må/";
constexpr std::string_view kShallOldPlural = "skall/skall/skall/skola/skola/skola/";
constexpr std::string_view kShallOld = "skall/skall/skall/skola/skolen/skola/";
constexpr std::string_view kShouldOld = "skulle/skulle/skulle/skulle/skullen/skulle/";

// OptLSve_archaism as the builders read it: 0, 1 or 2, a higher value acting as 1.
int ArchaismLevel() {
  const int level = engine::Opt().OptLSve_archaism;
  return level > 2 ? 1 : level;
}

// The deponent's "s" is written on the verb's own forms, not on the auxiliary
// of a compound tense, whose record keeps the main verb's Reflexive.
bool TakesDeponentS(const VerbRecord& r) { return r.Reflexive == 1 && r.Compound == 0; }

bool HasArchaic(std::string_view s) { return s.find(engine::kArchaic) != std::string_view::npos; }

// A cell without its archaic alternatives unless OptLAll_archaism keeps them (a
// cell left with none is empty), as the engine's filter has it.
Cell FilteredCell(const Cell& cell) {
  if (!HasArchaic(cell)) return cell;
  std::string list = engine::FilterArchaic(Cat({cell, "/"}));
  list.pop_back();
  return Cell(list);
}

// The infinitive of a record, its one cell without the closing "/": the stem
// with its "a" (class 3: the stem), the deponent "s", then the own "0b" (the
// changed form put first), "0a" and "0z".
Cell Infinitive(const VerbRecord& r) {
  Cell text(r.Stem);
  if (r.ConjClass != 3) text += 'a';
  if (TakesDeponentS(r)) text += 's';
  const std::string_view own = r.OwnRules;
  if (!own.empty()) {
    if (const Rule b = FindRule("0b", own)) SetCell(text, {b.ApplyTo(text), ";", text});
    if (const Rule a = FindRule("0a", own)) text = a.ApplyTo(text);
    if (rule_ops::Has("0z", own)) {
      const Cell both(text);
      SetCell(text, {rule_ops::AlternativeOf(both, 2), ";", rule_ops::AlternativeOf(both, 1)});
    }
  }
  // The auxiliary of a compound tense gives only its modern forms, whatever
  // OptLAll_archaism says: the composition strips the marks, and ha;½hava would
  // go in as "ha;hava hoppat".
  if (r.VerbType == kAuxiliaryType && r.Compound == 1 && HasArchaic(text)) {
    const engine::ScopedOption modern(engine::Option::OptLAll_archaism, 0);
    text = FilteredCell(text);
  }
  return text;
}

// The infinitive as the stem of "1b", "2b" and "3b" (bo: bor, bodde, bott),
// without the deponent's "s". Only an infinitive that carries the "s" loses its
// last letter: the supine of a compound tense is built with Compound 1, whose
// infinitive has none (nås: har nåtts).
StemText WholeInfinitive(const VerbRecord& r) {
  StemText whole(Infinitive(r));
  if (TakesDeponentS(r)) whole.cut(whole.size() - 1);
  return whole;
}

// The deponent's "s" behind every alternative of a cell.
void AddDeponentS(Cell& cell) {
  if (cell.view().find(';') == std::string_view::npos) {
    cell += 's';
    return;
  }
  Cell out;
  bool first = true;
  rule_ops::ForEachAlternative(cell, [&](std::string_view a) {
    if (!first) out += ';';
    first = false;
    out += a;
    out += 's';
  });
  cell = out;
}

void AddDeponentS(Cells& c) {
  for (int p = 1; p <= 6; ++p) AddDeponentS(c[p]);
}

// Every cell := text + ";" + cell: a verb's own form put first.
void PutFirst(Cells& c, std::string_view text) {
  for (int p = 1; p <= 6; ++p) SetCell(c[p], {text, ";", c[p]});
}

// Cells 1 to 6 := the auxiliary word of each person in the list, a blank and the verb.
void PersonPeriphrasis(Cells& c, std::string_view words, std::string_view verb) {
  for (int p = 1; p <= 6; ++p) SetCell(c[p], {rule_ops::ListItem(words, p), " ", verb});
}

// The deponent's present from the active one: the "r" of the ending becomes "s"
// (hoppar: hoppas); class 2 drops the "e" with it (minner: minns) unless the
// stem ends in "s" (läser: läse+s); böra's present has no ending and takes "s"
// behind it (bör+s).
void DeponentPresent(Cell& form, const VerbRecord& r) {
  if (r.VerbType == kBoraType) {
    form += 's';
  } else if (r.ConjClass == 2) {
    if (engine::EndsWith(form, "ser"))
      rule_ops::ReplaceInCell(form, "r", "+s");
    else
      rule_ops::ReplaceInCell(form, "er", "s");
  } else if (engine::LastChar(form) == '+') {
    // The other presents without an ending (gör+, bär+, vet+) do as böra's: the
    // last "r" would be the stem's (hös+), or there would be none (vet+).
    form += 's';
  } else {
    rule_ops::ReplaceInCell(form, "r", "s");
  }
}

// The present subjunctive: synthetic (kaste) with OptLSve_conjunctive at an
// archaic level, otherwise "må" and the infinitive.
void PresentSubjunctive(const VerbRecord& r, int level, Cells& c) {
  if (engine::Opt().OptLSve_conjunctive && level > 0) {
    Cell form(r.Stem);
    if (r.ConjClass == 1 || r.ConjClass == 2) form += 'e';
    rule_ops::FillCells(c, form);
    if (level == 2) c[5] += 'n';
    if (const Rule b = FindRule("1b", r.OwnRules)) PutFirst(c, b.to);
    if (TakesDeponentS(r)) AddDeponentS(c);
    return;
  }
  std::string verb = engine::StripMarks(Infinitive(r));
  if (level == 0) verb = engine::ReplaceLast(verb, kOldHava, "");
  if (level == 2)
    PersonPeriphrasis(c, kMayOld, verb);
  else
    rule_ops::FillCells(c, Cat({"må ", verb}));
}

}  // namespace

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, VerbRecord& r) {
  r.Stem = infinitive;
  r.ConjClass = 0;
  r.Reflexive = 0;
  // A verb listed both bare and with the deponent "s" (syna "inspect", synas
  // "show") is found by the line it is written as: the lookup of the bare verb
  // accepts either line and takes whichever its search meets first.
  int stored = 0;
  const bool asWritten = engine::DbFindVerb(langid, r.Stem, {}, r.OwnRules, stored);
  if (engine::LastChar(r.Stem) == 's') {
    r.Reflexive = 1;
    r.Stem.cut(r.Stem.size() - 1);
  }
  int type = asWritten ? std::abs(stored) : kTables.LookupVerbType(langid, r.Stem, r.OwnRules);
  if (type == 0 && asWritten) type = engine::GuessVerbType(langid, r.Stem);
  if (type == 0) type = conj_sve::GuessSwedishVerbType(r.Stem);
  // A respelled verb is known by its new form alone: the second lookup gives
  // type and own rules, without the Swedish guess behind it.
  if (rule_ops::RespellStem(r.Stem, r.OwnRules)) type = kTables.LookupVerbType(langid, r.Stem, r.OwnRules);
  r.VerbType = static_cast<std::uint8_t>(type);
  if (r.VerbType == 0) return;

  const char last = engine::LastChar(r.Stem);
  if (last == 'a') {
    r.ConjClass = 1;
    r.Stem.cut(r.Stem.size() - 1);
  } else if (last == 'e' || last == 'å' || last == 'ö' || last == 'o' || last == 'y') {
    r.ConjClass = 3;
  }
  if (r.VerbType == 1)
    r.ConjClass = 1;
  else if (kClassTwo[r.VerbType])
    r.ConjClass = 2;
}

// The builders that serve the auxiliary answer "" for a record of type 0: an
// auxiliary whose second lookup found nothing (hava missing from the database)
// has no forms, and neither has the compound tense.
std::string BuildInfinitive(VerbRecord r) {
  if (r.VerbType == 0) return {};
  return Cat({Infinitive(r), "/"});
}

std::string BuildPresent(VerbRecord r) {
  if (r.VerbType == 0) return {};
  const int level = ArchaismLevel();
  Cells c;
  if (r.Mood == 1) {
    PresentSubjunctive(r, level, c);
    return rule_ops::JoinCells(c);
  }
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  Cell form(r.Stem);
  if (type.Has("1b")) form = WholeInfinitive(r);
  for (std::string_view key : {"1c", "1a", "1b"})
    if (const Rule k = type.Find(key)) rule_ops::ReplaceInCell(form, k.from, k.to);

  if (TakesDeponentS(r)) DeponentPresent(form, r);
  rule_ops::FillCells(c, form);
  // The old plural of a deponent is its infinitive (vi minnas) where the
  // present differs from it.
  if (TakesDeponentS(r) && level > 0) {
    const Cell infinitive = Infinitive(r);
    if (engine::StripMarks(form) != engine::StripMarks(infinitive)) rule_ops::FillCells(c, infinitive, 4, 6);
  }
  // The old 2nd plural changes the ending of the regular present (kastar:
  // kasten, går: gån); a present without an ending takes "en" (gör+: gören, not
  // gön+, whose r is the stem's). A verb's own present has no such ending (har
  // would become han, and with it every perfect), so the change comes before it.
  if (r.Reflexive == 0 && level == 2)
    c[5] = rule_ops::MapAlternatives(c[5], [&](std::string_view a) {
      if (engine::EndsWith(a, "+")) return rule_ops::Cat({a.substr(0, a.size() - 1), "en"});
      return r.ConjClass == 1 ? engine::ReplaceLast(a, "ar", "en") : engine::ReplaceLast(a, "r", "n");
    });
  if (const Rule own = FindRule("1a", r.OwnRules)) PutFirst(c, own.to);

  if (r.Reflexive == 0 && level > 0) {
    const Cell infinitive = Infinitive(r);
    c[4] = infinitive;
    if (level != 2) c[5] = infinitive;
    c[6] = infinitive;
    if (r.VerbType == kVaraType) {
      c[4] = c[6] = "äro*";
      if (level == 2) c[5] = "ären*";
    }
  }

  std::string list = rule_ops::JoinCells(c);
  // The perfect is composed from the modern present of ha alone (har, not
  // hav½er), whatever OptLAll_archaism says.
  if (r.VerbType == kAuxiliaryType && r.Compound == 1) {
    const engine::ScopedOption modern(engine::Option::OptLAll_archaism, 0);
    return engine::FilterArchaic(list);
  }
  return list;
}

std::string BuildPast(VerbRecord r) {
  if (r.VerbType == 0) return {};
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  const std::string_view own = r.OwnRules;
  const int level = ArchaismLevel();
  const bool subjunctive = r.Mood == 1;

  StemText stem(r.Stem);
  if (type.Has("2b")) stem = WholeInfinitive(r);
  if (const Rule k = type.Find("2c")) stem = k.ApplyTo(stem);
  Cell form(stem);
  if (const Rule a = FindRule("2a", own)) SetCell(form, {a.to, ";", form});

  Cells c;
  bool periphrastic = false;
  if (type.Has("2") || rule_ops::Has("2", own)) {
    for (std::string_view key : {"2a", "2b"})
      if (const Rule k = type.Find(key)) rule_ops::ReplaceInCell(form, k.from, k.to);
    if (rule_ops::Has("2x", own)) {
      const Cell both(form);
      SetCell(form, {rule_ops::AlternativeOf(both, 2), ";", rule_ops::AlternativeOf(both, 1)});
    }
    rule_ops::FillCells(c, form);

    if (const Rule f = FindRule("2f", own); f && level > 0) {
      for (int p = 4; p <= 6; ++p)
        SetCell(c[p], {c[p], ";", engine::ReplaceLast(rule_ops::AlternativeOf(c[p], 2), f.from, f.to)});
      if (subjunctive) rule_ops::FillCells(c, engine::ReplaceLast(c[6], "o", "e"));
    }
    const Rule old = type.Find("2f");
    if (old && level > 0) {
      const Rule second = type.Find("2g");
      if (subjunctive) {
        // The old past subjunctive: the old plural with "e" for its "o" (skreve).
        Cell form1(c[1]);
        rule_ops::ReplaceInCell(form1, old.from, old.to);
        if (second) rule_ops::ReplaceInCell(form1, second.from, second.to);
        rule_ops::ReplaceInCell(form1, "o", "e");
        rule_ops::FillCells(c, form1);
        if (level == 2) c[5] += 'n';
      } else {
        rule_ops::ReplaceInCells(c, "456", old.from, old.to);
        if (level == 2) rule_ops::ReplaceInCell(c[5], "o", "en");
        if (second) rule_ops::ReplaceInCells(c, "456", second.from, second.to);
      }
    }
    if (!old && level == 2) c[5] += 'n';

    if (subjunctive && !engine::Opt().OptLSve_conjunctive) {
      periphrastic = true;
      const Cell infinitive = Infinitive(r);
      if (level == 0) {
        if (stem.view() == "var") {
          rule_ops::FillCells(c, "*vore");
        } else if (r.Compound == 1) {
          std::string verb = engine::StripMarks(infinitive);
          rule_ops::FillCells(c, Cat({"skulle ", engine::ReplaceLast(verb, kOldHava, "")}));
        } else {
          rule_ops::FillCells(c, Cat({"skulle ", infinitive}));
        }
      } else if (level == 2) {
        PersonPeriphrasis(c, kShouldOld, engine::StripMarks(infinitive));
      } else {
        rule_ops::FillCells(c, Cat({"skulle ", engine::StripMarks(infinitive)}));
      }
    }
  } else {
    rule_ops::FillCells(c, form);
  }
  // The periphrasis holds the deponent's infinitive already (skulle hoppas).
  if (TakesDeponentS(r) && !periphrastic) AddDeponentS(c);
  return rule_ops::JoinCells(c);
}

std::string BuildFuture(VerbRecord r) {
  if (r.VerbType == 0) return {};
  const int level = ArchaismLevel();
  // The infinitive goes in without marks: its archaic alternatives go first,
  // or they would stand without the auxiliary word (skall ha;hava).
  const std::string verb = engine::StripMarks(FilteredCell(Infinitive(r)));
  Cells c;
  if (r.FutureSelector == 1) {
    if (level == 0)
      rule_ops::FillCells(c, Cat({"skall ", verb}));
    else
      PersonPeriphrasis(c, level == 2 ? kShallOld : kShallOldPlural, verb);
  } else if (level == 2) {
    PersonPeriphrasis(c, kShouldOld, verb);
  } else {
    rule_ops::FillCells(c, Cat({"skulle ", verb}));
  }
  return rule_ops::JoinCells(c);
}

std::string BuildImperative(VerbRecord r) {
  if (std::ranges::find(kModalTypes, r.VerbType) != std::end(kModalTypes)) return {};
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  const int level = ArchaismLevel();
  const Cell infinitive = Infinitive(r);
  // köpa: köp, minnas: minns; the -ar verbs and class 3 keep the whole infinitive.
  Cell text(engine::StripMarks(infinitive));
  if (r.ConjClass != 1 && r.ConjClass != 3) rule_ops::ReplaceInCell(text, "a", "");
  // The old plural is made on the stem before the type's "5a", which shapes the
  // singular alone (gläd, but glädjom; var, and varom, not vrom).
  Cell stem = text;
  if (const Rule a = type.Find("5a")) rule_ops::ReplaceInCell(text, a.from, a.to);
  if (const Rule b = FindRule("5b", r.OwnRules)) SetCell(text, {text, ";", b.ApplyTo(text)});

  Cells c;
  c[2] = text;
  c[5] = text;
  if (level == 2) {
    text = stem;
    if (r.ConjClass == 1) rule_ops::ReplaceInCell(text, "a", "");
    SetCell(c[4], {text, "om"});
    SetCell(c[5], {text, r.ConjClass == 3 ? "n" : "en"});
    if (const Rule f = type.Find("5f"))
      for (int p : {2, 4, 5}) c[p] = engine::ReplaceLast(r.Stem, f.from, rule_ops::ListItem(f.to, p));
  } else {
    SetCell(c[4], {"Låt oss ", engine::StripMarks(FilteredCell(infinitive))});
  }
  return rule_ops::JoinCells(c);
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  StemText stem(r.Stem);
  if (type.Has("3b")) stem = WholeInfinitive(r);
  if (const Rule k = type.Find("3c")) stem = k.ApplyTo(stem);
  Cell text(stem);
  for (std::string_view key : {"3a", "3b"})
    if (const Rule k = type.Find(key)) rule_ops::ReplaceInCell(text, k.from, k.to);
  if (const Rule b = FindRule("4b", r.OwnRules)) SetCell(text, {text, ";", b.to});
  if (const Rule d = type.Find("3d")) SetCell(text, {text, ";", d.ApplyTo(text)});
  // A deponent's supine keeps its "s" in the compound tenses too (har hoppats).
  if (r.Reflexive == 1) AddDeponentS(text);
  return Cat({text, "/"});
}

std::string BuildPresentParticiple(VerbRecord r) {
  if (r.VerbType == 0) return {};
  if (const Rule a = RuleKeys(kTables.TypeRules(r.VerbType)).Find("4a")) return Cat({a.ApplyTo(r.Stem), "ande/"});
  return Cat({r.Stem, r.ConjClass == 3 ? "+ende" : "ande", "/"});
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
    .BuildPresentParticiple = BuildPresentParticiple,
};

}  // namespace taiv_sve
