// Engine text and COM strings: code page 1252 as the system's ANSI code page.
//
// The table is the one Windows converts with, including the five bytes that
// have no character of their own (0x81, 0x8D, 0x8F, 0x90, 0x9D map to the
// control characters with the same number and back). Both builds use it, so the
// library answers the same wherever it runs.
#pragma once

#include <string>
#include <string_view>

namespace service {

// Every byte has a character.
std::u16string Cp1252ToWide(std::string_view text);

// A character the code page lacks becomes "?" (the code page's default
// character); so does each half of a surrogate pair.
std::string WideToCp1252(std::u16string_view text);

}  // namespace service
