#include "service/infinitives.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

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
  std::string_view infinitive;
  std::string_view percentage;
  std::int32_t tense = 0;
  std::int32_t person = 0;
  std::uint32_t verb = 0;  // its infinitive among the distinct ones (Verb)
  bool stands = false;     // confirmed, and its line is part of the answer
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
  bool inDatabase = false;   // a verb of the database
  bool confirmed = false;    // one of its cells writes the word
};

// Eight bytes of text from position at on, the first one highest; zeros
// after its end. The bytes are read as one word where memory up to readable
// holds them (the candidates' infinitives lie in the evaluator's answer).
std::uint64_t EightBytes(std::string_view text, std::size_t at, const char* readable) {
  const std::size_t n = text.size() - at;
  std::uint64_t r = 0;
  if (n == 0) return 0;
  if (readable - (text.data() + at) >= 8) {
    std::memcpy(&r, text.data() + at, 8);
    if constexpr (std::endian::native == std::endian::little) r = __builtin_bswap64(r);
    return n >= 8 ? r : r & (~std::uint64_t{0} << (8 * (8 - n)));
  }
  for (std::size_t i = 0; i < 8; ++i) r = (r << 8) | (i < n ? static_cast<unsigned char>(text[at + i]) : 0u);
  return r;
}

// The infinitive's slot in a table of size slots (a power of two), from its
// first eight bytes. Candidates of one word share long beginnings
// ("finissions": finisser, finissionner, ...), so the end and the length count
// as much as the beginning.
std::size_t HashOf(std::string_view text, std::uint64_t prefix, const char* readable, std::size_t size) {
  const std::uint64_t last = text.size() > 8 ? EightBytes(text, text.size() - 8, readable) : prefix;
  std::uint64_t h = prefix ^ (last * 0x9E3779B97F4A7C15ull) ^ (text.size() * 0xC2B2AE3D27D4EB4Full);
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 32;
  return static_cast<std::size_t>(h) & (size - 1);
}

// A verb with its first sixteen bytes (EightBytes from 0 and from 8), as the
// infinitives are sorted.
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
  std::string_view answer;  // the evaluator's, which the texts below lie in
  std::vector<Candidate> candidates;
  std::vector<Verb> verbs;
  std::vector<std::uint32_t> slots;  // 1 + the index of a Verb; 0 for a free slot
  std::vector<Sorted> order;         // the verbs in byte order
  std::vector<Conjugated> conjugated;
  std::size_t conjugatedUsed = 0;
};

// The calling thread's workspace, emptied. A search takes it once the
// evaluator has answered: while the query runs, the thread may serve another
// GetInfinitive (see Tverb::GetInfinitive), and after it a search calls nothing
// that could.
Workspace& FreshWorkspace() {
  static thread_local Workspace w;
  w.candidates.clear();
  w.verbs.clear();
  w.conjugatedUsed = 0;
  return w;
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

// The first "/" or "{" from p on; end when there is none. Eight bytes are
// looked at in one step: a byte of x ^ c is zero where x holds c.
const char* FindItemStop(const char* p, const char* end) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHighs = 0x8080808080808080ull;
    for (; end - p >= 8; p += 8) {
      std::uint64_t x;
      std::memcpy(&x, p, 8);
      const std::uint64_t slash = x ^ (kOnes * '/');
      const std::uint64_t brace = x ^ (kOnes * '{');
      // The lowest byte found is exact: a false one can only follow a true one.
      const std::uint64_t found = (((slash - kOnes) & ~slash) | ((brace - kOnes) & ~brace)) & kHighs;
      if (found != 0) return p + std::countr_zero(found) / 8;
    }
  }
  while (p != end && *p != '/' && *p != '{') ++p;
  return p;
}

// Reads every item of raw (the text before each "/"; text after the last "/"
// is no item) and gathers their infinitives, each once. Nearly every item reads
// "infinitive{tense.person}percentage" with plain numbers: such an item is
// read in one pass; any other is taken apart as Read does.
void ReadItems(std::string_view raw, Workspace& w) {
  w.answer = raw;
  const char* const begin = raw.data();
  const char* const end = begin + raw.size();
  for (const char* start = begin;;) {
    const char* const open = FindItemStop(start, end);
    Candidate c;
    const char* p = open + 1;
    if (open != end && *open == '{' && ReadDigits(p, end, c.tense) && p != end && *p == '.' &&
        ReadDigits(++p, end, c.person) && p != end && *p == '}') {
      const char* const percentage = ++p;
      while (p != end && *p != '/') ++p;
      if (p == end) break;
      c.infinitive = std::string_view(start, static_cast<std::size_t>(open - start));
      c.percentage = std::string_view(percentage, static_cast<std::size_t>(p - percentage));
      w.candidates.push_back(c);
      start = p + 1;
      continue;
    }
    const auto slash = raw.find('/', static_cast<std::size_t>(start - begin));
    if (slash == std::string_view::npos) break;
    const std::string_view item(start, static_cast<std::size_t>(begin + slash - start));
    const bool braced = open != end && *open == '{' && open < begin + slash;
    w.candidates.push_back(Read(item, braced ? static_cast<std::size_t>(open - start) : std::string_view::npos));
    start = begin + slash + 1;
  }
  std::size_t size = 64;
  while (size < 2 * w.candidates.size()) size *= 2;
  w.slots.assign(size, 0);
  std::uint64_t previous = 0;  // the first eight bytes of the infinitive before
  for (std::size_t k = 0; k < w.candidates.size(); ++k) {
    Candidate& c = w.candidates[k];
    const std::uint64_t prefix = EightBytes(c.infinitive, 0, end);
    // A rule names its infinitive for several persons, one item after the other.
    if (k > 0 && prefix == previous && w.candidates[k - 1].infinitive == c.infinitive) {
      c.verb = w.candidates[k - 1].verb;
      continue;
    }
    previous = prefix;
    for (std::size_t at = HashOf(c.infinitive, prefix, end, size);; at = (at + 1) & (size - 1)) {
      if (w.slots[at] == 0) {
        w.verbs.push_back({c.infinitive});
        w.slots[at] = static_cast<std::uint32_t>(w.verbs.size());
      } else if (w.verbs[w.slots[at] - 1].infinitive != c.infinitive) {
        continue;
      }
      c.verb = w.slots[at] - 1;
      break;
    }
  }
}

// The verb of text among the candidates' infinitives; nullptr when none is.
const Verb* FindVerb(const Workspace& w, std::string_view text) {
  const std::size_t size = w.slots.size();
  const char* const end = text.data() + text.size();
  for (std::size_t at = HashOf(text, EightBytes(text, 0, end), end, size); w.slots[at] != 0; at = (at + 1) & (size - 1)) {
    const Verb& v = w.verbs[w.slots[at] - 1];
    if (v.infinitive == text) return &v;
  }
  return nullptr;
}

// Marks the infinitives that are verbs of the database, looked up in byte
// order: the database verb nearest to one (the first that sorts after it, or
// itself) answers for every infinitive before that verb. "finissions" has
// some forty candidates, mostly finiss... where French has no verb, and a
// handful of searches answer for all of them.
void MarkDatabaseVerbs(std::int32_t langid, Workspace& w) {
  // The infinitives of one word often share their first eight bytes
  // ("finissions": finisser, finissionner, ...): they are sorted by their first
  // sixteen, and by the rest where those are equal.
  const char* const end = w.answer.data() + w.answer.size();
  w.order.clear();
  for (std::uint32_t i = 0; i < w.verbs.size(); ++i) {
    const std::string_view text = w.verbs[i].infinitive;
    w.order.push_back({EightBytes(text, 0, end), text.size() > 8 ? EightBytes(text, 8, end) : 0, i});
  }
  std::sort(w.order.begin(), w.order.end(), [&](const Sorted& x, const Sorted& y) {
    if (x.first != y.first) return x.first < y.first;
    if (x.second != y.second) return x.second < y.second;
    return w.verbs[x.verb].infinitive < w.verbs[y.verb].infinitive;
  });
  std::string nearest;  // the verb nearest to an earlier infinitive; "" when not known
  for (const Sorted& sorted : w.order) {
    Verb& v = w.verbs[sorted.verb];
    if (!nearest.empty() && v.infinitive < nearest) continue;  // no verb between
    if (v.infinitive.empty()) {
      v.inDatabase = backend::DbVerbExists(langid, v.infinitive);
      continue;
    }
    if (v.infinitive != nearest) nearest = backend::DbNearestVerb(langid, v.infinitive);
    v.inDatabase = nearest == v.infinitive;
  }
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

std::string QueryInfinitives(Tmorpho& morpho, std::int32_t langid, std::string_view inflected) {
  return morpho.QueryCodePage(langid, inflected);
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
  const std::string raw = QueryInfinitives(morpho, langid, inflected);
  Workspace& w = FreshWorkspace();
  // Every item is read first: one whose numbers are no integers fails the
  // search, whichever items come before it.
  ReadItems(raw, w);

  // Once a verb of the database is confirmed, only the lines that read "100"
  // stay: those of database verbs, and any whose percentage reads so. So the
  // database verbs are confirmed first, each up to its first confirming cell,
  // and the other candidates only when that leaves the answer open.
  MarkDatabaseVerbs(langid, w);
  bool found = false;
  for (Candidate& c : w.candidates) {
    Verb& v = w.verbs[c.verb];
    // A verb's line stands once, from its first confirming cell.
    if (!v.inDatabase || v.confirmed) continue;
    c.stands = v.confirmed = Confirms(langid, inflected, c, w);
    found = found || c.stands;
  }
  for (Candidate& c : w.candidates) {
    if (w.verbs[c.verb].inDatabase || (found && c.percentage.substr(0, 3) != "100")) continue;
    c.stands = Confirms(langid, inflected, c, w);
  }
  for (const Candidate& c : w.candidates) {
    if (!c.stands) continue;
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
