// langdoc: docs/languages.md from the built library, so that the tables of
// languages and translations cannot drift from what a client gets.
//
//   langdoc --folder build/native/bin --remarks tools/langdoc/remarks.tsv
//           --translations data/translations (--out | --check) docs/languages.md
//
// One row for every langid that languages.def registers, asked of the verb
// class as a client would ask it, with the verb.db of the folder given: the
// language name, the tense-name tree, the option properties that change an
// answer for one of its verbs, the number of its verbs, and what it does not
// do (no module yet, no verbs, tense ids of its tree that give no form for any
// of its verbs, and the hand-written remarks of the remarks file). Then the
// number of cells of each tense id of the tree, measured over the same verbs,
// with the names the remarks file gives to cells that are not persons. Then
// the translations: for every pair of languages that the tables of the
// translations folder join, the number of verbs GetTranslation answers for,
// and whether the pair has data of its own or goes through a third language
// (a table whose heading says "through" and the third language's code).
// --check compares instead of writing and exits 1 when the file differs.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/module.h"
#include "engine/state.h"
#include "service/codepage.h"
#include "service/utf.h"
#include "service/verb.h"
#include "tools/rulegen/rule_database.h"
#include "tools/transfiles/tables.h"

namespace fs = std::filesystem;
using service::Tverb;

namespace {

constexpr const char* kUsage =
    "usage: langdoc --folder DIR --remarks FILE --translations DIR (--out FILE | --check FILE)\n";
constexpr const char* kRegenerate = "cmake --build build/native --target languages_doc";

std::string Utf8(const std::u16string& s) { return service::Utf16ToUtf8(s); }

// Whether a form list holds a form: an alternative that is neither empty nor
// marked "_" (not used), behind the series marker of a cell.
bool HoldsForm(std::u16string_view list) {
  std::size_t start = 0;
  for (std::size_t i = 0; i <= list.size(); ++i) {
    if (i < list.size() && list[i] != u'/' && list[i] != u';') continue;
    std::u16string_view alternative = list.substr(start, i - start);
    while (!alternative.empty() && alternative.front() == u'\\') alternative.remove_prefix(1);
    if (!alternative.empty() && alternative.front() != u'_') return true;
    start = i + 1;
  }
  return false;
}

std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// The code an option's name carries (optLEsp_voseo: "esp"; OptLAll_archaism:
// "all"), in lower case.
std::string OptionCode(std::string_view name) {
  const std::size_t bar = name.find('_');
  return Lower(name.substr(4, bar == std::string_view::npos ? 0 : bar - 4));
}

// The langid whose module code is code (any letter case); 0 when none is.
int LangidOfCode(std::string_view code) {
  for (int langid = 1; langid <= 255; ++langid) {
    const auto id = static_cast<std::uint8_t>(langid);
    if (engine::HasLanguageModule(id) && Lower(engine::LanguageCode(id)) == Lower(code)) return langid;
  }
  return 0;
}

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
  std::string r;
  for (const std::string& item : items) r += (r.empty() ? "" : std::string(separator)) + item;
  return r;
}

std::string JoinNumbers(const std::vector<int>& numbers, std::string_view separator) {
  std::vector<std::string> items;
  for (const int n : numbers) items.push_back(std::to_string(n));
  return Join(items, separator);
}

// The answers of one language that an option may change: every tense of its
// tree for every verb of verb.db, forms and pronoun column. Options are tried
// with archaic forms kept: an option that brings in archaic alternatives (the
// Finnish optative) changes nothing while they are dropped.
class Answers {
 public:
  Answers(Tverb& verb, int langid, const std::vector<int>& tenses) : verb_(verb), langid_(langid), tenses_(tenses) {
    const int count = verb.GetVerbCount(langid);
    for (int i = 1; i <= count; ++i) verbs_.push_back(verb.GetVerb(langid, i));
    plain_ = AskAll();
    verb_.PutOption(engine::Option::OptLAll_archaism, 1);
    archaic_ = AskAll();
    verb_.PutOption(engine::Option::OptLAll_archaism, 0);
  }

  // The tense ids that give no form for any verb, archaic forms kept.
  std::vector<int> FormlessTenses() const {
    std::vector<int> r;
    for (std::size_t k = 0; k < tenses_.size(); ++k) {
      bool any = false;
      for (std::size_t v = 0; v < verbs_.size() && !any; ++v) any = HoldsForm(archaic_[v * tenses_.size() + k].forms);
      if (!any) r.push_back(tenses_[k]);
    }
    return r;
  }

  // Per tense id, the numbers of cells of its form lists, over the verbs that
  // get one (all options 0).
  std::map<int, std::set<int>> CellCounts() const {
    std::map<int, std::set<int>> r;
    for (std::size_t k = 0; k < tenses_.size(); ++k) {
      for (std::size_t v = 0; v < verbs_.size(); ++v) {
        const std::u16string& forms = plain_[v * tenses_.size() + k].forms;
        if (!forms.empty()) r[tenses_[k]].insert(static_cast<int>(std::count(forms.begin(), forms.end(), u'/')));
      }
    }
    return r;
  }

  // Whether some value of the option changes an answer.
  bool ChangedBy(engine::Option option) {
    if (option == engine::Option::OptLAll_archaism) return plain_ != archaic_;
    const int last = engine::KindOf(option) == engine::OptionKind::Flag ? 1 : 3;
    bool changed = false;
    verb_.PutOption(engine::Option::OptLAll_archaism, 1);
    for (int value = 1; value <= last && !changed; ++value) {
      verb_.PutOption(option, value);
      for (std::size_t v = 0; v < verbs_.size() && !changed; ++v) {
        for (std::size_t k = 0; k < tenses_.size() && !changed; ++k) {
          changed = Ask(verbs_[v], tenses_[k]) != archaic_[v * tenses_.size() + k];
        }
      }
    }
    verb_.PutOption(option, 0);
    verb_.PutOption(engine::Option::OptLAll_archaism, 0);
    return changed;
  }

 private:
  struct Answer {
    std::u16string forms, pronouns;
    bool operator==(const Answer&) const = default;
  };

  Answer Ask(const std::u16string& v, int tense) {
    return {verb_.GetInflection(v, langid_, tense, 0), verb_.GetPronoun(v, langid_, tense, 0)};
  }

  std::vector<Answer> AskAll() {
    std::vector<Answer> r;
    for (const std::u16string& v : verbs_) {
      for (const int t : tenses_) r.push_back(Ask(v, t));
    }
    return r;
  }

  Tverb& verb_;
  int langid_;
  std::vector<int> tenses_;
  std::vector<std::u16string> verbs_;
  std::vector<Answer> plain_;    // all options 0
  std::vector<Answer> archaic_;  // archaic forms kept
};

// The names of the cells of some tense ids of a language: one remarks line.
struct CellNames {
  std::vector<int> tenses;
  std::vector<std::string> names;
  int line = 0;
};

// What the remarks file holds for one langid.
struct Remarks {
  std::vector<std::string> lacks;  // sentences of the "does not do" column
  std::vector<CellNames> cells;
};

// The remarks file: "langid<TAB>sentence" or "langid<TAB>tenseids<TAB>names".
bool ReadRemarks(const fs::path& path, std::map<int, Remarks>& remarks) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
      const std::size_t tab = line.find('\t', start);
      fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    int langid = 0;
    CellNames cells;
    bool ok = fields.size() == 2 || fields.size() == 3;
    try {
      std::size_t used = 0;
      langid = std::stoi(fields[0], &used);
      ok = ok && used == fields[0].size();
      if (ok && fields.size() == 3) {
        std::istringstream ids(fields[1]);
        for (std::string id; std::getline(ids, id, ',');) {
          cells.tenses.push_back(std::stoi(id, &used));
          ok = ok && used == id.size();
        }
        std::istringstream names(fields[2]);
        for (std::string name; std::getline(names, name, '/');) cells.names.push_back(name);
        ok = ok && !fields[2].empty() && fields[2].back() == '/';
      }
    } catch (const std::exception&) {
      ok = false;
    }
    if (!ok || langid < 1 || langid > 255 || !engine::HasLanguageModule(static_cast<std::uint8_t>(langid))) {
      std::cerr << path.string() << ":" << number
                << ": a line is a registered langid, a tab and a remark, or a langid, a tab, tense ids separated "
                   "by \",\", a tab and the names of their cells, each followed by \"/\"\n";
      return false;
    }
    if (fields.size() == 2) {
      remarks[langid].lacks.push_back(fields[1]);
    } else {
      cells.line = number;
      remarks[langid].cells.push_back(std::move(cells));
    }
  }
  return true;
}

// A table cell: "|" would end it.
std::string Cell(std::string_view text) {
  std::string r;
  for (const char c : text) {
    if (c == '|') r += '\\';
    r += c;
  }
  return r;
}

// What the library answers for one language, and the rows it makes.
struct Language {
  int langid = 0;
  std::string name, code, tree;
  std::vector<int> tenses;  // of the tree, each once, in tree order
  int count = 0;
  std::vector<std::string> options, inert, lacks;
  std::map<int, std::set<int>> cells;  // tense id -> numbers of cells
};

Language Measure(Tverb& verb, int langid) {
  const auto id = static_cast<std::uint8_t>(langid);
  const bool built = engine::ModuleFor(id) != nullptr;
  Language l;
  l.langid = langid;
  l.code = engine::LanguageCode(id);
  l.name = Utf8(verb.GetLanguageName(langid));
  l.tree = Utf8(verb.GetTenseNames(langid));
  for (const int t : rulegen::TenseIds(l.tree)) {
    if (std::find(l.tenses.begin(), l.tenses.end(), t) == l.tenses.end()) l.tenses.push_back(t);
  }
  l.count = verb.GetVerbCount(langid);

  if (!built) {
    l.lacks.push_back("No module yet: every word is answered as no verb (\"\", 0).");
  } else if (l.count == 0) {
    l.lacks.push_back("No verbs in `verb.db` (`VerbExists` is false for every word); options and tenses not "
                      "checked.");
  }
  if (built && l.count > 0) {
    Answers answers(verb, langid, l.tenses);
    for (int i = 0; i < engine::kOptionCount; ++i) {
      const auto option = static_cast<engine::Option>(i);
      if (engine::KindOf(option) == engine::OptionKind::Internal) continue;
      const std::string optionCode = OptionCode(engine::NameOf(option));
      const bool named = optionCode == Lower(l.code);
      if (!named && optionCode != "all") continue;
      if (answers.ChangedBy(option)) {
        l.options.push_back(std::string("`") + engine::NameOf(option) + "`");
      } else if (named) {
        l.inert.push_back(std::string("`") + engine::NameOf(option) + "`");
      }
    }
    const std::vector<int> formless = answers.FormlessTenses();
    if (!formless.empty()) {
      l.lacks.push_back(formless.size() == 1 ? "Tense id " + std::to_string(formless[0]) +
                                                   " of the tree gives no form for any verb."
                                             : "Tense ids " + JoinNumbers(formless, ", ") +
                                                   " of the tree give no form for any verb.");
    }
    l.cells = answers.CellCounts();
  } else {
    // Nothing to ask: the options that carry the language's code.
    for (int i = 0; i < engine::kOptionCount; ++i) {
      const auto option = static_cast<engine::Option>(i);
      if (engine::KindOf(option) != engine::OptionKind::Internal &&
          OptionCode(engine::NameOf(option)) == Lower(l.code)) {
        l.options.push_back(std::string("`") + engine::NameOf(option) + "`");
      }
    }
  }
  return l;
}

std::string LanguageName(const Language& l) { return l.name.empty() ? "*(no name)*" : Cell(l.name); }

std::string Row(const Language& l, const Remarks& remarks) {
  std::string optionText = Join(l.options, ", ");
  if (!l.inert.empty()) {
    optionText += (optionText.empty() ? "" : "; ") + std::string("no change in these tenses: ") + Join(l.inert, ", ");
  }
  std::vector<std::string> lacks = l.lacks;
  for (const std::string& remark : remarks.lacks) lacks.push_back(remark);

  std::ostringstream row;
  row << "| " << l.langid << " | " << LanguageName(l) << " | `" << l.code << "` | "
      << (l.tree.empty() ? "" : "`" + Cell(l.tree) + "`") << " | " << Cell(optionText) << " | " << l.count << " | "
      << Cell(Join(lacks, " ")) << " |\n";
  return row.str();
}

// A number of cells that may be persons: one form, six persons, seven with the
// impersonal, eight with the dual. Any other number must have names.
bool MayBePersons(int cells) { return cells == 1 || (cells >= 6 && cells <= 8); }

// The row of the cells table; throws when the remarks name a tense the tree
// lacks, give a number of names the library does not answer, or leave cells
// unnamed that cannot be persons.
std::string CellsRow(const Language& l, const Remarks& remarks, const fs::path& remarksPath) {
  const auto where = [&](int line) { return remarksPath.string() + ":" + std::to_string(line) + ": "; };
  std::set<int> named;
  std::vector<std::string> names;
  for (const CellNames& c : remarks.cells) {
    for (const int t : c.tenses) {
      const auto found = l.cells.find(t);
      if (found == l.cells.end()) {
        throw std::runtime_error(where(c.line) + "tense id " + std::to_string(t) + " of langid " +
                                 std::to_string(l.langid) + " is not in its tree or gives no form");
      }
      for (const int n : found->second) {
        if (n != static_cast<int>(c.names.size())) {
          throw std::runtime_error(where(c.line) + "langid " + std::to_string(l.langid) + ", tense id " +
                                   std::to_string(t) + ": " + std::to_string(c.names.size()) +
                                   " names, but the library answers " + std::to_string(n) + " cells");
        }
      }
      named.insert(t);
    }
    std::vector<std::string> shown;
    for (const std::string& name : c.names) shown.push_back(name.empty() ? "(empty)" : name);
    names.push_back("**" + JoinNumbers(c.tenses, ", ") + "**: " + Join(shown, ", ") + ".");
  }

  std::map<std::string, std::vector<int>> byCount;  // "4 or 6" -> tense ids, in tree order
  std::vector<std::string> order;
  for (const int t : l.tenses) {
    const auto found = l.cells.find(t);
    if (found == l.cells.end()) continue;
    for (const int n : found->second) {
      if (!MayBePersons(n) && !named.count(t)) {
        throw std::runtime_error(remarksPath.string() + ": langid " + std::to_string(l.langid) + ", tense id " +
                                 std::to_string(t) + " answers " + std::to_string(n) +
                                 " cells, which are no persons: name them");
      }
    }
    std::vector<std::string> counts;
    for (const int n : found->second) counts.push_back(std::to_string(n));
    const std::string key = Join(counts, " or ");
    if (!byCount.count(key)) order.push_back(key);
    byCount[key].push_back(t);
  }
  std::sort(order.begin(), order.end(), [](const std::string& a, const std::string& b) {
    return std::make_tuple(std::stoi(a), a) < std::make_tuple(std::stoi(b), b);
  });
  std::vector<std::string> groups;
  for (const std::string& key : order) {
    groups.push_back(key + (key == "1" ? " cell: " : " cells: ") + JoinNumbers(byCount[key], ", "));
  }
  std::ostringstream row;
  row << "| " << l.langid << " | " << LanguageName(l) << " | " << Join(groups, "; ") << " | "
      << Cell(Join(names, " ")) << " |\n";
  return row.str();
}

// The pairs of languages the translation tables join: per direction, how many
// verbs GetTranslation answers for, directly and through a third language.
class Translations {
 public:
  Translations(Tverb& verb, const fs::path& folder) {
    std::vector<fs::path> tables;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() == ".tsv") tables.push_back(entry.path());
    }
    std::sort(tables.begin(), tables.end());
    std::map<std::tuple<int, std::string, int>, bool> direct;  // every verb and target, and whether directly
    for (const fs::path& table : tables) {
      transfiles::ReadTables(table.string(), [&](const transfiles::TableEntry& e, const std::string& heading) {
        const std::size_t through = heading.find("through ");
        if (through != std::string::npos) {
          const std::size_t start = through + 8;
          const std::string code = heading.substr(start, heading.find_first_of(" ,;.", start) - start);
          const int langid = LangidOfCode(code);
          if (langid == 0 || (pivot_ != 0 && pivot_ != langid)) {
            throw std::runtime_error(table.string() + ": the table \"" + heading +
                                     "\" names no language code after \"through\", or another one than the "
                                     "tables before it");
          }
          pivot_ = langid;
        }
        direct[{e.langid, e.verb, e.target}] |= through == std::string::npos;
      });
    }
    for (const auto& [key, isDirect] : direct) {
      const auto& [langid, word, target] = key;
      if (verb.GetTranslation(langid, target, service::Cp1252ToWide(word)).empty()) continue;
      Count& c = counts_[langid][target];
      ++(isDirect ? c.direct : c.through);
    }
  }

  int Pivot() const { return pivot_; }

  // One row per language that translates: its directions, directly and through
  // the third language, each with its number of verbs.
  std::string Rows(Tverb& verb) const {
    const auto name = [&](int langid) {
      const std::string n = Utf8(verb.GetLanguageName(langid));
      return (n.empty() ? "langid " + std::to_string(langid) : n) + " (" + std::to_string(langid) + ")";
    };
    std::ostringstream rows;
    for (const auto& [langid, targets] : counts_) {
      std::vector<std::string> direct, through;
      for (const auto& [target, c] : targets) {
        if (c.direct > 0) direct.push_back(name(target) + ": " + std::to_string(c.direct));
        if (c.through > 0) through.push_back(name(target) + ": " + std::to_string(c.through));
      }
      rows << "| " << Cell(name(langid)) << " | " << Cell(Join(direct, ", ")) << " | " << Cell(Join(through, ", "))
           << " |\n";
    }
    return rows.str();
  }

 private:
  struct Count {
    int direct = 0, through = 0;
  };
  std::map<int, std::map<int, Count>> counts_;  // langid -> target -> verbs
  int pivot_ = 0;
};

std::string Document(const std::map<int, Remarks>& remarks, const fs::path& remarksPath,
                     const fs::path& translationsFolder) {
  Tverb verb;
  std::vector<Language> languages;
  for (int langid = 1; langid <= 255; ++langid) {
    if (engine::HasLanguageModule(static_cast<std::uint8_t>(langid))) languages.push_back(Measure(verb, langid));
  }
  const auto remarksOf = [&](int langid) {
    const auto found = remarks.find(langid);
    return found == remarks.end() ? Remarks() : found->second;
  };

  std::ostringstream doc;
  doc << "# Languages\n\n"
         "*Generated by `tools/langdoc` from the built library (with its `verb.db` and translation\n"
         "files), the translation tables of `data/translations/` and `tools/langdoc/remarks.tsv`: do not\n"
         "edit. When a language lands, or a tense tree, a verb list or a translation table changes,\n"
         "regenerate it with `"
      << kRegenerate
      << "`.*\n\n"
         "Every language the library registers, one row each, as the verb class answers for it; then\n"
         "[the cells of each tense](#cells) and [the translations](#translations).\n\n"
         "- **langid**: the number to pass as `langid`; **code**: the language module's code.\n"
         "- **tense tree**: the answer of `GetTenseNames(langid)`; the ids in parentheses are the\n"
         "  `tenseid` values to pass ([how to read a tree](notation.md#tense-ids)).\n"
         "- **options**: the option properties that change an answer (`GetInflectionW` or `GetPronoun`)\n"
         "  for at least one verb of the language in `verb.db`, in one of the tenses of its tree (tried\n"
         "  with `OptLAll_archaism` set, so that archaic alternatives show); then, after \"no change in\n"
         "  these tenses\", the options named for the language that change none of those answers\n"
         "  ([the options](interface.md#option-properties)).\n"
         "- **verbs**: `GetVerbCount(langid)` of the `verb.db` that ships beside the library.\n"
         "- **does not do**: no module yet; no verbs in `verb.db`; tense ids of the tree that give no\n"
         "  form (\"\" or only forms marked `_`, archaic forms included) for any verb of the language in\n"
         "  `verb.db`; remarks.\n\n"
         "A language whose module is not built yet is listed all the same: `GetTenseNames` and\n"
         "`GetLanguageName` answer for it, every conjugation question answers \"\" or 0.\n\n"
         "| langid | language | code | tense tree | options | verbs | does not do |\n"
         "|---|---|---|---|---|---|---|\n";
  for (const Language& l : languages) doc << Row(l, remarksOf(l.langid));

  doc << "\n## Cells\n\n"
         "How many cells `GetInflectionW` answers in each tense id of the tree, measured over the verbs\n"
         "of `verb.db` with all options 0 (where verbs differ, each number is given: \"4 or 6\"; a tense\n"
         "id that gives no answer for any verb is left out), and what the cells are where their number\n"
         "does not tell it ([cells](notation.md#cells-and-)).\n\n"
         "- **cells**: the tense ids of the tree, grouped by their number of cells. One cell is the form\n"
         "  the tree names; six are the persons 1sg, 2sg, 3sg, 1pl, 2pl, 3pl; seven add the impersonal\n"
         "  or autonomous form; eight are the persons with the dual (1sg, 2sg, 3sg, 1du, 2du, 1pl, 2pl,\n"
         "  3pl); unless the next column names them.\n"
         "- **what the cells are**: for the tense ids in bold, each cell in order (names written by\n"
         "  hand, their number checked against the library); \"(empty)\" is a cell that is always empty.\n"
         "  `GetPronoun` answers short labels of its own for the cells of some of these tenses (Jiwarli\n"
         "  0: \"Usitative/Past/Present/Future/Imperative/Irrealis/\").\n\n"
         "| langid | language | cells | what the cells are |\n"
         "|---|---|---|---|\n";
  for (const Language& l : languages) {
    if (!l.cells.empty()) doc << CellsRow(l, remarksOf(l.langid), remarksPath);
  }

  const Translations translations(verb, translationsFolder);
  const std::string pivot = translations.Pivot() == 0 ? "a third language"
                                                      : Utf8(verb.GetLanguageName(translations.Pivot()));
  doc << "\n## Translations\n\n"
         "The pairs of languages for which `GetTranslation(langid, LangId2, verb)` has data, each with\n"
         "the number of verbs of `langid` (the row's language) that it translates into `LangId2`:\n"
         "**directly**, from a dictionary of the pair or the hand-made table, or **through "
      << pivot
      << "**,\n"
         "where the pair has no dictionary of its own and the translations were found through "
      << pivot
      << "\n"
         "words. Every other pair answers \"\" for every verb, and so does a verb that the pair does not\n"
         "hold: the answer cannot tell the two apart.\n\n"
         "| from (langid) | into, directly: verbs | into, through "
      << pivot << ": verbs |\n|---|---|---|\n"
      << translations.Rows(verb);
  return doc.str();
}

}  // namespace

int main(int argc, char** argv) {
  fs::path folder, remarksPath, translations, out, check;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    if (flag == "--folder") {
      folder = argv[i + 1];
    } else if (flag == "--remarks") {
      remarksPath = argv[i + 1];
    } else if (flag == "--translations") {
      translations = argv[i + 1];
    } else if (flag == "--out") {
      out = argv[i + 1];
    } else if (flag == "--check") {
      check = argv[i + 1];
    } else {
      std::cerr << kUsage;
      return 2;
    }
  }
  if (argc % 2 == 0 || folder.empty() || remarksPath.empty() || translations.empty() || out.empty() == check.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  std::map<int, Remarks> remarks;
  if (!ReadRemarks(remarksPath, remarks)) {
    if (!fs::exists(remarksPath)) std::cerr << remarksPath.string() << ": cannot be read\n";
    return 1;
  }
  service::SetLibraryFolder(folder);
  std::string doc;
  try {
    doc = Document(remarks, remarksPath, translations);
  } catch (const std::exception& e) {
    std::cerr << "langdoc: " << e.what() << "\n";
    return 1;
  }
  if (!out.empty()) {
    std::ofstream f(out, std::ios::binary);
    f << doc;
    if (!f) {
      std::cerr << out.string() << ": cannot be written\n";
      return 1;
    }
    return 0;
  }
  std::ifstream f(check, std::ios::binary);
  std::ostringstream committed;
  committed << f.rdbuf();
  if (committed.str() == doc) return 0;
  std::istringstream a(committed.str()), b(doc);
  std::string lineA, lineB;
  int number = 1;
  while (true) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB) break;
    if (!moreA || !moreB || lineA != lineB) {
      std::cerr << check.string() << ":" << number << ": differs from what the library answers now\n"
                << "  file:      " << (moreA ? lineA : "(end of file)") << "\n"
                << "  generated: " << (moreB ? lineB : "(end)") << "\n";
      break;
    }
    ++number;
  }
  std::cerr << "Regenerate it with: " << kRegenerate << "\n";
  return 1;
}
