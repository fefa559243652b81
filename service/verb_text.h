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

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace verb_text_detail {

// Every byte of a text goes by the table: a character that names no verb
// leaves its mark in the bits of all.
inline bool NarrowEach(std::u16string_view text, char* out) {
  int all = 0;
  for (const char16_t c : text) {
    const int b = VerbTextByte(c);
    all |= b;
    *out++ = static_cast<char>(b);
  }
  return all >= 0;
}

#if defined(__SSE2__)
// The characters of a verb that are their own byte and verb text: below 0x100,
// outside 0x80 to 0x9F, and none of the notation (VerbTextByteOf). A text is
// narrowed sixteen characters at a time, two runs of eight, where every one of
// them is such a character; a text holding another goes character by
// character.
//
// The bytes of the characters of a and b (their numbers, saturated), and a bit
// for each that is such a character.
inline int OwnBytes(__m128i a, __m128i b, __m128i& bytes) {
  const __m128i zero = _mm_setzero_si128();
  bytes = _mm_packus_epi16(a, b);
  const __m128i highBytes = _mm_packus_epi16(_mm_srli_epi16(a, 8), _mm_srli_epi16(b, 8));
  const auto is = [&](char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); };
  const __m128i notation = _mm_or_si128(
      _mm_or_si128(_mm_or_si128(is('\0'), is('*')), _mm_or_si128(is('+'), is('/'))),
      _mm_or_si128(_mm_or_si128(_mm_or_si128(is(';'), is('\\')), _mm_or_si128(is('_'), is('{'))),
                   _mm_or_si128(is('}'), is(static_cast<char>(0xBD)))));
  const __m128i high = _mm_cmpeq_epi8(_mm_and_si128(bytes, _mm_set1_epi8(static_cast<char>(0xE0))),
                                      _mm_set1_epi8(static_cast<char>(0x80)));
  return _mm_movemask_epi8(_mm_andnot_si128(_mm_or_si128(notation, high), _mm_cmpeq_epi8(highBytes, zero)));
}

// Bytes from lo to hi (lo < hi < lo + 128): as signed numbers, x + 0x80 - lo
// runs from -128 up.
inline __m128i InRange(__m128i bytes, unsigned char lo, unsigned char hi) {
  const __m128i shifted = _mm_add_epi8(bytes, _mm_set1_epi8(static_cast<char>(0x80 - lo)));
  return _mm_cmplt_epi8(shifted, _mm_set1_epi8(static_cast<char>(0x80 + hi - lo + 1)));
}

// The same bits for letters alone: small letters, Latin-1 letters (0xC0 to
// 0xFF), and blanks and apostrophes (0x20 to 0x29), which no character of
// the notation comes near, in three ranges.
inline int LetterBytes(__m128i a, __m128i b, __m128i& bytes) {
  bytes = _mm_packus_epi16(a, b);
  // Saturated, a character from 0x100 up would pass for 0xFF: no high byte.
  const __m128i low =
      _mm_cmpeq_epi8(_mm_packus_epi16(_mm_srli_epi16(a, 8), _mm_srli_epi16(b, 8)), _mm_setzero_si128());
  const __m128i letters =
      _mm_or_si128(_mm_or_si128(InRange(bytes, 0x61, 0x7A), InRange(bytes, 0xC0, 0xFF)), InRange(bytes, 0x20, 0x29));
  return _mm_movemask_epi8(_mm_and_si128(letters, low));
}

inline __m128i Load8(const char16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline __m128i Load4(const char16_t* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); }

// Narrows the text by runs whose characters all pass own (OwnBytes or
// LetterBytes): runs of eight from the start, two at a time, the last two
// ending where the text ends (they may cover characters a run before them
// narrowed, to the same bytes), or two runs of four in a shorter text. False
// when a run holds another character, or the text is shorter than four.
template <int (*own)(__m128i, __m128i, __m128i&)>
inline bool NarrowByRuns(std::u16string_view text, char* out) {
  const char16_t* in = text.data();
  const std::size_t n = text.size();
  __m128i bytes;
  const auto two = [&](std::size_t i, std::size_t j) {
    if (own(Load8(in + i), Load8(in + j), bytes) != 0xFFFF) return false;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), bytes);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + j), _mm_unpackhi_epi64(bytes, bytes));
    return true;
  };
  if (n >= 8) {
    for (std::size_t i = 0; i + 16 < n; i += 16) {
      if (!two(i, i + 8)) return false;
    }
    return two(n >= 16 ? n - 16 : 0, n - 8);
  }
  if (n < 4) return false;
  const __m128i both = _mm_unpacklo_epi64(Load4(in), Load4(in + n - 4));
  if ((own(both, both, bytes) & 0xFF) != 0xFF) return false;
  const auto first = static_cast<std::uint32_t>(_mm_cvtsi128_si32(bytes));
  const auto last = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_epi64(bytes, 32)));
  std::memcpy(out, &first, 4);
  std::memcpy(out + n - 4, &last, 4);
  return true;
}
#endif

// Any text: runs held against every character of the notation, or one
// character at a time.
[[gnu::noinline]] inline bool NarrowAny(std::u16string_view text, char* out) {
#if defined(__SSE2__)
  if (NarrowByRuns<OwnBytes>(text, out)) return true;
#endif
  return NarrowEach(text, out);
}

}  // namespace verb_text_detail

// The engine bytes of a verb or form text, written to out (room for
// text.size() bytes); false when the text names no verb, and then out holds
// nothing useful. A verb is mostly made of letters: a text of them is
// narrowed by three range tests a run; only another is held against each
// character of the notation.
inline bool NarrowVerbText(std::u16string_view text, char* out) {
#if defined(__SSE2__)
  if (verb_text_detail::NarrowByRuns<verb_text_detail::LetterBytes>(text, out)) return true;
#endif
  return verb_text_detail::NarrowAny(text, out);
}

}  // namespace service
