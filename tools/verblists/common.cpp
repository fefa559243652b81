/*
 * Supplies the text helpers and loads the two inputs of the tool: its configuration and the verb
 * lists. ReadConfig turns tab-separated lines into a Config, where a language line creates a
 * Language and later lines add to it by its id, so their order matters. ReadVerbLists hands the
 * .tsv files of one directory to the verbdb parsers, which fill a shared source and a shared list
 * of errors.
 */
#include "tools/verblists/common.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

namespace verblists {

// Empty parts between separators are kept, so columns hold their positions, but a separator at the
// end adds no empty part: "a||b" gives three parts, "a|" gives one, and empty text none.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, sep)) out.push_back(part);
  return out;
}

std::vector<std::string> Blanks(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Bytes from 0x80 up pass unexamined, so accented letters are accepted without a look at their
// case.
bool IsWordOfLetters(const std::string& utf8) {
  if (utf8.empty()) return false;
  for (const char c : utf8) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x80 && !(c >= 'a' && c <= 'z')) return false;  // capitals, digits, blanks, hyphens, apostrophes
  }
  return true;
}

// Lines with an unknown keyword or too few columns are skipped. A number that cannot be parsed
// makes std::stoi or std::stod throw instead of returning false, and on false the config keeps
// what was read before.
bool ReadConfig(const fs::path& path, Config& config) {
  std::ifstream in(path);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto f = Split(line, '\t');
    if (f[0] == "language" && f.size() >= 9) {
      Language l;
      l.langid = std::stoi(f[1]);
      l.code = f[2];
      l.iso = f[3];
      if (f[4] != "-") l.endings = Blanks(f[4]);
      if (f[5] != "-") {
        for (const std::string& pair : Blanks(f[5])) {
          // Either sign ends the engine's letter: "ß=ss|s" gives the spellings "ss" and "s" and is
          // read both ways, while "ß>ss" is for writing alone.
          const auto eq = pair.find_first_of("=>");
          l.letters.push_back({pair.substr(0, eq), Split(pair.substr(eq + 1), '|'), pair[eq] == '='});
          // ToLexicon takes the first spelling unconditionally, so there must be one; an empty one
          // makes it delete the letter.
          if (l.letters.back().lexicon.empty()) l.letters.back().lexicon.emplace_back();
        }
      }
      if (f[6] != "-") l.share = std::stod(f[6]);
      if (f[7] != "-")
        for (const std::string& t : Blanks(f[7])) {
          l.tenses.push_back(std::stoi(t));
          // For "12.3" std::stoi stops at the dot and gives tense 12, and the rest gives person 3.
          if (const auto dot = t.find('.'); dot != std::string::npos) l.persons[l.tenses.back()] = std::stoi(t.substr(dot + 1));
        }
      for (const std::string& s : Blanks(f[8])) {
        const auto colon = s.find(':');
        // Without a colon, npos + 1 wraps to 0 and both kind and name get the whole text.
        l.sources.push_back({s.substr(0, colon), s.substr(colon + 1)});
      }
      config.languages.push_back(std::move(l));
    } else if ((f[0] == "key" || f[0] == "variant" || f[0] == "fit" || f[0] == "prefix" || f[0] == "prefix-rules" ||
                f[0] == "evidence" || f[0] == "whole" || f[0] == "evidence-type" || f[0] == "reading") &&
               f.size() >= 2) {
      const int langid = std::stoi(f[1]);
      const auto l = std::find_if(config.languages.begin(), config.languages.end(),
                                  [&](const Language& x) { return x.langid == langid; });
      if (l == config.languages.end()) return false;
      // These two settings take effect with just the language id, so they come before the check
      // for a third column.
      if (f[0] == "prefix-rules") l->prefixRules = true;
      if (f[0] == "reading") l->hasReadings = true;
      if (f.size() < 3) continue;
      if (f[0] == "variant" && f.size() >= 4) l->variants.push_back({f[2], f[3]});
      // A repeated line for the same type replaces its endings, whereas variants, key cells and
      // evidence types accumulate.
      if (f[0] == "fit" && f.size() >= 4) l->typeEndings[std::stoi(f[2])] = Blanks(f[3]);
      if (f[0] == "evidence") l->entryEvidence = std::stoi(f[2]);
      if (f[0] == "whole") l->wholeForms = Blanks(f[2]);
      if (f[0] == "reading") {
        l->readings.ownWordsOnly = f[2] == "own";
        if (f.size() >= 4)
          for (const std::string& flag : Blanks(f[3])) l->readings.other.insert(flag);
        if (f.size() >= 5)
          for (const std::string& flag : Blanks(f[4])) l->readings.verb.insert(flag);
      }
      if (f[0] == "evidence-type" && f.size() >= 4) l->evidenceTypes.push_back({std::stoi(f[2]), Blanks(f[3])});
      if (f[0] == "prefix" && f.size() >= 4)
        for (const std::string& p : Blanks(f[3])) l->prefixes[p] = f[2][0];
      if (f[0] == "key") {
        for (const std::string& c : Blanks(f[2])) {
          const auto dot = c.find('.');
          l->keyCells.emplace_back(std::stoi(c), dot == std::string::npos ? 0 : std::stoi(c.substr(dot + 1)));
        }
      }
    } else if (f[0] == "pivot" && f.size() >= 2) {
      config.pivot = f[1];
    } else if (f[0] == "dictionary" && f.size() >= 2) {
      config.dictionaries.push_back(f[1]);
    } else if (f[0] == "alias" && f.size() >= 3) {
      config.aliases[f[1]] = f[2];
    }
  }
  return true;
}

bool ReadVerbLists(const Paths& paths, bool withGenerated, verbdb::Source& source) {
  std::vector<std::string> errors;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(paths.Verbs()))
    if (e.path().extension() == ".tsv") files.push_back(e.path());
  // Directory order is unspecified; sorting makes parsing and error messages come in the same
  // order on each run.
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    if (IsGenerated(f) && !withGenerated) continue;
    std::ifstream in(f, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (f.filename() == "languages.tsv") {
      verbdb::ParseLanguageList(text.str(), f.string(), source, errors);
    } else {
      verbdb::ParseVerbList(text.str(), f.string(), source, errors);
    }
  }
  // Errors are gathered over the whole directory first, so one run reports the problems of several
  // files together.
  for (const std::string& e : errors) std::cerr << "verblists: " << e << '\n';
  return errors.empty();
}

}  // namespace verblists
