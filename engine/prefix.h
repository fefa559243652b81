// Verb prefixes and small lexical tests.
//
// German, Dutch, Afrikaans, Middle High German and Yiddish verbs may begin with
// a separable prefix, which the language module moves behind the finite form,
// or an inseparable one, which stays in front. The verb lookup appends the
// rule entries that name them, "/0c{>p}" for a separable prefix p and
// "/0d{>p}" for an inseparable one, to a verb whose own rules say nothing about
// prefixes. Prefixes are compared byte for byte, so only lower-case verbs match.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// "" (no prefix), or "/" + the code of the verb's prefix. With nested 0 and a
// separable prefix, the rest of the verb is looked at once more and its code
// (if any) follows: "anerkennen" gives "/0c{>an}/0d{>er}".
std::string GermanPrefixCodes(std::uint8_t nested, std::string_view verb);
std::string AfrikaansPrefixCodes(std::uint8_t nested, std::string_view verb);
std::string YiddishPrefixCodes(std::uint8_t nested, std::string_view verb);
// "" or "/" + the code of the verb's prefix; the rest is never looked at.
std::string DutchPrefixCodes(std::string_view verb);
std::string MiddleGermanPrefixCodes(std::string_view verb);

// The number of characters of text that are vowels (as IsVowel), modulo 256.
std::uint8_t CountVowels(std::string_view text);

// The Irish test of a slender final vowel: false for an empty text, a text
// without "i" or "í", or one ending in "aigh"; otherwise whether the last vowel
// of the text is "i" or "í".
bool IsSlender(std::string_view text);

// Whether the last vowel before the final character is "a" (not "á").
bool LastStemVowelIsA(std::string_view text);

}  // namespace engine
