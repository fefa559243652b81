#include "service/infinitives.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/cell_forms.h"
#include "engine/listkit.h"
#include "engine/state.h"
#include "service/backend.h"
#include "service/codepage.h"
#include "service/collation.h"
#include "service/error.h"

namespace service {
namespace {

// A decimal integer with an optional sign, nothing else, within 32 bits.
std::int32_t ToInteger(std::string_view text) {
  std::size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  long long value = 0;
  bool ok = i < text.size();
  for (; ok && i < text.size(); ++i) {
    ok = text[i] >= '0' && text[i] <= '9' && value <= INT_MAX;
    value = value * 10 + (text[i] - '0');
  }
  if (!text.empty() && text[0] == '-') value = -value;
  if (!ok || value > INT_MAX || value < INT_MIN) {
    throw Error(u"'" + Cp1252ToWide(text) + u"' is not a valid integer value");
  }
  return static_cast<std::int32_t>(value);
}

// Whether a percentage reads "100", as a database verb's does.
inline bool ReadsHundred(std::string_view percentage) { return percentage.substr(0, 3) == "100"; }

// A candidate item taken apart: "amar{2.5}40". An item without "{" names no
// infinitive and is read for its tense and person from its start.
struct Item {
  std::string_view infinitive;
  std::string_view tense;
  std::string_view person;
  std::string_view percentage;
};

// open: the place of the item's first "{", npos when it has none.
Item Parse(std::string_view item, std::size_t open) {
  Item out;
  const std::size_t from = open == std::string_view::npos ? 0 : open + 1;
  const auto dot = item.find('.', from);
  const auto close = item.find('}', dot == std::string_view::npos ? from : dot + 1);
  if (open != std::string_view::npos) out.infinitive = item.substr(0, open);
  if (dot != std::string_view::npos) {
    out.tense = item.substr(from, dot - from);
    out.person = item.substr(dot + 1, close == std::string_view::npos ? close : close - dot - 1);
  }
  if (close != std::string_view::npos) out.percentage = item.substr(close + 1);
  return out;
}

// An item with its numbers read.
struct Candidate {
  Candidate() = default;
  Candidate(std::string_view i, std::string_view p, std::int32_t t, std::int32_t n, std::uint32_t v)
      : infinitive(i), percentage(p), tense(t), person(n), verb(v) {}

  std::string_view infinitive;
  std::string_view percentage;
  std::int32_t tense = 0;
  std::int32_t person = 0;
  std::uint32_t verb = 0;  // its infinitive among the distinct ones (Verb)
};

Candidate Read(std::string_view text, std::size_t open) {
  const Item item = Parse(text, open);
  Candidate c;
  c.infinitive = item.infinitive;
  c.percentage = item.percentage;
  c.tense = ToInteger(item.tense);
  c.person = ToInteger(item.person);
  return c;
}

Candidate Read(std::string_view text) { return Read(text, text.find('{')); }

// One infinitive of the candidates, however many items name it.
struct Verb {
  std::string_view infinitive;
  std::uint64_t head = 0;                  // its Key
  std::uint64_t tail = 0;
  std::uint64_t hash = 0;                  // HashOf its key and length
  std::size_t lastItem = ~std::size_t{0};  // the candidate that named it last; none yet
  bool inDatabase = false;                 // a verb of the database
  bool confirmed = false;                  // one of its cells writes the word
};

// A text's first eight bytes and its last eight, as they lie in memory (so
// loaded in one step each), the bytes after a shorter text's end zero and its
// tail then its head. Two texts of one length up to sixteen bytes are equal
// when their keys are.
struct Key {
  std::uint64_t head;
  std::uint64_t tail;
};

// Memory up to readable may be read (the candidates' infinitives lie in the
// evaluator's answer, most with more of it behind them).
inline Key KeyOf(std::string_view text, const char* readable) {
  const std::size_t n = text.size();
  if (n == 0) return {0, 0};
  std::uint64_t head = 0;
  if (readable - text.data() >= 8) {
    std::memcpy(&head, text.data(), 8);
    if (n < 8) {
      // Only the text's own bytes: the first n in memory order.
      constexpr std::uint64_t kAll = ~std::uint64_t{0};
      head &= std::endian::native == std::endian::little ? kAll >> (64 - 8 * n) : ~(kAll >> (8 * n));
    }
  } else {
    std::memcpy(&head, text.data(), std::min<std::size_t>(n, 8));
  }
  std::uint64_t tail = head;
  if (n > 8) std::memcpy(&tail, text.data() + n - 8, 8);
  return {head, tail};
}

// Candidates of one word share long beginnings ("finissions": finisser,
// finissionner, ...), so the end and the length count as much as the
// beginning.
inline std::uint64_t HashOf(const Key& k, std::size_t length) {
  std::uint64_t h = k.head ^ (k.tail * 0x9E3779B97F4A7C15ull) ^ (length * 0xC2B2AE3D27D4EB4Full);
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 32;
  return h;
}

// Whether a and b, which lie in one text that may be read up to readable, a
// before b, are the same.
[[gnu::always_inline]] inline bool SameText(std::string_view a, std::string_view b, const char* readable) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  if (n == 0) return true;
  if constexpr (std::endian::native == std::endian::little) {
    if (n <= 16 && readable - b.data() >= 16) {
      std::uint64_t a0, a1, b0, b1;
      std::memcpy(&a0, a.data(), 8);
      std::memcpy(&a1, a.data() + 8, 8);
      std::memcpy(&b0, b.data(), 8);
      std::memcpy(&b1, b.data() + 8, 8);
      // The bytes of the texts only: the low n of the sixteen.
      constexpr std::uint64_t kAll = ~std::uint64_t{0};
      if (n <= 8) return ((a0 ^ b0) & (kAll >> (64 - 8 * n))) == 0;
      return a0 == b0 && ((a1 ^ b1) & (kAll >> (128 - 8 * n))) == 0;
    }
  }
  return a == b;
}

// Whether v is the verb of text, whose key and hash are given.
inline bool IsVerb(const Verb& v, std::string_view text, const Key& k, std::uint64_t hash) {
  return v.hash == hash && v.head == k.head && v.tail == k.tail && v.infinitive.size() == text.size() &&
         (text.size() <= 16 || std::memcmp(v.infinitive.data() + 8, text.data() + 8, text.size() - 16) == 0);
}

// Eight bytes of a verb's infinitive from at (0 or 8) on, as numbers that
// order as the bytes do, zeros after its end.
std::uint64_t SortKey(const Verb& v, std::size_t at) {
  const std::size_t n = v.infinitive.size();
  if (n <= at) return 0;
  std::uint64_t r = v.head;
  if (at != 0) {
    r = 0;
    std::memcpy(&r, v.infinitive.data() + at, std::min<std::size_t>(n - at, 8));
  }
  if constexpr (std::endian::native == std::endian::little) r = __builtin_bswap64(r);
  return r;
}

// A verb with its first sixteen bytes (SortKey), as the infinitives are sorted.
struct Sorted {
  std::uint64_t first;
  std::uint64_t second;
  std::uint32_t verb;
};

// A tense of a candidate's infinitive, conjugated again. Candidates often name
// one tense for several persons (or several rules give one candidate): each
// (infinitive, tense) is conjugated once per search and its cells are looked up
// as often as asked.
struct Conjugated {
  std::uint32_t verb;
  std::int32_t tense;
  std::string forms;
};

// What one search works in. A thread's searches take the same one in turn, so
// that its lists and the strings of its conjugations keep their storage from
// one query to the next.
struct Workspace {
  std::string raw;          // the evaluator's answer
  std::string_view answer;  // raw, which the texts below lie in
  std::vector<Candidate> candidates;
  std::vector<Verb> verbs;
  std::vector<std::uint32_t> slots;  // 1 + the index of a Verb; 0 for a free slot
  std::vector<Sorted> order;            // the verbs in byte order
  std::vector<std::string_view> names;  // their infinitives in that order
  std::vector<std::size_t> found;       // the places in names of the verbs of the database
  std::size_t databaseVerbs = 0;        // how many of the infinitives are verbs of the database
  std::vector<Conjugated> conjugated;
  std::size_t conjugatedUsed = 0;
  std::vector<std::uint32_t> standing;  // the candidates confirmed whose lines stand
  bool hundred = false;                 // whether a candidate's percentage reads "100"
};

// The calling thread's workspace. While a query runs, the thread may serve
// another GetInfinitive (see Tverb::GetInfinitive), which takes it too: a search
// writes in it only once the evaluator has answered, and after that calls
// nothing that could serve another.
Workspace& ThreadWorkspace() {
  static thread_local Workspace w;
  return w;
}

// The same, emptied but for the answer.
Workspace& FreshWorkspace() {
  Workspace& w = ThreadWorkspace();
  w.candidates.clear();
  w.verbs.clear();
  w.slots.assign(128, 0);
  w.conjugatedUsed = 0;
  w.standing.clear();
  w.hundred = false;
  return w;
}

// Adds text's Verb at slot at of the table, which stays at most half full.
std::uint32_t AddVerb(Workspace& w, std::size_t at, std::string_view text, const Key& k, std::uint64_t hash) {
  w.verbs.push_back({text, k.head, k.tail, hash});
  const auto index = static_cast<std::uint32_t>(w.verbs.size() - 1);
  w.slots[at] = index + 1;
  if (2 * w.verbs.size() > w.slots.size()) {
    w.slots.assign(4 * w.slots.size(), 0);
    const std::size_t mask = w.slots.size() - 1;
    for (std::uint32_t i = 0; i < w.verbs.size(); ++i) {
      std::size_t to = w.verbs[i].hash & mask;
      while (w.slots[to] != 0) to = (to + 1) & mask;
      w.slots[to] = i + 1;
    }
  }
  return index;
}

// The index of text's Verb, which is added when it is new.
[[gnu::noinline]] std::uint32_t Gather(Workspace& w, std::string_view text, const char* readable) {
  const Key k = KeyOf(text, readable);
  const std::uint64_t hash = HashOf(k, text.size());
  const std::size_t mask = w.slots.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const std::uint32_t slot = w.slots[at];
    if (slot == 0) return AddVerb(w, at, text, k, hash);
    if (IsVerb(w.verbs[slot - 1], text, k, hash)) return slot - 1;
  }
}

// The index of the Verb of the next candidate's infinitive. The rules of one
// ending name their infinitives in turn, for one person after the other
// ("thought": thoughd, thoughe, ..., though for 2.1, the same for 2.2, ...), so
// an infinitive mostly comes back after as many items as it came back after
// the last time, period: the candidate that far back is looked at before the
// table.
[[gnu::always_inline]] inline std::uint32_t VerbOf(Workspace& w, std::string_view infinitive, std::size_t& period, const char* readable) {
  const std::size_t item = w.candidates.size();
  std::uint32_t verb;
  if (item >= period && SameText(w.candidates[item - period].infinitive, infinitive, readable)) {
    verb = w.candidates[item - period].verb;
  } else {
    verb = Gather(w, infinitive, readable);
    if (const std::size_t last = w.verbs[verb].lastItem; last < item) period = item - last;
  }
  w.verbs[verb].lastItem = item;
  return verb;
}

// Up to nine digits from p on, as a number; p is left after them. False when
// there are none or more (Read takes such a number apart).
inline bool ReadDigits(const char*& p, const char* end, std::int32_t& value) {
  std::int32_t v = 0;
  int digits = 0;
  for (; p != end && static_cast<unsigned char>(*p - '0') < 10; ++p) {
    if (++digits > 9) return false;
    v = v * 10 + (*p - '0');
  }
  value = v;
  return digits > 0;
}

// The "/" and "{" of a text, found 64 bytes at a time: a bit for each such
// byte of the 64 from base on.
class ItemStops {
 public:
  ItemStops(const char* begin, const char* end) : base_(begin), end_(end) { Load(); }

  // The first "/" or "{" from p on (p at or after the place asked for last);
  // end when there is none.
  const char* From(const char* p) {
    while (p - base_ >= 64) {
      if (!Next()) return end_;
    }
    for (std::uint64_t bits = bits_ & (~std::uint64_t{0} << (p - base_));; bits = bits_) {
      if (bits != 0) return base_ + std::countr_zero(bits);
      if (!Next()) return end_;
    }
  }

 private:
  // On to the next 64 bytes; false when the text ends before them.
  bool Next() {
    if (end_ - base_ <= 64) return false;
    base_ += 64;
    Load();
    return true;
  }

  void Load() {
    const char* p = base_;
    if (end_ - base_ < 64) {
      // The last bytes, in a copy padded with bytes that stop nothing.
      std::memset(last_, 0, sizeof last_);
      std::memcpy(last_, base_, static_cast<std::size_t>(end_ - base_));
      p = last_;
    }
    bits_ = 0;
#if defined(__SSE2__)
    const __m128i slash = _mm_set1_epi8('/');
    const __m128i brace = _mm_set1_epi8('{');
    for (int i = 0; i < 4; ++i) {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
      const auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(x, slash), _mm_cmpeq_epi8(x, brace))));
      bits_ |= std::uint64_t{found} << (16 * i);
    }
#else
    for (int i = 0; i < 64; ++i) bits_ |= std::uint64_t{p[i] == '/' || p[i] == '{'} << i;
#endif
  }

  const char* base_;
  const char* const end_;
  std::uint64_t bits_ = 0;
  alignas(16) char last_[64];
};

// The tense and person of an item "{t.p}" that stand as one digit or a tense
// of two, from the "{" at open on; p is left after the "}". False for any other
// (ReadDigits takes those apart), or when the text ends before.
inline bool ReadShortNumbers(const char* open, const char* end, const char*& p, std::int32_t& tense,
                             std::int32_t& person) {
  if (end - open < 6) return false;
  const auto digit = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c) - '0'); };
  const unsigned t = digit(open[1]);
  if (t >= 10) return false;
  if (open[2] == '.') {
    const unsigned n = digit(open[3]);
    if (n >= 10 || open[4] != '}') return false;
    tense = static_cast<std::int32_t>(t);
    person = static_cast<std::int32_t>(n);
    p = open + 5;
    return true;
  }
  const unsigned u = digit(open[2]);
  const unsigned n = digit(open[4]);
  if (u >= 10 || open[3] != '.' || n >= 10 || open[5] != '}') return false;
  tense = static_cast<std::int32_t>(10 * t + u);
  person = static_cast<std::int32_t>(n);
  p = open + 6;
  return true;
}

// Reads every item of raw (the text before each "/"; text after the last "/"
// is no item) and gathers their infinitives, each once, in the same pass.
// Nearly every item reads "infinitive{tense.person}percentage" with plain
// numbers: such an item is read where it stands; any other is taken apart as
// Read does.
void ReadItems(std::string_view raw, Workspace& w) {
  w.answer = raw;
  const char* const begin = raw.data();
  const char* const end = begin + raw.size();
  ItemStops stops(begin, end);
  std::size_t period = 1;  // see VerbOf
  for (const char* start = begin;;) {
    const char* const open = stops.From(start);
    std::int32_t tense = 0;
    std::int32_t person = 0;
    const char* p = open + 1;
    if (open != end && *open == '{' &&
        (ReadShortNumbers(open, end, p, tense, person) ||
         (ReadDigits(p, end, tense) && p != end && *p == '.' && ReadDigits(++p, end, person) && p != end &&
          *p++ == '}'))) {
      const char* const percentage = p;
      while (p != end && *p != '/') ++p;
      if (p == end) break;
      const std::string_view infinitive(start, static_cast<std::size_t>(open - start));
      const std::string_view percent(percentage, static_cast<std::size_t>(p - percentage));
      w.hundred = w.hundred || (percent.size() >= 3 && ReadsHundred(percent));
      const std::uint32_t verb = VerbOf(w, infinitive, period, end);
      // Made where it lies: a candidate made aside and copied in is read back
      // in blocks just after its fields were written one by one, which stalls.
      w.candidates.emplace_back(infinitive, percent, tense, person, verb);
      start = p + 1;
      continue;
    }
    const auto slash = raw.find('/', static_cast<std::size_t>(start - begin));
    if (slash == std::string_view::npos) break;
    const std::string_view item(start, static_cast<std::size_t>(begin + slash - start));
    const bool braced = open != end && *open == '{' && open < begin + slash;
    Candidate c = Read(item, braced ? static_cast<std::size_t>(open - start) : std::string_view::npos);
    c.verb = VerbOf(w, c.infinitive, period, end);
    w.hundred = w.hundred || ReadsHundred(c.percentage);
    w.candidates.push_back(c);
    start = begin + slash + 1;
  }
}

// The verb of text among the candidates' infinitives; nullptr when none is.
Verb* FindVerb(Workspace& w, std::string_view text) {
  const Key k = KeyOf(text, text.data() + text.size());
  const std::uint64_t hash = HashOf(k, text.size());
  const std::size_t mask = w.slots.size() - 1;
  for (std::size_t at = hash & mask; w.slots[at] != 0; at = (at + 1) & mask) {
    Verb& v = w.verbs[w.slots[at] - 1];
    if (IsVerb(v, text, k, hash)) return &v;
  }
  return nullptr;
}

// The beginning that every infinitive of the candidates has, up to eight
// bytes: their keys' heads, compared whole.
std::string_view SharedBeginning(const Workspace& w) {
  if (w.verbs.empty()) return {};
  const Verb& first = w.verbs.front();
  std::size_t shared = std::min<std::size_t>(first.infinitive.size(), 8);
  for (const Verb& v : w.verbs) {
    const std::uint64_t differ = v.head ^ first.head;
    const int same = std::endian::native == std::endian::little ? std::countr_zero(differ) : std::countl_zero(differ);
    shared = std::min({shared, static_cast<std::size_t>(same / 8), v.infinitive.size()});
  }
  return first.infinitive.substr(0, shared);
}

// Marks the infinitives that are verbs of the database. Where no more verbs
// of the database begin as all of them do than there are infinitives
// ("finissions": finir, finasser, ... against finisser, finissionner, ...),
// those verbs are looked up among the infinitives. Otherwise the infinitives
// are looked up in byte order: each search walks on from where the one before
// it ended, and the candidates of one word mostly lie near each other among
// the verbs.
void MarkDatabaseVerbs(std::int32_t langid, Workspace& w) {
  w.databaseVerbs = 0;
  const std::string_view shared = SharedBeginning(w);
  // A single letter begins too many verbs of any list worth the search.
  if (shared.size() >= 2 && backend::DbVerbsBeginningWith(langid, shared, w.verbs.size(), [&w](std::string_view name) {
        Verb* v = FindVerb(w, name);
        if (v != nullptr && !v->inDatabase) {
          v->inDatabase = true;
          ++w.databaseVerbs;
        }
      })) {
    return;
  }
  // The infinitives of one word often share their first eight bytes
  // ("finissions": finisser, finissionner, ...): they are sorted by their first
  // sixteen, and by the rest where those are equal.
  w.order.clear();
  for (std::uint32_t i = 0; i < w.verbs.size(); ++i) w.order.push_back({SortKey(w.verbs[i], 0), SortKey(w.verbs[i], 8), i});
  std::sort(w.order.begin(), w.order.end(), [&](const Sorted& x, const Sorted& y) {
    if (x.first != y.first) return x.first < y.first;
    if (x.second != y.second) return x.second < y.second;
    return w.verbs[x.verb].infinitive < w.verbs[y.verb].infinitive;
  });
  w.names.clear();
  for (const Sorted& sorted : w.order) w.names.push_back(w.verbs[sorted.verb].infinitive);
  w.found.clear();
  backend::DbVerbsAmong(langid, w.names, w.found);
  for (const std::size_t at : w.found) w.verbs[w.order[at].verb].inDatabase = true;
  w.databaseVerbs = w.found.size();
}

// Whether the cell the candidate names writes the word.
bool Confirms(std::int32_t langid, std::string_view inflected, const Candidate& c, Workspace& w) {
  Conjugated* done = nullptr;
  for (std::size_t i = 0; i < w.conjugatedUsed && done == nullptr; ++i)
    if (w.conjugated[i].verb == c.verb && w.conjugated[i].tense == c.tense) done = &w.conjugated[i];
  if (done == nullptr) {
    if (w.conjugatedUsed == w.conjugated.size()) w.conjugated.emplace_back();
    done = &w.conjugated[w.conjugatedUsed++];
    done->verb = c.verb;
    done->tense = c.tense;
    done->forms.assign(backend::InflectVerbText(engine::NarrowLangId(langid), engine::NarrowTenseId(c.tense),
                                                c.infinitive, false));
  }
  return engine::CellHoldsForm(engine::SlashItemView(done->forms, c.person), inflected);
}

// The lines of the answer: kept in collation order, a line equal to one already
// present under that order not added, until the first line is put in front.
class Lines {
 public:
  explicit Lines(std::vector<std::string>& lines) : lines_(lines) { lines_.clear(); }

  void Add(std::string line) {
    if (!sorted_) {
      lines_.push_back(std::move(line));
      return;
    }
    const auto at = std::lower_bound(lines_.begin(), lines_.end(), line,
                                     [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
    if (at != lines_.end() && CompareText(*at, line) == 0) return;
    lines_.insert(at, std::move(line));
  }

  void PutFirst(std::string line) {
    sorted_ = false;
    lines_.insert(lines_.begin(), std::move(line));
  }

  bool empty() const { return lines_.empty(); }

 private:
  std::vector<std::string>& lines_;
  bool sorted_ = true;
};

}  // namespace

void QueryInfinitives(Tmorpho& morpho, std::int32_t langid, std::string_view inflected, std::string& raw) {
  morpho.QueryCodePage(langid, inflected, raw);
}

bool ConfirmCandidate(std::int32_t langid, std::string_view inflected, std::string_view item) {
  const Candidate c = Read(item);
  const std::string forms =
      backend::InflectVerb(engine::NarrowLangId(langid), engine::NarrowTenseId(c.tense), c.infinitive, false);
  return engine::CellHoldsForm(engine::SlashItemView(forms, c.person), inflected);
}

bool FindInfinitives(Tmorpho& morpho, std::int32_t langid, std::string_view inflected,
                     std::vector<std::string>& result) {
  Lines lines(result);
  // The answer is written once the evaluator has answered (Tmorpho::QueryCodePage).
  std::string& raw = ThreadWorkspace().raw;
  QueryInfinitives(morpho, langid, inflected, raw);
  Workspace& w = FreshWorkspace();
  // Every item is read first: one whose numbers are no integers fails the
  // search, whichever items come before it.
  ReadItems(raw, w);

  // Once a verb of the database is confirmed, only the lines that read "100"
  // stay: those of database verbs, and any whose percentage reads so. So the
  // database verbs are confirmed first, each up to its first confirming cell,
  // and the other candidates only when that leaves the answer open.
  MarkDatabaseVerbs(langid, w);
  const auto count = static_cast<std::uint32_t>(w.candidates.size());
  for (std::uint32_t i = 0, open = static_cast<std::uint32_t>(w.databaseVerbs); i < count && open != 0; ++i) {
    const Candidate& c = w.candidates[i];
    Verb& v = w.verbs[c.verb];
    // A verb's line stands once, from its first confirming cell.
    if (!v.inDatabase || v.confirmed) continue;
    if ((v.confirmed = Confirms(langid, inflected, c, w))) {
      w.standing.push_back(i);
      --open;  // until every verb of the database stands
    }
  }
  const bool found = !w.standing.empty();
  if (!found || w.hundred) {
    for (std::uint32_t i = 0; i < count; ++i) {
      const Candidate& c = w.candidates[i];
      if (w.verbs[c.verb].inDatabase || (found && !ReadsHundred(c.percentage))) continue;
      if (Confirms(langid, inflected, c, w)) w.standing.push_back(i);
    }
    // The lines are added in the order of the items.
    if (found) std::sort(w.standing.begin(), w.standing.end());
  }
  for (const std::uint32_t i : w.standing) {
    const Candidate& c = w.candidates[i];
    const std::string_view percentage = w.verbs[c.verb].inDatabase ? "100" : c.percentage;
    lines.Add(std::string(c.infinitive) + "[" + std::string(percentage) + "%]");
  }
  // The word is often one of the infinitives, already looked up.
  const Verb* word = FindVerb(w, inflected);
  if (word ? word->inDatabase : backend::DbVerbExists(langid, inflected)) lines.Add(std::string(inflected) + "[100%]");
  // Without a database verb among the candidates, the verb of the database
  // nearest to the word goes first, "" when none sorts after it.
  if (!found && !lines.empty()) lines.PutFirst(backend::DbNearestVerb(langid, inflected) + "[-->100%]");
  if (lines.empty() && !inflected.empty()) lines.Add(backend::DbNearestVerb(langid, inflected) + "[-->100%]");
  return !lines.empty();
}

}  // namespace service
