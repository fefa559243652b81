/*
 * Finds the prefix a verb begins with and writes it as a rule code, and holds a few vowel tests on
 * words. Each language has a constant table; FindPrefix picks the entry, Code formats it, and
 * CodesWithRest or CodeOnly decides whether the remainder of the verb is examined too. The tables
 * and their index are built at compile time, so a lookup changes no shared state. The order of
 * entries within a table decides which prefix wins.
 */
#include "engine/prefix.h"

#include "engine/toolkit.h"

namespace engine {
namespace {

enum class Kind { Separable, Inseparable };
constexpr Kind S = Kind::Separable;
constexpr Kind I = Kind::Inseparable;

// The text views a string literal, so an entry, and a pointer to it, stays valid for the whole
// run.
struct Prefix {
  std::string_view text;
  Kind kind;
};

// Each language's prefixes, grouped by first letter; inside a group every
// prefix comes before the shorter ones it begins with ("aufeinander" before
// "auf"), so the first match is the longest.
constexpr Prefix kGerman[] = {
    {"aufeinander", S},
    {"auseinander", S},
    {"aneinander", S},
    {"auf", S},
    {"aus", S},
    {"ab", S},
    {"an", S},
    {"beieinander", S},
    {"beisammen", S},
    {"be", I},
    {"durcheinander", S},
    {"dazwischen", S},
    {"darunter", S},
    {"daneben", S},
    {"dagegen", S},
    {"darüber", S},
    {"dabei", S},
    {"daher", S},
    {"dahin", S},
    {"durch", S},
    {"entgegen", S},
    {"entlang", S},
    {"entzwei", S},
    {"empor", S},
    {"ein", S},
    {"ent", I},
    {"er", I},
    {"fertig", S},
    {"fest", S},
    {"fort", S},
    {"frei", S},
    {"gegenüber", S},
    {"ge", I},
    {"hintereinander", S},
    {"hintenüber", S},
    {"hernieder", S},
    {"hinterher", S},
    {"herunter", S},
    {"hindurch", S},
    {"hinunter", S},
    {"herüber", S},
    {"hinüber", S},
    {"heilig", S},
    {"herauf", S},
    {"heraus", S},
    {"herein", S},
    {"hervor", S},
    {"hinauf", S},
    {"hinaus", S},
    {"hinein", S},
    {"herab", S},
    {"heran", S},
    {"herum", S},
    {"los", S},
    {"miß", I},
    {"nebenher", S},
    {"rüber", S},
    {"raus", S},
    {"rein", S},
    {"untereinander", S},
    {"vorwärts", S},
    {"vorüber", S},
    {"vorbei", S},
    {"voraus", S},
    {"ver", I},
    {"weiter", S},
    {"wieder", S},
    {"wider", I},
    {"weg", S},
    {"zusammen", S},
    {"zurecht", S},
    {"zurück", S},
    {"zer", I},
    {"übereinander", S},
};

// Order matters here for "overeen" before "over", "open" before "op" and "vooruit" before "voor";
// swapped, the longer one would never be found.
constexpr Prefix kDutch[] = {
    {"achter", S}, {"aan", S},    {"af", S},   {"bij", S},    {"be", I},      {"door", S},
    {"er", I},     {"gelijk", S}, {"ge", I},   {"her", I},    {"in", S},      {"los", S},
    {"mis", I},    {"mee", S},    {"neer", S}, {"na", S},     {"overeen", S}, {"onder", I},
    {"over", S},   {"open", S},   {"ont", I},  {"op", S},     {"om", S},      {"rond", S},
    {"samen", S},  {"tegen", S},  {"toe", S},  {"uiteen", S}, {"uit", S},     {"vooruit", S},
    {"vrij", S},   {"vast", S},   {"voor", S}, {"ver", I},    {"vol", I},     {"weg", S},
};

// "veroor" must stay ahead of "ver", and "ooreen" ahead of "oor".
constexpr Prefix kAfrikaans[] = {
    {"agter", S},  {"aan", S},  {"af", S},     {"by", S},  {"be", I},     {"deur", S},    {"er", I},
    {"gelijk", S}, {"ge", I},   {"heen", S},   {"her", I}, {"in", S},     {"langs", S},   {"los", S},
    {"mis", I},    {"mee", S},  {"neer", S},   {"na", S},  {"ooreen", S}, {"onder", I},   {"oor", S},
    {"oop", S},    {"ont", I},  {"op", S},     {"om", S},  {"rond", S},   {"saam", S},    {"tussen", S},
    {"teë", S},    {"toe", S},  {"uiteen", S}, {"uit", S}, {"veroor", I}, {"vooruit", S}, {"vrek", S},
    {"vast", S},   {"voor", S}, {"ver", I},    {"vol", I}, {"weg", S},
};

// With no separable entry, a match here can only give a "/0d" code.
constexpr Prefix kMiddleGerman[] = {
    {"be", I},
    {"emp", I},
    {"ge", I},
    {"ver", I},
};

// "antkegn", "ant" and "an" form a chain that must run from long to short, as must "zunoif" and
// "zurik" before "zu".
constexpr Prefix kYiddish[] = {
    {"antkegn", S}, {"ariber", S},   {"arois", S},  {"aroif", S},   {"arain", S},  {"arop", S},  {"arum", S},
    {"awek", S},    {"ant", I},      {"ain", S},    {"an", S},      {"ba", I},     {"durch", S}, {"der", I},
    {"ein", S},     {"funander", S}, {"forois", S}, {"farher", S},  {"farbei", S}, {"for", S},   {"fir", S},
    {"far", I},     {"ge", I},       {"iber", S},   {"nochfol", S}, {"nach", S},   {"noch", S},  {"ois", S},
    {"oif", S},     {"op", S},       {"on", S},     {"of", S},      {"unter", I},  {"um", S},    {"zenoif", S},
    {"zunoif", S},  {"zurik", S},    {"ze", I},     {"zu", S},
};

// Where the prefixes of each first letter stand in a list: from the first to
// past the last of them (nothing for a letter that begins none).
struct LetterRanges {
  // Indexed by the first byte of the text; a byte that begins no prefix keeps 0 and 0, an empty
  // range.
  std::uint8_t begin[256] = {};
  std::uint8_t end[256] = {};
};
template <std::size_t N>
constexpr LetterRanges RangesOf(const Prefix (&list)[N]) {
  // The ranges are stored in 8 bits, and an end can be as large as N.
  static_assert(N < 256);
  LetterRanges r;
  // Running backwards leaves the lowest index of each letter as the last one written. In kDutch
  // "bij" is entry 3 and "be" entry 4, so "b" begins at 3.
  for (std::size_t i = N; i-- > 0;) r.begin[static_cast<unsigned char>(list[i].text[0])] = static_cast<std::uint8_t>(i);
  // Running forwards leaves the highest index plus one: for the Dutch "b" that is 5. The cast to
  // unsigned char keeps a letter outside ASCII, such as the first of "übereinander", from becoming
  // a negative index.
  for (std::size_t i = 0; i < N; ++i) r.end[static_cast<unsigned char>(list[i].text[0])] = static_cast<std::uint8_t>(i + 1);
  return r;
}

// The first prefix of the list that verb begins with; nullptr when none. Only
// the prefixes of the verb's first letter are tried (every verb is looked up
// on every request).
template <const auto& kList>
const Prefix* FindPrefix(std::string_view verb) {
  static constexpr LetterRanges kRanges = RangesOf(kList);
  // Also ends the second look of CodesWithRest when the verb was nothing but its prefix; verb[0]
  // may not be read then.
  if (verb.empty()) return nullptr;
  const auto first = static_cast<unsigned char>(verb[0]);
  for (std::size_t i = kRanges.begin[first]; i < kRanges.end[first]; ++i) {
    if (StartsWith(verb, kList[i].text)) return &kList[i];
  }
  return nullptr;
}

// The leading "/" lets the code be appended directly to existing rules or to another code.
std::string Code(const Prefix& p) {
  return std::string(p.kind == S ? "/0c{>" : "/0d{>") + std::string(p.text) + "}";
}

// The routines that look once more at the rest after a separable prefix.
template <const auto& kList>
std::string CodesWithRest(std::uint8_t nested, std::string_view verb) {
  const Prefix* p = FindPrefix<kList>(verb);
  if (!p) return {};
  // An inseparable prefix ends the search even on the first look: "verabreden" gives "/0d{>ver}"
  // and its "ab" goes unnoticed.
  if (nested != 0 || p->kind == I) return Code(*p);
  // Passing 1 limits the search to two prefixes. "wiederaufbauen" gives "/0c{>wieder}", then
  // "/0c{>auf}" from "aufbauen", and "bauen" is not looked at.
  return Code(*p) + CodesWithRest<kList>(1, verb.substr(p->text.size()));
}

template <const auto& kList>
std::string CodeOnly(std::string_view verb) {
  const Prefix* p = FindPrefix<kList>(verb);
  return p ? Code(*p) : std::string();
}

}  // namespace

std::string GermanPrefixCodes(std::uint8_t nested, std::string_view verb) {
  return CodesWithRest<kGerman>(nested, verb);
}
std::string AfrikaansPrefixCodes(std::uint8_t nested, std::string_view verb) {
  return CodesWithRest<kAfrikaans>(nested, verb);
}
std::string YiddishPrefixCodes(std::uint8_t nested, std::string_view verb) {
  return CodesWithRest<kYiddish>(nested, verb);
}
// A second prefix is ignored, so "aanbevelen" gives just "/0c{>aan}", whereas German "anbefehlen"
// names both of its prefixes.
std::string DutchPrefixCodes(std::string_view verb) { return CodeOnly<kDutch>(verb); }
std::string MiddleGermanPrefixCodes(std::string_view verb) { return CodeOnly<kMiddleGerman>(verb); }

std::uint8_t CountVowels(std::string_view text) {
  std::uint8_t n = 0;
  for (char c : text) n = static_cast<std::uint8_t>(n + (IsVowel(c) ? 1 : 0));
  return n;
}

bool IsSlender(std::string_view text) {
  // The search for "i" or "í" is a shortcut, as the loop would also say false without one; the
  // "aigh" ending is a true exception, since its last vowel is "i".
  if (text.find_first_of("ií") == std::string_view::npos || EndsWith(text, "aigh")) return false;
  // Scanning from the end lets the first vowel met decide: "mil" is slender, "siopa" is not
  // because of its final "a".
  for (auto c = text.rbegin(); c != text.rend(); ++c) {
    if (IsVowel(*c)) return *c == 'i' || *c == 'í';
  }
  return false;
}

bool LastStemVowelIsA(std::string_view text) {
  // Positions count from 1, so starting at the length less one skips the final character. In
  // "mata" the last "a" is passed over and the "a" at position 2 answers true; a text of one
  // character or none gives false.
  for (int i = Len(text) - 1; i >= 1; --i) {
    if (IsVowel(At(text, i))) return At(text, i) == 'a';
  }
  return false;
}

}  // namespace engine
