// gen_rules: derives the evaluator's suffix-rule database from this library's
// own conjugations and writes it as a C++ table and as a resource script.
//
//   gen_rules OUT.cpp OUT.rc
//
// A language gets rules once its module is built; until then its index number
// equals the next one's, as for every language without rules.
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tools/rulegen/rule_database.h"

namespace {

bool WriteFile(const char* path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) std::fprintf(stderr, "gen_rules: cannot write %s\n", path);
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: gen_rules OUT.cpp OUT.rc\n");
    return 2;
  }
  // No language module is built yet.
  const std::map<int, std::vector<std::string>> entries;
  const auto strings = rulegen::PackDatabase(entries);
  return WriteFile(argv[1], rulegen::CppTable(strings, "verb.db")) &&
                 WriteFile(argv[2], rulegen::ResourceScript(strings, "verb.db"))
             ? 0
             : 1;
}
