/*
 * Loads a hunspell dictionary pair into memory and generates word forms from its affix rules. Read
 * has to come first: it learns the encoding and the flag mode, fills the rule maps keyed by flag,
 * then stores the entries with flags split the same way, so that an entry's flags find their
 * rules. Expand takes one entry, sends its flags through Apply for the suffixes and adds prefixes
 * on request. Conditions are compared on decoded letters, while stripping and adding work on UTF-8
 * bytes.
 */
#include "tools/verblists/affix_dictionary.h"

#include <iconv.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace verblists {
namespace {

// The lead byte gives the length and each following byte adds six bits: C3 A9 gives 3, then 3 << 6
// | 0x29 = 0xE9. A sequence cut off by the end of the text yields the value its bytes gave so far.
std::u32string Decode(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t v = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
    for (int k = 1; k < n && i + k < s.size(); ++k) v = v << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out += v;
    i += static_cast<std::size_t>(n);
  }
  return out;
}

// False means that the file could not be opened. A line that Recode refuses is left out and
// reading goes on.
bool ReadLines(const std::string& path, const std::string& encoding, std::vector<std::string>& lines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    // A byte order mark left in place would stick to the first word, and a SET on the first line
    // would not be recognised.
    if (first && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    first = false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string utf8;
    if (encoding.empty()) {
      lines.push_back(line);
    } else if (Recode(line, encoding, "UTF-8", utf8)) {
      lines.push_back(utf8);
    }
  }
  return true;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

}  // namespace

bool Recode(const std::string& text, const std::string& from, const std::string& to, std::string& out) {
  const iconv_t cd = iconv_open(to.c_str(), from.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  // Four bytes for each input byte leave room for growth in UTF-8. What iconv leaves unused is cut
  // off by the resize below, so after a failure out holds the part converted before it.
  out.assign(text.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size(), outLeft = out.size();
  char* next = out.data();
  const bool ok = iconv(cd, &in, &inLeft, &next, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(cd);
  out.resize(out.size() - outLeft);
  return ok;
}

namespace {

// Whether the condition's letters and classes ("[abc]", "[^abc]", "." for any
// letter) match the word's last letters, or its first ones where atStart.
bool Matches(const std::string& word, const std::string& condition, bool atStart) {
  if (condition.empty() || condition == ".") return true;
  const std::u32string c = Decode(condition), w = Decode(word);
  std::vector<std::pair<std::u32string, bool>> classes;  // letters, negated
  // "[^aeiou]y" becomes two classes, the negated "aeiou" and the plain "y". The last letters of
  // "happy", p and y, pass both; in "play" the a is found in the negated class, so the word fails.
  for (std::size_t i = 0; i < c.size(); ++i) {
    if (c[i] == U'[') {
      const std::size_t close = c.find(U']', i);
      if (close == std::u32string::npos) return false;
      const bool negated = i + 1 < close && c[i + 1] == U'^';
      classes.emplace_back(c.substr(i + 1 + (negated ? 1 : 0), close - i - 1 - (negated ? 1 : 0)), negated);
      i = close;
    } else if (c[i] == U'.') {
      // No letter is found in an empty set, so its negation accepts any letter.
      classes.emplace_back(std::u32string(), true);
    } else {
      classes.emplace_back(std::u32string(1, c[i]), false);
    }
  }
  // This also keeps the unsigned subtraction below from wrapping.
  if (classes.size() > w.size()) return false;
  const std::size_t first = atStart ? 0 : w.size() - classes.size();
  for (std::size_t k = 0; k < classes.size(); ++k) {
    const bool in = classes[k].first.find(w[first + k]) != std::u32string::npos;
    if (in == classes[k].second) return false;
  }
  return true;
}

}  // namespace

bool ConditionHolds(const std::string& word, const std::string& condition) { return Matches(word, condition, false); }

bool ConditionHoldsAtStart(const std::string& word, const std::string& condition) {
  return Matches(word, condition, true);
}

// The pieces must be spelled as in the SFX and PFX lines, since they are looked up as keys of the
// rule maps. In kLong mode "AaBb" gives "Aa" and "Bb", and an odd last byte is dropped; kNum keeps
// its numbers as text.
std::vector<std::string> AffixDictionary::SplitFlags(const std::string& flags) const {
  std::vector<std::string> out;
  switch (mode_) {
    case FlagMode::kChar:
      for (const char c : flags) out.emplace_back(1, c);
      break;
    case FlagMode::kLong:
      for (std::size_t i = 0; i + 1 < flags.size(); i += 2) out.push_back(flags.substr(i, 2));
      break;
    case FlagMode::kNum: {
      std::istringstream in(flags);
      for (std::string f; std::getline(in, f, ',');)
        if (!f.empty()) out.push_back(f);
      break;
    }
    case FlagMode::kUtf8:
      for (std::size_t i = 0; i < flags.size();) {
        const auto c = static_cast<unsigned char>(flags[i]);
        const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        out.push_back(flags.substr(i, n));
        i += n;
      }
      break;
  }
  return out;
}

// The first pass looks for SET and FLAG alone, because the rules can be converted and their flags
// split only once both are known. Read appends to the maps and entries, so a second call on the
// same object would mix two dictionaries.
bool AffixDictionary::Read(const std::string& base, std::string& error) {
  std::vector<std::string> aff;
  if (!ReadLines(base + ".aff", "", aff)) {
    error = base + ".aff cannot be read";
    return false;
  }
  for (const std::string& line : aff) {
    const auto w = Words(line);
    if (w.size() >= 2 && w[0] == "SET") encoding_ = w[1] == "UTF-8" ? "" : w[1];
    if (w.size() >= 2 && w[0] == "FLAG") {
      mode_ = w[1] == "long" ? FlagMode::kLong : w[1] == "num" ? FlagMode::kNum : FlagMode::kUtf8;
    }
  }
  if (!encoding_.empty()) {
    aff.clear();
    ReadLines(base + ".aff", encoding_, aff);
  }
  for (const std::string& line : aff) {
    const auto w = Words(line);
    if (w.size() >= 2 && w[0] == "NEEDAFFIX") needAffix_ = w[1];
    // "SFX flag strip add condition [fields]"; the header line "SFX flag Y|N
    // count" says whether the flag's rules combine with those of the other side.
    if (w.size() < 4 || (w[0] != "SFX" && w[0] != "PFX")) continue;
    if (w[2] == "Y" || w[2] == "N") {
      // The side is part of the key, so that a suffix flag and a prefix flag of the same name keep
      // separate settings.
      combines_[w[0] + w[1]] = w[2] == "Y";
      continue;
    }
    Suffix s;
    // A rule with no header before it gets false here, since operator[] creates the missing value.
    s.combines = combines_[w[0] + w[1]];
    s.strip = w[2] == "0" ? "" : w[2];
    std::string add = w[3];
    if (const auto slash = add.find('/'); slash != std::string::npos) {
      s.continuation = SplitFlags(add.substr(slash + 1));
      add.erase(slash);
    }
    // Tested after the continuation flags are cut off, so that "0/X" also adds nothing but keeps
    // its flag X.
    s.add = add == "0" ? "" : add;
    s.condition = w.size() >= 5 ? w[4] : ".";
    (w[0] == "SFX" ? suffixes_ : prefixes_)[w[1]].push_back(std::move(s));
  }

  std::vector<std::string> dic;
  if (!ReadLines(base + ".dic", encoding_, dic)) {
    error = base + ".dic cannot be read";
    return false;
  }
  for (std::size_t i = 1; i < dic.size(); ++i) {  // line 1 is the count
    const std::string& line = dic[i];
    if (line.empty() || line[0] == '/' || line[0] == '#') continue;
    std::size_t end = line.find_first_of(" \t");
    DictionaryEntry e;
    std::string head = line.substr(0, end);
    if (end != std::string::npos) e.fields = line.substr(line.find_first_not_of(" \t", end) == std::string::npos
                                                              ? line.size()
                                                              : line.find_first_not_of(" \t", end));
    // A slash that is not escaped starts the flags.
    std::size_t slash = 0;
    while ((slash = head.find('/', slash)) != std::string::npos && slash > 0 && head[slash - 1] == '\\') ++slash;
    if (slash != std::string::npos) {
      e.flags = SplitFlags(head.substr(slash + 1));
      head.erase(slash);
    }
    e.word = head;
    if (!e.word.empty()) entries_.push_back(std::move(e));
  }
  return true;
}

// A rule applies when the word ends in its strip text and meets its condition before stripping:
// "try" with strip "y", add "ied" and condition "[^aeiou]y" gives "tried". Depth 0 follows
// continuation flags once with depth 1, which ends the recursion even where rules refer to each
// other.
void AffixDictionary::Apply(const std::string& word, const std::vector<std::string>& flags, int depth,
                            std::set<std::string>& out) const {
  for (const std::string& flag : flags) {
    const auto it = suffixes_.find(flag);
    if (it == suffixes_.end()) continue;
    for (const Suffix& s : it->second) {
      if (word.size() < s.strip.size() || word.compare(word.size() - s.strip.size(), s.strip.size(), s.strip) != 0)
        continue;
      if (!ConditionHolds(word, s.condition)) continue;
      const std::string form = word.substr(0, word.size() - s.strip.size()) + s.add;
      // Such a form is no word by itself and stays out of the result, but it still serves as the
      // base for its continuation rules.
      const bool needsMore =
          !needAffix_.empty() && std::find(s.continuation.begin(), s.continuation.end(), needAffix_) != s.continuation.end();
      if (!needsMore) out.insert(form);
      if (depth == 0 && !s.continuation.empty()) Apply(form, s.continuation, 1, out);
    }
  }
}

std::set<std::string> AffixDictionary::Expand(const DictionaryEntry& entry, bool prefixes) const {
  std::set<std::string> out;
  const bool stemOnly =
      !needAffix_.empty() && std::find(entry.flags.begin(), entry.flags.end(), needAffix_) != entry.flags.end();
  if (!stemOnly) out.insert(entry.word);
  Apply(entry.word, entry.flags, 0, out);
  // The forms the entry's morphological fields name ("al:tog" of tage).
  std::istringstream fields(entry.fields);
  for (std::string f; fields >> f;)
    if (f.rfind("al:", 0) == 0 && f.size() > 3) out.insert(f.substr(3));
  if (!prefixes) return out;
  // Prefixes: on the stem, and on the forms of suffixes that combine with them.
  std::set<std::string> combining;
  if (!stemOnly) combining.insert(entry.word);
  for (const std::string& flag : entry.flags) {
    const auto it = suffixes_.find(flag);
    // The first rule's setting speaks for the whole flag.
    if (it == suffixes_.end() || it->second.empty() || !it->second.front().combines) continue;
    // Depth 1 keeps continuation classes out, so prefixes go on the stem and on forms with one
    // suffix. Forms from "al:" fields are not in this set either.
    Apply(entry.word, {flag}, 1, combining);
  }
  std::set<std::string> prefixed;
  for (const std::string& flag : entry.flags) {
    const auto it = prefixes_.find(flag);
    if (it == prefixes_.end()) continue;
    for (const Suffix& p : it->second) {
      // The condition is tested on the stem, not on the suffixed form; the strip text is tested
      // again on each form before it is cut off.
      if (!ConditionHoldsAtStart(entry.word, p.condition) || entry.word.compare(0, p.strip.size(), p.strip) != 0) continue;
      for (const std::string& form : p.combines ? combining : std::set<std::string>{entry.word})
        if (form.compare(0, p.strip.size(), p.strip) == 0) prefixed.insert(p.add + form.substr(p.strip.size()));
    }
  }
  out.insert(prefixed.begin(), prefixed.end());
  return out;
}

}  // namespace verblists
