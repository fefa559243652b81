/*
 * Turns a dictionary's index and text into entries. The whole text is unpacked into memory first,
 * because the index gives byte offsets and lengths into the unpacked text; each index line then
 * cuts out its own article. An article's head line gives the part of speech, the other forms and
 * sometimes a fuller spelling of the headword, and the lines below it give the translations. The
 * part of speech is kept as written, so callers filter with IsVerbPos afterwards.
 */
#include "tools/verblists/freedict.h"

#include <zlib.h>

#include <fstream>
#include <sstream>

namespace verblists {
namespace {

// The numbers of the index: base 64 in the alphabet A-Z a-z 0-9 + /.
long long Base64Number(const std::string& s) {
  long long v = 0;
  for (const char c : s) {
    int d = c >= 'A' && c <= 'Z' ? c - 'A' : c >= 'a' && c <= 'z' ? c - 'a' + 26 : c >= '0' && c <= '9' ? c - '0' + 52
            : c == '+'                                                                             ? 62
                                                                                                   : 63;
    // Most significant digit first: "BA" is 1 * 64 + 0 = 64, and an empty string gives 0.
    v = v * 64 + d;
  }
  return v;
}

bool ReadCompressed(const std::string& path, std::string& text) {
  // gzopen also reads a file that is not compressed, so the same function serves .dict.dz and
  // plain .dict.
  gzFile f = gzopen(path.c_str(), "rb");
  if (!f) return false;
  char buffer[1 << 16];
  int n;
  while ((n = gzread(f, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  gzclose(f);
  // gzread ends with 0 at the end of the file and with a negative number on an error, so n tells
  // the two apart.
  return n == 0;
}

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  const auto e = s.find_last_not_of(" \t");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

}  // namespace

bool IsVerbPos(const std::string& pos) {
  std::istringstream parts(pos);
  for (std::string p; std::getline(parts, p, ',');) {
    p = Trim(p);
    // Whole items are compared, so "sg, v" names a verb and "adv" does not.
    if (p == "v" || p == "vt" || p == "vi") return true;
  }
  return false;
}

bool ReadFreedict(const std::string& base, std::vector<FreedictEntry>& entries, std::string& edition,
                  std::string& error) {
  std::ifstream index(base + ".index");
  std::string text;
  if (!index || !(ReadCompressed(base + ".dict.dz", text) || ReadCompressed(base + ".dict", text))) {
    error = base + ": .index or .dict.dz cannot be read";
    return false;
  }
  for (std::string line; std::getline(index, line);) {
    std::istringstream fields(line);
    std::string head, offset, length;
    if (!std::getline(fields, head, '\t') || !std::getline(fields, offset, '\t') || !std::getline(fields, length))
      continue;
    const auto at = static_cast<std::size_t>(Base64Number(offset));
    const auto size = static_cast<std::size_t>(Base64Number(length));
    // substr throws when the start lies past the end; a length that runs over the end is merely
    // cut short.
    if (at > text.size()) continue;
    const std::string body = text.substr(at, size);
    if (head.rfind("00database", 0) == 0 || head.rfind("00-database", 0) == 0) {
      if (head == "00databaseinfo" || head == "00-database-info") {
        const auto e = body.find("Edition: ");
        // The 9 is the length of "Edition: ". Without a line break after it, the count becomes
        // huge and substr takes the rest of the body.
        if (e != std::string::npos) edition = Trim(body.substr(e + 9, body.find('\n', e) - e - 9));
      }
      continue;
    }
    std::istringstream lines(body);
    std::string first;
    std::getline(lines, first);
    FreedictEntry entry;
    entry.headword = head;
    // The index drops the dots of abbreviations ("jdm helfen" for "jdm.
    // helfen"); the head line keeps them, so that they can be told apart
    // from the word.
    if (const std::string written = first.substr(0, first.find(" /")); written.find('.') != std::string::npos) {
      // The dotted spelling is taken only when, without dots and with ASCII capitals lowered, it
      // equals the index's headword.
      std::string plain;
      for (const char c : written)
        if (c != '.') plain += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
      if (plain == head) entry.headword = written;
    }
    // back() is reached only once " <" is found, so an empty head line does no harm. In "go <vt>",
    // open is 2 and the size 7, giving the 2 characters from position 4, "vt".
    if (const auto open = first.rfind(" <"); open != std::string::npos && first.back() == '>')
      entry.pos = first.substr(open + 2, first.size() - open - 3);
    // "amo /ˈamɔ/ (amare /ˈamarɛ/, amavi /.../) <v>": the forms in parentheses,
    // each without its pronunciation.
    if (const auto open = first.find(" ("), close = first.rfind(')'); open != std::string::npos && close > open) {
      std::istringstream items(first.substr(open + 2, close - open - 2));
      for (std::string item; std::getline(items, item, ',');) {
        item = Trim(item);
        item = item.substr(0, item.find(' '));
        if (!item.empty() && item[0] != '/' && item[0] != '<') entry.forms.push_back(item);
      }
    }
    for (std::string l; std::getline(lines, l);) {
      l = Trim(l);
      // "1. marchar, caminar": the sense number goes.
      const auto dot = l.find(". ");
      // Only digits may stand before the dot: "12. " is removed, while "etc. " stays.
      if (dot != std::string::npos && dot > 0 && l.find_first_not_of("0123456789") == dot) l.erase(0, dot + 2);
      // "1. (ate, eaten) yemek", "(A.B.D.) (argo) yemek": the notes in
      // parentheses before a sense's words go, or their commas would split it.
      while (l.size() > 1 && l[0] == '(') {
        const auto close = l.find(')');
        // A line that is nothing but a note in parentheses is kept, as no words would remain.
        if (close == std::string::npos || close + 1 == l.size()) break;
        l = Trim(l.substr(close + 1));
      }
      std::istringstream items(l);
      for (std::string item; std::getline(items, item, ',');) {
        item = Trim(item);
        if (!item.empty()) entry.translations.push_back(item);
      }
    }
    entries.push_back(std::move(entry));
  }
  return true;
}

}  // namespace verblists
