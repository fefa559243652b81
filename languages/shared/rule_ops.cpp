#include "languages/shared/rule_ops.h"

#include "languages/shared/rule_reads.h"

namespace rule_ops {

void FillCells(Cells& cells, std::string_view text, int first, int last) {
  // Cut once, then copied whole: a cell's fixed size copies in a few moves.
  const SStr<engine::kCellCap> filled(text);
  for (int p = first; p <= last; ++p) cells[p] = filled;
}

std::string JoinCells(const Cells& cells, int n) {
  // Put together in one pass on the stack (eight full cells fit), then copied
  // once into ResultText and once into the answer. Cells past the eighth are
  // empty: their "/" alone.
  char buffer[8 * (engine::kCellCap + 1)];
  char* out = buffer;
  for (int p = 1; p <= std::min(n, 8); ++p) {
    const std::string_view cell = cells[p];
    engine::MoveChars(out, cell.data(), cell.size());
    out += cell.size();
    *out++ = '/';
  }
  std::string& r = engine::State().ResultText;
  // Appended to the emptied text: its storage mostly holds the list already,
  // and an append skips what assign does for a source inside the string.
  r.clear();
  r.append(buffer, static_cast<std::size_t>(out - buffer));
  if (n > 8) r.append(static_cast<std::size_t>(n - 8), '/');
  return engine::AnswerText(r);
}

std::string OneCellInResult(std::string_view form) {
  std::string& out = engine::State().ResultText;
  out.assign(form);
  out += '/';
  return engine::AnswerText(out);
}

namespace {

using Cell = SStr<engine::kCellCap>;

// ReplaceLast(s, from, to) appended to a cell: the same text, put together in
// the cell without a string in between.
void AppendReplacedLast(Cell& out, std::string_view s, std::string_view from, std::string_view to) {
  from = from.substr(0, engine::kCellCap);  // as ReplaceLast cuts them
  to = to.substr(0, engine::kCellCap);
  const std::size_t at = from.empty() ? s.size() : engine::FindLast(s, from);
  if (at == std::string_view::npos) {
    out += s;
    return;
  }
  out += s.substr(0, at);
  out += to;
  out += s.substr(at + from.size());
}

// The items of a person list for persons asked in turn: the list is walked once
// when they come in order (they do: "123456"), and again from its start for a
// person before the last one asked. Item p is what ListItem(list, p) gives.
class PersonItems {
 public:
  explicit PersonItems(std::string_view list) : list_(list), items_(list, '/') {}

  std::string_view Item(int p) {
    if (p < next_) {
      items_ = ListItems(list_, '/');
      next_ = 1;
    }
    for (; next_ <= p; ++next_) item_ = items_.Next();
    return item_;
  }

 private:
  std::string_view list_;
  ListItems items_;
  int next_ = 1;
  std::string_view item_;
};

}  // namespace

void CellChange::In(Cell& cell) {
  const std::string_view text = cell;
  if (!made_ || text.size() != source_.view().size() || !engine::SameChars(text.data(), source_.data(), text.size())) {
    source_ = text;
    result_ = mark_;
    AppendReplacedLast(result_, text, from_, to_);
    made_ = true;
  }
  cell = result_;
}

void MarkCells(Cells& cells, std::string_view persons, std::string_view mark) {
  ForPersons(persons, [&](int p) { SetCell(cells[p], {mark, cells[p]}); });
}

void ReplaceInCells(Cells& cells, std::string_view persons, std::string_view from, std::string_view to,
                    std::string_view mark) {
  CellChange change(from, to, mark);
  ForPersons(persons, [&](int p) { change.In(cells[p]); });
}

void ReplaceInCell(Cell& cell, std::string_view from, std::string_view to, std::string_view mark) {
  Cell changed(mark);
  AppendReplacedLast(changed, cell, from, to);
  cell = changed;
}

void AddReplacedAlternative(Cells& cells, std::string_view persons, std::string_view from, std::string_view to,
                            std::string_view mark) {
  ForPersons(persons, [&](int p) {
    Cell both(cells[p]);
    both += ';';
    both += mark;
    AppendReplacedLast(both, cells[p], from, to);
    cells[p] = both;
  });
}

std::string_view ListItem(std::string_view list, int p, char sep) {
  if (p < 1) p = 1;
  std::size_t start = 0;
  for (int i = 1;; ++i) {
    const auto end = list.find(sep, start);
    if (end == std::string_view::npos) return {};
    if (i == p) return list.substr(start, end - start);
    start = end + 1;
  }
}

std::string PersonListCell(std::string_view stem, std::string_view from, std::string_view list, int p, char sep) {
  return MapAlternatives(ListItem(list, p, sep),
                         [&](std::string_view a) { return engine::ReplaceLast(stem, from, a); });
}

std::string_view AlternativeOf(std::string_view cell, int n) {
  std::size_t start = 0;
  for (int i = 1;; ++i) {
    const auto end = std::min(cell.find(';', start), cell.size());
    if (i == n) return cell.substr(start, end - start);
    if (end >= cell.size()) return {};
    start = end + 1;
  }
}

namespace {

// Whether ending ends word; an ending whose last letter is not the word's is
// passed over on that one letter.
bool EndsIn(std::string_view word, std::string_view ending) {
  if (ending.empty()) return true;
  return !word.empty() && word.back() == ending.back() && engine::EndsWith(word, ending);
}

}  // namespace

const EndingClass* LastMatchingEnding(std::string_view word, std::span<const EndingClass> table) {
  const EndingClass* found = nullptr;
  for (const auto& row : table)
    if (EndsIn(word, row.ending)) found = &row;
  return found;
}

const EndingClass* FirstMatchingEnding(std::string_view word, std::span<const EndingClass> table) {
  for (const auto& row : table)
    if (EndsIn(word, row.ending)) return &row;
  return nullptr;
}

void ApplyRule(Cells& cells, std::string_view persons, const Rule& rule) {
  if (rule) ReplaceInCells(cells, persons, rule.from, rule.to);
}

void AddRuleAlternative(Cells& cells, std::string_view persons, const Rule& rule) {
  if (rule) AddReplacedAlternative(cells, persons, rule.from, rule.to);
}

void SetPersonList(Cells& cells, std::string_view persons, std::string_view stem, const Rule& rule) {
  if (!rule) return;
  PersonItems items(rule.to);
  ForPersons(persons, [&](int p) {
    // PersonListCell(stem, from, list, p), put together in a cell.
    Cell cell;
    bool first = true;
    ForEachAlternative(items.Item(p), [&](std::string_view a) {
      if (!first) cell += ';';
      first = false;
      AppendReplacedLast(cell, stem, rule.from, a);
    });
    cells[p] = cell;
  });
}

void AddPersonListAlternative(Cells& cells, std::string_view persons, std::string_view stem, const Rule& rule) {
  if (!rule) return;
  PersonItems items(rule.to);
  ForPersons(persons, [&](int p) {
    Cell both(cells[p]);
    both += ';';
    AppendReplacedLast(both, stem, rule.from, items.Item(p));
    cells[p] = both;
  });
}

}  // namespace rule_ops
