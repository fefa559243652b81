#include "languages/shared/rule_ops.h"


namespace rule_ops {

std::string LanguageTables::AddEnclitic(std::string_view form, int reflexive, int person) const {
  if (!reflexive) return std::string(form);
  return Cat({person == 4 ? form.substr(0, form.empty() ? 0 : form.size() - 1) : form, PronounItem(reflexive, person)});
}

void FillCells(Cells& cells, std::string_view text, int first, int last) {
  for (int p = first; p <= last; ++p) cells[p] = text;
}

std::string JoinCells(Cells& cells, int n) {
  std::string& r = engine::State().ResultText;
  std::size_t size = 0;
  for (int p = 1; p <= n; ++p) size += static_cast<std::size_t>(cells[p].size()) + 1;
  r.resize(size);
  char* out = r.data();
  for (int p = 1; p <= n; ++p) {
    const std::string_view cell = cells[p];
    engine::MoveChars(out, cell.data(), cell.size());
    out += cell.size();
    *out++ = '/';
  }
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

}  // namespace

void MarkCells(Cells& cells, std::string_view persons, std::string_view mark) {
  ForPersons(persons, [&](int p) { SetCell(cells[p], {mark, cells[p]}); });
}

void ReplaceInCells(Cells& cells, std::string_view persons, std::string_view from, std::string_view to,
                    std::string_view mark) {
  ForPersons(persons, [&](int p) { ReplaceInCell(cells[p], from, to, mark); });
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
  FillCells(ind, text);
  FillCells(subj, text);
  Clip();
}

void PresentRows::Clip() {
  for (int p = 1; p <= 6; ++p) {
    ind[p].cut(cap);
    subj[p].cut(cap);
  }
}

void ApplyRowKeys(PresentRows& rows, std::span<const RowKey> keys, std::string_view rules) {
  // Where the entries of rules begin, found once: a key that begins none of
  // them has no entry, and most keys have none.
  constexpr std::size_t kMaxEntries = 32;
  std::size_t starts[kMaxEntries];
  std::size_t entries = 0;
  bool all = true;
  for (std::size_t at = 0; at != std::string_view::npos;) {
    if (entries == kMaxEntries) {
      all = false;  // a longer rule string is searched key by key
      break;
    }
    starts[entries++] = at;
    const std::size_t slash = rules.find('/', at);
    at = slash == std::string_view::npos ? slash : slash + 1;
  }
  const auto beginsAnEntry = [&](std::string_view key) {
    if (!all || key.empty()) return true;
    for (std::size_t e = 0; e < entries; ++e)
      if (engine::StartsWith(rules.substr(starts[e]), key)) return true;
    return false;
  };
  for (const RowKey& k : keys) {
    if (!beginsAnEntry(k.key)) continue;
    if (const Rule rule = FindRule(k.key, rules)) {
      ReplaceInCells(rows.ind, k.ind, rule.from, rule.to);
      ReplaceInCells(rows.subj, k.subj, rule.from, rule.to);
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

const EndingClass* LastMatchingEnding(std::string_view word, std::span<const EndingClass> table) {
  const EndingClass* found = nullptr;
  for (const auto& row : table)
    if (engine::EndsWith(word, row.ending)) found = &row;
  return found;
}

const EndingClass* FirstMatchingEnding(std::string_view word, std::span<const EndingClass> table) {
  for (const auto& row : table)
    if (engine::EndsWith(word, row.ending)) return &row;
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
  if (rule) ForPersons(persons, [&](int p) { cells[p] = PersonListCell(stem, rule.from, rule.to, p); });
}

void AddPersonListAlternative(Cells& cells, std::string_view persons, std::string_view stem, const Rule& rule) {
  if (!rule) return;
  ForPersons(persons, [&](int p) {
    cells[p] = Cat({cells[p], ";", engine::ReplaceLast(stem, rule.from, ListItem(rule.to, p))});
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
  engine::State().StressedVowel = vowel.empty() ? '\0' : vowel[0];
}

std::string UnstressedStem(std::string_view stem, std::string_view typeRules) {
  if (!Has("0p", typeRules)) return std::string(stem);
  const char vowel = engine::State().StressedVowel;
  return UnaccentVowel(stem, vowel ? std::string_view(&vowel, 1) : std::string_view());
}

}  // namespace rule_ops
