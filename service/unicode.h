// Unicode output of GetInflectionW and GetPronoun.
//
// The engine writes sounds that Latin-1 lacks with placeholder letters of each
// language's own notation (a capital S for Romanian ş, "cx" for Esperanto ĉ, a
// doubled vowel for a long one). ToUnicode gives them their characters. The
// table in unicode.cpp is the contract between the language modules and this
// conversion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/langids.h"
#include "service/codepage.h"

namespace service {

// The langids whose text holds placeholder letters, each converted by a row of
// its own (unicode.cpp).
constexpr bool HasPlaceholderLetters(std::int32_t langid) {
  switch (langid) {
    case lang::Romanian: case lang::Latin: case lang::OldSwedish: case lang::OldEnglish: case lang::Seto:
    case lang::Esperanto: case lang::Gothic: case lang::OldNorse: case lang::Welsh: case lang::Turkish:
    case lang::Hindi: case lang::Urdu: case lang::Tamil: case lang::rmy: case lang::Osc: case lang::Rsw:
    case lang::Yiddish: case lang::IndoEuropean: case lang::Hausa: case lang::Lingala: case lang::Hittite:
      return true;
    default:
      return false;
  }
}

// ToUnicode by the langid's row (code page 1252 without one).
std::u16string ToUnicodeByRow(std::int32_t langid, std::string_view text);

// The text as UTF-16. A langid with placeholder letters converts by its row
// (bytes its row does not name are Latin-1); any other langid, compared as the
// whole 32-bit value, converts with code page 1252 and ends at the first zero
// byte. The cells of the Urdu native series (opened by the backslash
// pair) are font codes and convert byte for byte. Inline: most answers go
// straight to the code page.
inline std::u16string ToUnicode(std::int32_t langid, std::string_view text) {
  if (HasPlaceholderLetters(langid)) [[unlikely]]
    return ToUnicodeByRow(langid, text);
  return Cp1252ToWideUntilNul(text);
}

// A string a wide answer is written into, made by whoever hands it on: the COM
// server writes an answer straight into the string it returns.
class WideAnswer {
 public:
  // Room for n characters, the most the answer takes.
  virtual char16_t* Room(std::size_t n) = 0;
  // The answer is the first m of them (m < n).
  virtual void Keep(std::size_t m) = 0;

 protected:
  ~WideAnswer() = default;
};

// The same conversion, written into out.
void ToUnicode(std::int32_t langid, std::string_view text, WideAnswer& out);

}  // namespace service
