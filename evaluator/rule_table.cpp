/*
 * Turns the store's strings into the structures a query walks. RuleTable parses the index into
 * slots_, from which FirstEntry and EntryCount derive a language's range; Language builds that
 * range's LanguageRules on first use and publishes it through an atomic pointer. LanguageRules
 * copies every entry into one buffer, records offsets into it, then derives the key list from the
 * finished buffer, so its steps must keep their order. A bad index number is stored as a message
 * and thrown only by CheckIndex.
 */
#include "evaluator/rule_table.h"

#include <climits>
#include <optional>

#include "evaluator/eval_resource.h"

namespace evaluator {
namespace {

// Strings are numbered with 16 bits, ten entries each: no entry lies beyond this.
constexpr std::int64_t kLastPossibleEntry = std::int64_t{0xFFFF} * 10;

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
    // Stopping here keeps value far from 64-bit overflow however many digits follow; the extra 1
    // lets -2147483648 through, and the check after the sign rejects +2147483648.
    if (value > std::int64_t{INT32_MAX} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// An entry's parts as LanguageRules::Rule describes them.
struct Parts {
  // With "er{P.1}>ir|12", ending is "er", code "{P.1}", replacement "ir" and count "12". Without a
  // "{", ending and code are both the whole left side.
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
    // A second ">" before any "|" leaves count empty, which Add scores as 1.
    if (i == n || item[i] == '>') return;
    const std::size_t from = ++i;
    for (; i < n && item[i] != '>' && item[i] != '|'; ++i) {
    }
    count = item.substr(from, i - from);
  }

  std::string_view ending, code, replacement, count;
};

}  // namespace

// Unlike Parts, this looks for "{" past a ">" too, and gives "" for an entry with neither mark, so
// a key can differ from the rule's ending.
std::string_view KeyOf(std::string_view entry) {
  auto end = entry.find('{');
  if (end == std::string_view::npos) end = entry.find('>');
  return end == std::string_view::npos ? std::string_view() : entry.substr(0, end);
}

// A positive result means the key sorts before ending + "{". For ending "e" and key "er", "r" is
// below "{", so the result is 1; a byte above "{" in that place gives -1.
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

LanguageRules::LanguageRules(const StringStore& store, std::int32_t first, std::int32_t last)
    : first_(first), last_(last), held_(std::max(first, 1)) {
  // String by string: entry n is field (n - 1) mod 10 + 1 of string
  // (n - 1) div 10 + 1, and a field that no "/" ends is empty. The strings are
  // read twice, first for the room their entries take (an entry and its parts
  // take at most twice its length).
  const auto forEachEntry = [&](auto&& visit) {
    // The views handed to visit may lie in scratch and die at the next Read, so visit must copy
    // what it keeps.
    std::string scratch;
    for (std::int32_t n = held_; n <= last_;) {
      const std::int32_t number = (n - 1) / 10 + 1;
      const std::string_view text = store.Read(number, scratch);
      std::size_t from = 0;
      for (std::int32_t m = 10 * (number - 1) + 1; m <= 10 * number && m <= last_; ++m) {
        const std::size_t slash = from < text.size() ? text.find('/', from) : std::string_view::npos;
        const std::string_view entry = slash == std::string_view::npos ? std::string_view() : text.substr(from, slash - from);
        from = slash == std::string_view::npos ? text.size() : slash + 1;
        // Fields before n are still walked, because only their slashes tell where entry n starts:
        // for n = 13, string 2 is split from entry 11 and the first two are skipped.
        if (m >= n) visit(entry);
      }
      n = 10 * number + 1;
    }
  };
  std::size_t room = kCopyBlock;
  forEachEntry([&](std::string_view entry) { room += 2 * entry.size(); });
  buffer_.reserve(room);
  if (held_ <= last_) rules_.reserve(static_cast<std::size_t>(last_ - held_) + 1);
  forEachEntry([this](std::string_view entry) { Add(entry); });
  buffer_.append(kCopyBlock, '\0');
  // The rules hold offsets, so moving the buffer does them no harm; the key views taken below
  // point into it, so it must not change after this.
  buffer_.shrink_to_fit();

  // Each key once, with the entries that carry it as a search over the range
  // finds them. Entries of one key stand together.
  std::vector<std::string_view> keys;
  for (std::int32_t n = held_; n <= last_; ++n)
    if (const std::string_view key = KeyAt(n); keys.empty() || keys.back() != key) keys.push_back(key);
  if (first_ < held_) keys.emplace_back();  // the entries before the first are empty
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  keys_.reserve(keys.size());
  std::size_t letters = 0;
  for (const std::string_view key : keys) letters += key.size();
  reversedKeys_.reserve(letters);
  for (const std::string_view key : keys) {
    // first and end both 0 mark an empty run, which ForEachRun skips; it stays so when the search
    // misses a key because the entries are out of order.
    Key k{static_cast<std::uint32_t>(reversedKeys_.size()), static_cast<std::uint32_t>(key.size()), 0, 0};
    reversedKeys_.append(key.rbegin(), key.rend());
    const std::int32_t found = FindKeyIn(first_, last_, key, [this](std::int32_t n) { return KeyAt(n); });
    if (found >= 0) {
      std::int32_t end = found + 1;
      // Jumps over the empty entries instead of stepping through them, as first_ may be far below
      // 1. With first_ = -4 and found = -4, end goes from -3 straight to 1.
      if (end < held_) end = std::min(held_, last_ + 1);  // every entry before held_ has the empty key
      while (end <= last_ && KeyAt(end) == key) ++end;
      k.first = found;
      k.end = end;
    }
    keys_.push_back(k);
  }
  const auto reversed = [this](const Key& k) { return std::string_view(reversedKeys_).substr(k.reversed, k.length); };
  // The comparison takes bytes as unsigned, as LetterOf does, which the partitioning in ForEachRun
  // relies on. "er" and "ger" become "re" and "reg", so a key comes just ahead of the longer ones
  // ending in it.
  std::sort(keys_.begin(), keys_.end(), [&](const Key& a, const Key& b) { return reversed(a) < reversed(b); });
}

void LanguageRules::Add(std::string_view entry) {
  Rule rule{};
  rule.text = static_cast<std::uint32_t>(buffer_.size());
  // Sixteen bits are enough, since a store's string has at most kMaxStringLength characters.
  rule.textLength = static_cast<std::uint16_t>(entry.size());
  buffer_ += entry;
  if (!entry.empty()) {
    const Parts parts(entry.substr(0, kItemCap));
    rule.endingLength = static_cast<std::uint16_t>(parts.ending.size());
    rule.tail = static_cast<std::uint32_t>(buffer_.size());
    rule.replacementLength = static_cast<std::uint16_t>(parts.replacement.size());
    rule.tailLength = static_cast<std::uint16_t>(parts.replacement.size() + parts.code.size());
    // Replacement and code are laid side by side so that Tail can give both as one piece; Code
    // finds its start from replacementLength.
    buffer_ += parts.replacement;
    buffer_ += parts.code;
    const auto count = ParseDecimal(parts.count);
    // "er{P.1}>ir|12" scores 12 x (2 + 2) = 48. The product is taken in 64 bits because the count
    // alone may fill 32.
    rule.score = count ? std::int64_t{*count} * static_cast<std::int64_t>(parts.ending.size() + parts.replacement.size())
                       : 1;
  }
  // An empty entry gets a record too, since entry n is found at index n - held_.
  rules_.push_back(rule);
}

std::string_view LanguageRules::Text(std::int32_t n) const {
  if (n < held_ || n > last_) return {};
  const Rule& rule = rules_[static_cast<std::size_t>(n - held_)];
  return {buffer_.data() + rule.text, rule.textLength};
}

std::string_view LanguageRules::KeyAt(std::int32_t n) const { return KeyOf(Text(n)); }

std::size_t LanguageRules::Bytes() const {
  return sizeof *this + rules_.capacity() * sizeof(Rule) + buffer_.capacity() + keys_.capacity() * sizeof(Key) +
         reversedKeys_.capacity();
}

RuleTable::RuleTable(const StringStore& store) : store_(store) {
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
    if (!value) {
      // Numbers parsed before the bad one stay in their slots; the later slots stay 0.
      indexError_ = "'" + std::string(field) + "' is not a valid integer value";
      break;
    }
    slots_[k] = *value;
  }
}

RuleTable::~RuleTable() {
  // The table owns the published objects. Relaxed loads suffice because no thread may still be
  // querying during destruction.
  for (auto& language : languages_) delete language.load(std::memory_order_relaxed);
}

void RuleTable::CheckIndex() const {
  if (!indexError_.empty()) throw EvalError(indexError_);
}

std::int32_t RuleTable::FirstEntry(int i) const {
  if (i < 1 || i > 124) return 0;
  // Unsigned arithmetic makes an extreme index number wrap instead of overflowing a signed
  // integer.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(slots_[i]) + 1u);
}

std::int32_t RuleTable::EntryCount(int i) const {
  if (i < 1 || i > 124) return 0;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(slots_[i + 1]) - static_cast<std::uint32_t>(slots_[i]));
}

const LanguageRules* RuleTable::Language(int i) const {
  const std::int32_t count = EntryCount(i);
  if (count <= 0) return nullptr;
  std::atomic<const LanguageRules*>& slot = languages_[static_cast<std::size_t>(i)];
  // Acquire pairs with the release in the exchange below, so a reader that sees the pointer also
  // sees the finished object.
  const LanguageRules* rules = slot.load(std::memory_order_acquire);
  if (!rules) {
    const std::int64_t first = FirstEntry(i);
    // Summed in 64 bits, then capped so that a huge count in the index cannot make the constructor
    // reserve or read beyond the last possible string.
    const std::int64_t last = std::min(first + count - 1, kLastPossibleEntry);
    auto read = std::make_unique<LanguageRules>(store_, static_cast<std::int32_t>(first), static_cast<std::int32_t>(last));
    // On failure the exchange puts the other thread's pointer in rules, and read deletes the copy
    // made here.
    if (slot.compare_exchange_strong(rules, read.get(), std::memory_order_acq_rel, std::memory_order_acquire))
      rules = read.release();
  }
  return rules;
}

const RuleTable& RuleDatabaseTable() {
  // RuleDatabase() finishes building its static store before this table is complete, so the store
  // is destroyed after the table that refers to it.
  static const RuleTable table(RuleDatabase());
  return table;
}

}  // namespace evaluator
