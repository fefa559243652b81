// Spanish (langid 1).
//
// The analyser leaves the infinitive without its reflexive "se" and its class
// ending in Stem (cant for cantar, re for reír, "" for ir); the builders add
// endings from the Spanish ending list through AddEnding, which respells the
// seam. A verb type's rule string says how the verb departs from the regular
// pattern: "1a" n a diphthong of the present, "1b" n an e>i or o>u stem, "1c" n
// and "1d" n a first-person stem copied into the subjunctive, "1e" n whole
// irregular present forms, "2b" a strong preterite stem, "2c" n the imperfect
// of ir/ser and the accented preterite endings, "3*" the future stem, "4a" the
// participle, "5*" the imperative. The verb's own rules respell the infinitive
// ("0a", "0b"), the present stem ("1a") and the participle ("4a", "4b").
//
// Marks are written at the moment a rule changes a form: "*" in front of an
// irregular stem, "+" in front of a stem the seam respelled, "_" in front of a
// form that does not exist, "½" on an archaic alternative. They accumulate when
// several rules touch one form (+*río).
#include "languages/romance/romance_kit.h"
#include "languages/romance/spanish.h"

#include <array>

#include "engine/toolkit.h"
#include "languages/shared/rule_reads.h"
#include "languages/shared/rule_ops.h"

using engine::SStr;
using engine::VerbRecord;
using rule_ops::Cat;
using rule_ops::Cells;
using rule_ops::FindRule;

namespace conj_esp {
namespace {

constexpr rule_ops::LanguageTables kTables{1, "se"};

// The infinitive endings with their class and accent flag (cantar 1, temer 2,
// partir 3, oír 3 accented). Row 2*class-1 is a class's plain ending, row
// 2*class its accented one.
constexpr std::array<rule_ops::EndingClass, 6> kInfinitiveEndings{{
    {"ar", 1, 0},
    {"ár", 1, 1},
    {"er", 2, 0},
    {"ér", 2, 1},
    {"ir", 3, 0},
    {"ír", 3, 1},
}};

// Before a front vowel an -ar stem keeps its sound: busc+é gives busqué.
constexpr std::array<romance::SeamRule, 4> kBeforeFrontVowel{{{"c", "qu"}, {"g", "gu"}, {"z", "c"}, {"gu", "gü"}}};
// Before a back vowel an -er/-ir stem keeps its sound: venc+o gives venzo.
constexpr std::array<romance::SeamRule, 4> kBeforeBackVowel{{{"c", "z"}, {"g", "j"}, {"gu", "g"}, {"qu", "c"}}};
// A stem whose last letter ends none of the tails keeps its spelling.
constexpr auto kTailEnds = romance::TailEnds({kBeforeFrontVowel, kBeforeBackVowel});

std::string_view InfinitiveEndingRow(int row) {
  return row >= 1 && row <= static_cast<int>(kInfinitiveEndings.size()) ? kInfinitiveEndings[row - 1].ending : "";
}

}  // namespace

const rule_ops::EndingClass* InfinitiveEndingOf(std::string_view infinitive) {
  static_assert(rule_ops::TwoLetterEndings(kInfinitiveEndings));
  return rule_ops::TwoLetterEnding(infinitive, kInfinitiveEndings);
}

int VerbClass(std::string_view infinitive) {
  const auto* row = InfinitiveEndingOf(infinitive);
  return row ? row->cls : 0;
}

int HasAccentedEnding(std::string_view infinitive) {
  const auto* row = InfinitiveEndingOf(infinitive);
  return row ? row->flag : 0;
}

std::string_view InfinitiveEnding(int cls, int accented) {
  if (cls <= 0) return "";
  return InfinitiveEndingRow(accented ? 2 * cls : 2 * cls - 1);
}

std::string UnaccentString(std::string_view s) { return romance::Unaccent(s.substr(0, 60)); }

namespace {

// stem + ending as AddEnding writes them, in parts: the marks in front, the
// stem up to what the seam respells and its new spelling, the ending up to the
// letter written y, that y and the rest of the ending.
struct Seamed {
  std::string_view marks;
  std::string_view kept;
  std::string_view tail;
  std::string_view ending;
  std::string_view y;
  std::string_view rest;
};

Seamed Seam(std::string_view stem, std::string_view ending, int cls) {
  // The parts are kept in locals and the answer made once at the end (clearing
  // a whole answer first cost more than the seam itself).
  int marks = 0;
  std::string_view kept = stem;
  std::string_view tail;
  std::string_view head = ending;
  std::string_view y;
  std::string_view rest;
  // Both tests look at the stem as it was handed in, even after a respelling.
  const char l1 = engine::LastChar(stem);
  const std::string_view l2 = stem.substr(stem.size() - std::min<std::size_t>(stem.size(), 2));
  const char first = engine::At(ending, 1);

  if (kTailEnds[static_cast<unsigned char>(l1)]) {
    const romance::SeamRule* rule = nullptr;
    if (cls == 1 && romance::IsFrontVowel(first))
      rule = romance::MatchingTail(stem, kBeforeFrontVowel);
    else if ((cls == 2 || cls == 3) && !romance::IsFrontVowel(first))
      rule = romance::MatchingTail(stem, kBeforeBackVowel);
    if (rule != nullptr) {
      kept = stem.substr(0, stem.size() - rule->tail.size());
      tail = rule->replacement;
      ++marks;
    }
  }

  // An unstressed i between a stem and a vowel: dropped after ll, ñ, ch and i
  // (bulló, tañó, rió), written y after a vowel (leyó, huyendo, yendo).
  if (engine::UnaccentChar(first) == 'i' && engine::IsVowel(engine::At(ending, 2))) {
    if (l2 == "ch" || l2 == "ll" || l1 == 'i' || l1 == 'ñ') {
      head = ending.substr(1);
      ++marks;
    } else if ((engine::IsVowel(l1) || stem.empty()) && l2 != "qu" && l2 != "gu") {
      // A stem in ü was not respelled (no rule's tail ends in it): its ü is
      // its last letter (argü: arguyó).
      if (l1 == 'ü') {
        kept = stem.substr(0, stem.size() - 1);
        tail = "u";
      }
      // The last letter of the ending like its first becomes y.
      const std::size_t at = engine::FindLast(ending, ending.substr(0, 1));
      head = ending.substr(0, at);
      y = "y";
      rest = ending.substr(at + 1);
      ++marks;
    }
  }
  return {std::string_view("++").substr(0, static_cast<std::size_t>(marks)), kept, tail, head, y, rest};
}

}  // namespace

std::string AddEnding(std::string_view stem, std::string_view ending, int cls) {
  const Seamed s = Seam(stem, ending, cls);
  return Cat({s.marks, s.kept, s.tail, s.ending, s.y, s.rest});
}

void SetEnding(Cell& cell, std::string_view stem, std::string_view ending, int cls, std::string_view mark) {
  // A stem whose last letter ends no tail, before an ending that does not open
  // in an i or after a consonant that neither drops nor writes that i (not the
  // l of ll, the h of ch, nor ñ), is a seam that changes nothing: Seam is not asked.
  const char last = engine::LastChar(stem);
  const bool untouched = !kTailEnds[static_cast<unsigned char>(last)] &&
                         (engine::UnaccentChar(engine::At(ending, 1)) != 'i' ||
                          (!stem.empty() && !engine::IsVowel(last) && last != 'l' && last != 'h' && last != 'ñ'));
  if (untouched && mark.empty()) {  // stem and ending as they are; a stem that is the cell stays put
    if (stem.data() != cell.data()) cell = stem;
    cell += ending;
    return;
  }
  if (untouched && stem.data() != cell.data()) {  // the mark, stem and ending as they are
    cell = mark;
    cell += stem;
    cell += ending;
    return;
  }
  const Seamed s = untouched ? Seamed{{}, stem, {}, ending, {}, {}} : Seam(stem, ending, cls);
  if (mark.empty() && s.marks.empty()) {  // stem and ending as they are; a stem that is the cell stays put
    if (stem.data() != cell.data()) cell = stem;
    cell += ending;
    return;
  }
  if (stem.data() == cell.data()) {  // marks go in front of the cell itself: put together aside
    rule_ops::SetCell(cell, {mark, s.marks, s.kept, s.tail, s.ending, s.y, s.rest});
    return;
  }
  cell = mark;
  cell += s.marks;
  cell += s.kept;
  cell += s.tail;
  cell += s.ending;
  cell += s.y;
  cell += s.rest;
}

std::string VoseoPresent(std::string_view form, int cls) {
  if (cls != 1 && cls != 2) return std::string(form);
  return rule_ops::MapAlternatives(form, [](std::string_view a) { return engine::ReplaceLast(a, "i", ""); });
}

std::string VoseoImperative(std::string_view form, int cls) {
  static constexpr std::string_view kFrom[] = {"ad", "ed", "id"};
  static constexpr std::string_view kTo[] = {"á", "é", "í"};
  if (cls < 1 || cls > 3) return std::string(form);
  return rule_ops::MapAlternatives(
      form, [&](std::string_view a) { return engine::ReplaceLast(a, kFrom[cls - 1], kTo[cls - 1]); });
}

}  // namespace conj_esp

namespace taiv_esp {
namespace {

using conj_esp::AddEnding;
using conj_esp::Cell;
using conj_esp::kTables;
using rule_ops::RuleKeys;

struct Pair {
  std::string_view from;
  std::string_view to;
};

// The stem vowel of the stressed persons of the present and its diphthong,
// pair n for "1a" n: pensar gives pienso (1), contar cuento (3).
constexpr std::array<Pair, 9> kStemVowelPairs{{
    {"e", "ie"},
    {"i", "ie"},
    {"o", "ue"},
    {"u", "ue"},
    {"e", "ie"},
    {"o", "ue"},
    {"o", "üe"},
    {"o", "hue"},
    {"e", "ye"},
}};
// The 1st singular present's stem change, pair n for "1c" n: conocer gives
// conozco (1), poner pongo (2). For 5 the from-text is the stem's last
// letter. The eighth pair is selected by no key ("1c8" is a flag).
constexpr std::array<Pair, 8> kFirstPersonPairs{{
    {"c", "zc"},
    {"n", "ng"},
    {"l", "lg"},
    {"s", "sg"},
    {"u", "uy"},
    {"", "ig"},
    {"", "e"},
    {"", "í"},
}};
// The 2nd singular imperative made from the 3rd singular present, pair n for
// "5b" n: va gives ve (1), hace haz (2), dice di (3), es sé (4).
constexpr std::array<Pair, 4> kImperativePairs{{{"a", "e"}, {"ce", "z"}, {"ce", ""}, {"es", "sé"}}};

// Pair n (from 1) of a table; nullptr for a number the table lacks.
template <std::size_t N>
const Pair* PairOf(const std::array<Pair, N>& table, int n) {
  return n >= 1 && n <= static_cast<int>(N) ? &table[static_cast<std::size_t>(n - 1)] : nullptr;
}

bool IsOneOf(int type, std::initializer_list<int> types) {
  for (int t : types)
    if (t == type) return true;
  return false;
}

// Every builder but the infinitive conjugates type 103 in class 1.
int BuilderClass(const VerbRecord& r) { return r.VerbType == 103 ? 1 : r.ConjClass; }

std::string_view Item(int n) { return kTables.SuffixItem(n); }

// The six cells of both moods of the present, in the order they are built,
// and the class their voseo takes (balbucir borrows the forms of an -ar verb).
struct Present {
  Cells ind;
  Cells subj;
  int cls = 0;

  void Fill(std::string_view text) {
    rule_ops::FillCells(ind, text);
    rule_ops::FillCells(subj, text);
  }
  void Replace(std::string_view persons, std::string_view from, std::string_view to, std::string_view mark = {}) {
    rule_ops::ReplaceInCells(ind, persons, from, to, mark);
    rule_ops::ReplaceInCells(subj, persons, from, to, mark);
  }
  void AddReplaced(std::string_view persons, std::string_view from, std::string_view to) {
    rule_ops::AddReplacedAlternative(ind, persons, from, to);
    rule_ops::AddReplacedAlternative(subj, persons, from, to);
  }
};

// The written stress that an enclitic pronoun calls for, on the last vowel at
// or before position n (cánta-te). A vowel that already bears its accent keeps it
// (ríete, reúnete), and "y" and "ü", which never take the accent, are passed over
// like consonants (váyase, constrúyete).
std::string StressBeforeEnclitic(std::string_view a, int n) {
  for (n = std::min(n, engine::Len(a)); n > 0; --n) {
    const char c = engine::At(a, n);
    if (c == 'y' || c == 'ÿ' || c == 'ü' || !engine::IsVowel(c)) continue;
    if (std::string_view("aeiou").find(c) == std::string_view::npos) break;
    return romance::AccentAt(a, n);
  }
  return std::string(a);
}

// The present endings of the class: through the seam, or plainly where a
// first-person stem must not be respelled (conozco, hago, caigo).
void AddPresentEndings(Present& c, const RuleKeys& tr, int cls) {
  if (cls < 1 || cls > 3) return;
  bool plain = false;
  int indFirst = 0;   // the indicative row: items indFirst+1 to indFirst+6
  int subjFirst = 0;  // the subjunctive row
  switch (cls) {
    case 1:
      indFirst = 0;
      subjFirst = 6;
      break;
    case 2: {
      const int d = tr.Value("1d");
      const int fp = tr.Value("1c");
      plain = d == 2 || d == 4 || (fp >= 1 && fp <= 4) || fp == 6;
      indFirst = 6;
      break;
    }
    case 3:
      plain = tr.Has("1d4") || tr.Has("1c");
      indFirst = 12;
      break;
  }
  const auto attach = [&](Cells& row, int first) {
    for (int k = 1; k <= 6; ++k)
      if (plain)
        row[k] += kTables.SuffixItem(first + k);
      else
        conj_esp::SetEnding(row[k], row[k], kTables.SuffixItem(first + k), cls);
  };
  attach(c.ind, indFirst);
  attach(c.subj, subjFirst);
  // The subjunctive's 1st singular is its 3rd (the "o"/"e" of the row is never kept).
  c.subj[1] = c.subj[3];
}

// Whole irregular present forms ("1e" n): estoy, he, soy, voy, sé.
void ApplyWholeForms(Present& c, const VerbRecord& r, int n) {
  const std::string_view stem = r.Stem;
  switch (n) {
    case 0:
      c.ind[1] = Cat({"*", c.ind[1], "y"});
      if (!(r.VerbType == 21 && stem != "d")) {
        c.subj[1] = Cat({"*", engine::ReplaceLast(c.subj[1], "e", "é")});
        c.subj[3] = c.subj[1];
      }
      if (r.VerbType == 2) {
        rule_ops::ReplaceInCells(c.subj, "26", "e", "é", "*");
        rule_ops::ReplaceInCells(c.ind, "236", "a", "á", "*");
      }
      if (r.VerbType == 21 && stem == "d") {
        rule_ops::ReplaceInCells(c.subj, "5", "éis", "eis", "*");
        rule_ops::ReplaceInCells(c.ind, "5", "áis", "ais", "*");
      }
      break;
    case 1:
      rule_ops::MarkCells(c.ind, "1236", "_");
      rule_ops::MarkCells(c.subj, "123456", "_");
      break;
    case 2:
      if (engine::LastChars(stem, 3) == "sab") c.ind[1] = Cat({"*", engine::ReplaceLast(stem, "ab", "é")});
      break;
    case 4:
      rule_ops::ReplaceInCells(c.ind, "5", "éis", "eis", "*");
      break;
    case 5:
      c.ind[1] = "*he";
      c.ind[2] = "*has";
      c.ind[3] = "*ha";
      c.ind[4] = "*hemos";
      c.ind[6] = "*han";
      if (r.Compound == 0) {  // the verb itself, not the auxiliary of a compound tense
        c.ind[3] = Cat({c.ind[3], ";*hay"});
        c.ind[4] = Cat({c.ind[4], ";½habemos"});
      }
      break;
    case 6:
      for (int k = 1; k <= 6; ++k) c.ind[k] = Cat({"*", rule_ops::ListItem("soy/eres/es/somos/sois/son/", k)});
      break;
    case 7:
      for (int k = 1; k <= 6; ++k) c.ind[k] = Cat({"*", rule_ops::ListItem("voy/vas/va/vamos/vais/van/", k)});
      break;
    default:
      break;
  }
}

// Present alternatives of special types (irgo;yergo, raigo;rayo, ...).
void AddPresentAlternatives(Present& c, const VerbRecord& r, int& cls) {
  const std::string stem(r.Stem.view());
  switch (r.VerbType) {
    case 31:  // irgo;yergo
      c.AddReplaced("1236", "irg", "yerg");
      break;
    case 32:
      if (stem == "err") {  // erro;*yerro
        rule_ops::ForPersons("1236", [&](int k) {
          c.ind[k] = Cat({stem, kTables.SuffixItem((cls - 1) * 6 + k), ";", c.ind[k]});
        });
        rule_ops::ForPersons("236", [&](int k) { c.subj[k] = Cat({stem, kTables.SuffixItem(6 + k), ";", c.subj[k]}); });
        c.subj[1] = Cat({stem, kTables.SuffixItem(9), ";", c.subj[1]});
      } else if (stem == "aberr") {
        c.AddReplaced("1236", "y", "i");
      }
      break;
    case 46:  // plazca;plegue
      c.subj[3] = Cat({c.subj[3], ";*", engine::ReplaceLast(engine::StripMarks(c.subj[3]), "plazca", "plegue"), ";½",
                       engine::ReplaceLast(stem, "ac", "ega")});
      break;
    case 53:  // raigo;rayo
      c.ind[1] = Cat({c.ind[1], ";*raigo;*rayo"});
      for (int k = 1; k <= 6; ++k)
        c.subj[k] =
            Cat({"*", engine::ReplaceLast(c.subj[k], "ra", "raig"), ";*", engine::ReplaceLast(c.subj[k], "ra", "ray")});
      break;
    case 57:  // roigo;royo
      c.ind[1] = Cat(
          {c.ind[1], ";*", engine::ReplaceLast(c.ind[1], "o", "igo"), ";*", engine::ReplaceLast(c.ind[1], "o", "yo")});
      for (int k = 1; k <= 6; ++k)
        c.subj[k] = Cat({c.subj[k], ";*", engine::ReplaceLast(c.subj[k], "ro", "roig"), ";*",
                         engine::ReplaceLast(c.subj[k], "ro", "roy")});
      break;
    case 69:  // prevés, prevé, prevén
      if (stem != "v") {
        const auto accentFromEnd = [](std::string_view cell, int back) {
          const char letter = engine::At(cell, engine::Len(cell) - back);
          return engine::ReplaceLast(cell, std::string(1, letter), engine::AccentVowel(letter));
        };
        c.ind[2] = Cat({c.ind[2], ";+", accentFromEnd(c.ind[2], 1)});
        c.ind[6] = Cat({c.ind[6], ";+", accentFromEnd(c.ind[6], 1)});
        c.ind[3] = Cat({c.ind[3], ";+", accentFromEnd(c.ind[3], 0)});
      }
      break;
    case 71:  // yazco;yazgo;yago
      c.ind[1] = Cat({"*", c.ind[1], ";*", engine::ReplaceLast(c.ind[1], "zco", "zgo"), ";*",
                      engine::ReplaceLast(c.ind[1], "zco", "go")});
      for (int k = 1; k <= 6; ++k)
        c.subj[k] = Cat({c.subj[k], ";*", engine::ReplaceLast(c.subj[k], "yazc", "yazg"), ";*",
                         engine::ReplaceLast(c.subj[k], "yazc", "yag")});
      break;
    case 97:
    case 98:
    case 99:
    case 100:
    case 101: {  // the regular forms as further alternatives, archaic for 101
      const bool archaic = r.VerbType == 101;
      const std::string_view mark = archaic ? engine::kArchaicText : "";
      rule_ops::ForPersons("1236", [&](int k) {
        c.ind[k] = Cat({c.ind[k], ";", mark, AddEnding(stem, kTables.SuffixItem((cls - 1) * 6 + k), cls)});
        const int subjItem = (cls == 1 && !archaic) ? 6 + k : k;
        c.subj[k] = Cat({c.subj[k], ";", mark, AddEnding(stem, kTables.SuffixItem(subjItem), cls)});
      });
      c.subj[1] = c.subj[3];
      break;
    }
    case 102: {  // balbucir borrows the forms it lacks from balbucear
      cls = 1;
      c.ind[1] = Cat({"_", c.ind[1], ";", AddEnding("*balbuce", kTables.SuffixItem(1), 1)});
      for (int k = 1; k <= 6; ++k) c.subj[k] = Cat({"_", c.subj[k], ";", AddEnding("*balbuce", kTables.SuffixItem(6 + k), 1)});
      c.subj[1] = c.subj[3];  // balbucee, not the indicative's balbuceo
      break;
    }
    case 104:
      c.AddReplaced("1236", "u", "ú");
      break;
    case 105: {
      const auto addRegular = [&](std::string_view base) {
        rule_ops::ForPersons("1236", [&](int k) {
          c.ind[k] = Cat({c.ind[k], ";", AddEnding(base, kTables.SuffixItem(12 + k), cls)});
        });
        for (int k = 1; k <= 6; ++k) c.subj[k] = Cat({c.subj[k], ";", AddEnding(base, kTables.SuffixItem(k), cls)});
      };
      addRegular(stem);
      if (engine::EndsWith(stem, "ed")) addRegular(engine::ReplaceLast(stem, "e", "ie"));
      c.subj[1] = c.subj[3];
      break;
    }
    case 106:
      c.Replace("123456", "#", "");
      break;
    default:
      break;
  }
}

// The present indicative and subjunctive, built together, before the voseo.
// They are made of the record's stem, type, class, accent flag, own rules and
// Compound (haber the verb or the auxiliary) alone.
void MakePresent(const VerbRecord& r, Present& c) {
  const RuleKeys tr(kTables.TypeRules(r.VerbType));
  const std::string_view stem = r.Stem.view();
  int cls = BuilderClass(r);

  c.Fill(stem);
  if (const auto accent = tr.Find("c0")) c.Replace("1236", accent.from, accent.to, "+");

  const int whole = tr.Value("1e");
  if (whole == 6) rule_ops::FillCells(c.subj, Cat({"*", stem, "e"}));
  if (whole == 7) rule_ops::FillCells(c.subj, "*vay");

  const int diphthong = tr.Value("1a");
  if (const Pair* pair = PairOf(kStemVowelPairs, diphthong)) {
    const std::string changed = Cat({"*", engine::ReplaceLast(stem, pair->from, pair->to)});
    rule_ops::ForPersons("1236", [&](int k) { c.ind[k] = c.subj[k] = changed; });
    if (diphthong == 5) c.subj[4] = Cat({"*", engine::ReplaceLast(c.subj[4], "e", "i")});
    if (diphthong == 6) c.subj[4] = Cat({"*", engine::ReplaceLast(c.subj[4], "o", "u")});
    if (diphthong == 5 || diphthong == 6) c.subj[5] = c.subj[4];
  }

  const int narrowed = tr.Value("1b");
  if (narrowed == 1 || narrowed == 2) {
    const std::string changed =
        Cat({"*", narrowed == 1 ? engine::ReplaceLast(stem, "e", "i") : engine::ReplaceLast(stem, "o", "u")});
    rule_ops::ForPersons("1236", [&](int k) { c.ind[k] = changed; });
    rule_ops::FillCells(c.subj, changed);
  }

  const int firstPerson = tr.Value("1c");
  if (const Pair* pair = PairOf(kFirstPersonPairs, firstPerson); pair && firstPerson <= 7) {
    const std::string from = firstPerson == 5 ? std::string(1, engine::LastChar(stem)) : std::string(pair->from);
    c.ind[1] = Cat({"*", engine::ReplaceLast(stem, from, pair->to)});
    if (firstPerson == 5) c.ind[2] = c.ind[3] = c.ind[6] = c.ind[1];
  }
  if (tr.Gives("1c8", 0)) rule_ops::ForPersons("236", [&](int k) { c.ind[k] = Cat({"*", stem, "y"}); });

  const int firstStem = tr.Value("1d");
  switch (firstStem) {
    case 1:
      c.ind[1] = Cat({"*", engine::ReplaceLast(stem, "b", "y")});
      break;
    case 2:
      c.ind[1] = Cat({"*", engine::ReplaceLast(stem, "c", "g")});
      break;
    case 3:
      c.ind[1] = Cat(
          {"*", r.VerbType == 15 ? engine::ReplaceLast(stem, "cab", "quep") : engine::ReplaceLast(stem, "ab", "ep")});
      break;
    case 4:
      c.ind[1] = Cat({"*", engine::ReplaceLast(stem, "ec", "ig")});
      break;
    default:
      break;
  }
  // The subjunctive is built on the 1st singular stem (conozca, haga, pida).
  if (narrowed >= 0 || firstPerson >= 0 || firstStem >= 0) rule_ops::FillCells(c.subj, c.ind[1]);

  if (const auto own = FindRule("1a", r.OwnRules)) c.Replace("1236", own.from, own.to);
  // "#" keeps the seam from respelling the stem until the ending is on.
  if (r.VerbType == 106) c.Replace("123456", "", "#");

  AddPresentEndings(c, tr, cls);

  if (r.ClassFlag) {  // reímos, ríe, ría
    rule_ops::ReplaceInCells(c.ind, "2346", "i", "í", "+");
    if (!tr.Has("1c6")) {
      rule_ops::ReplaceInCells(c.subj, "1236", "i", "í", "+");
      rule_ops::ReplaceInCells(c.ind, "1", "i", "í", "+");
    }
  }

  ApplyWholeForms(c, r, whole);
  AddPresentAlternatives(c, r, cls);
  c.cls = cls;
}

// The present of r. The present of each mood and the imperative of a verb are
// asked for one after the other and start from the same rows: the thread keeps
// those it made last, with the fields of the record they were made of, until
// the next verb's present.
const Present& PresentOf(const VerbRecord& r) {
  struct Kept {
    bool kept = false;
    VerbRecord record;
    Present present;
  };
  static thread_local Kept last;
  const VerbRecord& k = last.record;
  if (last.kept && k.VerbType == r.VerbType && k.ConjClass == r.ConjClass && k.ClassFlag == r.ClassFlag &&
      k.Compound == r.Compound && k.Stem == r.Stem && k.OwnRules == r.OwnRules)
    return last.present;
  last.kept = false;
  last.present.ind.clear();
  last.present.subj.clear();
  last.present.cls = 0;
  MakePresent(r, last.present);
  last.record = r;
  last.kept = true;
  return last.present;
}

// The indicative row of the present with the voseo forms the option asks for:
// vos cantás from vosotros cantáis, and with voseo 2 ustedes also as vosotros.
void AddVoseo(Cells& ind, int cls) {
  ind[2] = conj_esp::VoseoPresent(ind[5], cls);
  if (engine::Opt().optLEsp_voseo == 2) ind[6] = ind[5];
}

// The imperfect-subjunctive alternative of person k is an -ra form when "ra"
// stands where -ra, -ras, -ra, -ramos, -rais, -ran put it.
bool IsRaForm(std::string_view a, int k) {
  static constexpr int kBack[] = {0, 1, 0, 3, 2, 1};
  const int at = std::max(engine::Len(a) - 1 - kBack[k - 1], 1);  // as Copy(a, at, 2)
  return at <= engine::Len(a) && a.substr(static_cast<std::size_t>(at - 1), 2) == "ra";
}

// Keeps, in the cell, the -ra and/or -se alternatives of an imperfect-subjunctive
// cell as the variant byte says (cut like any cell).
void ChooseRaSe(SStr<engine::kCellCap>& cell, int k, int variant) {
  if (variant < 0 || variant > 3) return;
  SStr<engine::kCellCap> ra, se;
  rule_ops::ForEachAlternative(cell, [&](std::string_view a) {
    SStr<engine::kCellCap>& list = IsRaForm(a, k) ? ra : se;
    if (!list.empty()) list += ';';
    list += a;
  });
  switch (variant) {
    case 0:
      cell = ra;
      break;
    case 1:
      cell = ra;
      cell += ';';
      cell += se;
      break;
    case 2:
      cell = se;
      cell += ';';
      cell += ra;
      break;
    default:
      cell = se;
      break;
  }
}

// Alternatives of special types in the preterite and the subjunctives built on
// it (plugo, the archaic -iy- forms, ...).
void AddPreteriteAlternatives(Cells& c, const VerbRecord& r) {
  const std::string_view stem = r.Stem;
  const bool preterite = r.Mood == 0;
  const bool imperfectSubj = r.Mood == 1 && r.FutureSelector == 0;
  const auto alt = [](std::string_view cell, int n) { return rule_ops::AlternativeOf(cell, n); };
  switch (r.VerbType) {
    case 46:  // plugo, pluguieron
      if (preterite) {
        c[3] = Cat({c[3], ";*", engine::ReplaceLast(c[3], "ació", "ugo")});
        c[6] = Cat({c[6], ";*", engine::ReplaceLast(c[6], "ac", "ugu")});
      } else if (imperfectSubj) {
        const std::string a1(alt(c[3], 1)), a2(alt(c[3], 2));
        c[3] =
            Cat({a1, ";*", engine::ReplaceLast(a1, "ac", "ugu"), ";", a2, ";*", engine::ReplaceLast(a2, "ac", "ugu")});
      } else {
        c[3] = Cat({c[3], ";*", engine::ReplaceLast(c[3], "ac", "ugu")});
      }
      break;
    case 55:
      if (preterite) {
        rule_ops::AddReplacedAlternative(c, "36", "i", "iy", engine::kArchaicText);
      } else {
        for (int k = 1; k <= 6; ++k) {
          const std::string_view x = k == 4 ? "ié" : "ie";
          const std::string_view y = k == 4 ? "iyé" : "iye";
          const std::string a1(alt(c[k], 1)), a2(alt(c[k], 2));
          if (imperfectSubj)
            c[k] = Cat({a1, ";½", engine::ReplaceLast(a1, x, y), ";", a2, ";½", engine::ReplaceLast(a2, x, y)});
          else
            c[k] = Cat({c[k], ";½", engine::ReplaceLast(a1, x, y)});
        }
      }
      break;
    case 71:
      if (preterite) {
        for (int k = 1; k <= 6; ++k)
          c[k] = Cat(
              {c[k], ";½",
               engine::ReplaceLast(stem, "ac", rule_ops::ListItem("ogue/oguiste/ogo/oguimos/oguisteis/oguieron/", k))});
        c[1] = Cat({c[1], ";½", engine::ReplaceLast(stem, "ac", "ogui")});
      }
      break;
    case 105: {
      const std::string last(1, engine::LastChar(stem));
      const auto opened = [&](std::string_view form) {
        return engine::ReplaceLast(engine::StripMarks(form), Cat({"i", last}), Cat({"e", last}));
      };
      if (preterite) {
        c[3] = Cat({c[3], ";", opened(c[3])});
        c[6] = Cat({c[6], ";", opened(c[6])});
      } else {
        for (int k = 1; k <= 6; ++k) {
          const std::string a1(alt(c[k], 1)), a2(alt(c[k], 2));
          c[k] = imperfectSubj ? Cat({a1, ";", opened(a1), ";", a2, ";", opened(a2)}) : Cat({c[k], ";", opened(c[k])});
        }
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, VerbRecord& r) {
  r.Stem = infinitive;
  r.VerbType = 0;
  if (engine::EndsWith(r.Stem, "se")) {
    // The database may list the reflexive form itself.
    r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
    r.Stem.cut(r.Stem.size() - 2);
    r.Reflexive = 1;
  } else {
    r.Reflexive = 0;
  }
  if (r.VerbType == 0) r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  const rule_ops::EndingClass* ending = conj_esp::InfinitiveEndingOf(r.Stem);
  r.ConjClass = static_cast<std::uint8_t>(ending ? ending->cls : 0);
  if (r.VerbType == 0 && r.ConjClass > 0) r.VerbType = static_cast<std::uint8_t>(r.ConjClass + 4);
  r.ClassFlag = static_cast<std::uint8_t>(ending ? ending->flag : 0);
  r.Stem.cut(r.Stem.size() - 2);
  if (r.VerbType == 48) r.Stem = engine::ReplaceLast(r.Stem, "podr", "pudr");  // podrir goes on pudr
}

std::string BuildInfinitive(VerbRecord r) {
  const std::string_view reflexive = r.Reflexive ? "se" : "";
  const std::string bare = Cat({r.Stem, conj_esp::InfinitiveEnding(r.ConjClass, r.ClassFlag)});
  std::string s = Cat({bare, reflexive});
  if (r.VerbType == 48) s = Cat({s, ";", engine::ReplaceLast(bare, "u", "o"), reflexive});  // pudrir;podrir
  if (const auto own = FindRule("0a", r.OwnRules)) s = own.ApplyTo(s);
  if (const auto own = FindRule("0b", r.OwnRules)) s = Cat({s, ";", own.to});
  return Cat({s, "/"});
}

std::string BuildGerund(VerbRecord r) {
  const RuleKeys tr(kTables.TypeRules(r.VerbType));
  const int cls = BuilderClass(r);
  std::string g(r.Stem.view());
  const int diphthong = tr.Value("1a");
  const int narrowed = tr.Value("1b");
  if (diphthong == 5 || narrowed == 1)
    g = Cat({"*", engine::ReplaceLast(g, "e", "i")});
  else if (diphthong == 6 || narrowed == 2 || r.VerbType == 47)  // durmiendo, pudiendo
    g = Cat({"*", engine::ReplaceLast(g, "o", "u")});

  if (cls == 1)
    g += "ando";
  else if (cls == 2 || cls == 3)
    g = AddEnding(g, "iendo", cls);

  if (r.Reflexive) {  // lavándose: the vowel of the ending takes the stress mark
    const char vowel = engine::At(g, engine::Len(g) - 3);
    g = Cat({engine::ReplaceLast(g, std::string(1, vowel), engine::AccentVowel(vowel)), "se"});
  }
  if (r.VerbType == 55) g = Cat({g, ";½", engine::ReplaceLast(g, "i", "iy")});
  if (r.VerbType == 63) g = Cat({"_", g});
  if (r.VerbType == 105) g = Cat({g, ";", AddEnding(r.Stem, "iendo", cls)});
  return Cat({g, "/"});
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) {
  const RuleKeys tr(kTables.TypeRules(r.VerbType));
  std::string p(r.Stem.view());
  if (const auto rule = tr.Find("4a")) {
    p = Cat({"*", rule.ApplyTo(p)});  // dicho, vuelto, abierto
  } else {
    p += BuilderClass(r) == 1 ? "ado" : "ido";
    if (tr.Has("2c1")) p = Cat({"+", engine::ReplaceLast(p, "i", "í")});  // leído, oído
  }
  // A reflexive verb's participle does not stand alone; the compound tenses
  // strip the mark.
  if (r.VerbType == 63 || r.Reflexive) p.insert(0, "_");
  if (const auto second = FindRule("4b", r.OwnRules)) {
    p += ';';
    p += second.to;
  } else if (const auto own = FindRule("4a", r.OwnRules)) {
    p = "*";
    p += own.to;
  }
  p += '/';
  return p;
}

std::string BuildPresent(VerbRecord r) {
  const Present& c = PresentOf(r);
  if (r.Mood != 0) return rule_ops::JoinCells(c.subj);
  if (engine::Opt().optLEsp_voseo == 0) return rule_ops::JoinCells(c.ind);
  Cells ind = c.ind;
  AddVoseo(ind, c.cls);
  return rule_ops::JoinCells(ind);
}

std::string BuildImperative(VerbRecord r) {
  const RuleKeys tr(kTables.TypeRules(r.VerbType));
  const int cls = BuilderClass(r);
  const std::string stem(r.Stem.view());
  const bool reflexive = r.Reflexive != 0;
  const int type = r.VerbType;
  Cells c;

  // Both rows of the present, read as the form lists BuildPresent would answer
  // for each mood: item k is cell k itself, unless a cell up to it holds a "/"
  // (a verb typed with one), which shifts the items.
  r.Mood = 0;
  const Present& present = PresentOf(r);
  Cells voseo;
  const Cells* indicative = &present.ind;
  if (engine::Opt().optLEsp_voseo != 0) {
    voseo = present.ind;
    AddVoseo(voseo, present.cls);
    indicative = &voseo;
  }
  const auto slashIn = [](const Cells& row, int last) {
    for (int p = 1; p <= last; ++p)
      if (row[p].view().find('/') != std::string_view::npos) return p;
    return 0;
  };
  const int subjSlash = slashIn(present.subj, 6);
  const auto subjItem = [&](int k) {
    if (subjSlash == 0 || subjSlash > k) return present.subj[k];
    return Cell(engine::SlashItem(rule_ops::JoinCells(present.subj), k));
  };
  c[3] = subjItem(3);  // usted, nosotros, ustedes
  c[4] = subjItem(4);
  c[6] = subjItem(6);
  // The record's own class, also for type 103: cantad, comed, vivid, reíd.
  c[5] = Cat({stem, engine::Left(conj_esp::InfinitiveEnding(r.ConjClass, r.ClassFlag), 1), "d"});
  c[1] = "";
  const std::string indicative3 = slashIn(*indicative, 3) == 0
                                      ? std::string((*indicative)[3].view())
                                      : engine::SlashItem(rule_ops::JoinCells(*indicative), 3);
  c[2] = indicative3;

  if (reflexive) {  // cánta-te: the stress mark goes on before the enclitic
    for (int k : {2, 3, 4, 6}) {
      int back = k == 4 ? 3 : k == 6 ? 2 : 1;
      if ((k == 3 || k == 6) && IsOneOf(type, {18, 37, 54, 66, 76, 86, 89, 98})) ++back;
      if (k == 2 && IsOneOf(type, {31, 61, 80, 82})) ++back;
      c[k] = rule_ops::MapAlternatives(
          c[k], [&](std::string_view a) { return StressBeforeEnclitic(a, engine::Len(a) - back); });
    }
  }

  if (tr.Gives("5a", 0)) c[2] = Cat({"*", stem});  // ten, pon, sal, ven
  // ve, haz, di, sé; made from the form without the stress mark, which a
  // monosyllable does not need (hazte).
  if (const Pair* pair = PairOf(kImperativePairs, tr.Value("5b")))
    c[2] = Cat({"*", engine::ReplaceLast(indicative3, pair->from, pair->to)});
  if (tr.Gives("5c", 0)) c[2] = Cat({"*", reflexive ? "" : indicative3, ";", c[2]});

  switch (type) {
    case 3:
      c[2] = "*he";
      if (!reflexive) c[2] = Cat({c[2], ";", engine::ReplaceLast(c[2], "e", "é")});
      break;
    case 4:  // detén
      if (!reflexive && stem != "ten") c[2] = engine::ReplaceLast(c[2], "e", "é");
      break;
    case 22:
      if (stem == "dec") c[2] = "*di";
      break;
    case 36:
      c[4] = Cat({reflexive ? "*vámonos;" : "*vamos;", c[4]});
      break;
    case 49:  // compón
      if (!reflexive && stem != "pon") c[2] = engine::ReplaceLast(c[2], "o", "ó");
      break;
    case 67:  // val*
      if (!reflexive) c[2] = engine::ReplaceLast(c[2], "e", "*");
      break;
    case 68:  // prevén
      if (!reflexive && stem != "ven") c[2] = engine::ReplaceLast(c[2], "e", "é");
      break;
    default:
      break;
  }

  if (reflexive) {
    for (int k = 2; k <= 6; ++k) {
      c[k] = rule_ops::MapAlternatives(c[k], [&](std::string_view a) {
        return Cat({(k == 4 || k == 5) ? engine::DropLast(a, 1) : std::string(a), kTables.PronounItem(1, k)});
      });
    }
    if (r.ClassFlag == 0 && cls == 3) c[5] = engine::ReplaceLast(c[5], "i", "+í");  // vest+íos

    switch (type) {
      case 1:
        c[2] = "*sete;*séte";
        break;
      case 2:
        c[2] = Cat({stem, "*ate"});
        c[3] = Cat({stem, "*ese"});
        c[6] = Cat({stem, "*ense"});
        break;
      case 3:
        rule_ops::ReplaceInCells(c, "36", "ay", "áy");
        c[2] = Cat({c[2], ";", engine::ReplaceLast(c[2], "he", "hé")});
        break;
      case 16:
      case 65:
        rule_ops::ReplaceInCells(c, "36", "aí", "ái");
        break;
      case 35:
        rule_ops::ReplaceInCells(c, "236", "u", "ú");
        break;
      case 36:
        rule_ops::ReplaceInCells(c, "36", "ay", "áy");
        c[5] = Cat({engine::ReplaceLast(c[5], "í", "i"), "*"});
        rule_ops::ReplaceInCells(c, "4", "onon", "on");
        break;
      case 41:
        rule_ops::ReplaceInCells(c, "2", "o", "ó");
        rule_ops::ReplaceInCells(c, "36", "oí", "ói");
        break;
      case 46:
        rule_ops::ReplaceInCells(c, "3", "egú", "égu");
        break;
      case 53:
        rule_ops::ReplaceInCells(c, "36", "aí", "ái");
        rule_ops::ReplaceInCells(c, "36", "ay", "áy");
        break;
      case 57:
        rule_ops::ReplaceInCells(c, "36", "oí", "ói");
        rule_ops::ReplaceInCells(c, "36", "oy", "óy");
        break;
      case 60:
      case 71:
        c[2] = Cat({engine::ReplaceLast(stem, "a", "á"), "ete;", engine::ReplaceLast(stem, "c", "z"), "te+"});
        break;
      case 67:
        c[2] = Cat({stem, c[2]});
        break;
      case 69:
        c[2] = Cat({stem, "*ete"});
        break;
      case 73:
      case 77:
        rule_ops::ReplaceInCells(c, "36", "ú", "u");
        break;
      default:
        break;
    }
  }

  if (type == 22 && stem != "dec")  // predí;predice
    c[2] = Cat({c[2], ";", engine::ReplaceLast(c[2], reflexive ? "í" : "i", "ice")});

  if (engine::Opt().optLEsp_voseo != 0 && !reflexive) {
    c[2] = conj_esp::VoseoImperative(c[5], cls);
    if (engine::Opt().optLEsp_voseo == 2) c[6] = Cat({c[6], ";", c[5]});
  }
  c[1] = "";
  return rule_ops::JoinCells(c);
}

std::string BuildPast(VerbRecord r) {
  const RuleKeys tr(kTables.TypeRules(r.VerbType));
  const int cls = BuilderClass(r);
  if (tr.Has("1e4")) r.Stem += "e";  // veía
  Cells c;
  const int forms = tr.Value("2c");
  for (int k = 1; k <= 6; ++k) {
    if (forms == 2) {
      rule_ops::SetCell(c[k], {"*", rule_ops::ListItem("iba/ibas/iba/íbamos/ibais/iban/", k)});
    } else if (forms == 3) {
      rule_ops::SetCell(c[k], {"*", rule_ops::ListItem("era/eras/era/éramos/erais/eran/", k)});
    } else {
      c[k] = r.Stem;
      c[k] += kTables.SuffixItem((cls + 2) * 6 + k);
    }
  }
  if (engine::Opt().optLEsp_voseo != 0 && r.Mood == 0) {
    const std::string v = conj_esp::VoseoPresent(c[5], cls);
    if (engine::StripMarks(c[2]) != engine::StripMarks(v)) c[2] = Cat({c[2], ";", v});  // vivías;vivíais
    if (engine::Opt().optLEsp_voseo == 2) c[6] = Cat({c[6], ";", c[5]});
  }
  return rule_ops::JoinCells(c);
}

namespace {

// The preterite's cells from person firstPerson to the 3rd plural, before the
// forms of single verbs that the preterite alone adds; made of the record's
// stem, type and class.
void PreteriteCells(const VerbRecord& r, Cells& c, int firstPerson) {
  const RuleKeys tr(kTables.TypeRules(r.VerbType));
  const int cls = BuilderClass(r);
  const std::string stem(r.Stem.view());
  rule_ops::FillCells(c, stem, firstPerson);

  // sintió, pidió, durmió
  if (tr.Has("2a") || tr.Has("1b") || tr.Has("1a5") || tr.Has("1a6")) {
    const bool eToI = tr.Has("1a5") || tr.Has("1b1") || tr.Has("2a1");
    c[3] = c[6] = Cat({"*", eToI ? engine::ReplaceLast(stem, "e", "i") : engine::ReplaceLast(stem, "o", "u")});
  }

  if (const auto strong = tr.Find("2b")) {  // estuve, fui, dije
    // The to-text is the strong stem and the 1st singular's ending (estuv-e).
    c[3] = c[6] = stem;
    std::string_view to = strong.to.view();
    const std::string_view firstEnding = to.substr(to.size() - std::min<std::size_t>(to.size(), 1));
    to.remove_suffix(firstEnding.size());
    const bool eron = engine::LastChar(to) == 'j' || engine::LastChar(to) == 'u';  // dijeron, fueron
    // Every cell holds the plain stem here: the strong one is made once.
    const std::string strongStem = engine::ReplaceLast(stem, strong.from, to);
    for (int k = firstPerson; k <= 6; ++k) {
      const std::string_view ending = k == 1 ? firstEnding : k == 6 && eron ? "eron" : Item(60 + k);
      conj_esp::SetEnding(c[k], strongStem, ending, cls, "*");
    }
  } else if (cls == 1) {
    for (int k = firstPerson; k <= 6; ++k) conj_esp::SetEnding(c[k], c[k], kTables.SuffixItem(36 + k), 1);
  } else if (cls == 2 || cls == 3) {
    const int first = tr.Gives("2c", 1) ? 54 : (cls + 5) * 6;  // leí, leíste, leyó
    for (int k = firstPerson; k <= 6; ++k) conj_esp::SetEnding(c[k], c[k], kTables.SuffixItem(first + k), cls);
  }

  switch (r.VerbType) {
    case 1:
    case 36:  // fue
      c[3] = engine::ReplaceLast(c[3], "o", "e");
      break;
    case 21:  // dio
      c[3] = engine::ReplaceLast(c[3], "o", "io");
      if (stem != "d") {
        c[1] = Cat({c[1], ";", engine::ReplaceLast(c[1], "i", "í")});
        c[3] = Cat({c[3], ";", engine::ReplaceLast(c[3], "o", "ó")});
      }
      break;
    case 34:
      if (stem != "hac" && stem != "deshac") rule_ops::AddReplacedAlternative(c, "13", "i", "í");
      break;
    case 48:
      rule_ops::AddReplacedAlternative(c, "1", "u", "o");
      break;
    case 69:  // vio; preví, previó
      c[3] = engine::ReplaceLast(c[3], "o", "io");
      if (stem != "v") {
        c[1] = engine::ReplaceLast(c[1], "i", "í");
        c[3] = engine::ReplaceLast(c[3], "o", "ó");
      }
      break;
    default:
      break;
  }
}

// The 3rd plural of the preterite, on which the subjunctives are built. The
// preterite is asked for before them: the thread keeps the 3rd plural it made
// last, with the stem, type and class it was made of.
struct KeptThird {
  bool kept = false;
  SStr<engine::kStemCap> stem;
  std::uint8_t type = 0;
  std::uint8_t cls = 0;
  Cell third;
};

KeptThird& LastThird() {
  static thread_local KeptThird last;
  return last;
}

void KeepThird(const VerbRecord& r, const Cell& third) {
  KeptThird& last = LastThird();
  last.stem = r.Stem;
  last.type = r.VerbType;
  last.cls = r.ConjClass;
  last.third = third;
  last.kept = true;
}

void PreteriteThird(const VerbRecord& r, Cells& c) {
  const KeptThird& last = LastThird();
  if (last.kept && last.type == r.VerbType && last.cls == r.ConjClass && last.stem == r.Stem)
    c[6] = last.third;
  else
    PreteriteCells(r, c, 6);
}

}  // namespace

std::string BuildPreterite(VerbRecord r) {
  const int cls = BuilderClass(r);
  // The subjunctives (Mood 1) are built on the 3rd plural alone: every cell is
  // made anew from that person below.
  Cells c;
  if (r.Mood == 1) {
    PreteriteThird(r, c);
  } else {
    PreteriteCells(r, c, 1);
    KeepThird(r, c[6]);
  }

  const int variant = engine::Opt().EspPastSubjunctiveVariant;
  bool oneForm = false;  // the imperfect subjunctive's -ra or -se form alone
  if (r.Mood == 1) {
    // The subjunctives are built on the 3rd plural preterite: canta-ron.
    const Cell third(c[6]);
    const int len = third.size();
    // The vowel before the ending (as Copy(third, len - 3, 1), which starts at
    // the first letter of a shorter form).
    const std::string_view v = third.view().substr(static_cast<std::size_t>(std::max(len - 4, 0)), len >= 1 ? 1 : 0);
    const std::string vStressed = v.empty() ? "" : engine::AccentVowel(v[0]);
    Cell s(third.view().substr(0, static_cast<std::size_t>(std::max(len - 4, 0))));
    if (r.FutureSelector == 0) {
      // Where the choice keeps one form of the two, the cells come out as
      // ChooseRaSe leaves them when only that form is put on: not for the types
      // whose alternatives come in between, nor for a stem that holds a ";" or
      // that two forms would make too long for a cell.
      oneForm = (variant == 0 || variant == 3) && !IsOneOf(r.VerbType, {46, 55, 105}) &&
                s.view().find(';') == std::string_view::npos && 2 * (s.size() + 6) + 1 <= engine::kCellCap;
      // The stem with its vowel, stressed in the 1st plural (cantá-ramos).
      Cell withVowel(s);
      withVowel += v;
      Cell withStressed(s);
      withStressed += vStressed;
      for (int k = 1; k <= 6; ++k) {  // the -ra form;the -se form
        const Cell& base = k == 4 ? withStressed : withVowel;
        c[k] = base;
        if (oneForm) {
          c[k] += kTables.SuffixItem((variant == 0 ? 66 : 72) + k);
          continue;
        }
        c[k] += kTables.SuffixItem(66 + k);
        c[k] += ';';
        c[k] += base;
        c[k] += kTables.SuffixItem(72 + k);
      }
    } else {
      if (r.VerbType == 63) rule_ops::SetCell(s, {"_", s});
      for (int k = 1; k <= 6; ++k) {
        c[k] = s;
        c[k] += k == 4 ? std::string_view(vStressed) : std::string_view(v);
        c[k] += kTables.SuffixItem(78 + k);
      }
    }
  }

  AddPreteriteAlternatives(c, r);

  if (r.Mood == 1 && r.FutureSelector == 1 && engine::Opt().optLEsp_archaic) {
    for (int k = 1; k <= 6; ++k) c[k] = engine::ReplaceLastInAlternatives(c[k], "", engine::kArchaicText);
  }
  if (r.Mood == 1 && r.FutureSelector == 0 && !oneForm) {
    for (int k = 1; k <= 6; ++k) ChooseRaSe(c[k], k, variant);
  }
  if (r.Mood == 0 && engine::Opt().optLEsp_voseo != 0) {
    c[2] = conj_esp::VoseoPresent(c[5], cls);  // cantastes
    if (engine::Opt().optLEsp_voseo == 2) c[6] = c[5];
  }
  return rule_ops::JoinCells(c);
}

std::string BuildFuture(VerbRecord r) {
  const RuleKeys tr(kTables.TypeRules(r.VerbType));
  const int cls = BuilderClass(r);
  std::string stem(r.Stem.view());
  if (tr.Has("3")) {
    if (tr.Has("3a")) {  // habr, podr, querr, sabr, cabr
      stem = Cat({"*", stem, "r"});
    } else if (tr.Has("3b")) {  // har, dir
      stem = engine::DropLast(stem, 1);
      if (r.VerbType == 22) stem = engine::ReplaceLast(stem, "e", "i");
      stem = Cat({"*", stem, "r"});
    } else {  // tendr, pondr, vendr, saldr, valdr
      stem = Cat({"*", stem, "dr"});
    }
  } else {
    stem += conj_esp::InfinitiveEnding(cls, 0);
  }
  if (r.VerbType == 63) stem.insert(0, "_");

  Cells c;
  for (int k = 1; k <= 6; ++k) {
    c[k] = stem;
    c[k] += kTables.SuffixItem((r.FutureSelector == 1 ? 84 : 24) + k);
  }
  if (r.VerbType == 48) rule_ops::AddReplacedAlternative(c, "1", "u", "o");  // pudriré;podriré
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

}  // namespace taiv_esp
