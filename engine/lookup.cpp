#include "engine/lookup.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "engine/langids.h"
#include "engine/langtable.h"
#include "engine/prefix.h"
#include "engine/verbdb.h"

namespace engine {
namespace {

// The languages whose database may spell a reflexive verb as verb + affix.
constexpr LangSet kAffixBehind{lang::Spanish, lang::Portuguese, lang::Galician, lang::Catalan, lang::English,
                               lang::Swedish, lang::German, lang::Dutch, lang::Norwegian, lang::Danish, lang::Icelandic,
                               lang::Welsh, lang::Irish, lang::rmy, lang::Afrikaans, lang::Nynorsk, lang::Yiddish,
                               lang::Albanian, lang::Hittite};
// The languages whose verbs carry prefix codes.
constexpr LangSet kWithPrefixes{lang::German, lang::Dutch, lang::MiddleHighGerman, lang::Afrikaans, lang::Yiddish};

// The database may list a reflexive verb with its affix, in front of or behind
// the verb as the language writes it; these are the spellings the search also
// accepts. Returns how many of the two are in use.
int AffixedSpellings(std::uint8_t langid, std::string_view verb, std::string_view affix, SStr<kTextCap>& first,
                     SStr<kTextCap>& second) {
  if (kAffixBehind.has(langid)) {
    first = verb;
    first += affix;
    return 1;
  }
  switch (langid) {
    case lang::French:
      first = affix;
      first += verb;
      return 1;
    case lang::Italian:  // "lavare" with "si" is "lavarsi"
      first = verb.substr(0, verb.empty() ? 0 : verb.size() - 1);
      first += affix;
      return 1;
    case lang::Romanian:
      first = affix;
      first += ' ';
      first += verb;
      return 1;
    case lang::Occitan:
    case lang::ooc:
      first = affix;
      first += verb;
      second = "s'";
      second += verb;
      return 2;
    default: return 0;
  }
}

// The prefix codes of the languages with verb prefixes; "" for the others.
std::string PrefixCodes(std::uint8_t langid, std::string_view verb) {
  switch (langid) {
    case lang::German: return GermanPrefixCodes(0, verb);
    case lang::Dutch: return DutchPrefixCodes(verb);
    case lang::MiddleHighGerman: return MiddleGermanPrefixCodes(verb);
    case lang::Afrikaans: return AfrikaansPrefixCodes(0, verb);
    case lang::Yiddish: return YiddishPrefixCodes(0, verb);
    default: return {};
  }
}

bool SaysAnythingAboutPrefixes(std::string_view rules) {
  for (std::string_view key : {"N", "0c", "0d", "0e"}) {
    if (rules.find(key) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

int LookupVerbType(int langid, std::string_view verb, std::string_view affix, SStr<kRulesCap>& rules) {
  const std::uint8_t lang = NarrowLangId(langid);
  State().CurrentLangId = lang;
  // The verb and the affix as far as a stem holds them (read in place).
  const std::string_view bare = verb.substr(0, kStemCap);
  const std::string_view reflexive = affix.substr(0, kStemCap);

  SStr<kTextCap> first, second;
  const int spellings = AffixedSpellings(lang, bare, reflexive, first, second);
  const std::string_view alternatives[] = {first, second};

  int stored = 0;
  int type;
  if (DbFindVerb(langid, bare, std::span(alternatives, static_cast<std::size_t>(spellings)), rules, stored)) {
    type = std::abs(stored);
  } else {
    rules.clear();
    type = 0;
  }
  if (type == 0) type = GuessVerbType(langid, bare);

  // Own rules that name a prefix (or say "N": none) settle the prefixes.
  if (kWithPrefixes.has(lang) && !SaysAnythingAboutPrefixes(rules)) rules += PrefixCodes(lang, bare);
  return type;
}

}  // namespace engine
