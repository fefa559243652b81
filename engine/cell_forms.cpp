#include "engine/cell_forms.h"

#include <algorithm>

#include "engine/toolkit.h"

namespace engine {
namespace {

// Optional parts of one word chosen among; further parentheses stay letters.
constexpr int kMaxOptionalParts = 8;

// One alternative of a cell: its words, marks stripped.
struct Alternative {
  std::vector<std::string> words;
  bool unused = false;
};

// The cell without its labels: a blank, "(", the label and ")". A parenthesis
// after a blank that closes before the next ";" or at all is left as it stands.
std::string WithoutLabels(std::string_view cell) {
  std::string r;
  r.reserve(cell.size());
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] == ' ' && i + 1 < cell.size() && cell[i + 1] == '(') {
      const auto close = cell.find(')', i + 2);
      const auto semicolon = cell.find(';', i + 2);
      if (close != std::string_view::npos && close < semicolon) {
        i = close;
        continue;
      }
    }
    r += cell[i];
  }
  return r;
}

// The alternatives of a cell. A blank stands between two words, so a form
// with a part missing ("har " of a verb without a participle) keeps an empty
// word; but a blank that ends a cell of several alternatives closes the cell,
// not its last alternative ("habe übersetzt;übergesetzt ").
std::vector<Alternative> Alternatives(std::string_view cell) {
  std::string text = WithoutLabels(cell);
  if (text.size() > 1 && text.back() == ' ' && text.find(';') != std::string::npos) text.pop_back();
  std::vector<Alternative> alternatives;
  std::string_view rest = text;
  while (true) {
    const auto semicolon = rest.find(';');
    const std::string_view raw = rest.substr(0, semicolon);
    Alternative a;
    a.unused = raw.find('_') != std::string_view::npos;
    const std::string plain = StripMarks(raw);
    for (std::string_view words = plain; !plain.empty();) {
      const auto blank = words.find(' ');
      a.words.emplace_back(words.substr(0, blank));
      if (blank == std::string_view::npos) break;
      words.remove_prefix(blank + 1);
    }
    alternatives.push_back(std::move(a));
    if (semicolon == std::string_view::npos) break;
    rest.remove_prefix(semicolon + 1);
  }
  return alternatives;
}

std::string Joined(const std::vector<std::string>& words, std::size_t from, std::size_t to, std::string_view blank) {
  std::string r;
  for (std::size_t i = from; i < to; ++i) {
    if (i > from) r += blank;
    r += words[i];
  }
  return r;
}

// "übersetze" beside "setze über": the form's words in either order, written
// together.
bool IsWrittenTogether(const std::string& word, const std::vector<std::string>& words) {
  std::string reversed;
  for (auto w = words.rbegin(); w != words.rend(); ++w) reversed += *w;
  return word == Joined(words, 0, words.size(), "") || word == reversed;
}

// Adds form with each choice of its optional parts from position from on, the
// longer spelling first.
void AddSpellings(std::string_view form, std::size_t from, bool unused, int parts, std::vector<CellForm>& out) {
  const auto open = parts < kMaxOptionalParts ? form.find('(', from) : std::string_view::npos;
  const auto close = open == std::string_view::npos ? open : form.find(')', open + 1);
  if (close == std::string_view::npos) {
    const auto seen = std::find_if(out.begin(), out.end(), [&](const CellForm& f) { return f.text == form; });
    if (seen == out.end()) {
      out.push_back({std::string(form), unused});
    } else {
      seen->unused = seen->unused && unused;
    }
    return;
  }
  const std::string_view head = form.substr(0, open);
  const std::string_view optional = form.substr(open + 1, close - open - 1);
  const std::string_view tail = form.substr(close + 1);
  std::string with(head);
  with += optional;
  const std::size_t after = with.size();
  with += tail;
  AddSpellings(with, after, unused, parts + 1, out);
  std::string without(head);
  without += tail;
  AddSpellings(without, head.size(), unused, parts + 1, out);
}

}  // namespace

std::vector<CellForm> CellForms(std::string_view cell) {
  const std::vector<Alternative> alternatives = Alternatives(cell);
  const bool severalWords =
      std::any_of(alternatives.begin(), alternatives.end(), [](const Alternative& a) { return a.words.size() > 1; });
  std::vector<CellForm> forms;
  for (std::size_t i = 0; i < alternatives.size(); ++i) {
    const Alternative& a = alternatives[i];
    if (a.words.empty()) continue;
    if (!severalWords || a.words.size() > 1) {
      AddSpellings(Joined(a.words, 0, a.words.size(), " "), 0, a.unused, 0, forms);
      continue;
    }
    // A lone word beside forms of several words.
    const std::string& word = a.words.front();
    const auto several = [](const Alternative& b) { return b.words.size() > 1; };
    const auto next = std::find_if(alternatives.begin() + static_cast<std::ptrdiff_t>(i) + 1, alternatives.end(), several);
    const auto previous =
        std::find_if(alternatives.rbegin() + static_cast<std::ptrdiff_t>(alternatives.size() - i), alternatives.rend(), several);
    const Alternative& neighbour = next != alternatives.end() ? *next : *previous;
    if (IsWrittenTogether(word, neighbour.words)) {
      AddSpellings(word, 0, a.unused, 0, forms);
    } else if (next != alternatives.end()) {
      AddSpellings(word + ' ' + Joined(neighbour.words, 1, neighbour.words.size(), " "), 0,
                   a.unused || neighbour.unused, 0, forms);
    } else {
      AddSpellings(Joined(neighbour.words, 0, neighbour.words.size() - 1, " ") + ' ' + word, 0,
                   a.unused || neighbour.unused, 0, forms);
    }
  }
  return forms;
}

bool CellHoldsForm(std::string_view cell, std::string_view word) {
  if (cell.find_first_of(" (") != std::string_view::npos) {
    const std::vector<CellForm> forms = CellForms(cell);
    return std::any_of(forms.begin(), forms.end(), [&](const CellForm& f) { return f.text == word; });
  }
  // Alternatives of one word without optional letters, compared as they
  // stand, marks passed over.
  while (true) {
    const auto semicolon = cell.find(';');
    const std::string_view alternative = cell.substr(0, semicolon);
    std::size_t matched = 0;
    bool same = true;
    for (const char c : alternative) {
      if (IsMark(c)) continue;
      if (matched == word.size() || word[matched] != c) {
        same = false;
        break;
      }
      ++matched;
    }
    if (same && matched == word.size() && !word.empty()) return true;
    if (semicolon == std::string_view::npos) return false;
    cell.remove_prefix(semicolon + 1);
  }
}

}  // namespace engine
