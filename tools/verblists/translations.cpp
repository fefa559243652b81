// verblists translations: the generated translation table of data/translations
// (see main.cpp).
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/module.h"
#include "tools/transfiles/tables.h"
#include "tools/verblists/common.h"
#include "tools/verblists/decisions.h"
#include "tools/verblists/freedict.h"

namespace verblists {
namespace {

// Translations kept for one verb and target language, most supported first.
constexpr std::size_t kMaxTranslations = 6;

// A dictionary item as one word: "to walk" is the English "walk", and
// "[zool.] scavenge <v>" is "scavenge" (labels before, part of speech and
// remarks in brackets after it, the object's abbreviation before or after it;
// "take (sth.) off" stays more than a word).
std::string SingleWord(std::string item, bool pivot) {
  while (!item.empty() && (item[0] == '[' || item[0] == '(')) {
    const auto close = item.find(item[0] == '[' ? "] " : ") ");
    if (close == std::string::npos) break;
    item.erase(0, close + 2);
  }
  if (pivot && item.rfind("to ", 0) == 0) item.erase(0, 3);
  for (bool cut = true; cut;) {
    cut = false;
    for (const auto& [open, close] : {std::pair{" (", ')'}, std::pair{" [", ']'}, std::pair{" <", '>'}}) {
      const auto at = item.rfind(open);
      if (at != std::string::npos && item.back() == close) {
        item.erase(at);
        cut = true;
      }
    }
    // The object's abbreviation: "repair sth.", "jdm. helfen".
    if (const auto blank = item.rfind(' '); blank != std::string::npos && item.back() == '.' && item.size() - blank <= 6) {
      item.erase(blank);
      cut = true;
    }
    if (const auto blank = item.find(' '); blank != std::string::npos && blank <= 5 && item[blank - 1] == '.') {
      item.erase(0, blank + 1);
      cut = true;
    }
  }
  return IsWordOfLetters(item) ? item : std::string();
}

// The keys (langid, verb, target) that the hand-made tables translate.
std::set<std::tuple<int, std::string, int>> HandMadeKeys(const fs::path& folder) {
  std::set<std::tuple<int, std::string, int>> keys;
  for (const auto& e : fs::directory_iterator(folder)) {
    if (e.path().extension() != ".tsv" || IsGenerated(e.path())) continue;
    std::ifstream in(e.path());
    std::vector<int> langids;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line[0] == '#') continue;
      const auto cells = Split(line, '\t');
      // A line of langids starts a table (a file may hold several).
      if (std::all_of(cells.begin(), cells.end(), [](const std::string& c) {
            return !c.empty() && std::all_of(c.begin(), c.end(), [](char ch) { return (ch >= '0' && ch <= '9') || ch == '>'; });
          })) {
        langids.clear();
        for (const auto& c : cells) langids.push_back(std::stoi(c));
        continue;
      }
      if (langids.empty()) continue;
      for (std::size_t s = 0; s < cells.size(); ++s)
        for (const std::string& v : Split(cells[s], '/'))
          for (std::size_t t = 0; t < cells.size(); ++t)
            if (t != s && !cells[t].empty() && !v.empty()) keys.emplace(langids[s], v, langids[t]);
    }
  }
  return keys;
}

// The rows of the hand-made tables for the pairs through the pivot, by
// (langid, verb, target), the target's verbs in the order of the rows (UTF-8).
// Every verb must be one of the lists; false, with a message, when one is not
// or a table cannot be read.
using PivotRows = std::map<std::tuple<int, std::string, int>, Renderings>;
bool ReadPivotRows(const fs::path& folder, const verbdb::Source& lists, PivotRows& rows) {
  std::set<std::pair<int, std::string>> listed;
  for (const verbdb::Verb& v : lists.verbs) listed.emplace(v.langid, v.name);
  if (!fs::is_directory(folder)) return true;
  bool ok = true;
  for (const auto& e : fs::directory_iterator(folder)) {
    if (e.path().extension() != ".tsv") continue;
    try {
      transfiles::ReadTables(e.path().string(), [&](const transfiles::TableEntry& t, const std::string&) {
        for (const std::string& w : t.words)
          if (!listed.count({t.target, w})) {
            std::cerr << "verblists: " << e.path().string() << ": " << ToUtf8(w) << " is no verb of langid " << t.target
                      << "'s lists\n";
            ok = false;
          }
        for (const std::string& w : t.words) AddRendering(rows[{t.langid, ToUtf8(t.verb), t.target}], ToUtf8(w));
      });
    } catch (const std::exception& x) {
      std::cerr << "verblists: " << x.what() << '\n';
      ok = false;
    }
  }
  return ok;
}

}  // namespace

int BuildTranslations(const Paths& paths, const Config& config) {
  verbdb::Source all;
  if (!ReadVerbLists(paths, true, all)) return 1;
  std::map<std::string, const Language*> byIso;
  for (const Language& l : config.languages)
    if (engine::ModuleFor(static_cast<std::uint8_t>(l.langid)) != nullptr) byIso[l.iso] = &l;
  // The verbs of each language in the dictionaries' spelling, and back.
  std::map<std::string, std::map<std::string, std::string>> verbs;  // iso -> lexicon spelling -> UTF-8 name
  for (const verbdb::Verb& v : all.verbs)
    for (const auto& [iso, l] : byIso)
      if (l->langid == v.langid) verbs[iso][l->ToLexicon(v.name)] = ToUtf8(v.name);

  // Dictionaries that cite a verb by another form than the lists do (Latin
  // infinitives beside the first person the lists hold) are read through the
  // forms that the head lines of the language's sources give.
  for (const auto& [iso, l] : byIso) {
    for (const Source& s : l->sources) {
      if (s.kind != "words" && s.kind != "freedict") continue;
      if (Split(s.name, '-')[0] != iso) continue;
      std::vector<FreedictEntry> entries;
      std::string edition, error;
      if (!ReadFreedict(paths.Dictionary(s.name).string(), entries, edition, error)) continue;
      for (const FreedictEntry& e : entries) {
        const auto verb = verbs[iso].find(e.headword);
        if (!IsVerbPos(e.pos) || verb == verbs[iso].end()) continue;
        for (const std::string& f : e.forms) verbs[iso].emplace(f, verb->second);
      }
    }
  }

  // direct[a][b][word of a]: what the dictionary a-b gives; reversed[b][a][word
  // of b]: the same entries read from the other side.
  std::map<std::string, std::map<std::string, std::map<std::string, Renderings>>> direct, reversed;
  std::map<std::pair<std::string, std::string>, std::string> have;  // (a, b) -> the dictionary's name
  std::map<std::string, std::string> editions;
  const auto code = [&](const std::string& c) {
    const auto it = config.aliases.find(c);
    return it == config.aliases.end() ? c : it->second;
  };
  for (const std::string& pair : config.dictionaries) {
    const auto langs = Split(pair, '-');
    const std::string a = code(langs[0]), b = code(langs[1]);
    const bool aPivot = a == config.pivot, bPivot = b == config.pivot;
    if (!byIso.count(a) || !byIso.count(b)) continue;
    std::vector<FreedictEntry> entries;
    std::string error;
    if (!ReadFreedict(paths.Dictionary(pair).string(), entries, editions[pair], error)) {
      std::cerr << "verblists: " << error << '\n';
      return 1;
    }
    have.emplace(std::pair{a, b}, pair);
    for (const FreedictEntry& e : entries) {
      if (!e.pos.empty() && !IsVerbPos(e.pos)) continue;
      const std::string h = SingleWord(e.headword, aPivot);
      if (h.empty() || !verbs[a].count(h)) continue;
      for (const std::string& item : e.translations) {
        const std::string t = SingleWord(item, bPivot);
        if (t.empty() || t == h || !verbs[b].count(t)) continue;
        const std::string hv = verbs[a][h], tv = verbs[b][t];
        AddRendering(direct[a][b][hv], tv);
        AddRendering(reversed[b][a][tv], hv);
      }
    }
  }

  const auto handMade = HandMadeKeys(paths.root / "data" / "translations");
  PivotRows pivotRows;
  if (!ReadPivotRows(paths.root / "data" / "translations" / "through_english", all, pivotRows)) return 1;
  const fs::path outPath = paths.root / "data" / "translations" / "freedict.generated.tsv";
  std::ofstream out(outPath, std::ios::binary);
  out << "# Generated by tools/verblists from the freedict dictionaries of\n"
         "# tools/verblists/sources.tsv; do not edit. Verbs of data/verbs only. Each table\n"
         "# translates the verbs of its first column (marked \">\") into the second; the\n"
         "# hand-made tables keep the meanings they translate.\n";
  // Each language's verbs with their pivot glosses, and the pivot's words
  // with their renderings in the language: its own dictionary with the pivot
  // first, then the other direction's read backwards.
  const std::string p = config.pivot;
  const auto weighed = [](const Glossary& own, const Glossary& backwards) {
    Glossary g;
    for (const auto& [w, r] : own)
      for (const auto& [t, n] : r) AddRendering(g[w], t, 2 * n);
    for (const auto& [w, r] : backwards)
      for (const auto& [t, n] : r) AddRendering(g[w], t, n);
    return g;
  };
  std::map<std::string, Glossary> toPivot, fromPivot;
  for (const auto& [iso, l] : byIso) {
    if (iso == p) continue;
    toPivot[iso] = weighed(direct[iso][p], reversed[iso][p]);
    fromPivot[iso] = weighed(direct[p][iso], reversed[p][iso]);
  }
  int status = 0;
  for (const auto& [x, lx] : byIso) {
    for (const auto& [y, ly] : byIso) {
      if (x == y) continue;
      Glossary table;
      std::string how;
      if (have.count({x, y}) || have.count({y, x})) {
        // The dictionary of this direction first, then the other one read
        // backwards.
        table = weighed(direct[x][y], reversed[x][y]);
        how = have.count({x, y}) ? "dictionary " + have[{x, y}] : "";
        if (have.count({y, x})) how += (how.empty() ? "" : ", and ") + ("dictionary " + have[{y, x}] + " read backwards");
      } else if (x != p && y != p) {
        // Through the pivot, each step from either dictionary of its pair;
        // kept where the target's glosses lead back to the source. The
        // hand-made rows of the commonest verbs take the place of what the
        // pivot gives for them.
        table = ConfirmedBothWays(ThroughPivot(toPivot[x], fromPivot[y]), ThroughPivot(toPivot[y], fromPivot[x]));
        for (const auto& [key, words] : pivotRows)
          if (std::get<0>(key) == lx->langid && std::get<2>(key) == ly->langid) table[std::get<1>(key)] = words;
        how = "through " + p + ", confirmed the way back; the commonest verbs by hand";
      }
      int rows = 0;
      std::ostringstream section;
      for (auto& [name, r] : table) {
        if (handMade.count({lx->langid, name, ly->langid})) continue;
        std::stable_sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        std::string text;
        std::size_t kept = 0, bytes = 0;
        for (const auto& [t, n] : r) {
          std::string cp;
          tools_text::Utf8ToCp1252(t, cp);
          if (kept == kMaxTranslations || bytes + cp.size() + 1 > 254) break;
          text += (kept++ ? "/" : "") + t;
          bytes += cp.size() + 1;
        }
        if (kept == 0) continue;
        section << name << '\t' << text << '\n';
        ++rows;
      }
      if (rows == 0) continue;
      out << "\n# " << lx->code << " into " << ly->code << ": " << how << "\n" << lx->langid << ">\t" << ly->langid
          << '\n'
          << section.str();
      std::printf("%s -> %s: %d verbs, %s\n", lx->code.c_str(), ly->code.c_str(), rows, how.c_str());
    }
  }
  for (const auto& [pair, edition] : editions) std::printf("freedict-%s edition %s\n", pair.c_str(), edition.c_str());
  return status;
}

}  // namespace verblists
