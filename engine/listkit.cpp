/*
 * Cuts and replaces pieces of text: the tail of a word, one substitution at the first or last
 * match, one item of a delimited list. The two replacing functions only find an offset and leave
 * the splicing to ReplaceAt. The list functions work on views into the caller's text, which must
 * outlive the view; their string versions copy the result.
 */
#include "engine/listkit.h"

#include <algorithm>

#include "engine/text.h"

namespace engine {
namespace {

constexpr std::size_t kSubstCap = 115;

std::string_view Cut115(std::string_view s) { return s.substr(0, kSubstCap); }

// s with from at offset p (npos: nowhere) replaced by to. A short result is
// put together on the stack and the string made once.
std::string ReplaceAt(std::string_view s, std::size_t p, std::string_view from, std::string_view to) {
  if (p == std::string_view::npos) return std::string(s);
  const std::string_view tail = s.substr(p + from.size());
  char buffer[256];
  const std::size_t n = p + to.size() + tail.size();
  if (n > sizeof buffer) {
    std::string r(s);
    r.replace(p, from.size(), to);
    return r;
  }
  MoveChars(buffer, s.data(), p);
  MoveChars(buffer + p, to.data(), to.size());
  MoveChars(buffer + p + to.size(), tail.data(), tail.size());
  return std::string(buffer, n);
}

}  // namespace

std::string LastChars(std::string_view s, int n) {
  // The mask applies to negative counts as well: -1 becomes 255, and 256 becomes 0, which gives
  // "".
  const std::size_t k = static_cast<std::size_t>(n & 0xFF);
  if (k >= s.size()) return std::string(s);
  return std::string(s.substr(s.size() - k));
}

std::string ReplaceLast(std::string_view s, std::string_view from, std::string_view to) {
  from = Cut115(from);
  to = Cut115(to);
  return ReplaceAt(s, from.empty() ? s.size() : FindLast(s, from), from, to);
}

std::string ReplaceFirst(std::string_view s, std::string_view from, std::string_view to) {
  from = Cut115(from);
  to = Cut115(to);
  // find would place an empty from at offset 0 and so put to in front; s.size() makes it append.
  return ReplaceAt(s, from.empty() ? s.size() : s.find(from), from, to);
}

std::string_view SlashItemView(std::string_view list, int n) {
  if (n < 1) n = 1;
  std::size_t start = 0;
  for (int i = 1;; ++i) {
    const auto slash = list.find('/', start);
    if (slash == std::string_view::npos) return {};
    // For "have/be/" and n of 2, start has moved to 5 and slash is 7, which gives "be".
    if (i == n) return list.substr(start, slash - start);
    start = slash + 1;
  }
}

std::string SlashItem(std::string_view list, int n) { return std::string(SlashItemView(list, n)); }

int SlashCount(std::string_view s) { return static_cast<int>(std::count(s.begin(), s.end(), '/')); }

// Field 1 of "a;b;c" at ";" is "b": the loop drops "a;", then the rest is cut. With an empty
// delimiter field 0 is all of s and later fields are "".
std::string_view DelimitedFieldView(int n, std::string_view delimiter, std::string_view s) {
  for (int i = 0; i < n; ++i) {
    const auto p = delimiter.empty() ? std::string_view::npos : s.find(delimiter);
    if (p == std::string_view::npos) return {};
    s.remove_prefix(p + delimiter.size());
  }
  if (!delimiter.empty()) {
    const auto p = s.find(delimiter);
    if (p != std::string_view::npos) s = s.substr(0, p);
  }
  return s;
}

std::string DelimitedField(int n, std::string_view delimiter, std::string_view s) {
  return std::string(DelimitedFieldView(n, delimiter, s));
}

}  // namespace engine
