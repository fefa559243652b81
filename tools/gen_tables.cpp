// gen_tables: turns the readable table data of data/ into compiled-in C++.
//
//   gen_tables <kind> <input.tsv> <languages.def> <output.cpp>
//
// kind is one of verb_types, endings, auxiliaries, tense_names. The input is
// UTF-8 text, one record per line (its own header says how each file is laid
// out); every text is converted to code page 1252 and written as a byte-exact
// string literal. The generator checks the data as it reads it: the languages
// of languages.def must each have their table, counts must match the figures
// stated in the data, texts must fit the engine's capacities. On any error it
// prints "file:line: message", writes nothing and exits with status 1.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/text/cp1252.h"

namespace {

// --- errors --------------------------------------------------------------------

struct Failure {
  std::string message;
};

struct Where {
  std::string file;  // leaf name
  int line = 0;
};

[[noreturn]] void Fail(const Where& at, const std::string& message) {
  throw Failure{at.file + ":" + std::to_string(at.line) + ": " + message};
}

// --- text ----------------------------------------------------------------------

// UTF-8 text to code page 1252; refuses malformed UTF-8, control characters and
// characters the code page lacks.
std::string ToCp1252(std::string_view s, const Where& at) {
  std::string out;
  const std::string problem = tools_text::Utf8ToCp1252(s, out);
  if (!problem.empty()) Fail(at, problem);
  return out;
}

// A C++ string_view literal holding exactly the bytes of s.
std::string Literal(std::string_view s) {
  std::string out = "\"";
  for (const char ch : s) {
    const auto b = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (b < 0x20 || b >= 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", b);  // octal: never runs into the next character
      out += buf;
    } else {
      out += ch;
    }
  }
  return out + "\"sv";
}

std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const auto tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// The text between the first and the last double quote of a field, converted
// to code page 1252.
std::string Quoted(std::string_view field, const Where& at) {
  const auto first = field.find('"');
  const auto last = field.rfind('"');
  if (first != 0 || last != field.size() - 1 || last == first) {
    Fail(at, "expected a text in double quotes, found '" + std::string(field) + "'");
  }
  return ToCp1252(field.substr(1, field.size() - 2), at);
}

int Number(std::string_view field, const Where& at, int least, int most) {
  int value = 0;
  if (field.empty() || field.size() > 6) Fail(at, "expected a number, found '" + std::string(field) + "'");
  for (const char ch : field) {
    if (ch < '0' || ch > '9') Fail(at, "expected a number, found '" + std::string(field) + "'");
    value = value * 10 + (ch - '0');
  }
  if (value < least || value > most) {
    Fail(at, std::string(field) + " is outside " + std::to_string(least) + " to " + std::to_string(most));
  }
  return value;
}

// --- input ---------------------------------------------------------------------

struct Line {
  Where at;
  std::vector<std::string_view> fields;
};

// The records of a data file: every line that is neither empty nor a comment.
class DataFile {
 public:
  explicit DataFile(const std::string& path) : leaf_(std::filesystem::path(path).filename().string()) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure{path + ": cannot read"};
    std::ostringstream all;
    all << in.rdbuf();
    text_ = all.str();
    std::string_view rest = text_;
    int number = 0;
    while (!rest.empty()) {
      const auto nl = rest.find('\n');
      std::string_view line = rest.substr(0, nl);
      rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
      ++number;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (line.empty() || line.front() == '#') continue;
      lines_.push_back({{leaf_, number}, SplitTabs(line)});
    }
  }
  const std::string& leaf() const { return leaf_; }
  const std::vector<Line>& lines() const { return lines_; }
  Where end() const { return {leaf_, static_cast<int>(std::count(text_.begin(), text_.end(), '\n'))}; }

 private:
  std::string leaf_;
  std::string text_;
  std::vector<Line> lines_;
};

void ExpectFields(const Line& l, std::size_t least, std::size_t most) {
  if (l.fields.size() < least || l.fields.size() > most) {
    Fail(l.at, "expected " + (least == most ? std::to_string(least)
                                            : std::to_string(least) + " to " + std::to_string(most)) +
                   " tab-separated fields, found " + std::to_string(l.fields.size()));
  }
}

constexpr int kLangSlots = 121;  // langids 0 to 120 index the per-language tables

// The languages with a module: langid -> code, from languages.def.
std::map<int, std::string> ReadLanguages(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw Failure{path + ": cannot read"};
  std::map<int, std::string> langs;
  std::string line;
  while (std::getline(in, line)) {
    for (const std::string_view macro : {"LANGUAGE(", "PENDING("}) {
      if (line.rfind(macro, 0) != 0) continue;
      std::istringstream args(line.substr(macro.size()));
      int id = 0;
      char comma = 0;
      std::string code;
      if (!(args >> id >> comma >> code) || comma != ',' || code.empty() || code.back() != ',') {
        throw Failure{path + ": cannot read the line '" + line + "'"};
      }
      code.pop_back();
      if (id < 1 || id >= kLangSlots || langs.contains(id)) {
        throw Failure{path + ": langid " + std::to_string(id) + " is out of range or listed twice"};
      }
      langs[id] = code;
    }
  }
  if (langs.empty()) throw Failure{path + ": no languages"};
  return langs;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// --- output --------------------------------------------------------------------

std::string Banner(const std::string& leaf) {
  return "// generated from " + leaf + " by gen_tables; do not edit\n";
}

// "l:t" as used by the check lines.
std::pair<int, int> LangAndNumber(std::string_view s, const Where& at) {
  const auto colon = s.find(':');
  if (colon == std::string_view::npos) Fail(at, "expected langid:type, found '" + std::string(s) + "'");
  return {Number(s.substr(0, colon), at, 0, 255), Number(s.substr(colon + 1), at, 0, 65535)};
}

std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] == ' ') ++i;
    const auto start = i;
    while (i < s.size() && s[i] != ' ') ++i;
    if (i > start) words.push_back(s.substr(start, i - start));
  }
  return words;
}

// --- verb-type tables ----------------------------------------------------------

constexpr std::size_t kEntryCap = 255;
constexpr std::size_t kRulesCap = 240;

std::string VerbTypes(const DataFile& data, const std::map<int, std::string>& langs) {
  struct Table {
    std::string name;
    int highest = 0;
    int count = 0;
    int sameAs = 0;
    Where at;
    std::map<int, std::string> entries;
  };
  std::map<int, Table> tables;
  std::vector<int> order;
  std::optional<int> wantTotal;
  std::optional<std::set<std::pair<int, int>>> wantOver240;
  std::optional<std::pair<std::pair<int, int>, std::size_t>> wantLongest;
  Where totalAt, over240At, longestAt;  // where each check stands
  Table* open = nullptr;
  int openId = -1;

  for (const Line& l : data.lines()) {
    const auto& f = l.fields;
    if (f[0] == "check") {
      ExpectFields(l, 3, 4);
      if (f[1] == "entries") {
        wantTotal = Number(f[2], l.at, 0, 1 << 20);
        totalAt = l.at;
      } else if (f[1] == "over-240") {
        over240At = l.at;
        wantOver240.emplace();
        for (const auto w : Words(f[2])) wantOver240->insert(LangAndNumber(w, l.at));
      } else if (f[1] == "longest" && f.size() == 4) {
        wantLongest = {LangAndNumber(f[2], l.at), Number(f[3], l.at, 0, 1 << 20)};
        longestAt = l.at;
      } else {
        Fail(l.at, "unknown check '" + std::string(f[1]) + "'");
      }
    } else if (f[0] == "table") {
      ExpectFields(l, 5, 5);
      const int id = Number(f[1], l.at, 0, 255);
      if (!langs.contains(id)) Fail(l.at, "langid " + std::to_string(id) + " has no language module");
      if (tables.contains(id)) Fail(l.at, "a second table for langid " + std::to_string(id));
      Table t;
      t.at = l.at;
      t.name = std::string(f[2]);
      if (t.name != "C_" + Lower(langs.at(id))) {
        Fail(l.at, "langid " + std::to_string(id) + " names its table C_" + Lower(langs.at(id)) + ", not " + t.name);
      }
      if (f[3] == "same as") {
        t.sameAs = Number(f[4], l.at, 0, 255);
        if (!tables.contains(t.sameAs) || tables.at(t.sameAs).sameAs != 0) {
          Fail(l.at, "'same as' needs an earlier table with entries of its own");
        }
      } else {
        t.highest = Number(f[3], l.at, 0, 65535);
        t.count = Number(f[4], l.at, 0, 65535);
      }
      tables[id] = std::move(t);
      order.push_back(id);
      open = tables[id].sameAs ? nullptr : &tables[id];
      openId = open ? id : -1;
    } else {
      ExpectFields(l, 3, 3);
      const int id = Number(f[0], l.at, 0, 255);
      if (!open || id != openId) Fail(l.at, "an entry of langid " + std::to_string(id) + " outside its table");
      const int type = Number(f[1], l.at, 1, 65535);
      if (!open->entries.empty() && type <= open->entries.rbegin()->first) {
        Fail(l.at, "type " + std::to_string(type) + " out of order");
      }
      std::string entry = Quoted(f[2], l.at);
      if (entry.empty()) Fail(l.at, "an empty entry (leave the type out instead)");
      if (entry.size() > kEntryCap) {
        Fail(l.at, "entry of " + std::to_string(entry.size()) + " characters; at most " + std::to_string(kEntryCap));
      }
      open->entries[type] = std::move(entry);
    }
  }

  // Every language has its table, each table holds what its header says.
  const Where end = data.end();
  int total = 0;
  std::set<std::pair<int, int>> over240;
  std::pair<int, int> longest{0, 0};
  std::size_t longestSize = 0;
  for (const auto& [id, code] : langs) {
    if (!tables.contains(id)) Fail(end, "langid " + std::to_string(id) + " (" + code + ") has no table");
  }
  for (auto& [id, t] : tables) {
    if (t.sameAs) {
      const Table& source = tables.at(t.sameAs);
      t.entries = source.entries;
      t.highest = source.highest;
      t.count = source.count;
    }
    const int highest = t.entries.empty() ? 0 : t.entries.rbegin()->first;
    if (highest != t.highest || static_cast<int>(t.entries.size()) != t.count) {
      Fail(t.at, t.name + " holds " + std::to_string(t.entries.size()) + " entries up to type " +
                     std::to_string(highest) + ", its header says " + std::to_string(t.count) + " up to " +
                     std::to_string(t.highest));
    }
    total += t.count;
    for (const auto& [type, entry] : t.entries) {
      if (entry.size() > kRulesCap) over240.insert({id, type});
      if (entry.size() > longestSize) longestSize = entry.size(), longest = {id, type};
    }
  }
  auto show = [](const std::set<std::pair<int, int>>& s) {
    std::string out;
    for (const auto& [l, t] : s) out += " " + std::to_string(l) + ":" + std::to_string(t);
    return out;
  };
  if (wantTotal && total != *wantTotal) {
    Fail(totalAt, "the tables hold " + std::to_string(total) + " entries, not " + std::to_string(*wantTotal));
  }
  if (wantOver240 && over240 != *wantOver240) {
    Fail(over240At, "entries longer than " + std::to_string(kRulesCap) + ":" + show(over240) + "; expected" +
                     show(*wantOver240));
  }
  if (wantLongest && (longest != wantLongest->first || longestSize != wantLongest->second)) {
    Fail(longestAt, "the longest entry is " + std::to_string(longest.first) + ":" + std::to_string(longest.second) +
                     " of " + std::to_string(longestSize) + " characters");
  }

  // Every entry goes into one text, behind the two bytes of its number (low
  // byte first); each language's table numbers its types' entries.
  std::string pool, entries = "    {0, 0, 0},\n", numbers;
  int number = 0;
  for (const int id : order) {
    const Table& t = tables.at(id);
    numbers += "// langid " + std::to_string(id);
    numbers += t.sameAs ? ", the same entries as langid " + std::to_string(t.sameAs) + "\n" : "\n";
    numbers += "constexpr std::uint16_t k" + t.name + "[] = {\n    0,\n";
    int next = 1;
    for (const auto& [type, entry] : t.entries) {
      for (; next < type; ++next) numbers += "    0,\n";
      ++number;
      numbers += "    " + std::to_string(number) + ",  // " + std::to_string(type) + "\n";
      next = type + 1;
      const std::size_t offset = pool.size() + 2;
      pool += static_cast<char>(number & 0xFF);
      pool += static_cast<char>(number >> 8);
      pool += entry;
      entries += "    {" + std::to_string(offset) + ", " + std::to_string(entry.size()) + ", " + std::to_string(id) +
                 "},  // " + std::to_string(number) + ": " + std::to_string(id) + ":" + std::to_string(type) + "\n";
    }
    numbers += "};\n\n";
  }
  if (number > 0xFFFF) Fail(end, "more than 65535 entries");

  std::string out = Banner(data.leaf());
  out += "#include <iterator>\n\n#include \"engine/table_data.h\"\n\n";
  out += "namespace engine::table_data {\n\n";
  out += "extern const char kTypeRulePool[] =\n";
  for (std::size_t start = 0; start < pool.size(); start += 100) {
    std::string piece = Literal(std::string_view(pool).substr(start, 100));
    piece.resize(piece.size() - 2);  // no "sv"
    out += "    " + piece + "\n";
  }
  out += "    ;\nextern const std::size_t kTypeRulePoolSize = sizeof kTypeRulePool - 1;\n\n";
  out += "extern const TypeEntry kTypeEntries[] = {\n" + entries + "};\n";
  out += "extern const std::size_t kTypeEntryCount = std::size(kTypeEntries);\n\n";
  out += "namespace {\n\n" + numbers + "}  // namespace\n\n";
  out += "constinit const TypeTable kTypeTables[kLangSlots] = {\n";
  for (int id = 0; id < kLangSlots; ++id) {
    if (!tables.contains(id)) {
      out += "    {},\n";
      continue;
    }
    const std::string name = "k" + tables.at(id).name;
    out += "    {" + name + ", std::size(" + name + ")},\n";
  }
  out += "};\n\n}  // namespace engine::table_data\n";
  return out;
}

// --- ending lists ----------------------------------------------------------------

std::string Endings(const DataFile& data, const std::map<int, std::string>& langs) {
  struct List {
    int count = 0;
    int base = 0;
    int persons = 0;
    Where at;
    std::vector<std::string> items;
  };
  struct Same {
    Where at;
    int id, first, last, other;
  };
  std::map<int, List> lists;
  std::vector<Same> sames;
  List* open = nullptr;
  int openId = -1;
  bool shortRow = false;

  for (const Line& l : data.lines()) {
    const auto& f = l.fields;
    if (f[0] == "check") {
      ExpectFields(l, 5, 5);
      if (f[1] != "same") Fail(l.at, "unknown check '" + std::string(f[1]) + "'");
      const auto dash = f[3].find('-');
      if (dash == std::string_view::npos) Fail(l.at, "expected first-last, found '" + std::string(f[3]) + "'");
      sames.push_back({l.at, Number(f[2], l.at, 0, 255), Number(f[3].substr(0, dash), l.at, 1, 65535),
                       Number(f[3].substr(dash + 1), l.at, 1, 65535), Number(f[4], l.at, 0, 255)});
    } else if (f[0] == "list") {
      ExpectFields(l, 5, 5);
      const int id = Number(f[1], l.at, 0, 255);
      if (!langs.contains(id)) Fail(l.at, "langid " + std::to_string(id) + " has no language module");
      if (lists.contains(id)) Fail(l.at, "a second list for langid " + std::to_string(id));
      List& list = lists[id];
      list.at = l.at;
      list.count = Number(f[2], l.at, 0, 65535);
      list.base = Number(f[3], l.at, 0, 255);
      list.persons = Number(f[4], l.at, 1, 8);
      open = &list;
      openId = id;
      shortRow = false;
    } else {
      ExpectFields(l, 3, 8);
      const int id = Number(f[0], l.at, 0, 255);
      if (!open || id != openId) Fail(l.at, "a row of langid " + std::to_string(id) + " outside its list");
      const int first = Number(f[1], l.at, 1, 65535);
      if (shortRow) Fail(l.at, "the row before is short: only the last row of a list may be");
      if (first != static_cast<int>(open->items.size()) + 1) {
        Fail(l.at, "row starts at item " + std::to_string(first) + ", expected " +
                       std::to_string(open->items.size() + 1));
      }
      for (std::size_t k = 2; k < f.size(); ++k) {
        std::string item = Quoted(f[k], l.at);
        if (item.find(',') != std::string::npos) Fail(l.at, "an item holds a comma");
        open->items.push_back(std::move(item));
      }
      shortRow = f.size() < 8;
    }
  }

  const Where end = data.end();
  for (const auto& [id, code] : langs) {
    if (!lists.contains(id)) Fail(end, "langid " + std::to_string(id) + " (" + code + ") has no list");
  }
  for (const auto& [id, list] : lists) {
    if (static_cast<int>(list.items.size()) != list.count) {
      Fail(list.at, "langid " + std::to_string(id) + " lists " + std::to_string(list.items.size()) +
                        " items, its header says " + std::to_string(list.count));
    }
  }
  for (const Same& s : sames) {
    if (!lists.contains(s.id) || !lists.contains(s.other)) Fail(s.at, "no such list");
    const auto& a = lists.at(s.id).items;
    const auto& b = lists.at(s.other).items;
    if (s.first > s.last || s.last > static_cast<int>(std::min(a.size(), b.size()))) Fail(s.at, "no such items");
    for (int n = s.first; n <= s.last; ++n) {
      if (a[n - 1] != b[n - 1]) {
        Fail(s.at, "item " + std::to_string(n) + " of langid " + std::to_string(s.id) + " differs from langid " +
                       std::to_string(s.other));
      }
    }
  }

  std::string out = Banner(data.leaf());
  out += "#include \"engine/table_data.h\"\n\n";
  out += "namespace engine::table_data {\nusing namespace std::literals;\n\nnamespace {\n\n";
  for (const auto& [id, list] : lists) {
    out += "// langid " + std::to_string(id) + "\nconstexpr std::string_view kSuf_" + Lower(langs.at(id)) + "[] = {\n";
    for (std::size_t n = 0; n < list.items.size(); ++n) {
      out += "    " + Literal(list.items[n]) + ",  // " + std::to_string(n + 1) + "\n";
    }
    out += "};\n\n";
  }
  out += "}  // namespace\n\nconstinit const SuffixList kSuffixLists[kLangSlots] = {\n";
  for (int id = 0; id < kLangSlots; ++id) {
    if (!lists.contains(id)) {
      out += "    {},\n";
      continue;
    }
    const List& list = lists.at(id);
    out += "    {kSuf_" + Lower(langs.at(id)) + ", " + std::to_string(list.base) + ", " +
           std::to_string(list.persons) + "},\n";
  }
  out += "};\n\n}  // namespace engine::table_data\n";
  return out;
}

// --- auxiliary verbs -------------------------------------------------------------

constexpr int kAuxiliarySlots = 120;  // langids 0 to 119
constexpr std::size_t kCellCap = 115;

std::string Auxiliaries(const DataFile& data) {
  std::map<int, std::string> entries;
  for (const Line& l : data.lines()) {
    ExpectFields(l, 2, 2);
    const int id = Number(l.fields[0], l.at, 1, kAuxiliarySlots - 1);
    if (entries.contains(id)) Fail(l.at, "a second entry for langid " + std::to_string(id));
    std::string entry = Quoted(l.fields[1], l.at);
    if (entry.size() > kCellCap) Fail(l.at, "entry longer than " + std::to_string(kCellCap) + " characters");
    entries[id] = std::move(entry);
  }
  std::string out = Banner(data.leaf());
  out += "#include \"engine/table_data.h\"\n\n";
  out += "namespace engine::table_data {\nusing namespace std::literals;\n\n";
  out += "constinit const std::string_view kAuxiliaryVerbs[kAuxiliarySlots] = {\n";
  for (int id = 0; id < kAuxiliarySlots; ++id) {
    out += entries.contains(id) ? "    " + Literal(entries.at(id)) + ",  // " + std::to_string(id) + "\n" : "    {},\n";
  }
  out += "};\n\n}  // namespace engine::table_data\n";
  return out;
}

// --- tense-name trees ------------------------------------------------------------

// Checks the shape of a tree; returns its node count and deepest level (1 for
// a flat tree).
std::pair<int, int> CheckTree(std::string_view tree, const Where& at) {
  if (tree.empty() || tree.back() != '/') Fail(at, "a tree ends with \"/\"");
  int nodes = 0, level = 0, deepest = 0;
  std::string_view rest = tree;
  while (!rest.empty()) {
    const auto slash = rest.find('/');
    std::string_view node = rest.substr(0, slash);
    rest.remove_prefix(slash + 1);
    ++nodes;
    const std::string where = "node " + std::to_string(nodes) + " '" + std::string(node) + "': ";
    if (!node.empty() && node.front() == '+') {
      if (nodes == 1) Fail(at, where + "the first node has no parent");
      ++level;
      node.remove_prefix(1);
    } else {
      int up = 0;
      while (!node.empty() && node.front() == '-') ++up, node.remove_prefix(1);
      if (up > level) Fail(at, where + "closes more levels than are open");
      level -= up;
    }
    deepest = std::max(deepest, level + 1);
    const auto open = node.find('(');
    const std::string_view label = node.substr(0, open);
    if (label.empty()) Fail(at, where + "no label");
    if (label.find_first_of("()|") != std::string_view::npos) Fail(at, where + "a stray parenthesis or \"|\"");
    if (open == std::string_view::npos) continue;
    if (node.back() != ')') Fail(at, where + "the ids end with \")\"");
    for (const char c : node.substr(open + 1, node.size() - open - 2)) {
      if (c != '|' && (c < '0' || c > '9')) Fail(at, where + "ids are numbers separated by \"|\"");
    }
  }
  return {nodes, deepest};
}

std::string TenseNames(const DataFile& data, const std::map<int, std::string>& langs) {
  struct Tree {
    std::string text;
    std::vector<int> ids;
  };
  std::vector<Tree> trees;
  std::map<int, int> treeOf;  // langid -> index into trees
  std::map<std::string, std::pair<int, Where>> checks;
  int nodes = 0, deepest = 0;
  for (const Line& l : data.lines()) {
    const auto& f = l.fields;
    if (f[0] == "check") {
      ExpectFields(l, 3, 3);
      checks[std::string(f[1])] = {Number(f[2], l.at, 0, 1 << 20), l.at};
      continue;
    }
    ExpectFields(l, 2, 2);
    Tree tree;
    tree.text = Quoted(f[1], l.at);
    const auto [n, d] = CheckTree(tree.text, l.at);
    nodes += n;
    deepest = std::max(deepest, d);
    for (const auto w : Words(f[0])) {
      const int id = Number(w, l.at, 0, 65535);
      if (!langs.contains(id)) Fail(l.at, "langid " + std::to_string(id) + " has no language module");
      if (treeOf.contains(id)) Fail(l.at, "a second tree for langid " + std::to_string(id));
      treeOf[id] = static_cast<int>(trees.size());
      tree.ids.push_back(id);
    }
    if (tree.ids.empty()) Fail(l.at, "a tree without langids");
    trees.push_back(std::move(tree));
  }
  for (const auto& [id, code] : langs) {
    if (!treeOf.contains(id)) Fail(data.end(), "langid " + std::to_string(id) + " (" + code + ") has no tree");
  }
  const std::map<std::string, int> found = {
      {"texts", static_cast<int>(trees.size())}, {"nodes", nodes}, {"depth", deepest}};
  for (const auto& [name, want] : checks) {
    if (!found.contains(name)) Fail(want.second, "unknown check '" + name + "'");
    if (found.at(name) != want.first) {
      Fail(want.second, "the trees have " + name + " " + std::to_string(found.at(name)) + ", not " +
                            std::to_string(want.first));
    }
  }

  std::string out = Banner(data.leaf());
  out += "#include \"service/tense_trees.h\"\n\n";
  out += "namespace service {\nusing namespace std::literals;\n\nnamespace {\n\n";
  for (std::size_t k = 0; k < trees.size(); ++k) {
    std::string ids;
    for (const int id : trees[k].ids) ids += " " + std::to_string(id);
    out += "// langid" + ids + "\nconstexpr std::string_view kTree" + std::to_string(k) + " =\n    " +
           Literal(trees[k].text) + ";\n\n";
  }
  out += "}  // namespace\n\nconstinit const std::string_view kTenseTrees[kTreeSlots] = {\n";
  for (int id = 0; id < kLangSlots; ++id) {
    out += treeOf.contains(id) ? "    kTree" + std::to_string(treeOf.at(id)) + ",  // " + std::to_string(id) + "\n"
                               : "    {},\n";
  }
  out += "};\n\n}  // namespace service\n";
  return out;
}

// Writes through a temporary file, so an interrupted run leaves no half output.
void Write(const std::string& path, const std::string& text) {
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) throw Failure{temp + ": cannot write"};
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) throw Failure{path + ": cannot write: " + ec.message()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: gen_tables verb_types|endings|auxiliaries|tense_names <input.tsv> <languages.def> "
                 "<output.cpp>\n";
    return 2;
  }
  const std::string kind = argv[1];
  try {
    const DataFile data(argv[2]);
    const auto langs = ReadLanguages(argv[3]);
    std::string out;
    if (kind == "verb_types") {
      out = VerbTypes(data, langs);
    } else if (kind == "endings") {
      out = Endings(data, langs);
    } else if (kind == "auxiliaries") {
      out = Auxiliaries(data);
    } else if (kind == "tense_names") {
      out = TenseNames(data, langs);
    } else {
      std::cerr << "gen_tables: unknown kind '" << kind << "'\n";
      return 2;
    }
    Write(argv[4], out);
  } catch (const Failure& f) {
    std::cerr << "gen_tables: " << f.message << "\n";
    return 1;
  }
  return 0;
}
