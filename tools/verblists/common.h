// What the two commands of verblists share: the languages and dictionaries of
// tools/verblists/sources.tsv, where the data lies, the verb lists of
// data/verbs, and small text helpers (UTF-8 unless said otherwise).
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/text/cp1252.h"
#include "tools/verbdb/writer.h"
#include "tools/verblists/decisions.h"

namespace verblists {

namespace fs = std::filesystem;

std::vector<std::string> Split(const std::string& s, char sep);
std::vector<std::string> Blanks(const std::string& s);
inline std::string ToUtf8(const std::string& cp1252) { return tools_text::Cp1252ToUtf8(cp1252); }
bool EndsWith(const std::string& s, const std::string& end);
// A word of lower-case letters: no capitals, digits, blanks, hyphens or apostrophes.
bool IsWordOfLetters(const std::string& utf8);

struct Source {
  std::string kind, name;
};

struct Language {
  int langid = 0;
  std::string code, iso;
  std::vector<std::string> endings;  // UTF-8; none: an infinitive has no ending of its own
  struct Letter {
    std::string engine;                // UTF-8
    std::vector<std::string> lexicon;  // its spellings in the lexicon, the first one written
    bool both;                         // also read from the lexicon ("="), not only written (">")
  };
  std::vector<Letter> letters;
  double share = 0.95;
  std::vector<int> tenses;
  std::map<int, int> persons;  // a tense checked in one person cell only
  std::vector<Source> sources;
  // The cells that tell the types apart (tense id, cell; cell 0: every cell of
  // the tense); "key" lines.
  std::vector<std::pair<int, int>> keyCells;
  // Own rules to try beside a type's own forms, for verbs with an ending
  // ("~" in the rule stands for the verb without it); "variant" lines.
  struct Variant {
    std::string ending, rule;  // UTF-8
  };
  std::vector<Variant> variants;
  // Types that fit only infinitives with one of these endings: those whose
  // forms are words for any verb (German 108, without ge-); "fit" lines.
  std::map<int, std::vector<std::string>> typeEndings;
  // Prefixes beside the lookup's prefix list (or going otherwise than it
  // says), with how they go: 'S' separable, 'I' inseparable, 'B' either;
  // "prefix" lines. A compound of a listed verb is tried with these and the
  // list's own; a language whose module has no prefix list (Danish) takes
  // these beginnings, one or several, or a word before a hand-made verb of
  // three letters or more, and one without "prefix" lines any beginning of
  // two letters or more.
  std::map<std::string, char> prefixes;
  // Whether the candidates of the hunspell dictionaries include the words
  // their prefix rules make (German ver-: verbieten of bieten); "prefix-rules"
  // lines.
  bool prefixRules = false;
  // The forms a dictionary entry must share with the engine's forms of a
  // candidate to name it as a verb (English has few: hears, hearing of hear);
  // "evidence" lines.
  int entryEvidence = 3;
  // The keys of own rules whose text is a whole form (Nynorsk "4a", the
  // participle): a compound takes it with its prefix; "whole" lines.
  std::vector<std::string> wholeForms;
  // Types whose forms also name a candidate with one of the endings as a verb,
  // beside the guess's, and which stand as its guess (Nynorsk studere:
  // studerer, studerte, studert, where the module writes studerar);
  // "evidence-type" lines.
  struct EvidenceType {
    int type;
    std::vector<std::string> endings;  // UTF-8
  };
  std::vector<EvidenceType> evidenceTypes;
  // Whether and how the hunspell dictionary tells a verb's entry from a
  // noun's or an adjective's (see VerbReading); "reading" lines.
  bool hasReadings = false;
  Readings readings;

  // Engine text (code page 1252) in the lexicon's spelling (UTF-8): each
  // letter in its first spelling.
  std::string ToLexicon(const std::string& engineText) const {
    std::string s = ToUtf8(engineText);
    for (const auto& [engine, lexicon, both] : letters) {
      for (std::size_t at = 0; (at = s.find(engine, at)) != std::string::npos;) {
        s.replace(at, engine.size(), lexicon.front());
        at += lexicon.front().size();
      }
    }
    return s;
  }

  // A word of the lexicon (UTF-8) in the engine's notation; false when it has a
  // letter the engine cannot write.
  bool FromLexicon(std::string word, std::string& engineText) const {
    for (const auto& [engine, lexicon, both] : letters) {
      for (const std::string& l : lexicon) {
        if (l.empty() || !both) continue;
        for (std::size_t at = 0; (at = word.find(l, at)) != std::string::npos;) {
          word.replace(at, l.size(), engine);
          at += engine.size();
        }
      }
    }
    return tools_text::Utf8ToCp1252(word, engineText).empty();
  }
};

struct Config {
  std::vector<Language> languages;
  std::string pivot;
  std::vector<std::string> dictionaries;
  std::map<std::string, std::string> aliases;  // a dictionary's language code -> the code of sources.tsv
};

// Reads sources.tsv; false when it cannot be read or a line of a language
// ("key", "variant", "fit", "prefix", "prefix-rules", "evidence", "whole", "evidence-type",
// "reading") comes before the line of the language itself.
bool ReadConfig(const fs::path& path, Config& config);

struct Paths {
  fs::path root = ".";
  fs::path hunspell = "/usr/share/hunspell";
  fs::path dictd = "/usr/share/dictd";
  fs::path Verbs() const { return root / "data" / "verbs"; }
  fs::path Dictionary(const std::string& pair) const { return dictd / ("freedict-" + pair); }
};

inline bool IsGenerated(const fs::path& p) { return p.filename().string().find(".generated.") != std::string::npos; }

// The verb lists of data/verbs (hand-made, or generated too) and the language list.
bool ReadVerbLists(const Paths& paths, bool withGenerated, verbdb::Source& source);

int BuildLists(const Paths& paths, const Config& config, const std::set<int>& only);
int BuildTranslations(const Paths& paths, const Config& config);

}  // namespace verblists
