// Unicode output of GetInflectionW and GetPronoun.
//
// The engine writes sounds that Latin-1 lacks with placeholder letters of each
// language's own notation (a capital S for Romanian ş, "cx" for Esperanto ĉ, a
// doubled vowel for a long one). ToUnicode gives them their characters. The
// table in unicode.cpp is the contract between the language modules and this
// conversion.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace service {

// The text as UTF-16. A langid with placeholder letters converts by its row
// (bytes its row does not name are Latin-1); any other langid, compared as the
// whole 32-bit value, converts with code page 1252 and ends at the first zero
// byte. The cells of the Urdu native series (opened by the backslash
// pair) are font codes and convert byte for byte.
std::u16string ToUnicode(std::int32_t langid, std::string_view text);

}  // namespace service
