#include "evaluator/eval_resource.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "engine/listkit.h"

namespace evaluator {
namespace {

using engine::DelimitedFieldView;

// Strings are numbered with 16 bits, ten entries each: no entry lies beyond this.
constexpr std::int64_t kLastPossibleEntry = std::int64_t{0xFFFF} * 10;
// An item of the candidate list (infinitive and code) holds at most this much.
constexpr std::size_t kItemCap = 115;

// A decimal integer: an optional sign and digits, within 32 bits.
std::optional<std::int32_t> ParseDecimal(std::string_view s) {
  const bool plus = !s.empty() && s.front() == '+';
  if (plus) s.remove_prefix(1);
  if (s.empty() || s.front() == '+' || (plus && s.front() == '-')) return std::nullopt;
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// Compares target with the first Length(target) characters of key + "{", bytes
// taken as unsigned.
int CompareWithProbe(std::string_view target, std::string_view key) {
  const std::size_t common = std::min(target.size(), key.size());
  if (const int c = target.substr(0, common).compare(key.substr(0, common)); c != 0) return c;
  if (target.size() <= key.size()) return 0;
  const auto next = static_cast<unsigned char>(target[key.size()]);
  if (next != '{') return next < '{' ? -1 : 1;
  return target.size() > key.size() + 1 ? 1 : 0;
}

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
  if (string != current_) {
    currentText_ = store_.Read(string, scratch_);
    current_ = string;
  }
  return engine::SlashItemView(currentText_, (n - 1) % 10 + 1);
}

std::string TEvalResource::EntryText(std::int32_t n) { return std::string(EntryView(n)); }

std::string TEvalResource::EntryKey(std::int32_t n) { return std::string(KeyOf(EntryView(n))); }

std::int32_t TEvalResource::FindKey(std::int32_t first, std::int32_t last, std::string_view ending) {
  std::string target(ending);
  target += '{';
  // Exclusive bounds; an empty range probes nothing.
  std::int64_t lo = std::int64_t{first} - 1;
  std::int64_t hi = std::int64_t{last} + 1;
  while (hi - lo > 1) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    const int c = CompareWithProbe(target, KeyOf(EntryView(static_cast<std::int32_t>(mid))));
    if (c < 0) {
      hi = mid;
    } else if (c > 0) {
      lo = mid;
    } else {
      // The lowest entry of the run of equal keys.
      std::int64_t found = mid;
      while (found - 1 > lo && KeyOf(EntryView(static_cast<std::int32_t>(found - 1))) == ending) --found;
      return static_cast<std::int32_t>(found);
    }
  }
  return -1;
}

std::string TEvalResource::RulesFor(int i, std::string_view ending) {
  const std::int32_t count = EntryCount(i);
  if (count <= 0) return {};
  const std::int64_t first = FirstEntry(i);
  const std::int64_t last = std::min(first + count - 1, kLastPossibleEntry);
  std::int32_t n = FindKey(static_cast<std::int32_t>(first), static_cast<std::int32_t>(last), ending);
  if (n < 0) return {};
  std::string rules;
  do {
    rules += EntryView(n);
    rules += '/';
    ++n;
  } while (n <= last && KeyOf(EntryView(n)) == ending);
  return rules;
}

std::string TEvalResource::RulesForWord(int i, std::string_view word) {
  if (word.empty() || EntryCount(i) <= 0) return {};
  // No key is longer than a string of the store, so longer suffixes find nothing.
  const std::size_t longest = std::min(word.size(), kMaxStringLength);
  std::string rules;
  for (std::size_t k = 0; k <= longest; ++k) rules += RulesFor(i, word.substr(word.size() - k));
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
    std::string text;  // infinitive and code
    std::int64_t score;
  };
  const std::string rules = RulesForWord(index, word);
  std::vector<Candidate> candidates;
  std::int64_t total = 0;
  std::string_view rest = rules;
  for (auto slash = rest.find('/'); slash != std::string_view::npos; slash = rest.find('/')) {
    std::string_view item = rest.substr(0, slash);
    rest.remove_prefix(slash + 1);
    if (item.empty()) continue;
    item = item.substr(0, kItemCap);
    const std::string_view left = DelimitedFieldView(0, ">", item);
    const std::string_view right = DelimitedFieldView(1, ">", item);
    const std::string_view ending = DelimitedFieldView(0, "{", left);
    const auto brace = left.find('{');
    const std::string_view code = brace == std::string_view::npos ? left : left.substr(brace);  // all of LEFT without "{"
    const std::string_view replacement = DelimitedFieldView(0, "|", right);
    const auto count = ParseDecimal(DelimitedFieldView(1, "|", right));
    const std::int64_t score =
        count ? std::int64_t{*count} * static_cast<std::int64_t>(ending.size() + replacement.size()) : 1;
    total += score;
    // A candidate of a word of about a hundred letters loses the end of its
    // code to the cut, or all of it.
    std::string text = engine::ReplaceLast(word, ending, replacement);
    text += code;
    if (text.size() > kItemCap) text.resize(kItemCap);
    candidates.push_back({std::move(text), score});
  }
  // Every rule scored 0: no percentage can be formed, so there is no candidate.
  if (total == 0) return {};
  std::string answer;
  for (const auto& c : candidates) {
    const std::int64_t percent = c.score * 999 / (10 * total);
    if (percent < 0) continue;
    answer += c.text;
    answer += std::to_string(percent);
    answer += '/';
  }
  return answer;
}

}  // namespace evaluator
