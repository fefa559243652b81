// The rule-notation and form-list toolkit that the engine and every language
// module use.
//
// A rule string is a "/"-separated list of entries: a key alone ("U"), a key and
// a number ("1c7", "F1090") or a key and a braced pair ("2b{s>fui}", "0c{>auf}").
// Keys match as prefixes of an entry, at the start of the string or right after
// a "/". A form list is a sequence of person cells, each closed by "/", with
// alternatives inside a cell separated by ";" and the marks "*" (irregular),
// "+" (spelling change), "_" (missing form) and "½" (archaic).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/listkit.h"
#include "engine/rule_index.h"
#include "engine/state.h"
#include "engine/text.h"

namespace engine {

// The number after key in the first entry of rules that begins with key; -1 when
// no entry does. The number is read as far as it goes ("1c7" for "1c" is 7,
// "2b{s>fui}" for "2b" is 0). Rules too short to hold the key (a verb's own
// rules are mostly empty) are answered where the question is asked, without a
// call; a verb type's rules from the tables are looked up in their index
// (engine/rule_index.h); RuleValueScan reads the others.
int RuleValueScan(std::string_view key, std::string_view rules);
inline int RuleValue(std::string_view key, std::string_view rules) {
  if (rules.size() < key.size()) return -1;
  if (RuleIndex::Covers(key))
    if (const RuleIndex* index = TypeRuleIndex(rules)) return index->Value(key);
  return RuleValueScan(key, rules);
}

// The braced pair after the first occurrence of key anywhere in rules: from is
// the text between the character after the key and the first ">", to the text
// between that ">" and the next "}". Both empty when the key does not occur.
void ParseRule(std::string_view key, std::string_view rules, SStr<kCellCap>& from, SStr<kCellCap>& to);

// ParseRule when key has an entry (RuleValue >= 0) and true; otherwise from and
// to are emptied and the result is false.
bool GetRule(std::string_view key, std::string_view rules, SStr<kCellCap>& from, SStr<kCellCap>& to);
// GetRule into the engine's RuleFrom and RuleTo.
bool GetRule(std::string_view key, std::string_view rules);

// Alternative n (from 1; n taken modulo 256) of a cell whose alternatives are
// separated by ";" (a "/" also separates).
std::string AlternativeItem(std::string_view cell, int n);
// The number of ";" and "/" in the cell, plus one.
int AlternativeCount(std::string_view cell);
// ReplaceLast applied to every alternative of the cell, rejoined with ";".
std::string ReplaceLastInAlternatives(std::string_view cell, std::string_view from, std::string_view to);

// s with every character c replaced by "/".
std::string CharToSlash(char c, std::string_view s);
// s without the marks "*", "+", "_" and "½".
std::string StripMarks(std::string_view s);
// mark in front of every alternative of a non-empty cell (after any leading
// backslashes of the native-script marker); mark is cut to 8 characters.
std::string PrefixAlternatives(std::string_view cell, std::string_view mark);
// A cell (with its closing "/") without its archaic alternatives, unless all of
// them are archaic. Assembled in ResultText.
std::string DropArchaicAlternatives(std::string_view cell);
// Respells s by the v{from>to} entries of rules, each applied while from occurs.
// A text longer than kVRulesMaxLength is not respelled further.
inline constexpr std::size_t kVRulesMaxLength = 4096;
std::string ApplyVRules(std::string_view s, std::string_view rules);

// n modulo 256 in decimal with at least two digits ("04", "255").
std::string TwoDigits(int n);

// True when s occurs in the vowel list "@aáàâåäoóòôöuúùûüyÿeéèêëiíìîï".
bool IsVowel(std::string_view s);
inline constexpr std::string_view kVowelList = "@aáàâåäoóòôöuúùûüyÿeéèêëiíìîï";
// A table of the 256 characters, true for those of chars: a test of
// membership that costs one load.
constexpr std::array<bool, 256> ByteSet(std::string_view chars) {
  std::array<bool, 256> table{};
  for (char c : chars) table[static_cast<unsigned char>(c)] = true;
  return table;
}
// Whether each character is in the vowel list (inline: tested for nearly
// every letter that a builder adds).
inline constexpr auto kIsVowelTable = ByteSet(kVowelList);
inline bool IsVowel(char c) { return kIsVowelTable[static_cast<unsigned char>(c)]; }
// The character after c in that vowel list ("a" gives "á"); "ï" gives "", any
// character outside the list "@".
std::string AccentVowel(char c);
// The letter without its accent (à..ä → a and so on); others unchanged. A
// table, inline: the seams of the Romance builders ask it for every ending.
inline constexpr auto kUnaccentTable = [] {
  std::array<char, 256> table{};
  for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = static_cast<char>(c);
  const auto plain = [&](std::string_view accented, char letter) {
    for (char c : accented) table[static_cast<unsigned char>(c)] = letter;
  };
  plain("àáâãä", 'a');
  plain("èéêë", 'e');
  plain("ìíîï", 'i');
  plain("òóôõö", 'o');
  plain("ùúûü", 'u');
  plain("ýÿ", 'y');
  return table;
}();
inline char UnaccentChar(char c) { return kUnaccentTable[static_cast<unsigned char>(c)]; }

// Archaic mark, as a character and as text.
inline constexpr char kArchaic = '½';
inline constexpr std::string_view kArchaicText = "½";

// Whether c is one of the marks "*", "+", "_" and "½" (a table: tested for
// every character of the forms a composition takes in).
inline constexpr auto kMarkTable = ByteSet("*+_½");
inline bool IsMark(char c) { return kMarkTable[static_cast<unsigned char>(c)]; }

// s without its marks appended to out (anything with append(string_view)): the
// text between two marks goes in at once.
template <class Out>
void AppendWithoutMarks(Out& out, std::string_view s) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (IsMark(s[i])) {
      if (i > start) out.append(s.substr(start, i - start));
      start = i + 1;
    }
  }
  if (start < s.size()) out.append(s.substr(start));
}

}  // namespace engine
