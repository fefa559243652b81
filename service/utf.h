// UTF-8 and UTF-16: the text of command lines, terminals and COM strings.
// Header-only: the servers, the native client and the tools share it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace service {

// Lone surrogates become U+FFFD.
inline std::string Utf16ToUtf8(std::u16string_view s) {
  std::string r;
  r.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    std::uint32_t c = s[i];
    // A high surrogate counts only with a low one right after it, and the ++i consumes both: D83D
    // DE00 gives 0x1F600. The bound is tested before s[i + 1] is read.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00u);
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;
    }
    if (c < 0x80) {
      r += static_cast<char>(c);
    } else if (c < 0x800) {
      r += static_cast<char>(0xC0 | (c >> 6));
      r += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      r += static_cast<char>(0xE0 | (c >> 12));
      r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      r += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      r += static_cast<char>(0xF0 | (c >> 18));
      r += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      r += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return r;
}

// Malformed sequences become U+FFFD, one per offending byte.
inline std::u16string Utf8ToUtf16(std::string_view s) {
  std::u16string r;
  // Enough for the whole result: no sequence yields more UTF-16 units than it has bytes.
  r.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    // Keeps the lead byte's payload bits: 7, 5, 4 or 3 for 0 to 3 continuation bytes.
    std::uint32_t c = b & (0x7Fu >> (extra < 0 ? 0 : extra + (extra > 0)));
    // A sequence cut off by the end of the text fails here, before the loop could read past it.
    bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const auto t = static_cast<unsigned char>(s[i + k]);
      ok = (t & 0xC0) == 0x80;
      c = (c << 6) | (t & 0x3Fu);
    }
    static constexpr std::uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (C0 80 would give 0), surrogates and values past U+10FFFF. Testing ok
    // first keeps an extra of -1 from indexing kLeast.
    if (ok && (c < kLeast[extra] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))) ok = false;
    if (!ok) {
      r += u'\uFFFD';
      // Only one byte is skipped, so a valid character inside a broken sequence survives: E2 82 41
      // gives two U+FFFD, then A.
      ++i;
      continue;
    }
    if (c >= 0x10000) {
      r += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      r += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      r += static_cast<char16_t>(c);
    }
    i += static_cast<std::size_t>(extra) + 1;
  }
  return r;
}

}  // namespace service
