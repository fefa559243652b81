// The suffix-rule database as the queries read it: the index parsed once, and
// each language's entries taken apart once, on its first query, with its keys
// sorted from their last letter. A query then walks the word's suffixes down
// that sorted list and copies the pieces of the matching entries: it reads no
// string and parses nothing.
//
// The database cannot change while it is loaded, so what is read once stays
// true for every later query. A table is never changed once a language is in
// it: any number of threads may query it at once. The first readers of a
// language may both take it apart; one of them publishes its copy, the other
// drops its own.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "evaluator/rule_store.h"

namespace evaluator {

// An item of the candidate list (infinitive and code) holds at most this much,
// and a rule is read from at most this much of its entry.
inline constexpr std::size_t kItemCap = 115;

// The answer is written sixteen bytes at a time: a language's texts are
// followed by this many spare bytes, so that the last of them can be read so.
inline constexpr std::size_t kCopyBlock = 16;

// The key of an entry: the text before its first "{", else before its first
// ">", else "".
std::string_view KeyOf(std::string_view entry);

// Compares ending + "{" with the first Length(ending) + 1 characters of
// key + "{", bytes taken as unsigned: 0 when key is ending.
int CompareWithProbe(std::string_view ending, std::string_view key);

// The lowest-numbered entry from first to last (both included) whose key is
// ending, -1 when there is none, with keyAt(n) the key of entry n. Keys are
// sorted by key + "{", so the lowest entry whose key + "{" does not sort before
// ending + "{" is the one sought, if its key is ending. The first entry of each
// string of ten stands at the string's start, so the search goes from string to
// string by their first entries, then through the one string left entry after
// entry.
template <typename KeyAt>
std::int32_t FindKeyIn(std::int32_t first, std::int32_t last, std::string_view ending, KeyAt&& keyAt) {
  const auto before = [&](std::int64_t n) {  // entry n sorts before ending + "{"
    return CompareWithProbe(ending, keyAt(static_cast<std::int32_t>(n))) > 0;
  };
  // Exclusive bounds: lo sorts before ending (or stands before the range), hi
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
  if (n > last || keyAt(static_cast<std::int32_t>(n)) != ending) return -1;
  return static_cast<std::int32_t>(n);
}

// One language's entries, held in memory: entries first to last of the
// database, as the index gives the language's range.
class LanguageRules {
 public:
  // One entry as the scoring reads it, from its first kItemCap characters:
  // LEFT is the text before its first ">" (all of it without one), RIGHT the
  // text between its first and second ">" (to its end without a second one, ""
  // without a first); ENDING is LEFT before its first "{" (all of LEFT without
  // one), CODE the rest of LEFT (all of LEFT without a "{"); REPLACEMENT is RIGHT
  // before its first "|", COUNT the text between its first and second "|" (""
  // without a first). A rule scores COUNT x (letters of ENDING + letters of
  // REPLACEMENT), or 1 when COUNT is not a decimal integer.
  struct Rule {
    std::uint32_t text;            // where the entry's text starts in the language's buffer
    std::uint16_t textLength;      // 0: an empty entry, which gives no candidate
    std::uint16_t endingLength;    // ENDING begins the text
    std::uint32_t tail;            // where REPLACEMENT and CODE stand together
    std::uint16_t replacementLength;
    std::uint16_t tailLength;
    std::int64_t score;
  };

  // Reads entries first to last (at most the last entry a store of 16-bit
  // string numbers can hold) from the store. Entries before the first one, and
  // those of strings the store lacks, are empty.
  LanguageRules(const StringStore& store, std::int32_t first, std::int32_t last);

  // The text of entry n of the language's range; "" for any other n.
  std::string_view Text(std::int32_t n) const;
  std::string_view Ending(const Rule& rule) const { return {buffer_.data() + rule.text, rule.endingLength}; }
  std::string_view Replacement(const Rule& rule) const { return {buffer_.data() + rule.tail, rule.replacementLength}; }
  // REPLACEMENT followed by CODE.
  std::string_view Tail(const Rule& rule) const { return {buffer_.data() + rule.tail, rule.tailLength}; }
  std::string_view Code(const Rule& rule) const { return Tail(rule).substr(rule.replacementLength); }

  // For every suffix of word that is a key of the language, from the empty one
  // up to the whole word, calls visit(length, first, end) with the suffix's
  // length and the entries [first, end) that carry it: the one FindKeyIn finds
  // over the language's range, and those after it up to the first with another
  // key. Stops as soon as no key of the language ends with the suffix, so a
  // long word costs no more than the language's longest key.
  template <typename Visit>
  void ForEachRun(std::string_view word, Visit&& visit) const;

  // The rules of the entries [first, end) that are not empty, in their order.
  template <typename Visit>
  void ForEachRule(std::int32_t first, std::int32_t end, Visit&& visit) const {
    if (first < held_) first = held_;  // the entries before are empty
    for (std::int32_t n = first; n < end; ++n) {
      const Rule& rule = rules_[static_cast<std::size_t>(n - held_)];
      if (rule.textLength > 0) visit(rule);
    }
  }

  // Bytes held: the entries' records, their texts and the sorted keys.
  std::size_t Bytes() const;

 private:
  // A key of the language, its letters last to first, and where its entries
  // stand.
  struct Key {
    std::uint32_t reversed;  // where the reversed key starts in reversedKeys_
    std::uint32_t length;
    std::int32_t first, end;  // the entries [first, end) carrying the key; empty when the search finds none
  };

  void Add(std::string_view entry);
  std::string_view KeyAt(std::int32_t n) const;
  unsigned char LetterOf(const Key& key, std::size_t k) const {
    return static_cast<unsigned char>(reversedKeys_[key.reversed + k]);
  }

  std::int32_t first_, last_;
  std::int32_t held_;            // the first entry held; those before it are empty
  std::vector<Rule> rules_;      // entries held_ to last_
  std::string buffer_;           // the entries' texts and their tails, then kCopyBlock spare bytes
  std::vector<Key> keys_;        // each key once, in byte order of the reversed keys
  std::string reversedKeys_;
};

template <typename Visit>
void LanguageRules::ForEachRun(std::string_view word, Visit&& visit) const {
  // keys_[lo, hi) are the keys that end with the last k letters of word. Of
  // them, the one of k letters, if any, is that suffix itself and sorts first.
  std::size_t lo = 0, hi = keys_.size();
  for (std::size_t k = 0; lo < hi; ++k) {
    if (keys_[lo].length == k) {
      if (keys_[lo].first < keys_[lo].end) visit(k, keys_[lo].first, keys_[lo].end);
      ++lo;
    }
    if (k == word.size()) return;
    // Those of them whose letter k from the end is the word's.
    const auto letter = static_cast<unsigned char>(word[word.size() - 1 - k]);
    const auto from = keys_.begin() + static_cast<std::ptrdiff_t>(lo), to = keys_.begin() + static_cast<std::ptrdiff_t>(hi);
    const auto begin = std::partition_point(from, to, [&](const Key& key) { return LetterOf(key, k) < letter; });
    const auto end = std::partition_point(begin, to, [&](const Key& key) { return LetterOf(key, k) == letter; });
    lo = static_cast<std::size_t>(begin - keys_.begin());
    hi = static_cast<std::size_t>(end - keys_.begin());
  }
}

// The rule database read once from a store: its index, and each language's
// entries from the first query of that language on.
class RuleTable {
 public:
  // Reads and parses the index.
  explicit RuleTable(const StringStore& store);
  ~RuleTable();
  RuleTable(const RuleTable&) = delete;
  RuleTable& operator=(const RuleTable&) = delete;

  const StringStore& store() const { return store_; }

  // Throws EvalError when a number of the index is not a decimal integer.
  void CheckIndex() const;

  // The first entry of language i and the count of its entries; 0 unless
  // 1 <= i <= 124. A count of 0 or less means the language has no rules.
  std::int32_t FirstEntry(int i) const;
  std::int32_t EntryCount(int i) const;

  // Language i's entries, taken apart on the first call; null when the
  // language has no rules.
  const LanguageRules* Language(int i) const;

 private:
  const StringStore& store_;
  std::array<std::int32_t, 130> slots_{};  // slots 1 to 129: the index's numbers
  std::string indexError_;                 // the message of a damaged index
  mutable std::array<std::atomic<const LanguageRules*>, 125> languages_{};  // 1 to 124; null until read
};

// The rule database compiled into this program (RuleDatabase()), read once.
const RuleTable& RuleDatabaseTable();

}  // namespace evaluator
