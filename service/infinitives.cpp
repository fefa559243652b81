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
  std::vector<std::string>& all() { return lines_; }

 private:
  std::vector<std::string>& lines_;
  bool sorted_ = true;
};

}  // namespace

std::string QueryInfinitives(Tmorpho& morpho, std::int32_t langid, std::string_view inflected) {
  return WideToCp1252(morpho.Query(langid, Cp1252ToWide(inflected)));
}

bool ConfirmCandidate(std::int32_t langid, std::string_view inflected, std::string_view item) {
  const Item parts = Parse(item);
  const std::int32_t tense = ToInteger(parts.tense);
  const std::int32_t person = ToInteger(parts.person);
  const std::string forms =
      backend::InflectVerb(engine::NarrowLangId(langid), engine::NarrowTenseId(tense), parts.infinitive, false);
  return engine::CellHoldsForm(engine::SlashItemView(forms, person), inflected);
}

bool FindInfinitives(Tmorpho& morpho, std::int32_t langid, std::string_view inflected,
                     std::vector<std::string>& result) {
  Lines lines(result);
  bool found = false;
  const std::string raw = QueryInfinitives(morpho, langid, inflected);
  const int count = engine::SlashCount(raw);
  for (int i = 1; i <= count; ++i) {
    const std::string_view item = engine::SlashItemView(raw, i);
    if (!ConfirmCandidate(langid, inflected, item)) continue;
    const Item parts = Parse(item);
    std::string percentage(parts.percentage);
    if (backend::DbVerbExists(langid, parts.infinitive)) {
      percentage = "100";
      found = true;
    }
    lines.Add(std::string(parts.infinitive) + "[" + percentage + "%]");
  }
  if (found) {
    auto& all = lines.all();
    for (auto at = all.size(); at-- > 0;) {
      const auto bracket = all[at].find('[');
      if (all[at].compare(bracket + 1, 3, "100") != 0) all.erase(all.begin() + static_cast<std::ptrdiff_t>(at));
    }
  }
  if (backend::DbVerbExists(langid, inflected)) lines.Add(std::string(inflected) + "[100%]");
  // Without a database verb among the candidates, the verb of the database
  // nearest to the word goes first, "" when none sorts after it.
  if (!found && !lines.empty()) lines.PutFirst(backend::DbNearestVerb(langid, inflected) + "[-->100%]");
  if (lines.empty() && !inflected.empty()) lines.Add(backend::DbNearestVerb(langid, inflected) + "[-->100%]");
  return !lines.empty();
}

}  // namespace service
