// verblists: builds the generated verb lists of data/verbs and the generated
// translation table of data/translations from open lexical data (hunspell
// dictionaries, freedict dictionaries). Run by hand; the build reads only its
// committed output, so it needs none of these packages.
//
//   verblists [--root DIR] [--hunspell DIR] [--dictd DIR] lists [LANGID...]
//   verblists [--root DIR] [--dictd DIR] translations
//
// lists: for each language of tools/verblists/sources.tsv (or the langids
// given) the candidate infinitives of its sources, each conjugated by the
// engine under every type of its language that may fit it (and, for a compound
// of a listed verb, under the base's type and prefix handling) and its forms
// asked of the lexicon. The way of listing it whose forms the lexicon accepts
// best goes into data/verbs/NNN_code.generated.tsv, type stored, when the
// lexicon accepts every form of its key cells and at least the language's
// share of the checked cells; a candidate that no way passes, or that is a
// form of another listed verb rather than an infinitive, goes into
// data/verbs/review/NNN_code.tsv and stays out of verb.db until a person has
// looked at it. The hand-made lists are the authority: their verbs are never
// listed again, and verbs that would change how a hand-made verb is found are
// left out. data/README.md says how each step decides.
//
// translations: data/translations/freedict.generated.tsv from the bilingual
// dictionaries, verbs of the lists only; pairs without a dictionary of their
// own go through the pivot language where both sides are single verbs. The
// meanings of the hand-made tables keep their translations.
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "tools/verblists/common.h"

using namespace verblists;

int main(int argc, char** argv) {
  Paths paths;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--root" && i + 1 < argc) {
      paths.root = argv[++i];
    } else if (a == "--hunspell" && i + 1 < argc) {
      paths.hunspell = argv[++i];
    } else if (a == "--dictd" && i + 1 < argc) {
      paths.dictd = argv[++i];
    } else {
      args.push_back(a);
    }
  }
  Config config;
  if (!ReadConfig(paths.root / "tools" / "verblists" / "sources.tsv", config)) {
    std::cerr << "verblists: tools/verblists/sources.tsv cannot be read under " << paths.root << '\n';
    return 2;
  }
  try {
    if (!args.empty() && args[0] == "lists") {
      std::set<int> only;
      for (std::size_t i = 1; i < args.size(); ++i) only.insert(std::stoi(args[i]));
      return BuildLists(paths, config, only);
    }
    if (args.size() == 1 && args[0] == "translations") return BuildTranslations(paths, config);
  } catch (const std::exception& e) {
    std::cerr << "verblists: " << e.what() << '\n';
    return 1;
  }
  std::cerr << "usage: verblists [--root DIR] [--hunspell DIR] [--dictd DIR] lists [LANGID...]\n"
               "       verblists [--root DIR] [--dictd DIR] translations\n";
  return 2;
}
