// A bilingual dictionary in the dict server format (.index and .dict.dz), as
// the freedict packages install it: one entry per headword, its part of speech
// where the dictionary gives one, and its translations.
#pragma once

#include <string>
#include <vector>

namespace verblists {

struct FreedictEntry {
  std::string headword;                   // UTF-8
  std::string pos;                        // "v", "vt", "n, masc", ...; "" when none
  std::vector<std::string> forms;         // other forms the head line gives in parentheses
  std::vector<std::string> translations;  // the comma-separated items of the body, numbering removed
};

// Reads base.index and base.dict.dz (or base.dict); false with a message when
// they cannot be read. The dictionary's own description entries are left out.
bool ReadFreedict(const std::string& base, std::vector<FreedictEntry>& entries, std::string& edition,
                  std::string& error);

// Whether the part of speech names a verb ("v", "vt", "vi", "sg, v").
bool IsVerbPos(const std::string& pos);

}  // namespace verblists
