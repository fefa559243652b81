// A hunspell dictionary (.aff and .dic) read as data: its stems with their
// flags and morphological fields, and the word forms its suffix rules make of
// a stem. The spelling checks themselves go through libhunspell; this reader
// only finds the candidates and says which forms one entry of the dictionary
// makes.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace verblists {

struct DictionaryEntry {
  std::string word;                // UTF-8
  std::vector<std::string> flags;  // as the .aff's FLAG mode splits them
  std::string fields;              // morphological fields, "" when none
};

class AffixDictionary {
 public:
  // Reads base.aff and base.dic; false with a message in error when either
  // cannot be read. Dictionaries in another encoding than UTF-8 (their SET)
  // are converted to UTF-8.
  bool Read(const std::string& base, std::string& error);

  const std::vector<DictionaryEntry>& entries() const { return entries_; }

  // The forms the entry makes: the stem itself (unless it only serves as a
  // stem) and the stem with each suffix rule of its flags, continuation
  // classes of those rules followed once more, and the forms its "al:" fields
  // name (tage al:tog al:taget); with prefixes, also each of
  // these with each prefix rule of its flags (the suffixed ones where both
  // rules combine).
  std::set<std::string> Expand(const DictionaryEntry& entry, bool prefixes = false) const;

 private:
  struct Suffix {
    std::string strip, add, condition;
    std::vector<std::string> continuation;
    bool combines = true;  // with prefixes (the header's "Y")
  };
  std::vector<std::string> SplitFlags(const std::string& flags) const;
  void Apply(const std::string& word, const std::vector<std::string>& flags, int depth,
             std::set<std::string>& out) const;

  enum class FlagMode { kChar, kLong, kNum, kUtf8 } mode_ = FlagMode::kChar;
  std::string encoding_;  // "" for UTF-8
  std::string needAffix_;
  std::map<std::string, std::vector<Suffix>> suffixes_;
  std::map<std::string, std::vector<Suffix>> prefixes_;  // the same fields, at the front
  std::map<std::string, bool> combines_;                 // "SFX" or "PFX" + flag -> the header's Y
  std::vector<DictionaryEntry> entries_;
};

// text converted between two encodings of iconv; false when it cannot be
// (a letter the target lacks).
bool Recode(const std::string& text, const std::string& from, const std::string& to, std::string& out);

// Whether word ends with the hunspell condition (a sequence of letters, "."
// and bracketed classes "[abc]" or "[^abc]"), UTF-8 letters counted whole.
bool ConditionHolds(const std::string& word, const std::string& condition);
// The same at the word's start, as a prefix rule reads its condition.
bool ConditionHoldsAtStart(const std::string& word, const std::string& condition);

}  // namespace verblists
