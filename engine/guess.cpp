// GuessVerbType: a verb type from the infinitive's ending, for a verb that the
// verb database lacks or lists with type 0. Each language has an ordered list
// of tests; the first that matches decides, and a verb that matches none gets
// the language's fallback (0 for most, meaning no guess).
#include <span>

#include "engine/langids.h"
#include "engine/lookup.h"
#include "engine/prefix.h"
#include "engine/toolkit.h"

namespace engine {
namespace {

// Lists are tested in order, not by length, so an ending that contains another as its tail must
// stand before it: with "cer" ahead of "ecer" in kSpanish, "parecer" would get 85 instead of 43.
struct Ending {
  std::string_view text;
  int type;
};

// The type of the first ending of the list that verb ends with; fallback when none.
int ByEnding(std::string_view verb, std::span<const Ending> list, int fallback = 0) {
  for (const Ending& e : list) {
    if (EndsWith(verb, e.text)) return e.type;
  }
  // An empty list also lands here, which the Icelandic groups without entries rely on.
  return fallback;
}

// Letter i of verb (from 1), counted as the first letter when i is below 1.
char LetterAt(std::string_view verb, int i) { return At(verb, i < 1 ? 1 : i); }

// Whether the letter just before an ending of k letters is a vowel.
bool VowelBefore(std::string_view verb, int k) { return IsVowel(LetterAt(verb, Len(verb) - k)); }

// "guir" and "quir" stand before "uir", and "ducir" before "cir": "seguir" gets 82, "huir" 35,
// "conducir" 51. No entry is a plain "ar", "er" or "ir", so "hablar" gets no guess.
constexpr Ending kSpanish[] = {
    {"entar", 45},  {"ecer", 43},   {"oler", 39},  {"olver", 70}, {"over", 39},  {"oner", 49},
    {"cribir", 92}, {"enchir", 44}, {"entir", 62}, {"ducir", 51}, {"estir", 44}, {"ervir", 62},
    {"ertir", 62},  {"edir", 44},   {"irir", 9},   {"erir", 62},  {"llir", 14},  {"quir", 80},
    {"guir", 82},   {"guar", 76},   {"eñir", 56},  {"uir", 35},   {"cir", 90},   {"car", 89},
    {"gar", 86},    {"ger", 79},    {"cer", 85},   {"ñir", 14},   {"gir", 81},   {"zar", 78},
};

constexpr Ending kPortuguese[] = {
    {"guar", 10}, {"guir", 23}, {"guer", 30}, {"quar", 45}, {"ear", 50}, {"cer", 2},  {"car", 34}, {"gar", 40},
    {"ger", 27},  {"zer", 38},  {"cir", 99},  {"zir", 73},  {"gir", 22}, {"çar", 16}, {"iar", 7},  {"uar", 8},
};

constexpr Ending kFrench[] = {{"cer", 16}, {"ier", 9}, {"ger", 17}, {"er", 3}, {"ir", 32}, {"re", 73}};

// Narrow endings come before wide ones on three levels: "mangiare" gets 11 from "giare",
// "studiare" 19 from "iare", "parlare" 3 from "are".
constexpr Ending kItalian[] = {
    {"ziare", 24}, {"liare", 12}, {"giare", 11}, {"ciare", 10}, {"gare", 9},
    {"care", 8},   {"iare", 19},  {"ere", 4},    {"ire", 6},    {"are", 3},
};

constexpr Ending kGalician[] = {{"guar", 10}, {"quar", 45}, {"zar", 16}, {"ear", 50}, {"iar", 7}, {"uar", 18}};

// Catalan, before and after its two tests on the letter before the ending.
constexpr Ending kCatalanFirst[] = {
    {"guar", 41}, {"quar", 3}, {"uar", 26}, {"oar", 56}, {"ear", 30},
    {"cer", 95},  {"çar", 19}, {"gar", 55}, {"jar", 67}, {"car", 92},
};
constexpr Ending kCatalanLast[] = {{"ar", 13}, {"er", 88}, {"re", 69}};

constexpr Ending kOccitan[] = {
    {"oar", 16}, {"ear", 16}, {"gar", 17}, {"car", 18}, {"çar", 19},
    {"jar", 20}, {"ar", 3},   {"ir", 24},  {"re", 31},
};

// Latin verbs are matched by forms in "o" and "or", not by an infinitive: "moneo" gets 2, "capio"
// 4, "amo" 1, while "amare" matches nothing.
constexpr Ending kLatin[] = {
    {"iscor", 2}, {"escor", 75}, {"isco", 2}, {"esco", 75}, {"eor", 2},
    {"ior", 4},   {"eo", 2},     {"io", 4},   {"or", 1},    {"o", 1},
};

// Each ending is listed with "a" and with "ä", and the two must keep the same type. The last pair
// catches the verbs in "ma" or "mä" that the longer endings leave.
constexpr Ending kSeto[] = {
    {"ndama", 32}, {"ndämä", 32}, {"rdama", 32}, {"rdämä", 32}, {"ldama", 32}, {"ldämä", 32},
    {"htama", 32}, {"htämä", 32}, {"stama", 32}, {"stämä", 32}, {"tama", 31},  {"tämä", 31},
    {"utma", 9},   {"ütmä", 9},   {"uma", 29},   {"ümä", 29},   {"ima", 4},    {"imä", 4},
    {"tma", 8},    {"tmä", 8},    {"ama", 26},   {"ämä", 26},   {"ma", 10},    {"mä", 10},
};

constexpr Ending kGothic[] = {{"auan", 121}, {"ujan", 103}, {"jan", 102}, {"nan", 130}, {"ôn", 110}, {"an", 120}};

constexpr Ending kSwedish[] = {{"bygga", 2}};

// "rechnen" gets 105 from "chnen", while "lernen" passes that entry and its like and gets 4 from
// "nen". "ssen" must precede "sen" to keep "küssen" at 109 instead of 110. "sein" and "tun" match
// nothing.
constexpr Ending kGerman[] = {
    {"fehlen", 19}, {"ieren", 108}, {"chnen", 105}, {"cknen", 105}, {"ffnen", 105}, {"chmen", 105}, {"ckmen", 105},
    {"ffmen", 105}, {"chsen", 110}, {"schen", 110}, {"ssen", 109},  {"bmen", 105},  {"dmen", 105},  {"fmen", 105},
    {"gmen", 105},  {"tmen", 105},  {"kmen", 105},  {"bnen", 105},  {"dnen", 105},  {"fnen", 105},  {"gnen", 105},
    {"tnen", 105},  {"knen", 105},  {"ten", 105},   {"den", 105},   {"ren", 4},     {"nen", 4},     {"eln", 106},
    {"ern", 107},   {"sen", 110},   {"zen", 110},   {"ßen", 110},   {"xen", 110},   {"en", 4},
};

constexpr Ending kOldEnglish[] = {
    {"nnan", 9}, {"llan", 9}, {"ndan", 9}, {"ldan", 9}, {"rdan", 9}, {"ttan", 10}, {"ian", 1}, {"an", 5},
};

// Tried ahead of the doubled-letter test. The first three entries also serve prefixed verbs, so
// "verstaan" gets 48.
constexpr Ending kDutchFirst[] = {{"staan", 48}, {"slaan", 24}, {"gaan", 28}, {"eren", 114}, {"chen", 110}};
// Verbs in "n" whose fourth- and third-to-last letters are one letter twice.
constexpr Ending kDutchDoubled[] = {{"ten", 123}, {"pen", 116}, {"ken", 116}, {"fen", 116}, {"sen", 116}};
constexpr Ending kDutchLast[] = {
    {"den", 115}, {"pen", 110}, {"ten", 119}, {"ken", 110}, {"fen", 110},
    {"sen", 110}, {"zen", 112}, {"ven", 113}, {"en", 111},  {"jn", 100},
};

// Sees only the verbs that the first test in Norwegian leaves: "leve" gets 7 from "ve", "bake" 6
// from "e", "bo" 4 from "o".
constexpr Ending kNorwegian[] = {
    {"la", 55}, {"ye", 7}, {"ie", 7}, {"ge", 7}, {"ve", 7}, {"o", 4}, {"å", 4}, {"ø", 4}, {"y", 4}, {"e", 6},
};

constexpr Ending kDanish[] = {{"i", 67}, {"u", 67}, {"o", 5}, {"å", 5}, {"ø", 5}, {"y", 5}, {"æ", 5}, {"e", 3}};

constexpr Ending kMiddleGerman[] = {
    {"ellen", 150}, {"ouwen", 144}, {"nnen", 111}, {"ßßen", 143}, {"wen", 144}, {"den", 146}, {"ten", 145},
    {"len", 142},   {"nen", 142},   {"gen", 141},  {"ln", 150},   {"en", 140},  {"ân", 1},
};

constexpr Ending kWelsh[] = {
    {"nna", 50}, {"nni", 50}, {"nnu", 50}, {"hau", 30}, {"bod", 32}, {"fod", 32}, {"ian", 34}, {"oi", 33},
};

constexpr Ending kIrish[] = {
    {"aigh", 4}, {"áigh", 6}, {"éigh", 6}, {"óigh", 6}, {"úigh", 6},
    {"ail", 40}, {"ain", 41}, {"air", 42}, {"ais", 43}, {"igh", 5},
};

constexpr Ending kOoc[] = {{"ar", 3}, {"ir", 24}, {"er", 31}, {"re", 31}};
constexpr Ending kRha[] = {{"ar", 1}, {"er", 2}, {"ir", 4}};
constexpr Ending kRmy[] = {{"al", 1}, {"el", 2}};
constexpr Ending kAfrikaans[] = {{"eer", 2}};
constexpr Ending kNovial[] = {{"a", 1}, {"e", 2}, {"i", 3}, {"u", 4}};
constexpr Ending kFaroese[] = {
    {"kja", 108}, {"pja", 108}, {"sja", 108}, {"yja", 108}, {"lja", 108}, {"ja", 103}, {"a", 140},
};

int Catalan(std::string_view verb) {
  // A result of 0 can stand for no match because no entry of this list has type 0.
  if (const int t = ByEnding(verb, kCatalanFirst)) return t;
  // "esglaiar" has "a" before the ending and gets 44; "canviar" has "v" and gets 14. The test must
  // come before kCatalanLast, whose "ar" would give both 13.
  if (EndsWith(verb, "iar")) return VowelBefore(verb, 3) ? 44 : 14;
  // "conduir" gets 91 for its "u", "servir" 85 for its "v".
  if (EndsWith(verb, "ir")) return VowelBefore(verb, 2) ? 91 : 85;
  return ByEnding(verb, kCatalanLast);
}

int English(std::string_view verb) {
  // Must precede the test for "e", which would give "die" 1.
  if (EndsWith(verb, "ie")) return 9;
  // A verb such as "fix" stops here; the one-vowel test further down would give it 10.
  for (std::string_view e : {"ch", "sh", "ss", "z", "x", "s", "o"}) {
    if (EndsWith(verb, e)) return 98;
  }
  if (EndsWith(verb, "e")) return 1;
  if (EndsWith(verb, "y") && VowelBefore(verb, 1)) return 2;
  // A lone vowel such as "a" gets no guess; "ski" gets 3.
  if (IsVowel(LastChar(verb))) return Len(verb) == 1 ? 0 : 3;
  // Keeps "show", whose single vowel stands right before its last letter, from getting 10 in the
  // next test.
  if (EndsWith(verb, "w")) return 2;
  // A single vowel right before the final consonant gives 10, as in "stop"; "help" has "l" in that
  // place and gets 2.
  if (CountVowels(verb) == 1) return IsVowel(LetterAt(verb, Len(verb) - 1)) ? 10 : 2;
  return 2;
}

int Dutch(std::string_view verb) {
  if (const int t = ByEnding(verb, kDutchFirst)) return t;
  const int n = Len(verb);
  // Letters count from 1. In "bakken" (n is 6) letters 3 and 4 are both "k", and "ken" gives 116;
  // "vallen" is doubled too but has no entry, so it gets 120. "maken" compares "a" with "k" and
  // goes on to kDutchLast, where "ken" gives 110.
  if (EndsWith(verb, "n") && LetterAt(verb, n - 3) == LetterAt(verb, n - 2))
    return ByEnding(verb, kDutchDoubled, 120);
  return ByEnding(verb, kDutchLast);
}

int Norwegian(std::string_view verb) {
  const int n = Len(verb);
  // n - 2 is the third letter from the end: "kaste" has "s" there and gets 5, while "bake" has "a"
  // and goes on to the list. The test on n keeps the index at 1 or above, since At is called here
  // without LetterAt's lower bound.
  if (n >= 3 && !IsVowel(At(verb, n - 2)) && IsVowel(LastChar(verb))) return 5;
  return ByEnding(verb, kNorwegian);
}

// Icelandic: a verb with one of the group endings is decided inside its group.
struct IcelandicGroup {
  std::string_view ending;
  std::span<const Ending> entries;
  int rest;  // kStemVowel: 65 or 66 by the last stem vowel
};
// Negative, so that it cannot be mistaken for a type: those in the tables are all above 0.
constexpr int kStemVowel = -1;

// "syngja" gets 30 from "ngja", which must precede "gja", the entry that gives "segja" 32. "telja"
// matches no entry and gets the group's rest, 4.
constexpr Ending kIcelandicJa[] = {
    {"setja", 21}, {"ngja", 30}, {"eðja", 14}, {"ylja", 9}, {"ymja", 9}, {"ynja", 9},
    {"ekja", 1},   {"yðja", 15}, {"ýja", 2},   {"gja", 32}, {"fja", 6},  {"kja", 33},
};
constexpr Ending kIcelandicLa[] = {{"ella", 27}, {"æla", 27}};
constexpr Ending kIcelandicMa[] = {{"eyma", 27}, {"erma", 27}, {"imma", 27},
                                   {"emma", 27}, {"íma", 27},  {"æma", 27}};
constexpr Ending kIcelandicNa[] = {{"eyna", 27}, {"efna", 27}, {"enna", 27}, {"ýna", 27}};
constexpr Ending kIcelandicRa[] = {{"eyra", 28}, {"ýra", 28}, {"æra", 28}, {"úra", 57}};
constexpr Ending kIcelandicSa[] = {{"jósa", 81}, {"eysa", 29}, {"ýsa", 29}};
constexpr Ending kIcelandicTa[] = {
    {"eita", 29}, {"ista", 35}, {"jóta", 78}, {"ysta", 35}, {"íta", 70},
    {"ýta", 29},  {"yta", 29},  {"æta", 29},  {"tta", 35},  {"fta", 35},
};

// The first group that matches is final, so "a", the tail of all the others, must stay last; ahead
// of them it would give "senda" 65 or 66 instead of 34.
const IcelandicGroup kIcelandic[] = {
    {"ja", kIcelandicJa, 4},
    {"la", kIcelandicLa, kStemVowel},
    {"ma", kIcelandicMa, kStemVowel},
    {"na", kIcelandicNa, kStemVowel},
    {"ra", kIcelandicRa, kStemVowel},
    {"sa", kIcelandicSa, kStemVowel},
    {"ta", kIcelandicTa, kStemVowel},
    {"enda", {}, 34},
    {"úa", {}, 57},
    {"ða", {}, 31},
    {"a", {}, kStemVowel},
};

int Icelandic(std::string_view verb) {
  for (const IcelandicGroup& g : kIcelandic) {
    if (!EndsWith(verb, g.ending)) continue;
    const int rest = g.rest == kStemVowel ? (LastStemVowelIsA(verb) ? 65 : 66) : g.rest;
    // Returns even when no entry matches, so a later group gets no try: "bíta" gets 70 from "íta",
    // and a verb in "ta" without an entry is settled by its stem vowel.
    return ByEnding(verb, g.entries, rest);
  }
  // Reached only by a verb that does not end in "a", such as "þvo".
  return 0;
}

int Irish(std::string_view verb) {
  // Every ending in kIrish closes with a consonant, so this test takes no verb away from the list;
  // it keeps vowel-final verbs from getting 1 or 2 below.
  if (IsVowel(LastChar(verb))) return 0;
  if (const int t = ByEnding(verb, kIrish)) return t;
  return IsSlender(verb) ? 2 : 1;
}

}  // namespace

// A type number means something only together with its langid: "cer" gives 16 in French and 2 in
// Portuguese. A language without a case here gets 0 for each verb.
int GuessVerbType(int langid, std::string_view verb) {
  switch (langid) {
    case lang::Spanish: return ByEnding(verb, kSpanish);
    case lang::Portuguese: return ByEnding(verb, kPortuguese);
    case lang::French: return ByEnding(verb, kFrench);
    case lang::Italian: return ByEnding(verb, kItalian);
    case lang::Galician: return ByEnding(verb, kGalician);
    case lang::Catalan: return Catalan(verb);
    case lang::Occitan: return ByEnding(verb, kOccitan);
    case lang::Latin: return ByEnding(verb, kLatin);
    case lang::Seto: return ByEnding(verb, kSeto);
    case lang::Gothic: return ByEnding(verb, kGothic);
    case lang::English: return English(verb);
    case lang::Swedish: return ByEnding(verb, kSwedish);
    case lang::German: return ByEnding(verb, kGerman);
    case lang::OldEnglish: return ByEnding(verb, kOldEnglish);
    case lang::Dutch: return Dutch(verb);
    case lang::Norwegian: return Norwegian(verb);
    case lang::Danish: return ByEnding(verb, kDanish);
    case lang::MiddleHighGerman: return ByEnding(verb, kMiddleGerman);
    case lang::Icelandic: return Icelandic(verb);
    // The only case that passes a fallback, so a Welsh verb never gets 0.
    case lang::Welsh: return ByEnding(verb, kWelsh, 1);
    case lang::Irish: return Irish(verb);
    case lang::ooc: return ByEnding(verb, kOoc);
    case lang::rha: return ByEnding(verb, kRha);
    case lang::rmy: return ByEnding(verb, kRmy);
    case lang::Afrikaans: return ByEnding(verb, kAfrikaans);
    case lang::Novial: return ByEnding(verb, kNovial);
    case lang::Faroese: return ByEnding(verb, kFaroese);
    default: return 0;
  }
}

}  // namespace engine
