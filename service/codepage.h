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

// The characters of bytes 0x80 to 0x9F; every other byte is the character with
// its own number.
inline constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The byte of a character; -1 when the code page lacks it.
constexpr int Cp1252ByteOf(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (int i = 0; i < 32; ++i) {
    if (kCp1252High[i] == c) return 0x80 + i;
  }
  return -1;
}

// Every byte has a character.
std::u16string Cp1252ToWide(std::string_view text);
// The same written to out, which has room for text.size() characters.
void Cp1252ToWide(std::string_view text, char16_t* out);
// The same for what stands before the first zero byte of the text.
std::u16string Cp1252ToWideUntilNul(std::string_view text);
// The same written to out, which has room for text.size() characters; the
// number of characters written.
std::size_t Cp1252ToWideUntilNul(std::string_view text, char16_t* out);

// A character the code page lacks becomes "?" (the code page's default
// character); so does each half of a surrogate pair.
std::string WideToCp1252(std::u16string_view text);
// The same written into out, whose storage is kept where it has room.
void WideToCp1252(std::u16string_view text, std::string& out);

}  // namespace service
