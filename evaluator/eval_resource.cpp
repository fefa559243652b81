#include "evaluator/eval_resource.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>

#include "engine/listkit.h"

namespace evaluator {
namespace {

// score x 999 / (10 x total), truncated toward zero, for the scores of one
// answer. Where no score is negative the quotient is a multiplication by a
// fixed-point reciprocal of the divisor d and a shift (division by an
// invariant integer, after Granlund and Montgomery): with 2^(l-1) <= d < 2^l,
// N + l >= 64 and m = floor(2^(N+l) / d) + 1 (below 2^(N+1) + 1),
// floor(n / d) = floor(n m / 2^(N+l)) for every n below 2^N: the high half of
// the 128-bit product, shifted. A dividend is a count of 32 bits times the
// letters of a rule times 999, below 2^53 <= 2^N; any other is divided out.
class Percentage {
 public:
  Percentage(std::int64_t total, bool negative) : divisor_(10 * total) {
    if (negative || divisor_ <= 0) return;
    const auto d = static_cast<std::uint64_t>(divisor_);
    const int l = std::bit_width(d);
    const int shift = std::max(kBits, 64 - l) + l;  // N + l, N from 53 to 60: m fits in 64 bits
    multiplier_ = static_cast<std::uint64_t>((static_cast<unsigned __int128>(1) << shift) / d) + 1;
    highShift_ = shift - 64;
  }

  std::int64_t Of(std::int64_t score) const {
    const std::int64_t dividend = score * 999;
    if (multiplier_ == 0 || static_cast<std::uint64_t>(dividend) >> kBits != 0) return dividend / divisor_;
    const auto high = static_cast<std::uint64_t>((static_cast<unsigned __int128>(dividend) * multiplier_) >> 64);
    return static_cast<std::int64_t>(high >> highShift_);
  }

 private:
  static constexpr int kBits = 53;  // the dividends the multiplication serves are below 2^53
  std::int64_t divisor_;
  std::uint64_t multiplier_ = 0;  // 0 where a score is negative: the quotient is divided out
  int highShift_ = 0;
};

// A percentage below 100 and the "/" after it, "0/" to "99/", in four bytes
// (the fourth spare), so that each is written with one move.
struct PercentText {
  char text[4];
};
constexpr std::array<PercentText, 100> kPercentTexts = [] {
  std::array<PercentText, 100> texts{};
  for (std::size_t p = 0; p < texts.size(); ++p) {
    char* t = texts[p].text;
    if (p >= 10) *t++ = static_cast<char>('0' + p / 10);
    *t++ = static_cast<char>('0' + p % 10);
    *t = '/';
  }
  return texts;
}();

// Copies n bytes a block at a time, which costs less than a call or a loop
// over the letters; reads and writes up to kCopyBlock - 1 bytes past n.
char* CopyBlocks(char* to, const char* from, std::size_t n) {
  for (std::size_t i = 0; i < n; i += kCopyBlock) std::memcpy(to + i, from + i, kCopyBlock);
  return to + n;
}

}  // namespace

TEvalResource::TEvalResource(const RuleTable& rules) : rules_(rules) { rules_.CheckIndex(); }

TEvalResource::TEvalResource(const StringStore& store)
    : own_(std::make_unique<const RuleTable>(store)), rules_(*own_) {
  rules_.CheckIndex();
}

std::string TEvalResource::EntryText(std::int32_t n) const {
  if (n < 1) return {};
  std::string scratch;
  std::string_view text = rules_.store().Read((n - 1) / 10 + 1, scratch);
  for (int field = (n - 1) % 10;; --field) {
    const auto slash = text.find('/');
    if (slash == std::string_view::npos) return {};  // the field has no "/" to end it
    if (field == 0) return std::string(text.substr(0, slash));
    text.remove_prefix(slash + 1);
  }
}

std::string TEvalResource::EntryKey(std::int32_t n) const { return std::string(KeyOf(EntryText(n))); }

std::int32_t TEvalResource::FindKey(std::int32_t first, std::int32_t last, std::string_view ending) const {
  return FindKeyIn(first, last, ending, [this](std::int32_t n) { return EntryKey(n); });
}

std::string TEvalResource::RulesFor(int i, std::string_view ending) const {
  std::string rules;
  if (const LanguageRules* language = rules_.Language(i)) {
    language->ForEachRun(ending, [&](std::size_t length, std::int32_t first, std::int32_t end) {
      if (length < ending.size()) return;  // a shorter suffix of it
      for (std::int32_t n = first; n < end; ++n) (rules += language->Text(n)) += '/';
    });
  }
  return rules;
}

std::string TEvalResource::RulesForWord(int i, std::string_view word) const {
  std::string rules;
  if (word.empty()) return rules;
  if (const LanguageRules* language = rules_.Language(i)) {
    language->ForEachRun(word, [&](std::size_t, std::int32_t first, std::int32_t end) {
      for (std::int32_t n = first; n < end; ++n) (rules += language->Text(n)) += '/';
    });
  }
  return rules;
}

// Every matching rule gives one candidate: the word with the rule's ENDING
// replaced by its REPLACEMENT. A rule scores COUNT x (letters removed + letters
// added), or 1 when COUNT is not a number, so long matches outweigh short
// frequent ones. A candidate's percentage is its score x 99.9 / the total of the
// scores, truncated toward zero; in integers, score x 999 / (10 x total), which
// is exact and gives the same numbers as the 80-bit product.
//
// The rules are found once, for the total and the room the answer needs, and
// kept for the writing (found again for a word that matches very many).
std::string TEvalResource::Evaluate(int index, std::string_view word) const {
  std::string answer;
  Evaluate(index, word, answer);
  return answer;
}

void TEvalResource::Evaluate(int index, std::string_view word, std::string& answer) const {
  answer.clear();
  if (word.empty()) return;
  const LanguageRules* language = rules_.Language(index);
  if (!language) return;
  // The rules as RulesForWord lists them, but the empty entries. In a
  // well-formed entry ENDING is the key, the suffix the rule was found by, so
  // the candidate is the word without it and REPLACEMENT; any other is the
  // word with its last ENDING replaced (ReplaceLast).
  const auto forEachRule = [&](auto&& visit) {
    language->ForEachRun(word, [&](std::size_t suffix, std::int32_t first, std::int32_t end) {
      language->ForEachRule(first, end, [&](const LanguageRules::Rule& rule) { visit(rule, rule.endingLength == suffix); });
    });
  };
  // The rules found are kept for the writing where they are few, as they are
  // for nearly every word; the rules of a word that finds more are found again.
  struct Found {
    const LanguageRules::Rule* rule;
    bool isKey;
  };
  std::array<Found, 256> found;
  std::int64_t total = 0;
  std::size_t room = 0;  // for the candidates and codes
  std::size_t items = 0;
  bool negative = false;
  forEachRule([&](const LanguageRules::Rule& rule, bool isKey) {
    total += rule.score;
    negative |= rule.score < 0;
    room += isKey ? std::min(word.size() - rule.endingLength + rule.tailLength, kItemCap) : kItemCap;
    if (items < found.size()) found[items] = {&rule, isKey};
    ++items;
  });
  // Every rule scored 0: no percentage can be formed, so there is no candidate.
  if (total == 0) return;
  const Percentage percentage(total, negative);
  // The candidates of the rules found by their key are the word's beginnings
  // followed by a tail: the beginnings are copied from here, where they can be
  // read a block at a time.
  char stems[kItemCap + kCopyBlock] = {};
  std::memcpy(stems, word.data(), std::min(word.size(), kItemCap));
  // A percentage of scores that are none of them negative has at most two
  // digits; any other at most nineteen and a sign. The last block written may
  // pass the end by less than a block.
  answer.resize(room + items * (negative ? 21 : 3) + kCopyBlock);
  char* out = answer.data();
  // Written out at both of its calls: a call per item costs more than its work.
  const auto write = [&](const LanguageRules::Rule& rule, bool isKey) __attribute__((always_inline)) {
    const std::int64_t percent = percentage.Of(rule.score);
    if (percent < 0) return;
    // A candidate of a word of about a hundred letters loses the end of its
    // code to the cut, or all of it.
    if (isKey) {
      const std::size_t stem = std::min(word.size() - rule.endingLength, kItemCap);
      out = CopyBlocks(out, stems, stem);
      out = CopyBlocks(out, language->Tail(rule).data(), std::min<std::size_t>(rule.tailLength, kItemCap - stem));
    } else {
      std::string candidate = engine::ReplaceLast(word, language->Ending(rule), language->Replacement(rule));
      candidate += language->Code(rule);
      const std::size_t cut = std::min(candidate.size(), kItemCap);
      std::memcpy(out, candidate.data(), cut);
      out += cut;
    }
    if (percent < 100) {
      std::memcpy(out, kPercentTexts[static_cast<std::size_t>(percent)].text, sizeof(PercentText));
      out += percent < 10 ? 2 : 3;
    } else {
      out = std::to_chars(out, out + 20, percent).ptr;
      *out++ = '/';
    }
  };
  if (items <= found.size()) {
    for (std::size_t i = 0; i < items; ++i) write(*found[i].rule, found[i].isKey);
  } else {
    forEachRule(write);
  }
  answer.resize(static_cast<std::size_t>(out - answer.data()));
}

}  // namespace evaluator
