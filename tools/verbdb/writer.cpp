/*
 * Parses verb and language lists into a Source and lays that out as one image of equally long
 * records. The image holds a header record, the directory of languages, an empty record, the rule
 * texts and then the verbs language by language. BuildDatabase first checks the whole source and
 * stops if that added a message, since ImageWriter does no checks of its own. Rule texts are
 * written before the verbs because verb records link to them, while the directory comes before the
 * verbs it points to and gets its links patched in afterwards. Problems are collected in errors
 * rather than thrown.
 */
#include "tools/verbdb/writer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <utility>

#include "engine/verbdb_format.h"
#include "tools/text/cp1252.h"

namespace verbdb {
namespace {

namespace fmt = engine::verbdb_format;

// The parts are views into s and live no longer than its text. There is always at least one part,
// even for an empty s, so callers may read the first field unchecked.
std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t p = s.find(sep, start);
    parts.push_back(s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
    if (p == std::string_view::npos) return parts;
    start = p + 1;
  }
}

// A whole decimal number (optional minus sign) within [lo, hi].
bool ParseInt(std::string_view s, long long lo, long long hi, int& out) {
  // Parsed as long long and compared before the cast, so callers must pass bounds that fit an int.
  // std::from_chars takes neither blanks nor a plus sign, and the end check refuses trailing
  // characters such as in "12a".
  long long v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

// The lines of a list that carry data, with their line numbers; calls take(line
// number, fields) for each.
template <typename Take>
void ForEachDataLine(std::string_view text, Take take) {
  // A UTF-8 byte order mark would otherwise become part of the first field and spoil its langid.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  int number = 0;
  for (std::string_view line : Split(text, '\n')) {
    // Counted before the skips below, so that messages give the line number an editor shows.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Lines of blanks and tabs end here, which also guarantees that front() below has a character
    // to look at.
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    if (line.front() == '#') continue;
    take(number, Split(line, '\t'));
  }
}

std::string Where(std::string_view origin, int line) { return std::string(origin) + ":" + std::to_string(line); }

bool ParseLangId(std::string_view field, int& langid) { return ParseInt(field, 1, fmt::kMaxLangId, langid); }

// UTF-8 field to code page 1252; adds a message naming what when it fails.
bool Convert(std::string_view field, const char* what, const std::string& where, std::string& out,
             std::vector<std::string>& errors) {
  const std::string problem = tools_text::Utf8ToCp1252(field, out);
  if (problem.empty()) return true;
  errors.push_back(where + ": " + what + " \"" + std::string(field) + "\": " + problem);
  return false;
}

// Overwrites two bytes that must already exist, low byte first. Going through the unsigned type
// gives negative values their two's complement bytes: -2 becomes FE FF.
void PutInt16(std::string& image, std::size_t at, int v) {
  const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
  image[at] = static_cast<char>(u & 0xFF);
  image[at + 1] = static_cast<char>(u >> 8);
}

void PutInt32(std::string& image, std::size_t at, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int k = 0; k < 4; ++k) image[at + k] = static_cast<char>((u >> (8 * k)) & 0xFF);
}

// Is rules a footnote reference that the reader gives back as written ("F7",
// not "F07")?
bool FootnoteLink(std::string_view rules, std::int32_t& link) {
  if (rules.size() < 2 || rules[0] != 'F') return false;
  const std::string_view digits = rules.substr(1);
  if (digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
  // "F07" would come back as "F7", so it is not taken as a reference and is stored as an ordinary
  // rule text. "F0" is accepted.
  if (digits.size() > 1 && digits[0] == '0') return false;
  int n = 0;
  // The upper bound keeps the sum with the base within 32 bits; a larger number makes the text an
  // ordinary rule text as well.
  if (!ParseInt(digits, 0, std::numeric_limits<std::int32_t>::max() - fmt::kFootnoteLinkBase, n)) {
    return false;
  }
  link = fmt::kFootnoteLinkBase + n;
  return true;
}

// Writes records into a growing image.
class ImageWriter {
 public:
  // Empties the caller's image and keeps a reference to it, so the image must outlive the writer
  // and grow through Add alone for the record numbers to stay right.
  ImageWriter(std::string& image, int recLen) : image_(image), recLen_(recLen) { image_.clear(); }

  std::int64_t count() const { return static_cast<std::int64_t>(image_.size()) / size(); }

  // Appends a record; returns its number (from 0).
  std::int64_t Add(std::string_view name, int type, int more, std::int32_t link) {
    // The number is taken before the image grows, so it is that of the record about to be added.
    const std::int64_t k = count();
    const std::size_t at = image_.size();
    // The record starts as zeros, so a name shorter than recLen_ is padded. The name must not be
    // longer than recLen_: it would run into the fields behind it.
    image_.append(static_cast<std::size_t>(size()), '\0');
    image_[at] = static_cast<char>(name.size());
    image_.replace(at + 1, name.size(), name);
    PutInt16(image_, at + recLen_ + fmt::kTypeOffset, type);
    PutInt16(image_, at + recLen_ + fmt::kMoreOffset, more);
    PutInt32(image_, at + recLen_ + fmt::kLinkOffset, link);
    return k;
  }

  // Replaces the link of a record added earlier, for values that are not known until later records
  // are placed.
  void PatchLink(std::int64_t record, std::int32_t link) {
    PutInt32(image_, static_cast<std::size_t>(record * size()) + recLen_ + fmt::kLinkOffset, link);
  }

 private:
  int size() const { return recLen_ + fmt::kFixedFields; }

  std::string& image_;
  int recLen_;
};

}  // namespace

void ParseVerbList(std::string_view utf8, std::string_view origin, Source& source,
                   std::vector<std::string>& errors) {
  ForEachDataLine(utf8, [&](int number, const std::vector<std::string_view>& fields) {
    const std::string where = Where(origin, number);
    if (fields.size() < 3 || fields.size() > 4) {
      errors.push_back(where + ": expected langid, verb, type and own rules separated by tabs, found " +
                       std::to_string(fields.size()) + " field(s)");
      return;
    }
    Verb v;
    v.origin = where;
    // The checks go on after a problem, so one bad line can report its langid, verb, type and
    // rules together; the verb is taken when none of them failed.
    bool ok = true;
    if (!ParseLangId(fields[0], v.langid)) {
      errors.push_back(where + ": langid \"" + std::string(fields[0]) + "\" is not a number from 1 to " +
                       std::to_string(fmt::kMaxLangId));
      ok = false;
    }
    if (fields[1].empty()) {
      errors.push_back(where + ": empty verb");
      ok = false;
    } else if (!Convert(fields[1], "verb", where, v.name, errors)) {
      ok = false;
    }
    if (!ParseInt(fields[2], std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max(),
                  v.type)) {
      errors.push_back(where + ": type \"" + std::string(fields[2]) +
                       "\" is not a whole number from -32768 to 32767");
      ok = false;
    }
    // Without a fourth field the rules stay empty, which BuildDatabase stores as link 0.
    if (fields.size() == 4 && !Convert(fields[3], "own rules", where, v.rules, errors)) ok = false;
    if (ok) source.verbs.push_back(std::move(v));
  });
}

void ParseLanguageList(std::string_view utf8, std::string_view origin, Source& source,
                       std::vector<std::string>& errors) {
  ForEachDataLine(utf8, [&](int number, const std::vector<std::string_view>& fields) {
    const std::string where = Where(origin, number);
    // One field is enough: a langid alone gives a language with an empty name.
    if (fields.size() > 2) {
      errors.push_back(where + ": expected langid and language name separated by a tab, found " +
                       std::to_string(fields.size()) + " fields");
      return;
    }
    Language l;
    l.origin = where;
    if (!ParseLangId(fields[0], l.langid)) {
      errors.push_back(where + ": langid \"" + std::string(fields[0]) + "\" is not a number from 1 to " +
                       std::to_string(fmt::kMaxLangId));
      return;
    }
    if (fields.size() == 2 && !Convert(fields[1], "language name", where, l.name, errors)) return;
    source.languages.push_back(std::move(l));
  });
}

int DefaultNameCapacity(const Source& source) {
  std::size_t longest = 30;
  for (const Verb& v : source.verbs) longest = std::max(longest, v.name.size());
  // A directory record puts the langid in front of the name as one more character, so a language
  // name of 35 needs a capacity of 36.
  for (const Language& l : source.languages) longest = std::max(longest, l.name.size() + 1);
  // Capped so that a name beyond the limit is reported by BuildDatabase with its own line, not as
  // a capacity nobody asked for.
  return static_cast<int>(std::min<std::size_t>(longest, fmt::kMaxRecLen));
}

bool BuildDatabase(const Source& source, int nameCapacity, std::string& image, std::vector<std::string>& errors) {
  // errors may already hold messages of the caller; comparing with this count makes the result
  // depend on the new ones alone.
  const std::size_t errorsBefore = errors.size();
  const int recLen = nameCapacity > 0 ? nameCapacity : DefaultNameCapacity(source);
  if (recLen > fmt::kMaxRecLen) {
    errors.push_back("a name capacity of " + std::to_string(recLen) +
                     " characters is too large: records hold at most " + std::to_string(fmt::kMaxRecLen));
    return false;
  }

  // The languages, by langid.
  std::map<int, const Language*> languages;
  for (const Language& l : source.languages) {
    // emplace keeps the first entry, whose origin the message then names.
    const auto [it, fresh] = languages.emplace(l.langid, &l);
    if (!fresh) {
      errors.push_back(l.origin + ": langid " + std::to_string(l.langid) + " is listed again (first at " +
                       it->second->origin + ")");
    }
    if (l.name.size() > static_cast<std::size_t>(fmt::kLanguageNameCap)) {
      errors.push_back(l.origin + ": language name \"" + tools_text::Cp1252ToUtf8(l.name) + "\" is longer than " +
                       std::to_string(fmt::kLanguageNameCap) + " characters");
    } else if (l.name.size() + 1 > static_cast<std::size_t>(recLen)) {
      errors.push_back(l.origin + ": language name \"" + tools_text::Cp1252ToUtf8(l.name) +
                       "\" does not fit names of " + std::to_string(recLen) + " characters");
    }
  }

  // The verbs of each language, sorted by name in unsigned byte order.
  std::map<int, std::vector<const Verb*>> verbs;
  for (const Verb& v : source.verbs) {
    // A verb needs its language in the directory, as that is where the link to its records is
    // kept.
    if (!languages.count(v.langid)) {
      errors.push_back(v.origin + ": langid " + std::to_string(v.langid) + " has no line in the language list");
    }
    if (v.name.size() > static_cast<std::size_t>(recLen)) {
      errors.push_back(v.origin + ": verb \"" + tools_text::Cp1252ToUtf8(v.name) + "\" is longer than " +
                       std::to_string(recLen) + " characters");
    }
    if (v.rules.size() > static_cast<std::size_t>(fmt::kOwnRulesCap)) {
      errors.push_back(v.origin + ": own rules of \"" + tools_text::Cp1252ToUtf8(v.name) + "\" are longer than " +
                       std::to_string(fmt::kOwnRulesCap) + " characters");
    }
    // Verbs with problems are grouped too, so that the checks for duplicates and for the number of
    // verbs see the full list.
    verbs[v.langid].push_back(&v);
  }
  for (auto& [langid, list] : verbs) {
    std::stable_sort(list.begin(), list.end(), [](const Verb* a, const Verb* b) {
      return std::string_view(a->name) < std::string_view(b->name);  // compares bytes as unsigned
    });
    // Equal names are neighbours after sorting, and the stable sort keeps them in source order, so
    // the message goes to the later one and points to the one before it.
    for (std::size_t i = 1; i < list.size(); ++i) {
      if (list[i]->name == list[i - 1]->name) {
        errors.push_back(list[i]->origin + ": verb \"" + tools_text::Cp1252ToUtf8(list[i]->name) +
                         "\" of langid " + std::to_string(langid) + " is listed again (also at " +
                         list[i - 1]->origin + ")");
      }
    }
    if (list.size() > static_cast<std::size_t>(fmt::kMaxVerbsPerLanguage)) {
      errors.push_back("langid " + std::to_string(langid) + " has " + std::to_string(list.size()) +
                       " verbs; a language holds at most " + std::to_string(fmt::kMaxVerbsPerLanguage));
    }
  }
  if (recLen < 1) errors.push_back("names of 0 characters cannot hold a langid");
  // Up to here image is untouched. The failures further down return with a partly built image,
  // which the caller must not use.
  if (errors.size() != errorsBefore) return false;

  ImageWriter out(image, recLen);
  out.Add({}, 0, 0, 0);
  // The header record is empty but for this byte, which tells the name capacity and with it the
  // record size.
  image[fmt::kRecLenOffset] = static_cast<char>(recLen + fmt::kRecLenBias);

  // Directory; the first verb records are patched in below.
  std::map<int, std::int64_t> directoryRecord;
  for (const auto& [langid, l] : languages) {
    const auto it = verbs.find(langid);
    const int count = it == verbs.end() ? 0 : static_cast<int>(it->second.size());
    // The number of verbs goes into the field that rule records use as their continuation mark. A
    // language without verbs keeps count 0 and link 0.
    directoryRecord[langid] = out.Add(static_cast<char>(langid) + l->name, 0, count, 0);
  }
  out.Add({}, 0, 0, 0);

  // Rule texts, each stored once, in pieces of recLen characters.
  std::map<std::string_view, std::int32_t> ruleLinks;
  for (const auto& [langid, list] : verbs) {
    for (const Verb* v : list) {
      std::int32_t link = 0;
      // Verbs without rules need no record, and a footnote reference is held in the link itself.
      // The verb loop below repeats this choice, so the two must stay alike.
      if (v->rules.empty() || FootnoteLink(v->rules, link)) continue;
      const auto known = ruleLinks.find(v->rules);
      if (known != ruleLinks.end()) continue;
      const std::int64_t first = out.count();
      if (first + 1 > fmt::kMaxRuleRecordLink) {
        errors.push_back(v->origin + ": too many rule texts: their records would pass record " +
                         std::to_string(fmt::kMaxRuleRecordLink));
        return false;
      }
      const std::string_view text = v->rules;
      // With recLen 30, a text of 70 characters becomes pieces of 30, 30 and 10 marked 1, 1 and 0.
      // A text of 60 gives two pieces, with no empty one at the end.
      for (std::size_t at = 0; at < text.size(); at += static_cast<std::size_t>(recLen)) {
        const bool last = at + static_cast<std::size_t>(recLen) >= text.size();
        out.Add(text.substr(at, static_cast<std::size_t>(recLen)), 0, last ? 0 : 1, 0);
      }
      // Rule links count records from 1, so that 0 can stand for no rules. The key is a view into
      // the source, which outlives the map.
      ruleLinks.emplace(text, static_cast<std::int32_t>(first + 1));
    }
  }

  // Verb records.
  for (const auto& [langid, list] : verbs) {
    // Unlike the rule links, the directory link is the record number counted from 0.
    const std::int64_t first = out.count();
    if (first + static_cast<std::int64_t>(list.size()) > std::numeric_limits<std::int32_t>::max()) {
      errors.push_back("the verbs of langid " + std::to_string(langid) +
                       " lie beyond the records a link can reach");
      return false;
    }
    // The check against the language list ensures that the entry exists; otherwise operator[]
    // would make one with 0 and the header record would be patched.
    out.PatchLink(directoryRecord[langid], static_cast<std::int32_t>(first));
    for (const Verb* v : list) {
      std::int32_t link = 0;
      // FootnoteLink has set link when it returns true; for other texts the loop above has stored
      // an entry, so at() finds it.
      if (!v->rules.empty() && !FootnoteLink(v->rules, link)) link = ruleLinks.at(v->rules);
      out.Add(v->name, v->type, 0, link);
    }
  }
  return true;
}

}  // namespace verbdb
