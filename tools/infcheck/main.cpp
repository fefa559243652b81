// infcheck: how well GetInfinitive leads the forms the library writes back to
// their verbs, over a sample of each language's verbs (sample_check.h).
//
//   infcheck --folder build/native/bin [--verbs N] [LANGID...]
//
// For each language with suffix rules (those given, all when none), every k-th
// verb of verb.db, k chosen so that more than N verbs (default 200) are taken,
// or all where the language has fewer: the number of forms asked, how many
// answers name the verb at "[100%]" and how many name it first, the answers
// with more than five lines at "[100%]" and the lines among them that name a
// verb not writing the form; then the forms missed, some answers that name
// the verb later, and the widest answers.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "service/codepage.h"
#include "service/linked_morpho.h"
#include "service/utf.h"
#include "service/verb.h"
#include "tools/infcheck/sample_check.h"
#include "tools/rulegen/rule_database.h"

namespace {

std::string Utf8(std::string_view cp1252) { return service::Utf16ToUtf8(service::Cp1252ToWide(cp1252)); }

std::string Answer(const infcheck::Case& c) {
  std::string r;
  for (const std::string& line : c.lines) r += (r.empty() ? "" : " ") + Utf8(line);
  return r;
}

void Print(const char* what, const std::vector<infcheck::Case>& cases, std::size_t most) {
  for (std::size_t i = 0; i < cases.size() && i < most; ++i) {
    const infcheck::Case& c = cases[i];
    std::printf("  %s %s %d.%d %s: %d at [100%%]: %s\n", what, Utf8(c.verb).c_str(), c.tense, c.person,
                Utf8(c.form).c_str(), c.certain, Answer(c).c_str());
  }
}

double Share(long part, long whole) { return whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 100.0; }

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path folder;
  int sample = 200;
  std::vector<int> langids;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--folder" && i + 1 < argc) {
      folder = argv[++i];
    } else if (a == "--verbs" && i + 1 < argc) {
      sample = std::atoi(argv[++i]);
    } else {
      langids.push_back(std::atoi(argv[i]));
    }
  }
  if (folder.empty() || sample < 1) {
    std::fprintf(stderr, "usage: infcheck --folder DIR [--verbs N] [LANGID...]\n");
    return 2;
  }
  if (langids.empty()) langids.assign(std::begin(rulegen::kRuleLanguages), std::end(rulegen::kRuleLanguages));
  service::SetLibraryFolder(folder);
  service::SetMorphoFactory([] { return std::make_unique<service::LinkedMorpho>(); });
  service::Tverb v;
  if (!v.DataBaseisopen()) {
    std::fprintf(stderr, "infcheck: no verb.db in %s\n", folder.string().c_str());
    return 1;
  }
  for (const int langid : langids) {
    const int count = v.GetVerbCount(langid);
    const int step = std::max(1, count / (sample + 1));
    std::vector<std::string> verbs;
    for (int n = 1; n <= count; n += step) verbs.push_back(service::WideToCp1252(v.GetVerb(langid, n)));
    const infcheck::Figures f = infcheck::Check(v, langid, verbs);
    std::printf("%d %s: %d verbs, %ld forms; found %ld (%.2f %%), first %ld (%.2f %%); "
                "over five at [100%%] %ld, naming a verb that does not write the form %ld\n",
                langid, service::Utf16ToUtf8(v.GetLanguageName(langid)).c_str(), f.verbs, f.forms, f.found,
                Share(f.found, f.forms), f.first, Share(f.first, f.forms), f.overFive, f.falseCertain);
    Print("missed", f.missed, 20);
    Print("not first", f.notFirst, 5);
    Print("widest", f.widest, infcheck::kWidestKept);
    std::fflush(stdout);
  }
  return 0;
}
