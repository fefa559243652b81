// langdoc: docs/languages.md from the built library, so that the table of
// languages cannot drift from what a client gets.
//
//   langdoc --folder build/native/bin --remarks tools/langdoc/remarks.tsv --out docs/languages.md
//   langdoc --folder build/native/bin --remarks tools/langdoc/remarks.tsv --check docs/languages.md
//
// One row for every langid that languages.def registers, asked of the verb
// class as a client would ask it, with the verb.db of the folder given: the
// language name, the tense-name tree, the option properties that change an
// answer for one of its verbs, the number of its verbs, and what it does not
// do (no module yet, no verbs, tense ids of its tree that give no form for any
// of its verbs, and the hand-written remarks of the remarks file). --check
// compares instead of writing and exits 1 when the file differs.
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/module.h"
#include "engine/state.h"
#include "service/utf.h"
#include "service/verb.h"
#include "tools/rulegen/rule_database.h"

namespace fs = std::filesystem;
using service::Tverb;

namespace {

constexpr const char* kUsage = "usage: langdoc --folder DIR --remarks FILE (--out FILE | --check FILE)\n";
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

// The code an option's name carries (optLEsp_voseo: "esp"; OptLAll_archaism:
// "all"), in lower case.
std::string OptionCode(std::string_view name) {
  const std::size_t bar = name.find('_');
  std::string code(name.substr(4, bar == std::string_view::npos ? 0 : bar - 4));
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return code;
}

std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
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

// langid -> the remarks of the remarks file, in file order: "langid<TAB>text".
bool ReadRemarks(const fs::path& path, std::map<int, std::vector<std::string>>& remarks) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    int langid = 0;
    try {
      langid = tab == std::string::npos ? 0 : std::stoi(line.substr(0, tab));
    } catch (const std::exception&) {
    }
    if (langid < 1 || langid > 255 || !engine::HasLanguageModule(static_cast<std::uint8_t>(langid))) {
      std::cerr << path.string() << ":" << number << ": a line is a registered langid, a tab and a remark\n";
      return false;
    }
    remarks[langid].push_back(line.substr(tab + 1));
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

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
  std::string r;
  for (const std::string& item : items) r += (r.empty() ? "" : std::string(separator)) + item;
  return r;
}

std::string Row(Tverb& verb, int langid, const std::vector<std::string>& remarks) {
  const auto id = static_cast<std::uint8_t>(langid);
  const bool built = engine::ModuleFor(id) != nullptr;
  const std::string code(engine::LanguageCode(id));
  const std::string name = Utf8(verb.GetLanguageName(langid));
  const std::string tree = Utf8(verb.GetTenseNames(langid));
  const std::vector<int> tenses = rulegen::TenseIds(tree);
  const int count = verb.GetVerbCount(langid);

  std::vector<std::string> options, inert, lacks;
  if (!built) {
    lacks.push_back("No module yet: every word is answered as no verb (\"\", 0).");
  } else if (count == 0) {
    lacks.push_back("No verbs in `verb.db` (`VerbExists` is false for every word); options and tenses not "
                    "checked.");
  }
  if (built && count > 0) {
    Answers answers(verb, langid, tenses);
    for (int i = 0; i < engine::kOptionCount; ++i) {
      const auto option = static_cast<engine::Option>(i);
      if (engine::KindOf(option) == engine::OptionKind::Internal) continue;
      const std::string optionCode = OptionCode(engine::NameOf(option));
      const bool named = optionCode == Lower(code);
      if (!named && optionCode != "all") continue;
      if (answers.ChangedBy(option)) {
        options.push_back(std::string("`") + engine::NameOf(option) + "`");
      } else if (named) {
        inert.push_back(std::string("`") + engine::NameOf(option) + "`");
      }
    }
    std::vector<std::string> formless;
    for (const int t : answers.FormlessTenses()) formless.push_back(std::to_string(t));
    if (!formless.empty()) {
      lacks.push_back(formless.size() == 1 ? "Tense id " + formless[0] + " of the tree gives no form for any verb."
                                           : "Tense ids " + Join(formless, ", ") +
                                                 " of the tree give no form for any verb.");
    }
  } else {
    // Nothing to ask: the options that carry the language's code.
    for (int i = 0; i < engine::kOptionCount; ++i) {
      const auto option = static_cast<engine::Option>(i);
      if (engine::KindOf(option) != engine::OptionKind::Internal &&
          OptionCode(engine::NameOf(option)) == Lower(code)) {
        options.push_back(std::string("`") + engine::NameOf(option) + "`");
      }
    }
  }
  std::string optionText = Join(options, ", ");
  if (!inert.empty()) {
    optionText += (optionText.empty() ? "" : "; ") + std::string("no change in these tenses: ") + Join(inert, ", ");
  }
  for (const std::string& remark : remarks) lacks.push_back(remark);

  std::ostringstream row;
  row << "| " << langid << " | " << (name.empty() ? "*(no name)*" : Cell(name)) << " | `" << code << "` | "
      << (tree.empty() ? "" : "`" + Cell(tree) + "`") << " | " << Cell(optionText) << " | " << count << " | "
      << Cell(Join(lacks, " ")) << " |\n";
  return row.str();
}

std::string Document(const std::map<int, std::vector<std::string>>& remarks) {
  Tverb verb;
  std::ostringstream doc;
  doc << "# Languages\n\n"
         "*Generated by `tools/langdoc` from the built library, its `verb.db` and\n"
         "`tools/langdoc/remarks.tsv`: do not edit. When a language lands, or a tense tree or a verb\n"
         "list changes, regenerate it with `"
      << kRegenerate
      << "`.*\n\n"
         "Every language the library registers, one row each, as the verb class answers for it.\n\n"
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
  for (int langid = 1; langid <= 255; ++langid) {
    if (!engine::HasLanguageModule(static_cast<std::uint8_t>(langid))) continue;
    const auto found = remarks.find(langid);
    doc << Row(verb, langid, found == remarks.end() ? std::vector<std::string>() : found->second);
  }
  return doc.str();
}

}  // namespace

int main(int argc, char** argv) {
  fs::path folder, remarksPath, out, check;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    if (flag == "--folder") {
      folder = argv[i + 1];
    } else if (flag == "--remarks") {
      remarksPath = argv[i + 1];
    } else if (flag == "--out") {
      out = argv[i + 1];
    } else if (flag == "--check") {
      check = argv[i + 1];
    } else {
      std::cerr << kUsage;
      return 2;
    }
  }
  if (argc % 2 == 0 || folder.empty() || remarksPath.empty() || out.empty() == check.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  std::map<int, std::vector<std::string>> remarks;
  if (!ReadRemarks(remarksPath, remarks)) {
    if (!fs::exists(remarksPath)) std::cerr << remarksPath.string() << ": cannot be read\n";
    return 1;
  }
  service::SetLibraryFolder(folder);
  const std::string doc = Document(remarks);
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
