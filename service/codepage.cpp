#include "service/codepage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace service {
namespace {

// The character of every byte, looked up without a test per byte.
constexpr auto kCharOf = [] {
  std::array<char16_t, 256> table{};
  for (int b = 0; b < 256; ++b) table[b] = (b >= 0x80 && b < 0xA0) ? kCp1252High[b - 0x80] : static_cast<char16_t>(b);
  return table;
}();

// The text widened into out (room for text.size() characters); with untilNul,
// only what stands before its first zero byte. The number of characters written.
// Inline: every answer of GetInflectionW passes here.
template <bool untilNul>
[[gnu::always_inline]] inline std::size_t Widen(std::string_view text, char16_t* out) {
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t n = text.size();
  // A byte of 0x80 to 0x9F goes by the table; a zero byte ends the text.
  const auto one = [&](std::size_t k) {
    if (untilNul && in[k] == 0) {
      n = k;
      return false;
    }
    out[k] = kCharOf[in[k]];
    return true;
  };
  const auto each = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to; ++k) {
      if (!one(k)) return false;
    }
    return true;
  };
#if defined(__SSE2__)
  // Every byte but those of 0x80 to 0x9F is the character of its own number:
  // two blocks of sixteen bytes at a time (of eight or four in a shorter text)
  // are widened as numbers where none of them is one of those (nor zero, when
  // a zero ends the text); the others go one by one. The last block ends where
  // the text ends, over bytes a block before it widened to the same characters.
  const __m128i zero = _mm_setzero_si128();
  // The bytes that go by the table (as signed numbers, 0x80 to 0x9F are those
  // below -96, 0xA0), and zero bytes when a zero ends the text.
  const auto flagged = [&](__m128i bytes) {
    const __m128i special = _mm_cmplt_epi8(bytes, _mm_set1_epi8(static_cast<char>(0xA0)));
    return untilNul ? _mm_or_si128(special, _mm_cmpeq_epi8(bytes, zero)) : special;
  };
  // The blocks at i and at j (i <= j), flagged together.
  const auto two = [&](std::size_t i, std::size_t j) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + j));
    if (_mm_movemask_epi8(_mm_or_si128(flagged(a), flagged(b))) != 0) return each(i, j + 16);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(a, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(a, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j), _mm_unpacklo_epi8(b, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j + 8), _mm_unpackhi_epi8(b, zero));
    return true;
  };
  if (n >= 16) {
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32) {
      if (!two(i, i + 16)) return n;
    }
    if (i < n) two(std::min(i, n - 16), n - 16);
    return n;
  }
  if (n >= 4) {
    // Two blocks, the first and last eight (or four) bytes, in one register.
    const bool wide = n >= 8;
    const std::size_t half = wide ? 8 : 4, last = n - half;
    __m128i bytes;
    if (wide) {
      bytes = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in)),
                                 _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + last)));
    } else {
      std::uint32_t first4, last4;
      std::memcpy(&first4, in, 4);
      std::memcpy(&last4, in + last, 4);
      bytes =
          _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(first4)), _mm_cvtsi32_si128(static_cast<int>(last4)));
    }
    const int mask = wide ? 0xFFFF : 0xFF;
    if ((_mm_movemask_epi8(flagged(bytes)) & mask) != 0) {
      each(0, n);
      return n;
    }
    const __m128i lo = _mm_unpacklo_epi8(bytes, zero);
    if (wide) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out), lo);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + last), _mm_unpackhi_epi8(bytes, zero));
    } else {
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out), lo);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out + last), _mm_unpackhi_epi64(lo, lo));
    }
    return n;
  }
#endif
  each(0, n);
  return n;
}

template <bool untilNul>
std::u16string Widened(std::string_view text) {
  std::u16string r(text.size(), u'\0');
  const std::size_t n = Widen<untilNul>(text, r.data());
  if (n < r.size()) r.resize(n);
  return r;
}

}  // namespace

std::u16string Cp1252ToWide(std::string_view text) { return Widened<false>(text); }

void Cp1252ToWide(std::string_view text, char16_t* out) { Widen<false>(text, out); }

std::u16string Cp1252ToWideUntilNul(std::string_view text) { return Widened<true>(text); }

std::size_t Cp1252ToWideUntilNul(std::string_view text, char16_t* out) { return Widen<true>(text, out); }

std::string WideToCp1252(std::u16string_view text) {
  std::string r;
  WideToCp1252(text, r);
  return r;
}

void WideToCp1252(std::u16string_view text, std::string& r) {
  r.assign(text.size(), '?');
  const std::size_t n = text.size();
  const auto each = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      const int b = Cp1252ByteOf(text[i]);
      if (b >= 0) r[i] = static_cast<char>(b);
    }
  };
#if defined(__SSE2__)
  // A character of 0x00 to 0x7F or 0xA0 to 0xFF is the byte of its own number:
  // eight characters at a time are narrowed as numbers where all of them are
  // such, the others go one by one. The last block ends where the text ends,
  // over characters a block before it narrowed to the same bytes. An answer of
  // the evaluator runs to kilobytes, nearly all of it such characters.
  const auto eight = [&](std::size_t i) {
    const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
    const __m128i byte = _mm_cmpeq_epi16(_mm_and_si128(chars, _mm_set1_epi16(static_cast<short>(0xFF00))), _mm_setzero_si128());
    const __m128i special = _mm_cmpeq_epi16(_mm_and_si128(chars, _mm_set1_epi16(static_cast<short>(0xFFE0))), _mm_set1_epi16(0x80));
    if (_mm_movemask_epi8(_mm_andnot_si128(special, byte)) != 0xFFFF) return each(i, i + 8);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(r.data() + i), _mm_packus_epi16(chars, chars));
  };
  if (n >= 8) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) eight(i);
    if (i < n) eight(n - 8);
    return;
  }
#endif
  each(0, n);
}

}  // namespace service
