#include "engine/toolkit.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kVowels = kVowelList;

// Reads a number the way the rule notation's writers expected: leading blanks,
// an optional sign, an optional hexadecimal prefix, then digits as far as they
// go. A "-" counts only when the whole text was read.
int ReadNumber(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    negative = t[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < t.size() && (t[i] == '$' || t[i] == 'x' || t[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  std::int64_t value = 0;
  bool complete = true;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    int d;
    if (c >= '0' && c <= '9') {
      d = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      d = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      d = c - 'A' + 10;
    } else {
      complete = false;
      break;
    }
    if (value * base + d > INT_MAX) {  // stop rather than overflow
      complete = false;
      break;
    }
    value = value * base + d;
  }
  return static_cast<int>(negative && complete ? -value : value);
}

}  // namespace

int RuleValueScan(std::string_view key, std::string_view rules) {
  std::size_t after = std::string_view::npos;
  if (key.empty()) {
    // Every entry after the first "/" begins with the empty key.
    const std::size_t slash = rules.find('/');
    if (slash != std::string_view::npos) after = slash + 1;
  } else {
    // The first place where an entry begins (the start or after a "/") with the
    // key. This runs for every rule read, so the scan visits only the places
    // that hold the key's first letter.
    for (std::size_t i = rules.find(key[0]); i != std::string_view::npos; i = rules.find(key[0], i + 1)) {
      if ((i == 0 || rules[i - 1] == '/') && StartsWith(rules.substr(i), key)) {
        after = i + key.size();
        break;
      }
    }
  }
  if (after == std::string_view::npos) return -1;
  std::string_view rest = rules.substr(after);
  rest = rest.substr(0, rest.find('/'));
  return ReadNumber(rest);
}

void ParseRule(std::string_view key, std::string_view rules, SStr<kCellCap>& from, SStr<kCellCap>& to) {
  from.clear();
  to.clear();
  const auto k = key.empty() ? std::string_view::npos : rules.find(key);
  if (k == std::string_view::npos) return;
  std::string_view rest = rules.substr(std::min(rules.size(), k + key.size() + 1));
  const auto gt = rest.find('>');
  if (gt == std::string_view::npos) {
    from.clear();
  } else {
    from = rest.substr(0, gt);
    rest.remove_prefix(gt + 1);
  }
  const auto brace = rest.find('}');
  if (brace != std::string_view::npos) to = rest.substr(0, brace);
}

bool GetRule(std::string_view key, std::string_view rules, SStr<kCellCap>& from, SStr<kCellCap>& to) {
  if (RuleValue(key, rules) < 0) {
    from.clear();
    to.clear();
    return false;
  }
  ParseRule(key, rules, from, to);
  return true;
}

bool GetRule(std::string_view key, std::string_view rules) {
  EngineState& s = State();
  return GetRule(key, rules, s.RuleFrom, s.RuleTo);
}

std::string AlternativeItem(std::string_view cell, int n) {
  std::string t(cell);
  std::replace(t.begin(), t.end(), ';', '/');
  t += '/';
  return SlashItem(t, n & 0xFF);
}

int AlternativeCount(std::string_view cell) {
  return static_cast<int>(std::count_if(cell.begin(), cell.end(), [](char c) { return c == ';' || c == '/'; })) + 1;
}

std::string ReplaceLastInAlternatives(std::string_view cell, std::string_view from, std::string_view to) {
  // The alternatives (parted by ";" or "/") are read where they stand, one after
  // the other; past the 255th, AlternativeItem counts its item numbers round.
  std::string r;
  const int n = AlternativeCount(cell);
  std::size_t start = 0;
  for (int i = 1; i <= n; ++i) {
    if (i > 1) r += ';';
    std::size_t end = start;
    while (end < cell.size() && cell[end] != ';' && cell[end] != '/') ++end;
    r += i <= 255 ? ReplaceLast(cell.substr(start, end - start), from, to)
                  : ReplaceLast(AlternativeItem(cell, i), from, to);
    start = end + 1;
  }
  return r;
}

std::string CharToSlash(char c, std::string_view s) {
  std::string r(s);
  std::replace(r.begin(), r.end(), c, '/');
  return r;
}

std::string StripMarks(std::string_view s) {
  // Every character is stored and the end moves past those that are no mark:
  // on the stack for the texts of a cell or a list, in the string for longer ones.
  char buffer[256];
  if (s.size() > sizeof buffer) {
    std::string r;
    r.reserve(s.size());
    AppendWithoutMarks(r, s);
    return r;
  }
  char* out = buffer;
  for (char c : s) {
    *out = c;
    out += !IsMark(c);
  }
  return std::string(buffer, static_cast<std::size_t>(out - buffer));
}

std::string PrefixAlternatives(std::string_view cell, std::string_view mark) {
  if (cell.empty()) return {};
  mark = mark.substr(0, 8);
  std::string r;
  r.reserve(cell.size() + 4 * mark.size());
  std::size_t i = 0;
  while (i < cell.size() && cell[i] == '\\') r += cell[i++];
  r += mark;
  for (; i < cell.size(); ++i) {
    r += cell[i];
    if (cell[i] == ';') r += mark;
  }
  return r;
}

std::string DropArchaicAlternatives(std::string_view cell) {
  std::string_view body = cell.substr(0, cell.empty() ? 0 : cell.size() - 1);
  std::string& r = State().ResultText;
  r.clear();
  if (body.find(';') != std::string_view::npos) {
    bool kept = false;
    std::size_t start = 0;
    while (true) {
      const auto end = std::min(body.find(';', start), body.size());
      const std::string_view alt = body.substr(start, end - start);
      if (alt.find(kArchaic) == std::string_view::npos) {
        if (kept) r += ';';
        r += alt;
        kept = true;
      }
      if (end >= body.size()) break;
      start = end + 1;
    }
    if (!kept) r.assign(body);
  } else {
    r.assign(body);
  }
  r += '/';
  return r;
}

namespace {

// The last start of what in s at or before pos; npos when there is none. The
// whole of what is compared only where its first letter stands.
std::size_t LastOccurrence(std::string_view s, std::string_view what, std::size_t pos) {
  if (what.size() > s.size()) return std::string::npos;
  for (std::size_t i = std::min(pos, s.size() - what.size()) + 1; i-- > 0;) {
    if (s[i] == what[0] && s.substr(i, what.size()) == what) return i;
  }
  return std::string::npos;
}

}  // namespace

std::string ApplyVRules(std::string_view s, std::string_view rules) {
  // A rule whose replacement brings back what it replaces would never finish;
  // such rules are outside the notation's domain, and the bounds below make
  // them stop instead of hanging.
  constexpr int kMaxSteps = 65536;
  std::string r(s);
  SStr<kCellCap> from, to;
  std::size_t start = 0;
  while (start < rules.size()) {
    const auto end = std::min(rules.find('/', start), rules.size());
    const std::string_view item = rules.substr(start, end - start);
    start = end + 1;
    if (!GetRule("v", item, from, to) || from.empty() || r.find(from.view()) == std::string::npos) continue;
    // The last occurrence goes first. Once it is replaced, a new one can only
    // start inside the replacement (what follows it held none), so the search
    // for the next goes on from there instead of from the end.
    std::size_t last = r.size();
    for (int step = 0; step < kMaxSteps && r.size() <= kVRulesMaxLength; ++step) {
      const auto p = LastOccurrence(r, from.view(), last);
      if (p == std::string::npos) break;
      r.replace(p, static_cast<std::size_t>(from.size()), to.view());
      last = p + static_cast<std::size_t>(to.size());
    }
  }
  return r;
}

std::string TwoDigits(int n) {
  const int v = n & 0xFF;
  std::string r = std::to_string(v);
  if (v < 10) r.insert(r.begin(), '0');
  return r;
}

bool IsVowel(std::string_view s) { return !s.empty() && kVowels.find(s) != std::string_view::npos; }

std::string AccentVowel(char c) {
  const auto p = kVowels.find(c);
  if (c == '\0' || p == std::string_view::npos) return "@";
  if (p + 1 >= kVowels.size()) return {};
  return std::string(1, kVowels[p + 1]);
}


}  // namespace engine
