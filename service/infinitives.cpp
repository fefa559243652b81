#include "service/infinitives.h"

#include <algorithm>
#include <climits>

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

Item Parse(std::string_view item) {
  Item out;
  const auto open = item.find('{');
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
  bool inDatabase = false;  // the infinitive is a verb of the database
};

Candidate Read(std::string_view text) {
  const Item item = Parse(text);
  Candidate c;
  c.infinitive = item.infinitive;
  c.percentage = item.percentage;
  c.tense = ToInteger(item.tense);
  c.person = ToInteger(item.person);
  return c;
}

// The cell a candidate names, conjugated again: the forms of the word's tense.
std::string FormsOf(std::int32_t langid, const Candidate& c) {
  return backend::InflectVerb(engine::NarrowLangId(langid), engine::NarrowTenseId(c.tense), c.infinitive, false);
}

// The confirmations of one query. Candidates often name one tense for several
// persons (or several rules give one candidate): each (infinitive, tense) is
// conjugated once and its cells are looked up as often as asked.
class Confirmations {
 public:
  Confirmations(std::int32_t langid, std::string_view inflected) : langid_(langid), inflected_(inflected) {}

  bool operator()(const Candidate& c) {
    auto done = std::find_if(done_.begin(), done_.end(), [&](const Conjugated& d) {
      return d.tense == c.tense && d.infinitive == c.infinitive;
    });
    if (done == done_.end()) {
      done_.push_back({c.infinitive, c.tense, FormsOf(langid_, c)});
      done = done_.end() - 1;
    }
    return engine::CellHoldsForm(engine::SlashItemView(done->forms, c.person), inflected_);
  }

 private:
  struct Conjugated {
    std::string_view infinitive;
    std::int32_t tense;
    std::string forms;
  };
  std::int32_t langid_;
  std::string_view inflected_;
  std::vector<Conjugated> done_;
};

// Marks the candidates whose infinitive is a verb of the database. The
// infinitives are gathered in a table of twice as many slots as there are
// candidates, each at its hash or the next free slot after it, and looked up
// in byte order: the database verb nearest to one (the first that sorts after
// it, or itself) answers for every infinitive before that verb. "finissions"
// has some forty candidates, mostly finiss... where French has no verb, and a
// handful of searches answer for all of them.
void MarkDatabaseVerbs(std::int32_t langid, std::vector<Candidate>& candidates) {
  struct Slot {
    std::string_view infinitive;
    bool used = false;
    bool exists = false;
  };
  std::size_t size = 64;
  while (size < 2 * candidates.size()) size *= 2;
  std::vector<Slot> slots(size);
  const auto slotOf = [&](std::string_view infinitive) -> Slot& {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : infinitive) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    for (std::size_t at = hash & (size - 1);; at = (at + 1) & (size - 1))
      if (!slots[at].used || slots[at].infinitive == infinitive) return slots[at];
  };
  std::vector<Slot*> distinct;
  for (const Candidate& c : candidates) {
    Slot& slot = slotOf(c.infinitive);
    if (slot.used) continue;
    slot = {c.infinitive, true, false};
    distinct.push_back(&slot);
  }
  std::sort(distinct.begin(), distinct.end(), [](const Slot* a, const Slot* b) { return a->infinitive < b->infinitive; });
  std::string nearest;  // the verb nearest to an earlier infinitive; "" when not known
  for (Slot* slot : distinct) {
    const std::string_view infinitive = slot->infinitive;
    if (!nearest.empty() && infinitive < nearest) continue;  // no verb between
    if (infinitive.empty()) {
      slot->exists = backend::DbVerbExists(langid, infinitive);
      continue;
    }
    if (infinitive != nearest) nearest = backend::DbNearestVerb(langid, infinitive);
    slot->exists = nearest == infinitive;
  }
  for (Candidate& c : candidates) c.inDatabase = slotOf(c.infinitive).exists;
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
  return engine::CellHoldsForm(engine::SlashItemView(FormsOf(langid, c), c.person), inflected);
}

bool FindInfinitives(Tmorpho& morpho, std::int32_t langid, std::string_view inflected,
                     std::vector<std::string>& result) {
  Lines lines(result);
  const std::string raw = QueryInfinitives(morpho, langid, inflected);
  // Every item is read first: one whose numbers are no integers fails the
  // search, whichever items come before it.
  std::vector<Candidate> candidates;
  for (std::string_view rest = raw;;) {
    const auto slash = rest.find('/');
    if (slash == std::string_view::npos) break;  // text after the last "/" is no item
    candidates.push_back(Read(rest.substr(0, slash)));
    rest.remove_prefix(slash + 1);
  }

  // Once a verb of the database is confirmed, only the lines that read "100"
  // stay: those of database verbs, and any whose percentage reads so. So the
  // database verbs are confirmed first, each up to its first confirming cell,
  // and the other candidates only when that leaves the answer open.
  Confirmations confirmed(langid, inflected);
  MarkDatabaseVerbs(langid, candidates);
  std::vector<bool> stands(candidates.size(), false);
  std::vector<std::string_view> verbsFound;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const Candidate& c = candidates[i];
    if (!c.inDatabase) continue;
    // A verb's line stands once, from its first confirming cell.
    if (std::find(verbsFound.begin(), verbsFound.end(), c.infinitive) != verbsFound.end()) continue;
    if (confirmed(c)) {
      stands[i] = true;
      verbsFound.push_back(c.infinitive);
    }
  }
  const bool found = !verbsFound.empty();
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const Candidate& c = candidates[i];
    if (c.inDatabase || (found && c.percentage.substr(0, 3) != "100")) continue;
    stands[i] = confirmed(c);
  }
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (!stands[i]) continue;
    const Candidate& c = candidates[i];
    const std::string_view percentage = c.inDatabase ? "100" : c.percentage;
    lines.Add(std::string(c.infinitive) + "[" + std::string(percentage) + "%]");
  }
  if (backend::DbVerbExists(langid, inflected)) lines.Add(std::string(inflected) + "[100%]");
  // Without a database verb among the candidates, the verb of the database
  // nearest to the word goes first, "" when none sorts after it.
  if (!found && !lines.empty()) lines.PutFirst(backend::DbNearestVerb(langid, inflected) + "[-->100%]");
  if (lines.empty() && !inflected.empty()) lines.Add(backend::DbNearestVerb(langid, inflected) + "[-->100%]");
  return !lines.empty();
}

}  // namespace service
