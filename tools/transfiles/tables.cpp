/*
 * Turns rows of tab-separated verbs into entries for a callback. ReadTables goes through the file
 * line by line: ReadLangids decides whether a line sets new columns, and any other line is split
 * into verbs per column, which are then paired with the filled columns beside them. Columns and
 * heading stay in force until the next line of langids replaces them. Entries are handed out while
 * reading, so a throw on a later line comes after take has seen the earlier rows.
 */
#include "tools/transfiles/tables.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/text/cp1252.h"

namespace transfiles {
namespace {

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, sep)) parts.push_back(part);
  // std::getline yields no part after a final separator: "a" and a tab would give one cell instead
  // of "a" and "".
  if (!s.empty() && s.back() == sep) parts.emplace_back();
  return parts;
}

// Tabs are left alone, so an empty first cell still counts as a column; "\r" goes because lines
// may end in CR LF.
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

// The langids of a line that lists them, with the columns marked ">"; false
// when some cell is no langid.
bool ReadLangids(const std::vector<std::string>& cells, std::vector<int>& langids, std::vector<bool>& oneWay,
                 std::string& bad) {
  // Collected aside and moved out on success, so that a row of verbs, which fails here, leaves the
  // current columns as they are.
  std::vector<int> ids;
  std::vector<bool> marks;
  for (const std::string& c : cells) {
    std::string id = Trim(c);
    const bool mark = !id.empty() && id.back() == '>';
    if (mark) id.pop_back();
    try {
      std::size_t used = 0;
      ids.push_back(std::stoi(id, &used));
      // std::stoi stops at the first character it cannot use: "12a" gives 12 with used 2 of 3,
      // which is refused.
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

}  // namespace

void ReadTables(const std::string& file,
                const std::function<void(const TableEntry& entry, const std::string& heading)>& take) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file);
  std::vector<int> langids;
  std::vector<bool> oneWay;
  std::string comment, heading;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string where = file + ":" + std::to_string(number);
    if (!line.empty() && line[0] == '#') {
      const std::size_t text = line.find_first_not_of("# ");
      comment = text == std::string::npos ? std::string() : Trim(line.substr(text));
      continue;
    }
    if (Trim(line).empty()) continue;
    const std::vector<std::string> cells = Split(line, '\t');
    std::string bad;
    if (ReadLangids(cells, langids, oneWay, bad)) {
      heading = comment;
      continue;
    }
    if (langids.empty()) {
      throw std::runtime_error(where + ": the first line lists the langids of the columns; \"" + bad + "\" is none");
    }
    if (cells.size() > langids.size()) throw std::runtime_error(where + ": more cells than columns");
    // Sized by the columns, not the cells, so a row that ends early has empty lists for the rest.
    std::vector<std::vector<std::string>> verbs(langids.size());
    for (std::size_t c = 0; c < cells.size(); ++c) {
      for (const std::string& v : Split(Trim(cells[c]), '/')) {
        if (!Trim(v).empty()) verbs[c].push_back(ToCp1252(Trim(v), where));
      }
    }
    for (std::size_t s = 0; s < langids.size(); ++s) {
      for (const std::string& verb : verbs[s]) {
        for (std::size_t t = 0; t < langids.size(); ++t) {
          // With the columns "1>" and "2", the row "go/walk", "ir" gives go to ir and walk to ir,
          // but nothing from ir, as column 1 takes no translations.
          if (t == s || verbs[t].empty() || oneWay[t]) continue;
          take(TableEntry{langids[s], verb, langids[t], verbs[t]}, heading);
        }
      }
    }
  }
}

}  // namespace transfiles
