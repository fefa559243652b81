// transfiles: builds trans.key and trans.txt from translation tables.
//
//   transfiles OUTPUT_FOLDER TABLE...
//
// The tables are read as tables.h describes. A verb found in several rows
// collects the translations of all of them, in the order of the rows.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "tools/transfiles/tables.h"
#include "tools/transfiles/writer.h"

namespace {

using Key = std::tuple<int, std::string, int>;  // langid, verb, target

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: transfiles OUTPUT_FOLDER TABLE...\n";
    return 2;
  }
  try {
    std::map<Key, std::vector<std::string>> texts;
    std::vector<Key> order;
    for (int i = 2; i < argc; ++i) {
      transfiles::ReadTables(argv[i], [&](const transfiles::TableEntry& e, const std::string&) {
        const Key key{e.langid, e.verb, e.target};
        auto [at, fresh] = texts.try_emplace(key);
        if (fresh) order.push_back(key);
        for (const std::string& w : e.words) {
          if (std::find(at->second.begin(), at->second.end(), w) == at->second.end()) at->second.push_back(w);
        }
      });
    }
    std::vector<transfiles::Translation> entries;
    for (const Key& key : order) {
      transfiles::Translation t{std::get<0>(key), std::get<1>(key), std::get<2>(key), {}};
      for (const std::string& w : texts[key]) t.text += w + "/";
      entries.push_back(std::move(t));
    }
    const std::filesystem::path out = argv[1];
    transfiles::WriteTranslationFiles(std::move(entries), out / "trans.key", out / "trans.txt");
  } catch (const std::exception& e) {
    std::cerr << "transfiles: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
