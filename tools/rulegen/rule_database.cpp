#include "tools/rulegen/rule_database.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "engine/cell_forms.h"
#include "tools/text/cp1252.h"

namespace rulegen {
namespace {

// Characters that separate the parts of an entry or the entries of a string.
constexpr std::string_view kSeparators = "/{}>|";

// A text that can stand in an entry as a word: no blank (a form of two words),
// no backslash (a native-script rendering), no separator, no control character.
bool IsWord(std::string_view s) {
  return !s.empty() && std::none_of(s.begin(), s.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == ' ' || c == '\\' || kSeparators.find(c) != std::string_view::npos;
  });
}

std::string_view CodeOf(std::string_view rule) {
  const auto open = rule.find('{');
  const auto close = rule.find('}', open);
  return rule.substr(open, close - open + 1);
}

std::string Banner(std::string_view source, std::string_view comment) {
  std::string b(comment);
  b += " generated from ";
  b += source;
  b += " by gen_rules; do not edit\n";
  return b;
}

}  // namespace

std::vector<int> TenseIds(std::string_view tree) {
  std::vector<int> ids;
  const auto add = [&ids](std::string_view id) {
    int value = 0;
    const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), value);
    if (!id.empty() && ec == std::errc() && end == id.data() + id.size() &&
        std::find(ids.begin(), ids.end(), value) == ids.end())
      ids.push_back(value);
  };
  for (std::size_t start = 0, slash; (slash = tree.find('/', start)) != std::string_view::npos; start = slash + 1) {
    const std::string_view node = tree.substr(start, slash - start);
    const auto open = node.rfind('(');
    if (open == std::string_view::npos || node.back() != ')') continue;
    for (std::string_view group = node.substr(open + 1, node.size() - open - 2);;) {
      const auto bar = group.find('|');
      add(group.substr(0, bar));
      if (bar == std::string_view::npos) break;
      group.remove_prefix(bar + 1);
    }
  }
  return ids;
}

std::string DeriveRule(std::string_view form, std::string_view infinitive, int tense, int person) {
  if (!IsWord(form) || !IsWord(infinitive)) return {};
  const auto shared = static_cast<std::size_t>(
      std::mismatch(form.begin(), form.begin() + static_cast<std::ptrdiff_t>(std::min(form.size(), infinitive.size())),
                    infinitive.begin())
          .first -
      form.begin());
  std::string rule(form.substr(shared));
  rule += '{' + std::to_string(tense) + '.' + std::to_string(person) + "}>";
  rule += infinitive.substr(shared);
  return rule;
}

std::vector<std::string> RuleForms(std::string_view cell) {
  std::vector<std::string> words;
  for (engine::CellForm& form : engine::CellForms(cell))
    if (!form.unused && IsWord(form.text)) words.push_back(std::move(form.text));
  return words;
}

void LanguageRules::AddForm(std::string_view infinitive, int tense, int person, std::string_view form) {
  const std::string rule = DeriveRule(form, infinitive, tense, person);
  if (rule.empty()) return;
  ++counts_[rule];
  ++lastLetters_[infinitive.back()];
}

void LanguageRules::AddCell(std::string_view infinitive, int tense, int person, std::string_view cell) {
  for (const std::string& form : RuleForms(cell)) AddForm(infinitive, tense, person, form);
}

// Every word of a language with rules must match a rule that scores: one with an
// empty ending and a non-empty replacement. Forms that are a prefix of their
// infinitive ("canta" of "cantar") give such rules in nearly every language;
// where none does, the language gets the weakest one that can be: the code of
// its most frequent rule, the most frequent last letter of its infinitives, and
// the count 1. It proposes the word with that letter added, which the caller's
// check by conjugation refuses unless it is right.
std::vector<std::string> LanguageRules::Entries() const {
  std::map<std::string, std::uint32_t> counts = counts_;
  const bool hasScoringEmptyEnding = std::any_of(counts.begin(), counts.end(), [](const auto& rc) {
    return rc.first.front() == '{' && rc.first.back() != '>';
  });
  if (!counts.empty() && !hasScoringEmptyEnding) {
    const auto frequent = [](const auto& a, const auto& b) { return a.second < b.second; };
    const auto rule = std::max_element(counts.begin(), counts.end(), frequent)->first;
    const char letter = std::max_element(lastLetters_.begin(), lastLetters_.end(), frequent)->first;
    counts[std::string(CodeOf(rule)) + '>' + letter] = 1;
  }
  std::vector<std::string> entries;
  for (const auto& [rule, count] : counts) {
    std::string entry = rule + '|' + std::to_string(count);
    if (entry.size() <= kMaxEntryLength) entries.push_back(std::move(entry));
  }
  // Keys hold no "{", so comparing whole entries byte by byte (std::string
  // compares bytes as unsigned) orders them by key + "{" first and by the rest
  // of the entry within a run of equal keys.
  std::sort(entries.begin(), entries.end());
  return entries;
}

std::vector<std::string> PackDatabase(const std::map<int, std::vector<std::string>>& entriesByLangid) {
  std::vector<std::string> strings(1);
  std::size_t before = 0;
  for (int langid = 1; langid <= kIndexedLanguages; ++langid) {
    strings[0] += std::to_string(before) + '/';
    if (const auto it = entriesByLangid.find(langid); it != entriesByLangid.end()) before += it->second.size();
  }
  std::size_t packed = 0;
  for (const auto& [langid, entries] : entriesByLangid) {
    if (langid < 1 || langid > kIndexedLanguages) throw std::invalid_argument("langid out of the index's range");
    for (const auto& entry : entries) {
      if (packed++ % kEntriesPerString == 0) strings.emplace_back();
      strings.back() += entry + '/';
    }
  }
  if (strings.size() > 0x10000) throw std::length_error("more strings than 16-bit numbers can hold");
  return strings;
}

std::string CppTable(const std::vector<std::string>& strings, std::string_view source) {
  std::string out = Banner(source, "//");
  // The strings are "..."sv literals: their length is the literal's, where a
  // plain literal would be measured character by character at compile time
  // (which runs into clang's limit on constant-evaluation steps).
  out += "#include \"evaluator/rule_strings.h\"\n\nnamespace evaluator {\nnamespace {\n\n"
         "using namespace std::string_view_literals;\n\n"
         "constexpr std::string_view kStrings[] = {\n";
  for (const auto& s : strings) {
    out += "    \"";
    for (const char ch : s) {
      const auto c = static_cast<unsigned char>(ch);
      if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') {
        out += ch;
      } else {
        char octal[5];
        std::snprintf(octal, sizeof octal, "\\%03o", c);
        out += octal;
      }
    }
    out += "\"sv,\n";
  }
  out += "};\n\n}  // namespace\n\nconst std::span<const std::string_view> kRuleStrings(kStrings);\n\n"
         "}  // namespace evaluator\n";
  return out;
}

std::string ResourceScript(const std::vector<std::string>& strings, std::string_view source) {
  std::string out = Banner(source, "//");
  out += "STRINGTABLE\nBEGIN\n";
  for (std::size_t n = 0; n < strings.size(); ++n) {
    out += "  " + std::to_string(n) + ", L\"";
    for (const char ch : strings[n]) {
      const auto c = static_cast<unsigned char>(ch);
      if (c == '"') {
        out += "\"\"";
      } else if (c >= 0x20 && c < 0x7F && c != '\\') {
        out += ch;
      } else {
        char hex[7];
        std::snprintf(hex, sizeof hex, "\\x%04X", static_cast<unsigned>(tools_text::Cp1252ToUtf16(c)));
        out += hex;
      }
    }
    out += "\"\n";
  }
  out += "END\n";
  return out;
}

}  // namespace rulegen
