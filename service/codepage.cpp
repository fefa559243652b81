#include "service/codepage.h"

#include <array>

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

#if defined(__SSE2__)
// A bit for each of the bytes that lies in 0x80 to 0x9F.
int SpecialBytes(__m128i bytes) {
  const __m128i high3 = _mm_and_si128(bytes, _mm_set1_epi8(static_cast<char>(0xE0)));
  return _mm_movemask_epi8(_mm_cmpeq_epi8(high3, _mm_set1_epi8(static_cast<char>(0x80))));
}
#endif

}  // namespace

namespace {

// The text widened into out (room for text.size() characters); with untilNul,
// only what stands before its first zero byte. The number of characters written.
template <bool untilNul>
std::size_t Widen(std::string_view text, char16_t* out) {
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
  // sixteen bytes at a time (eight in a shorter text) are widened as numbers
  // where none of them is one of those (nor zero, when a zero ends the text);
  // the others go one by one. The last block ends where the text ends, over
  // bytes a block before it widened to the same characters.
  const __m128i zero = _mm_setzero_si128();
  const auto flagged = [&](__m128i bytes) {
    int mask = SpecialBytes(bytes);
    if (untilNul) mask |= _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, zero));
    return mask;
  };
  const auto sixteen = [&](std::size_t i) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    if (flagged(bytes) != 0) return each(i, i + 16);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(bytes, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(bytes, zero));
    return true;
  };
  const auto eight = [&](std::size_t i) {
    const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + i));
    if ((flagged(bytes) & 0xFF) != 0) return each(i, i + 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(bytes, zero));
    return true;
  };
  if (n >= 16) {
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
      if (!sixteen(i)) return n;
    }
    if (i < n) sixteen(n - 16);
    return n;
  }
  if (n >= 8) {
    if (eight(0)) eight(n - 8);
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
  std::string r(text.size(), '?');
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
    return r;
  }
#endif
  each(0, n);
  return r;
}

}  // namespace service
