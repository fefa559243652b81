// Which texts can name a verb or a word form: the one rule for the text
// arguments of the verb class and of the evaluator's class.
//
// Engine text is code page 1252, and the answers give a meaning to a few of its
// characters. A text that holds one of the following names no verb, and the
// members answer it as they answer a verb they do not know ("", 0 or false),
// without an error and without asking the engine:
//   - a character the code page lacks: narrowed, it would become "?" and be
//     conjugated by its ending;
//   - NUL: a client written in C would see the text end there, the engine not;
//   - a character of the notation of the answers: "/" ends a cell, ";"
//     separates alternatives, "\" opens a native-script series, "*", "+", "_"
//     and "½" mark forms. A verb holding one would come back as a different
//     number of cells or alternatives, or as marked forms. "{" and "}" enclose
//     a candidate's tense and person in the evaluator's answer, which a form
//     holding one would break.
// No verb of the shipped lists holds any of these; apostrophes, blanks,
// hyphens and "·" do, and are verb text.
//
// Header-only: both servers and the native client share it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "service/codepage.h"

namespace service {

// The engine byte of one character of a verb or form; -1 when a text holding
// the character names no verb. (Every character of the notation lies below
// 0x100, where VerbTextByte reads a table of this.)
constexpr int VerbTextByteOf(char16_t c) {
  switch (c) {
    case u'\0':
    case u'/':
    case u';':
    case u'\\':
    case u'*':
    case u'+':
    case u'_':
    case u'½':
    case u'{':
    case u'}':
      return -1;
    default:
      return Cp1252ByteOf(c);
  }
}

inline constexpr auto kVerbTextBytes = [] {
  std::array<std::int16_t, 256> bytes{};
  for (int c = 0; c < 256; ++c) bytes[c] = static_cast<std::int16_t>(VerbTextByteOf(static_cast<char16_t>(c)));
  return bytes;
}();

constexpr int VerbTextByte(char16_t c) { return c < 256 ? kVerbTextBytes[c] : Cp1252ByteOf(c); }

inline bool IsVerbText(std::u16string_view text) {
  for (const char16_t c : text) {
    if (VerbTextByte(c) < 0) return false;
  }
  return true;
}

}  // namespace service
