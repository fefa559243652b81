#include "evaluator/eval_resource.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>
#include <vector>

#include "engine/listkit.h"

namespace evaluator {
namespace {

// Strings are numbered with 16 bits, ten entries each: no entry lies beyond this.
constexpr std::int64_t kLastPossibleEntry = std::int64_t{0xFFFF} * 10;
// An item of the candidate list (infinitive and code) holds at most this much.
constexpr std::size_t kItemCap = 115;

// A decimal integer: an optional sign and digits, within 32 bits.
std::optional<std::int32_t> ParseDecimal(std::string_view s) {
  const bool negative = !s.empty() && s.front() == '-';
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : s) {
    const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
    if (digit > 9) return std::nullopt;
    value = value * 10 + digit;
    if (value > std::int64_t{INT32_MAX} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// Compares ending + "{" with the first Length(ending) + 1 characters of
// key + "{", bytes taken as unsigned.
int CompareWithProbe(std::string_view ending, std::string_view key) {
  const std::size_t common = std::min(ending.size(), key.size());
  if (const int c = ending.substr(0, common).compare(key.substr(0, common)); c != 0) return c;
  if (ending.size() == key.size()) return 0;  // "{" against "{"
  if (ending.size() < key.size()) {  // the target's "{" against a letter of the key, and the target is done
    const auto next = static_cast<unsigned char>(key[common]);
    return next == '{' ? 0 : (next > '{' ? -1 : 1);
  }
  // A letter of the ending against the probe's "{", and the probe is done.
  const auto next = static_cast<unsigned char>(ending[common]);
  return next < '{' ? -1 : 1;
}

// An entry taken apart: LEFT is the text before its first ">" (all of it
// without one), RIGHT the text between its first and second ">" (to its end
// without a second one, "" without a first); ENDING is LEFT before its first
// "{" (all of LEFT without one), CODE the rest of LEFT (all of LEFT without a
// "{"); REPLACEMENT is RIGHT before its first "|", COUNT the text between its
// first and second "|" ("" without a first).
struct Parts {
  explicit Parts(std::string_view item) {
    std::size_t i = 0;
    const std::size_t n = item.size();
    std::size_t brace = std::string_view::npos;
    for (; i < n && item[i] != '>'; ++i)
      if (item[i] == '{' && brace == std::string_view::npos) brace = i;
    ending = item.substr(0, brace == std::string_view::npos ? i : brace);
    code = brace == std::string_view::npos ? item.substr(0, i) : item.substr(brace, i - brace);
    if (i == n) return;
    const std::size_t right = ++i;
    for (; i < n && item[i] != '>' && item[i] != '|'; ++i) {
    }
    replacement = item.substr(right, i - right);
    if (i == n || item[i] == '>') return;
    const std::size_t from = ++i;
    for (; i < n && item[i] != '>' && item[i] != '|'; ++i) {
    }
    count = item.substr(from, i - from);
  }

  std::string_view ending, code, replacement, count;
};

std::string_view KeyOf(std::string_view entry) {
  auto end = entry.find('{');
  if (end == std::string_view::npos) end = entry.find('>');
  return end == std::string_view::npos ? std::string_view() : entry.substr(0, end);
}

}  // namespace

TEvalResource::TEvalResource(const StringStore& store) : store_(store) {
  std::string scratch;
  std::string_view index = store_.Read(0, scratch);
  // Number k is the k-th "/"-terminated field; an empty field leaves its slot 0.
  for (std::size_t k = 1; k < slots_.size(); ++k) {
    const auto slash = index.find('/');
    if (slash == std::string_view::npos) break;
    const std::string_view field = index.substr(0, slash);
    index.remove_prefix(slash + 1);
    if (field.empty()) continue;
    const auto value = ParseDecimal(field);
    if (!value) throw EvalError("'" + std::string(field) + "' is not a valid integer value");
    slots_[k] = *value;
  }
}

std::int32_t TEvalResource::FirstEntry(int i) const {
  if (i < 1 || i > 124) return 0;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(slots_[i]) + 1u);
}

std::int32_t TEvalResource::EntryCount(int i) const {
  if (i < 1 || i > 124) return 0;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(slots_[i + 1]) - static_cast<std::uint32_t>(slots_[i]));
}

std::string_view TEvalResource::EntryView(std::int32_t n) {
  if (n < 1) return {};
  const std::int32_t string = (n - 1) / 10 + 1;
  const int field = (n - 1) % 10;
  if (string != current_) {
    // The searches of a word's suffixes go through the same strings at first:
    // each string read keeps its text for the query, in the slot of its number.
    Read& read = reads_[static_cast<std::size_t>(string) % reads_.size()];
    if (read.number != string) {
      read.text = store_.Read(string, read.scratch);
      read.number = string;
    }
    currentText_ = read.text;
    current_ = string;
    slashesFound_ = 0;
  }
  // The fields' ends are found once per string, as far as asked: a run of
  // entries or the last steps of a search read one string field after field.
  while (slashesFound_ <= field) {
    const std::size_t from = slashesFound_ == 0 ? 0 : slashes_[slashesFound_ - 1] + 1;
    const auto slash = from > currentText_.size() ? std::string_view::npos : currentText_.find('/', from);
    if (slash == std::string_view::npos) return {};  // the field has no "/" to end it
    slashes_[slashesFound_++] = slash;
  }
  const std::size_t start = field == 0 ? 0 : slashes_[field - 1] + 1;
  return currentText_.substr(start, slashes_[field] - start);
}

std::string TEvalResource::EntryText(std::int32_t n) { return std::string(EntryView(n)); }

std::string TEvalResource::EntryKey(std::int32_t n) { return std::string(KeyOf(EntryView(n))); }

// The lowest entry whose key + "{" does not sort before ending + "{" is the
// one sought, if its key is ending. The first entry of each string stands at its
// start, so the search goes from string to string by their first entries, and
// reads the one string left entry after entry.
std::int32_t TEvalResource::FindKey(std::int32_t first, std::int32_t last, std::string_view ending) {
  const auto before = [&](std::int64_t n) {  // entry n sorts before ending + "{"
    return CompareWithProbe(ending, KeyOf(EntryView(static_cast<std::int32_t>(n)))) > 0;
  };
  // Exclusive bounds: lo sorts before target (or stands before the range), hi
  // does not (or stands after it).
  std::int64_t lo = std::int64_t{first} - 1;
  std::int64_t hi = std::int64_t{last} + 1;
  if (hi - lo <= 1) return -1;
  // The first entries of strings strictly between lo and hi are 10j + 1 for j
  // from (lo + 9) / 10 to (hi + 8) / 10 - 1.
  for (std::int64_t j0 = (lo + 9) / 10, j1 = (hi + 8) / 10 - 1; j0 <= j1;) {
    const std::int64_t j = j0 + (j1 - j0) / 2;
    if (before(10 * j + 1)) {
      lo = 10 * j + 1;
      j0 = j + 1;
    } else {
      hi = 10 * j + 1;
      j1 = j - 1;
    }
  }
  std::int64_t n = lo + 1;
  while (n < hi && before(n)) ++n;
  if (n > last || KeyOf(EntryView(static_cast<std::int32_t>(n))) != ending) return -1;
  return static_cast<std::int32_t>(n);
}

template <typename Visit>
void TEvalResource::ForEachRule(int i, std::string_view ending, Visit&& visit) {
  const std::int32_t count = EntryCount(i);
  if (count <= 0) return;
  const std::int64_t first = FirstEntry(i);
  const std::int64_t last = std::min(first + count - 1, kLastPossibleEntry);
  std::int32_t n = FindKey(static_cast<std::int32_t>(first), static_cast<std::int32_t>(last), ending);
  if (n < 0) return;
  do {
    visit(EntryView(n));
    ++n;
  } while (n <= last && KeyOf(EntryView(n)) == ending);
}

template <typename Visit>
void TEvalResource::ForEachRuleOfWord(int i, std::string_view word, Visit&& visit) {
  if (word.empty() || EntryCount(i) <= 0) return;
  // No key is longer than a string of the store, so longer suffixes find nothing.
  const std::size_t longest = std::min(word.size(), kMaxStringLength);
  for (std::size_t k = 0; k <= longest; ++k) ForEachRule(i, word.substr(word.size() - k), visit);
}

std::string TEvalResource::RulesFor(int i, std::string_view ending) {
  std::string rules;
  ForEachRule(i, ending, [&](std::string_view entry) {
    rules += entry;
    rules += '/';
  });
  return rules;
}

std::string TEvalResource::RulesForWord(int i, std::string_view word) {
  std::string rules;
  ForEachRuleOfWord(i, word, [&](std::string_view entry) {
    rules += entry;
    rules += '/';
  });
  return rules;
}

// Every matching rule gives one candidate: the word with the rule's ENDING
// replaced by its REPLACEMENT. A rule scores COUNT x (letters removed + letters
// added), or 1 when COUNT is not a number, so long matches outweigh short
// frequent ones. A candidate's percentage is its score x 99.9 / the total of the
// scores, truncated toward zero; in integers, score x 999 / (10 x total), which
// is exact and gives the same numbers as the 80-bit product.
std::string TEvalResource::Evaluate(int index, std::string_view word) {
  struct Candidate {
    std::size_t end;  // of its text (infinitive and code) in texts
    std::int64_t score;
  };
  std::string texts;  // the candidates' texts one after another
  texts.reserve(2048);
  std::vector<Candidate> candidates;
  candidates.reserve(128);
  std::int64_t total = 0;
  // The rules as RulesForWord lists them, an item for each but the empty ones.
  ForEachRuleOfWord(index, word, [&](std::string_view item) {
    if (item.empty()) return;
    item = item.substr(0, kItemCap);
    const Parts parts(item);
    const std::string_view ending = parts.ending, code = parts.code, replacement = parts.replacement;
    const auto count = ParseDecimal(parts.count);
    const std::int64_t score =
        count ? std::int64_t{*count} * static_cast<std::int64_t>(ending.size() + replacement.size()) : 1;
    total += score;
    // The last ENDING of the word replaced (ReplaceLast); in a well-formed
    // entry ENDING is the key, a suffix of the word, so the candidate is the
    // word without it and REPLACEMENT. A candidate of a word of about a hundred
    // letters loses the end of its code to the cut, or all of it.
    const std::size_t start = texts.size();
    if (word.ends_with(ending.substr(0, kItemCap))) {
      texts += word.substr(0, word.size() - std::min(ending.size(), kItemCap));
      texts += replacement.substr(0, kItemCap);
    } else {
      texts += engine::ReplaceLast(word, ending, replacement);
    }
    texts += code;
    texts.resize(std::min(texts.size(), start + kItemCap));
    candidates.push_back({texts.size(), score});
  });
  // Every rule scored 0: no percentage can be formed, so there is no candidate.
  if (total == 0) return {};
  std::string answer;
  answer.reserve(texts.size() + 4 * candidates.size());
  std::size_t start = 0;
  for (const auto& c : candidates) {
    const std::int64_t percent = c.score * 999 / (10 * total);
    if (percent >= 0) {
      answer.append(texts, start, c.end - start);
      char digits[24];
      const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, percent);
      answer.append(digits, end);
      answer += '/';
    }
    start = c.end;
  }
  return answer;
}

}  // namespace evaluator
