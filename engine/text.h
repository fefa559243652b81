// Engine text: 8-bit code-page-1252 strings.
//
// Two kinds of string live in the engine: unbounded ones (std::string) and
// fixed-capacity ones (SStr<N>), which silently keep only their first N
// characters. All positions in the helpers below are 1-based, as in the rule
// notation, and every helper clamps its arguments: nothing here throws or reads
// outside a string, whatever the indexes are.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace engine {

// Capacities the engine works with.
inline constexpr int kStemCap = 30;
inline constexpr int kCellCap = 115;
inline constexpr int kRulesCap = 240;
inline constexpr int kTextCap = 255;

// Copies n characters from src to dst; the two may overlap (as memmove). Short
// copies, by far the most common in the engine, are done inline with a few
// word-sized moves, each source word read before anything is written.
inline void MoveChars(char* dst, const char* src, std::size_t n) {
  if (n >= 8 && n <= 16) {
    std::uint64_t head, tail;
    std::memcpy(&head, src, 8);
    std::memcpy(&tail, src + n - 8, 8);
    std::memcpy(dst, &head, 8);
    std::memcpy(dst + n - 8, &tail, 8);
  } else if (n >= 4 && n < 8) {
    std::uint32_t head, tail;
    std::memcpy(&head, src, 4);
    std::memcpy(&tail, src + n - 4, 4);
    std::memcpy(dst, &head, 4);
    std::memcpy(dst + n - 4, &tail, 4);
  } else if (n != 0 && n < 4) {
    const char first = src[0], middle = src[n / 2], last = src[n - 1];
    dst[0] = first;
    dst[n / 2] = middle;
    dst[n - 1] = last;
  } else if (n > 16) {
    std::memmove(dst, src, n);
  }
}

// A string of at most N characters stored inline (no heap), cut on every store.
template <int N>
class SStr {
  static_assert(N > 0 && N <= 255, "capacity is an 8-bit length");

 public:
  SStr() = default;
  // A long string is copied as far as it is in use: a verb's own rules (mostly
  // empty) ride in the record that every builder receives a copy of. A short
  // one is copied whole, which costs less than finding how much to copy.
  SStr(const SStr& o) { CopyFrom(o); }
  SStr& operator=(const SStr& o) {
    CopyFrom(o);
    return *this;
  }
  SStr(std::string_view s) { assign(s); }  // NOLINT: implicit by design
  SStr(const char* s) { assign(s ? std::string_view(s) : std::string_view()); }  // NOLINT
  SStr(const std::string& s) { assign(s); }  // NOLINT

  SStr& operator=(std::string_view s) { return assign(s); }
  SStr& operator=(const char* s) { return assign(s ? std::string_view(s) : std::string_view()); }
  SStr& operator=(const std::string& s) { return assign(s); }

  SStr& assign(std::string_view s) {
    len_ = static_cast<std::uint8_t>(std::min<std::size_t>(s.size(), N));
    MoveChars(buf_, s.data(), len_);  // an empty view may hold no pointer: nothing is read then
    return *this;
  }
  SStr& operator+=(std::string_view s) {
    const std::size_t n = std::min<std::size_t>(s.size(), N - len_);
    MoveChars(buf_ + len_, s.data(), n);
    len_ = static_cast<std::uint8_t>(len_ + n);
    return *this;
  }
  SStr& operator+=(char c) {
    if (len_ < N) buf_[len_++] = c;
    return *this;
  }

  operator std::string_view() const { return {buf_, len_}; }  // NOLINT
  std::string_view view() const { return {buf_, len_}; }
  std::string str() const { return std::string(buf_, len_); }

  static constexpr int capacity() { return N; }
  int size() const { return len_; }
  int length() const { return len_; }
  bool empty() const { return len_ == 0; }
  const char* data() const { return buf_; }
  void clear() { len_ = 0; }
  // Keeps the first n characters (none for n <= 0).
  void cut(int n) {
    if (n < len_) len_ = static_cast<std::uint8_t>(std::max(n, 0));
  }

  // 1-based character; 0 outside the string.
  char at(int i) const { return (i >= 1 && i <= len_ && i <= N) ? buf_[i - 1] : '\0'; }

  friend bool operator==(const SStr& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const SStr& a, const SStr& b) { return a.view() == b.view(); }

 private:
  void CopyFrom(const SStr& o) {
    if constexpr (N < 32) {
      std::memcpy(static_cast<void*>(this), &o, sizeof *this);
    } else {
      len_ = o.len_;
      MoveChars(buf_, o.buf_, len_);
    }
  }

  std::uint8_t len_ = 0;
  char buf_[N];
};

template <int N>
std::string operator+(const SStr<N>& a, std::string_view b) {
  std::string r(a.view());
  r += b;
  return r;
}
template <int N>
std::string operator+(std::string_view a, const SStr<N>& b) {
  std::string r(a);
  r += b.view();
  return r;
}

// --- 1-based, clamped helpers -------------------------------------------------

// Whether the n characters at a and at b are the same. A plain loop: the texts
// compared in the engine are a few characters long and mostly differ at once,
// where a library call would cost more than the comparison.
inline bool SameChars(const char* a, const char* b, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// Length as an int (strings here never reach 2^31).
inline int Len(std::string_view s) { return static_cast<int>(s.size()); }

// s cut to at most cap characters.
inline std::string Cut(std::string_view s, int cap) {
  return std::string(s.substr(0, static_cast<std::size_t>(std::max(cap, 0))));
}

// Up to count characters from position index; an index below 1 counts as 1.
inline std::string Copy(std::string_view s, int index, int count) {
  if (index < 1) index = 1;
  if (count <= 0 || index > Len(s)) return {};
  return std::string(s.substr(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count)));
}

// Everything from position index to the end.
inline std::string CopyFrom(std::string_view s, int index) {
  if (index < 1) index = 1;
  if (index > Len(s)) return {};
  return std::string(s.substr(static_cast<std::size_t>(index - 1)));
}

// The first n characters (all of s when shorter; none for n <= 0).
inline std::string Left(std::string_view s, int n) { return Copy(s, 1, n); }

// s without its last n characters.
inline std::string DropLast(std::string_view s, int n) {
  return Left(s, Len(s) - std::max(n, 0));
}
// The same for a fixed-capacity string, which stays one (no string in between).
template <int N>
SStr<N> DropLast(const SStr<N>& s, int n) {
  SStr<N> r = s;
  r.cut(s.size() - std::max(n, 0));
  return r;
}

// Position of the first occurrence of a non-empty sub in s; 0 when none.
inline int Pos(std::string_view sub, std::string_view s) {
  if (sub.empty()) return 0;
  const auto p = s.find(sub);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}
inline int Pos(char c, std::string_view s) {
  const auto p = s.find(c);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

// Position of the first occurrence of sub at or after position from; 0 when none.
inline int PosFrom(std::string_view sub, std::string_view s, int from) {
  if (sub.empty()) return 0;
  if (from < 1) from = 1;
  if (from > Len(s)) return 0;
  const auto p = s.find(sub, static_cast<std::size_t>(from - 1));
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

// Offset (from 0) of the last occurrence of sub in s; npos when there is none or
// sub is empty. By hand for the reason SameChars gives.
inline std::size_t FindLast(std::string_view s, std::string_view sub) {
  if (sub.empty() || sub.size() > s.size()) return std::string_view::npos;
  for (std::size_t i = s.size() - sub.size() + 1; i-- > 0;)
    if (s[i] == sub[0] && SameChars(s.data() + i + 1, sub.data() + 1, sub.size() - 1)) return i;
  return std::string_view::npos;
}

// Position of the last occurrence of a non-empty sub in s; 0 when none.
inline int LastPos(std::string_view sub, std::string_view s) {
  const auto p = FindLast(s, sub);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

// Removes up to count characters from position index; nothing when index lies
// outside s.
inline void Delete(std::string& s, int index, int count) {
  if (index < 1 || index > Len(s) || count <= 0) return;
  s.erase(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
}
template <int N>
void Delete(SStr<N>& s, int index, int count) {
  std::string t(s.view());
  Delete(t, index, count);
  s = t;
}

// Inserts sub before position index (below 1: at the front; past the end: appended).
inline void Insert(std::string_view sub, std::string& s, int index) {
  index = std::clamp(index, 1, Len(s) + 1);
  s.insert(static_cast<std::size_t>(index - 1), sub);
}
template <int N>
void Insert(std::string_view sub, SStr<N>& s, int index) {
  std::string t(s.view());
  Insert(sub, t, index);
  s = t;
}

// 1-based character of s; 0 outside it.
inline char At(std::string_view s, int i) {
  return (i >= 1 && i <= Len(s)) ? s[static_cast<std::size_t>(i - 1)] : '\0';
}
// Last character of s; 0 for an empty s.
inline char LastChar(std::string_view s) { return s.empty() ? '\0' : s.back(); }

inline bool StartsWith(std::string_view s, std::string_view p) {
  return s.size() >= p.size() && SameChars(s.data(), p.data(), p.size());
}
inline bool EndsWith(std::string_view s, std::string_view p) {
  return s.size() >= p.size() && SameChars(s.data() + (s.size() - p.size()), p.data(), p.size());
}

}  // namespace engine
