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
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
    return kLetters.substr(c - 'a', 1);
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

// The weights of a text, one at a time: the first-level weights (symbols, then
// digits, then letters by their base letters; hyphens and apostrophes left
// out), or the lower-case characters themselves, with or without hyphens and
// apostrophes. Read in step with the other text's, so that a comparison stops
// where the texts differ and builds nothing.
class Weights {
 public:
  Weights(std::string_view s, bool primary, bool withMarks) : s_(s), primary_(primary), withMarks_(withMarks) {}

  // The next weight; false at the end of the text.
  bool Next(int& w) {
    if (!pending_.empty()) {  // the further base letters of "æ", "ß", "þ", "œ"
      w = 0x300 + static_cast<unsigned char>(pending_[0]);
      pending_.remove_prefix(1);
      return true;
    }
    while (i_ < s_.size()) {
      const unsigned char c = Lower(static_cast<unsigned char>(s_[i_++]));
      if (!withMarks_ && (c == '-' || c == '\'')) continue;
      if (!primary_) {
        w = c;
      } else if (const std::string_view base = Base(c); !base.empty()) {
        w = 0x300 + static_cast<unsigned char>(base[0]);
        pending_ = base.substr(1);
      } else {
        w = (c >= '0' && c <= '9' ? 0x200 : 0x100) + c;
      }
      return true;
    }
    return false;
  }

 private:
  std::string_view s_;
  std::size_t i_ = 0;
  std::string_view pending_;
  bool primary_;
  bool withMarks_;
};

// The weights of a against those of b, a text that runs out first sorting first.
int CompareWeights(std::string_view a, std::string_view b, bool primary, bool withMarks) {
  Weights x(a, primary, withMarks), y(b, primary, withMarks);
  for (;;) {
    int wx = 0, wy = 0;
    const bool more = x.Next(wx), moreB = y.Next(wy);
    if (!more || !moreB) return more ? 1 : (moreB ? -1 : 0);
    if (wx != wy) return wx < wy ? -1 : 1;
  }
}

}  // namespace

int CompareText(std::string_view a, std::string_view b) {
  if (int r = CompareWeights(a, b, true, false)) return r;
  if (int r = CompareWeights(a, b, false, false)) return r;  // accents
  return CompareWeights(a, b, false, true);                 // hyphens and apostrophes
}

#endif

}  // namespace service
