/*
 * Converts text between code page 1252 and Unicode through one table for bytes 0x80 to 0x9F; other
 * bytes equal their code points. Towards UTF-8 or UTF-16 the table is indexed by byte, and towards
 * the code page it is searched. Only the conversion from UTF-8 can fail, and it reports the reason
 * as text.
 */
#include "tools/text/cp1252.h"

#include <cstdint>

namespace tools_text {
namespace {

// Code page 1252 bytes 0x80 to 0x9F; 0 where the code page has no character.
constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The code page 1252 byte of a code point; -1 when there is none.
int Cp1252Byte(char32_t c) {
  // U+0080 to U+009F fall through to the search, which finds none of them, so they give -1.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] != 0 && kHigh[i] == c) return 0x80 + i;
  }
  return -1;
}

// "U+0103".
std::string CodePoint(char32_t c) {
  std::string hex;
  // Digits go in front, lowest first, and zeros pad to four: 0x103 gives 3, 0, 1, 0, read "0103".
  for (; c != 0 || hex.size() < 4; c >>= 4) hex.insert(hex.begin(), "0123456789ABCDEF"[c & 0xF]);
  return "U+" + hex;
}

// Decodes the UTF-8 sequence at s[i] into c and its length; false when malformed.
bool Decode(std::string_view s, std::size_t i, char32_t& c, std::size_t& length) {
  const auto b = static_cast<unsigned char>(s[i]);
  int extra;
  if (b < 0x80) {
    c = b, extra = 0;
  } else if ((b & 0xE0) == 0xC0) {
    c = b & 0x1F, extra = 1;
  } else if ((b & 0xF0) == 0xE0) {
    c = b & 0x0F, extra = 2;
  } else if ((b & 0xF8) == 0xF0) {
    c = b & 0x07, extra = 3;
  } else {
    return false;
  }
  // A sequence cut off by the end of the text is refused before its continuation bytes are read.
  if (i + extra >= s.size()) return false;
  for (int k = 1; k <= extra; ++k) {
    const auto cb = static_cast<unsigned char>(s[i + k]);
    if ((cb & 0xC0) != 0x80) return false;
    c = (c << 6) | (cb & 0x3F);
  }
  static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms (C0 80 decodes to 0, below the 0x80 that two bytes require), surrogates
  // and values past Unicode's end.
  if (c < kLeast[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  length = static_cast<std::size_t>(extra) + 1;
  return true;
}

// Writes at most three bytes, so c must be below 0x10000; the table's values and U+FFFD are.
void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  for (const char ch : text) {
    const auto b = static_cast<unsigned char>(ch);
    const char32_t c = b >= 0x80 && b < 0xA0 ? (kHigh[b - 0x80] ? kHigh[b - 0x80] : 0xFFFD) : b;
    AppendUtf8(c, out);
  }
  return out;
}

// Returns "" on success, otherwise the error; out then keeps the characters converted before it.
std::string Utf8ToCp1252(std::string_view utf8, std::string& out) {
  out.clear();
  for (std::size_t i = 0, length = 0; i < utf8.size(); i += length) {
    char32_t c;
    if (!Decode(utf8, i, c, length)) return "malformed UTF-8";
    if (c < 0x20 || c == 0x7F) return "control character " + CodePoint(c) + " in a text";
    const int byte = Cp1252Byte(c);
    if (byte < 0) {
      return "character " + CodePoint(c) + " \"" + std::string(utf8.substr(i, length)) +
             "\" is not in code page 1252";
    }
    out += static_cast<char>(byte);
  }
  return {};
}

char16_t Cp1252ToUtf16(unsigned char byte) {
  if (byte < 0x80 || byte >= 0xA0) return byte;
  const char32_t c = kHigh[byte - 0x80];
  // An unassigned byte keeps its own value (0x81 gives U+0081), whereas Cp1252ToUtf8 writes U+FFFD
  // for it.
  return static_cast<char16_t>(c != 0 ? c : byte);
}

}  // namespace tools_text
