#include "languages/shared/rule_ops.h"

#include "languages/shared/rule_reads.h"


namespace rule_ops {

std::string LanguageTables::AddEnclitic(std::string_view form, int reflexive, int person) const {
  if (!reflexive) return std::string(form);
  return Cat({person == 4 ? form.substr(0, form.empty() ? 0 : form.size() - 1) : form, PronounItem(reflexive, person)});
}

void FillCells(Cells& cells, std::string_view text, int first, int last) {
  // Cut once, then copied whole: a cell's fixed size copies in a few moves.
  const SStr<engine::kCellCap> filled(text);
  for (int p = first; p <= last; ++p) cells[p] = filled;
}

std::string JoinCells(Cells& cells, int n) {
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
  r.assign(buffer, static_cast<std::size_t>(out - buffer));
  if (n > 8) r.append(static_cast<std::size_t>(n - 8), '/');
  return r;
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

// One "from > to" change made in many cells: each cell := mark +
// ReplaceLast(cell, from, to). The cells of a present's rows mostly hold one
// text, so the text changed last and its result are kept, and a cell holding
// that text again is given the result without a second search.
class CellChange {
 public:
  CellChange(std::string_view from, std::string_view to, std::string_view mark = {})
      : from_(from), to_(to), mark_(mark) {}

  void In(Cell& cell) {
    const std::string_view text = cell;
    if (!made_ || text.size() != source_.view().size() || !engine::SameChars(text.data(), source_.data(), text.size())) {
      source_ = text;
      result_ = mark_;
      AppendReplacedLast(result_, text, from_, to_);
      made_ = true;
    }
    cell = result_;
  }

 private:
  std::string_view from_, to_, mark_;
  bool made_ = false;
  Cell source_;
  Cell result_;
};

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

void PresentRows::Fill(std::string_view text) {
  text = text.substr(0, static_cast<std::size_t>(std::max(cap, 0)));  // clipped once for all twelve cells
  FillCells(ind, text);
  FillCells(subj, text);
}

void PresentRows::Clip() {
  for (int p = 1; p <= 6; ++p) {
    ind[p].cut(cap);
    subj[p].cut(cap);
  }
}

void ApplyRowKeys(PresentRows& rows, std::span<const RowKey> keys, std::string_view rules) {
  // Most keys have no entry, known from how the entries begin; the change of a
  // key that has one is made once for the cells of both rows that hold one text.
  const RuleKeys read(rules);
  for (const RowKey& k : keys) {
    if (const Rule rule = read.Find(k.key)) {
      CellChange change(rule.from, rule.to);
      ForPersons(k.ind, [&](int p) { change.In(rows.ind[p]); });
      ForPersons(k.subj, [&](int p) { change.In(rows.subj[p]); });
      rows.Clip();
    }
  }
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

const SeamRule* MatchingTail(std::string_view stem, std::span<const SeamRule> rules) {
  for (const auto& rule : rules)
    if (!rule.tail.empty() && engine::EndsWith(stem, rule.tail)) return &rule;
  return nullptr;
}

bool RespellTail(std::string& stem, std::span<const SeamRule> rules) {
  const SeamRule* rule = MatchingTail(stem, rules);
  if (rule == nullptr) return false;
  stem.replace(stem.size() - rule->tail.size(), rule->tail.size(), rule->replacement);
  return true;
}

bool KeepSoundBeforeFrontVowel(std::string& stem, std::string_view ending) {
  return IsFrontVowel(engine::At(ending, 1)) && RespellTail(stem, kKeepSoundBeforeFrontVowel);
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

std::string SeamStem(std::string_view stem, std::string_view ending, std::span<const SeamRule> front,
                     std::span<const SeamRule> back, bool keepU) {
  const SeamRule* rule = nullptr;
  if (IsFrontVowel(engine::At(ending, 1))) {
    rule = MatchingTail(stem, front);
  } else {
    for (const auto& r : back) {
      if (keepU && (r.tail == "gu" || r.tail == "qu")) continue;
      if (!r.tail.empty() && engine::EndsWith(stem, r.tail)) {
        rule = &r;
        break;
      }
    }
  }
  if (rule == nullptr) return std::string(stem);
  return Cat({"+", stem.substr(0, stem.size() - rule->tail.size()), rule->replacement});
}

bool SoundedU(std::string_view stem, std::string_view ownRules) {
  return (engine::EndsWith(stem, "gu") || engine::EndsWith(stem, "qu")) && FindRule("P", ownRules).to.view() == "ü";
}

int LastVowelAt(std::string_view s, int n) {
  for (n = std::min(n, engine::Len(s)); n > 0; --n)
    if (engine::IsVowel(engine::At(s, n))) return n;
  return 0;
}

std::string AccentAt(std::string_view s, int n) {
  std::string r(s);
  if (n < 1 || n > engine::Len(r)) return r;
  r.replace(static_cast<std::size_t>(n - 1), 1, engine::AccentVowel(r[static_cast<std::size_t>(n - 1)]));
  return r;
}

std::string Unaccent(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = engine::UnaccentChar(c);
  return r;
}

std::string LastAccentedVowel(std::string_view word) {
  constexpr std::string_view kAccented = "áéíóúàèìòù";
  for (auto i = word.size(); i > 0; --i)
    if (kAccented.find(word[i - 1]) != std::string_view::npos) return std::string(1, word[i - 1]);
  return {};
}

std::string UnaccentVowel(std::string_view word, std::string_view vowel) {
  if (vowel.size() != 1) return std::string(word);
  switch (vowel[0]) {
    case 'à':
    case 'á':
      return engine::ReplaceLast(word, vowel, "a");
    case 'è':
    case 'é':
      return engine::ReplaceLast(word, vowel, "e");
    case 'ì':
    case 'í':
      return engine::ReplaceLast(word, vowel, "i");
    case 'ò':
    case 'ó':
      return engine::ReplaceLast(word, vowel, "o");
    case 'ù':
    case 'ú':
      return engine::ReplaceLast(word, vowel, "u");
    default:
      return std::string(word);
  }
}

void NoteStressedVowel(std::string_view stem, std::string_view typeRules) {
  if (!Has("0p", typeRules)) return;
  const std::string vowel = LastAccentedVowel(stem);
  engine::State().Notes.StressedVowel = vowel.empty() ? '\0' : vowel[0];
}

std::string UnstressedStem(std::string_view stem, std::string_view typeRules) {
  if (!Has("0p", typeRules)) return std::string(stem);
  const char vowel = engine::State().Notes.StressedVowel;
  return UnaccentVowel(stem, vowel ? std::string_view(&vowel, 1) : std::string_view());
}

}  // namespace rule_ops
