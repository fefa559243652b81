// answers: every answer the hand-made verbs give, one line each, so that a
// change meant to keep answers can show it did (run before and after, diff).
//
//   answers --folder build/native/bin --verbs data/verbs [LANGID...] > before.txt
//
// For every verb of the hand-made lists (data/verbs/NNN_code.tsv, not the
// generated ones) of the langids given (all when none): its type and footnote,
// then for every option set of its language and every tense id 0-33 and of its
// tree, the form list (GetInflectionW) and the pronoun column (GetPronoun). The
// option sets are: none; OptLAll_archaism; OptLAll_ArchaicParticiples; and each
// value of each option named for the language, alone and with OptLAll_archaism.
// Lines are tab-separated: langid, verb, option set, tense id, forms, pronouns.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/state.h"
#include "service/utf.h"
#include "service/verb.h"

namespace fs = std::filesystem;
using service::Tverb;

namespace {

constexpr const char* kUsage = "usage: answers --folder DIR --verbs DIR [LANGID...]\n";

struct Language {
  int langid;
  const char* code;
};

constexpr Language kLanguages[] = {
#define LANGUAGE(id, code, Name, name) {id, #code},
#define PENDING(id, code, Name, name) {id, #code},
#include "languages/languages.def"
#undef LANGUAGE
#undef PENDING
};

std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// The langid an option is named for (optLEsp_voseo: 1), 0 for OptLAll_*.
int LangidOf(engine::Option option) {
  const std::string_view name = engine::NameOf(option);
  const std::size_t bar = name.find('_');
  const std::string code = Lower(name.substr(4, bar == std::string_view::npos ? 0 : bar - 4));
  for (const Language& l : kLanguages) {
    if (Lower(l.code) == code) return l.langid;
  }
  return 0;
}

using OptionSet = std::vector<std::pair<engine::Option, int>>;

std::string NameOf(const OptionSet& set) {
  if (set.empty()) return "-";
  std::string r;
  for (const auto& [option, value] : set) {
    if (!r.empty()) r += ',';
    r += engine::NameOf(option);
    r += '=' + std::to_string(value);
  }
  return r;
}

std::vector<OptionSet> OptionSetsOf(int langid) {
  using engine::Option;
  const std::pair archaism{Option::OptLAll_archaism, 1};
  std::vector<OptionSet> sets = {{}, {archaism}, {{Option::OptLAll_ArchaicParticiples, 1}}};
  for (int i = 0; i < engine::kOptionCount; ++i) {
    const auto option = static_cast<Option>(i);
    if (engine::KindOf(option) == engine::OptionKind::Internal || LangidOf(option) != langid) continue;
    const int last = engine::KindOf(option) == engine::OptionKind::Flag ? 1 : 3;
    for (int value = 1; value <= last; ++value) {
      sets.push_back({{option, value}});
      sets.push_back({archaism, {option, value}});
    }
  }
  return sets;
}

// The tense ids 0-33 and those of the language's tree ("Present(0|10)").
std::vector<int> TensesOf(Tverb& verb, int langid) {
  std::set<int> ids;
  for (int t = 0; t <= 33; ++t) ids.insert(t);
  const std::string tree = service::Utf16ToUtf8(verb.GetTenseNames(langid));
  int number = -1;
  bool inside = false;
  for (const char c : tree) {
    if (c == '(') {
      inside = true;
    } else if (inside && c >= '0' && c <= '9') {
      number = (number < 0 ? 0 : number * 10) + (c - '0');
    } else {
      if (inside && number >= 0) ids.insert(number);
      number = -1;
      if (c == ')') inside = false;
    }
  }
  return {ids.begin(), ids.end()};
}

// The verbs of the hand-made lists, by langid, in list order.
std::map<int, std::vector<std::string>> HandMadeVerbs(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.ends_with(".tsv") && !name.ends_with(".generated.tsv")) {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  std::map<int, std::vector<std::string>> verbs;
  for (const fs::path& file : files) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      const std::size_t a = line.find('\t');
      if (a == std::string::npos) continue;
      const std::size_t b = line.find('\t', a + 1);
      verbs[std::stoi(line.substr(0, a))].push_back(line.substr(a + 1, b == std::string::npos ? b : b - a - 1));
    }
  }
  return verbs;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path folder, lists;
  std::set<int> only;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--folder" && i + 1 < argc) {
      folder = argv[++i];
    } else if (a == "--verbs" && i + 1 < argc) {
      lists = argv[++i];
    } else if (!a.empty() && std::all_of(a.begin(), a.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      only.insert(std::stoi(std::string(a)));
    } else {
      std::cerr << kUsage;
      return 2;
    }
  }
  if (folder.empty() || lists.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  service::SetLibraryFolder(folder);
  Tverb verb;
  if (!verb.DataBaseisopen()) {
    std::cerr << "answers: no verb.db in " << folder << "\n";
    return 1;
  }
  std::ios::sync_with_stdio(false);
  std::ostream& out = std::cout;
  for (const auto& [langid, verbs] : HandMadeVerbs(lists)) {
    if (!only.empty() && !only.contains(langid)) continue;
    const std::vector<int> tenses = TensesOf(verb, langid);
    std::vector<std::u16string> wide;
    for (const std::string& v : verbs) {
      wide.push_back(service::Utf8ToUtf16(v));
      out << langid << '\t' << v << "\ttype " << verb.GetVerbType(wide.back(), langid) << "\tfootnote "
          << verb.GetFootnote(wide.back(), langid) << '\n';
    }
    for (const OptionSet& set : OptionSetsOf(langid)) {
      for (const auto& [option, value] : set) verb.PutOption(option, value);
      const std::string setName = NameOf(set);
      for (std::size_t v = 0; v < verbs.size(); ++v) {
        for (const int t : tenses) {
          out << langid << '\t' << verbs[v] << '\t' << setName << '\t' << t << '\t'
              << service::Utf16ToUtf8(verb.GetInflectionW(wide[v], langid, t, 0)) << '\t'
              << service::Utf16ToUtf8(verb.GetPronoun(wide[v], langid, t, 0)) << '\n';
        }
      }
      for (const auto& [option, value] : set) verb.PutOption(option, 0);
    }
  }
  return 0;
}
