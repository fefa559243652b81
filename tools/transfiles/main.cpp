// transfiles: builds trans.key and trans.txt from translation tables.
//
//   transfiles OUTPUT_FOLDER TABLE...
//
// A table is UTF-8 text. Blank lines and lines starting with "#" are skipped.
// The first other line lists the langids of the columns, separated by tabs; each
// later line is one meaning: per column the verbs of that language, separated by
// "/" (an empty cell: none). Every verb of a row translates into the verbs of
// every other column of the row; a verb found in several rows collects the
// translations of all of them, in the order of the rows. A langid written with
// ">" after it ("1>") marks a column that only translates: no other column
// translates into it, so that a dictionary of one direction stays one. A later
// line of langids starts another table in the same file.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "tools/text/cp1252.h"
#include "tools/transfiles/writer.h"

namespace {

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, sep)) parts.push_back(part);
  if (!s.empty() && s.back() == sep) parts.emplace_back();
  return parts;
}

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \r");
  const auto e = s.find_last_not_of(" \r");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

std::string ToCp1252(const std::string& utf8, const std::string& where) {
  std::string out;
  const std::string problem = tools_text::Utf8ToCp1252(utf8, out);
  if (!problem.empty()) throw std::runtime_error(where + ": " + problem);
  return out;
}

using Key = std::tuple<int, std::string, int>;  // langid, verb, target

// The langids of a line that lists them, with the columns marked ">"; false
// when some cell is no langid.
bool ReadLangids(const std::vector<std::string>& cells, std::vector<int>& langids, std::vector<bool>& oneWay,
                 std::string& bad) {
  std::vector<int> ids;
  std::vector<bool> marks;
  for (const std::string& c : cells) {
    std::string id = Trim(c);
    const bool mark = !id.empty() && id.back() == '>';
    if (mark) id.pop_back();
    try {
      std::size_t used = 0;
      ids.push_back(std::stoi(id, &used));
      if (used != id.size()) throw std::invalid_argument(c);
    } catch (const std::exception&) {
      bad = c;
      return false;
    }
    marks.push_back(mark);
  }
  langids = std::move(ids);
  oneWay = std::move(marks);
  return true;
}

void ReadTable(const std::string& file, std::map<Key, std::vector<std::string>>& texts, std::vector<Key>& order) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file);
  std::vector<int> langids;
  std::vector<bool> oneWay;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string where = file + ":" + std::to_string(number);
    if (Trim(line).empty() || line[0] == '#') continue;
    const std::vector<std::string> cells = Split(line, '\t');
    std::string bad;
    if (ReadLangids(cells, langids, oneWay, bad)) continue;
    if (langids.empty()) {
      throw std::runtime_error(where + ": the first line lists the langids of the columns; \"" + bad + "\" is none");
    }
    if (cells.size() > langids.size()) throw std::runtime_error(where + ": more cells than columns");
    std::vector<std::vector<std::string>> verbs(langids.size());
    for (std::size_t c = 0; c < cells.size(); ++c) {
      for (const std::string& v : Split(Trim(cells[c]), '/')) {
        if (!Trim(v).empty()) verbs[c].push_back(ToCp1252(Trim(v), where));
      }
    }
    for (std::size_t s = 0; s < langids.size(); ++s) {
      for (const std::string& verb : verbs[s]) {
        for (std::size_t t = 0; t < langids.size(); ++t) {
          if (t == s || verbs[t].empty() || oneWay[t]) continue;
          const Key key{langids[s], verb, langids[t]};
          auto [at, fresh] = texts.try_emplace(key);
          if (fresh) order.push_back(key);
          for (const std::string& w : verbs[t]) {
            if (std::find(at->second.begin(), at->second.end(), w) == at->second.end()) at->second.push_back(w);
          }
        }
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: transfiles OUTPUT_FOLDER TABLE...\n";
    return 2;
  }
  try {
    std::map<Key, std::vector<std::string>> texts;
    std::vector<Key> order;
    for (int i = 2; i < argc; ++i) ReadTable(argv[i], texts, order);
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
