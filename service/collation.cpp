#include "service/collation.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <string>

#include "service/codepage.h"

namespace service {

#ifdef _WIN32

int CompareText(std::string_view a, std::string_view b) {
  const std::u16string wa = Cp1252ToWide(a);
  const std::u16string wb = Cp1252ToWide(b);
  const int r = CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, reinterpret_cast<const wchar_t*>(wa.data()),
                               static_cast<int>(wa.size()), reinterpret_cast<const wchar_t*>(wb.data()),
                               static_cast<int>(wb.size()));
  return r - CSTR_EQUAL;
}

#else

namespace {

// Lower case, accents kept.
unsigned char Lower(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  switch (c) {
    case 0x8A: return 0x9A;  // Š
    case 0x8C: return 0x9C;  // Œ
    case 0x8E: return 0x9E;  // Ž
    case 0x9F: return 0xFF;  // Ÿ
    default: return c;
  }
}

// The base letters of a lower-case letter ("" for a character that is no letter).
std::string_view Base(unsigned char c) {
  if (c >= 'a' && c <= 'z') {
    static const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    return std::string_view(letters).substr(c - 'a', 1);
  }
  switch (c) {
    case 0xE0: case 0xE1: case 0xE2: case 0xE3: case 0xE4: case 0xE5: return "a";
    case 0xE6: return "ae";
    case 0xE7: return "c";
    case 0xE8: case 0xE9: case 0xEA: case 0xEB: return "e";
    case 0xEC: case 0xED: case 0xEE: case 0xEF: return "i";
    case 0xF0: return "d";
    case 0xF1: return "n";
    case 0xF2: case 0xF3: case 0xF4: case 0xF5: case 0xF6: case 0xF8: return "o";
    case 0xF9: case 0xFA: case 0xFB: case 0xFC: return "u";
    case 0xFD: case 0xFF: return "y";
    case 0xFE: return "th";
    case 0xDF: return "ss";
    case 0x83: return "f";
    case 0x9A: return "s";
    case 0x9C: return "oe";
    case 0x9E: return "z";
    default: return "";
  }
}

// The first-level weights of a text: symbols, then digits, then letters.
std::basic_string<int> Primary(std::string_view s) {
  std::basic_string<int> w;
  for (char ch : s) {
    const unsigned char c = Lower(static_cast<unsigned char>(ch));
    if (c == '-' || c == '\'') continue;
    const std::string_view base = Base(c);
    if (!base.empty()) {
      for (char l : base) w += 0x300 + static_cast<unsigned char>(l);
    } else if (c >= '0' && c <= '9') {
      w += 0x200 + c;
    } else {
      w += 0x100 + c;
    }
  }
  return w;
}

std::basic_string<int> Folded(std::string_view s, bool withMarks) {
  std::basic_string<int> w;
  for (char ch : s) {
    const unsigned char c = Lower(static_cast<unsigned char>(ch));
    if (withMarks || (c != '-' && c != '\'')) w += c;
  }
  return w;
}

template <typename T>
int Sign(const T& x, const T& y) {
  return x < y ? -1 : (y < x ? 1 : 0);
}

}  // namespace

int CompareText(std::string_view a, std::string_view b) {
  if (int r = Sign(Primary(a), Primary(b))) return r;
  if (int r = Sign(Folded(a, false), Folded(b, false))) return r;  // accents
  return Sign(Folded(a, true), Folded(b, true));                    // hyphens and apostrophes
}

#endif

}  // namespace service
