// Reading the translation tables of data/translations/: transfiles turns them
// into trans.key and trans.txt, langdoc tells from them which language pairs
// translate directly and which through a third language.
//
// A table is UTF-8 text. Blank lines and lines starting with "#" are skipped.
// The first other line lists the langids of the columns, separated by tabs; each
// later line is one meaning: per column the verbs of that language, separated by
// "/" (an empty cell: none). Every verb of a row translates into the verbs of
// every other column of the row. A langid written with ">" after it ("1>")
// marks a column that only translates: no other column translates into it, so
// that a dictionary of one direction stays one. A later line of langids starts
// another table in the same file.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace transfiles {

// What one row says of one verb: verb (code page 1252) of langid translates
// into words (code page 1252) of target.
struct TableEntry {
  int langid = 0;
  std::string verb;
  int target = 0;
  std::vector<std::string> words;
};

// Reads the tables of a file and hands each entry to take, in the order of the
// file, with the heading of its table: the last comment line above the line of
// langids that starts it, without the "#" and the blanks after it ("" when
// there is none). Throws std::runtime_error naming the file and line of what it
// cannot read.
void ReadTables(const std::string& file,
                const std::function<void(const TableEntry& entry, const std::string& heading)>& take);

}  // namespace transfiles
