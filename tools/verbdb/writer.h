// The verb database writer: readable verb lists in, a verb.db file image out.
//
// Verb lists are UTF-8 text, one verb per line:
//     langid TAB verb TAB type [TAB own rules]
// and the language list gives the names of the directory:
//     langid TAB language name
// In both, a line that starts with "#" is a comment and blank lines are skipped.
// Text is stored in code page 1252; the names of each language are sorted in
// unsigned byte order, as the reader's binary search needs. An own rule text of
// the form F<n> is stored as a footnote link, longer texts run over continuation
// records. Whatever the file format cannot hold is refused with a message that
// names the line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace verbdb {

// Texts below are code page 1252; origin says where an item came from
// ("verbs/spanish.tsv:12") for messages.
struct Language {
  int langid = 0;
  std::string name;
  std::string origin;
};

struct Verb {
  int langid = 0;
  std::string name;
  int type = 0;
  std::string rules;
  std::string origin;
};

struct Source {
  std::vector<Language> languages;
  std::vector<Verb> verbs;
};

// Parse a verb list or a language list and append its items to source. Each
// problem adds one message "origin:line: ..." to errors; the lines without
// problems are still taken.
void ParseVerbList(std::string_view utf8, std::string_view origin, Source& source,
                   std::vector<std::string>& errors);
void ParseLanguageList(std::string_view utf8, std::string_view origin, Source& source,
                       std::vector<std::string>& errors);

// The default capacity of the name field: 30, or the longest name when longer.
int DefaultNameCapacity(const Source& source);

// Builds the image of verb.db. nameCapacity 0 takes the default. Returns false,
// with one message per problem in errors, when the source cannot be stored.
bool BuildDatabase(const Source& source, int nameCapacity, std::string& image, std::vector<std::string>& errors);

}  // namespace verbdb
