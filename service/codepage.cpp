#include "service/codepage.h"

#include <array>

namespace service {
namespace {

// Bytes 0x80 to 0x9F; every other byte is the character with its own number.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The byte of a character; -1 when the code page lacks it.
int ByteOf(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] == c) return 0x80 + i;
  }
  return -1;
}

// The character of every byte, looked up without a test per byte.
constexpr auto kCharOf = [] {
  std::array<char16_t, 256> table{};
  for (int b = 0; b < 256; ++b) table[b] = (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : static_cast<char16_t>(b);
  return table;
}();

}  // namespace

std::u16string Cp1252ToWide(std::string_view text) {
  std::u16string r(text.size(), u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) r[i] = kCharOf[static_cast<unsigned char>(text[i])];
  return r;
}

std::string WideToCp1252(std::u16string_view text) {
  std::string r(text.size(), '?');
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int b = ByteOf(text[i]);
    if (b >= 0) r[i] = static_cast<char>(b);
  }
  return r;
}

}  // namespace service
