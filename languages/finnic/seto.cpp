// Seto (langid 11).
//
// The analyser leaves in Stem the infinitive without its "ma" or "mä" (kirota for
// kirotama, süü for süümä) and notes a front verb (one in "mä") in ClassFlag. A
// verb the list lacks takes the type its ending gives.
//
// Nearly everything is in the type's rule string; the module resolves its
// notation and applies the keys in a fixed order. In the type's texts the
// capitals "A", "U", "O" stand for the vowel the verb's harmony asks for (ä or a,
// ü or u, ö or o), and the digits "1" to "4" for the stem's last, second-to-last
// ... letter ("0d{1>*21?}" on stem i gives *i?). The digit names the tense (0 the
// infinitive and the nominal forms, 1 the present, 3 the past) and the letter
// what changes:
//   type rules  "0a" the infinitive's stem, "0g" text in front of it; "0d", "0e",
//               "0f" the stem of the da-infinitive, the nud- and the
//               tud-participle, "0h", "0i", "0j" text in front of them; "1a" /
//               "3a" the present / past stem, "1b" / "3b" its persons 1, 2, 4,
//               5 and "1c" / "3c" its persons 3 and 6, "1s" / "3s" every
//               person from a list of six, "1p" / "3p" the ending set (1 and 4
//               without), "1i" / "3g" text in front of every person, "3h" of
//               persons 3 and 6, "3i" of the others.
//   own rules   "0x" a respelling of the infinitive; "0a" the infinitive's stem,
//               "0A" the infinitive itself, "0b" a further infinitive; "0d",
//               "0e", "0f" the nominal stems in place of the type's, "0D", "0E",
//               "0F" the forms after their endings; "1a" / "3a" every person
//               from the stem; "1h" persons 3 and 6 of the present from the
//               stem, "3c" persons 3 and 6 of the past.
// The verb's own rules are written plainly: no capitals, no placeholders.
//
// Marks come from the data: "*" before an irregular part, "+" where the seam
// changed, "?" the glottal stop, the grave accent and "´" as Seto writes them.
#include "languages/finnic/seto.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/toolkit.h"
#include "languages/shared/frame.h"
#include "languages/shared/rule_reads.h"

using engine::SStr;
using engine::VerbRecord;
using rule_ops::Cells;
using rule_ops::FindRule;
using rule_ops::Rule;

namespace taiv_set {
namespace {

constexpr rule_ops::LanguageTables kTables{11, ""};

using Cell = SStr<engine::kCellCap>;
using Stem = SStr<engine::kStemCap>;

// An ending as a back and as a front verb writes it.
using BackFront = std::array<std::string_view, 2>;
std::string_view Spelt(const BackFront& ending, bool front) { return ending[front ? 1 : 0]; }

// The infinitive's ending, and the endings of the nominal forms a type leaves
// to the module: the da-infinitive (a?) and the nud-participle (nu?); the
// tud-participle takes "t" either way.
constexpr BackFront kInfinitive{"ma", "mä"};
constexpr BackFront kDaInfinitive{"a?", "ä?"};
constexpr BackFront kNudParticiple{"nu?", "nü?"};
constexpr BackFront kTudParticiple{"t", "t"};

// A harmony capital's vowel, back or front; any other letter as it is.
char Resolved(char c, bool front) {
  switch (c) {
    case 'A':
      return front ? 'ä' : 'a';
    case 'U':
      return front ? 'ü' : 'u';
    case 'O':
      return front ? 'ö' : 'o';
    default:
      return c;
  }
}

// text with the first of each placeholder "1" to "4" resolved against word.
Cell ResolvePlaceholders(std::string_view text, std::string_view word) {
  Cell out;
  bool done[4] = {};
  for (char c : text) {
    if (c < '1' || c > '4' || done[c - '1']) {
      out += c;
      continue;
    }
    done[c - '1'] = true;
    // A word shorter than the count has no such letter: the digit stands for nothing.
    const std::size_t back = static_cast<std::size_t>(c - '0');
    if (back <= word.size()) out += word[word.size() - back];
  }
  return out;
}

// A type's rules read once for every key a builder asks: each entry's key (its
// first two letters) and the places of its texts, which are read as GetRule
// reads them: from the first entry of the key, after its brace, from up to the
// next ">", to up to the next "}". The type table holds no key inside the text
// of an earlier entry, so they are the texts GetRule finds (a test walks every
// type). The rules are also kept with their harmony capitals resolved for a
// back and for a front verb: a capital becomes one letter, so every text lies
// at the same place in them. Keys are looked up without reading the rule
// string again.
class TypeEntries {
 public:
  explicit TypeEntries(std::string_view rules) : rules_(rules) {
    for (const bool front : {false, true}) {
      std::string& resolved = resolved_[front ? 1 : 0];
      resolved.assign(rules);
      for (char& c : resolved) c = Resolved(c, front);
    }
    for (std::size_t start = 0; start < rules.size() && entries_.size() < kMaxEntries;) {
      if (start + 1 < rules.size()) {
        Entry e{rules[start], rules[start + 1]};
        std::size_t at = std::min(rules.size(), start + 3);
        if (const std::size_t gt = rules.find('>', at); gt != std::string_view::npos) {
          e.from = {at, gt - at};
          at = gt + 1;
        }
        if (const std::size_t brace = rules.find('}', at); brace != std::string_view::npos) e.to = {at, brace - at};
        entries_.push_back(e);
        heads_ |= Bit(e.first, e.second);
      }
      std::size_t slash = start;
      while (slash < rules.size() && rules[slash] != '/') ++slash;  // a few letters: no library search
      start = slash + 1;
    }
  }

  std::string_view rules() const { return rules_; }

  // The entry of a two-letter key: its texts, or no entry.
  Rule Find(std::string_view key) const { return Read(key, rules_); }

  // The entry of a key with its harmony capitals resolved.
  Rule Harmonic(std::string_view key, bool front) const { return Read(key, resolved_[front ? 1 : 0]); }

 private:
  static constexpr std::size_t kMaxEntries = 64;
  struct Span {
    std::size_t at = 0, size = 0;
  };
  struct Entry {
    char first, second;
    Span from{}, to{};
  };
  // One bit of 64 for a key's two letters; keys that share a bit only cost a search.
  static std::uint64_t Bit(char a, char b) {
    return std::uint64_t{1} << ((static_cast<unsigned char>(a) * 7u + static_cast<unsigned char>(b)) & 63u);
  }

  // The texts of the key's first entry, taken from text (the rules or one of
  // their resolved copies).
  Rule Read(std::string_view key, std::string_view text) const {
    Rule rule;
    if ((heads_ & Bit(key[0], key[1])) == 0) return rule;  // most keys asked for begin no entry
    for (const Entry& e : entries_) {
      if (e.first != key[0] || e.second != key[1]) continue;
      rule.from = text.substr(e.from.at, e.from.size);
      rule.to = text.substr(e.to.at, e.to.size);
      rule.value = 0;
      break;
    }
    return rule;
  }

  std::string_view rules_;
  std::string resolved_[2];  // back, front
  std::vector<Entry> entries_;
  std::uint64_t heads_ = 0;  // the entries' keys
};

// The entries of a type of the tables, read once for every type on first use:
// the tables never change.
const TypeEntries& EntriesOfType(std::uint8_t type) {
  static const std::vector<TypeEntries> all = [] {
    std::vector<TypeEntries> types;
    types.reserve(256);
    for (int t = 0; t < 256; ++t) types.emplace_back(kTables.TypeRules(t));
    return types;
  }();
  return all[type];
}

// ApplyNumberedRule with a rule's texts, put together in a cell.
Cell Numbered(std::string_view word, const Rule& rule) {
  const Cell from = ResolvePlaceholders(rule.from, word);
  const Cell to = ResolvePlaceholders(rule.to, word);
  const rule_ops::Replaced r = rule_ops::ReplacedLast(word, from, to);
  Cell out(r.head);
  out += r.to;
  out += r.tail;
  return out;
}

// The keys of a finite tense, in the order they are applied.
struct FiniteKeys {
  std::string_view stem;          // type, numbered: the stem before the cells are made
  std::string_view pairs;         // type, numbered: persons 1, 2, 4, 5
  std::string_view thirds;        // type, numbered: persons 3 and 6
  std::string_view ownThirds;     // own, plain: persons 3 and 6 changed in their cells
  std::string_view ownThirdsFromStem;  // own, plain: persons 3 and 6 from the stem, two items
  std::string_view ownAll;        // own, plain: every person from the stem
  std::string_view perPerson;     // type, plain: every person from a list of six
  char setDigit;                  // the ending-set key's digit
  int defaultSet;                 // the set without the key, or with a number below 1
  std::string_view prefixAll;     // type, harmonic: text in front of every person
  std::string_view prefixThirds;  // ... of persons 3 and 6
  std::string_view prefixPairs;   // ... of persons 1, 2, 4 and 5
};

constexpr FiniteKeys kPresent{"1a", "1b", "1c", "", "1h", "1a", "1s", '1', 1, "1i", "", ""};
constexpr FiniteKeys kPast{"3a", "3b", "3c", "3c", "", "3a", "3s", '3', 4, "3g", "3h", "3i"};

void SetPersons(Cells& c, std::string_view persons, std::string_view form) {
  const Cell cell(form);
  rule_ops::ForPersons(persons, [&](int p) { c[p] = cell; });
}

void Prefix(Cells& c, std::string_view persons, const Rule& rule) {
  if (rule) rule_ops::ForPersons(persons, [&](int p) { rule_ops::SetCell(c[p], {rule.to, c[p]}); });
}

std::string Finite(const VerbRecord& r, const FiniteKeys& k) {
  const TypeEntries& tr = EntriesOfType(r.VerbType);
  const std::string_view typeRules = tr.rules();
  const std::string_view own = r.OwnRules;
  const bool front = r.ClassFlag == 1;

  Stem stem = r.Stem;
  if (const Rule rule = tr.Harmonic(k.stem, front)) stem = Numbered(stem, rule);
  Cells c;
  rule_ops::FillCells(c, stem);
  // Every cell still holds the stem here: each change is made once.
  if (const Rule rule = tr.Harmonic(k.pairs, front)) SetPersons(c, "1245", Numbered(stem, rule));
  if (const Rule rule = tr.Harmonic(k.thirds, front)) SetPersons(c, "36", Numbered(stem, rule));
  if (!k.ownThirds.empty()) rule_ops::ApplyRule(c, "36", FindRule(k.ownThirds, own));
  if (!k.ownThirdsFromStem.empty()) {
    if (const Rule rule = FindRule(k.ownThirdsFromStem, own)) {
      c[3] = engine::ReplaceLast(stem, rule.from, rule_ops::ListItem(rule.to, 1));
      c[6] = engine::ReplaceLast(stem, rule.from, rule_ops::ListItem(rule.to, 2));
    }
  }
  if (const Rule rule = FindRule(k.ownAll, own)) rule_ops::FillCells(c, rule.ApplyTo(stem));

  if (const Rule rule = tr.Find(k.perPerson)) {
    rule_ops::ListItems items(rule.to, '/');
    for (int p = 1; p <= 6; ++p) c[p] = engine::ReplaceLast(c[p], rule.from, items.Next());
  } else {
    const int n = rule_ops::EndingSet(k.setDigit, typeRules, k.defaultSet);
    rule_ops::AppendEndingSet(c, kTables, n >= 1 ? n : k.defaultSet);
  }

  Prefix(c, "123456", tr.Harmonic(k.prefixAll, front));
  if (!k.prefixThirds.empty()) Prefix(c, "36", tr.Harmonic(k.prefixThirds, front));
  if (!k.prefixPairs.empty()) Prefix(c, "1245", tr.Harmonic(k.prefixPairs, front));
  return rule_ops::JoinCells(c);
}

// The infinitive, without its closing "/": cut to a stem's size after every step.
Stem Infinitive(const VerbRecord& r, const TypeEntries& tr) {
  const std::string_view own = r.OwnRules;
  const bool front = r.ClassFlag == 1;
  Stem s = r.Stem;
  if (const Rule rule = FindRule("0a", own)) s = rule.ApplyTo(s);
  if (const Rule rule = tr.Find("0a")) s = rule.ApplyTo(s);
  s += Spelt(kInfinitive, front);
  if (const Rule rule = tr.Harmonic("0g", front)) s = rule_ops::Cat({rule.to, s});
  if (const Rule rule = FindRule("0A", own)) s = rule.ApplyTo(s);
  if (const Rule rule = FindRule("0b", own)) s = rule_ops::Cat({s, ";", rule.to});
  return s;
}

// One nominal form: the verb's own stem change, else the type's (numbered),
// else the stem and the form's ending; then the own change after the ending and
// the type's text in front.
struct NominalKeys {
  std::string_view change;      // own plain, else type numbered
  std::string_view ownAfter;    // own, plain
  std::string_view prefix;      // type
  BackFront ending;
};

Cell Nominal(const VerbRecord& r, const TypeEntries& tr, const NominalKeys& k) {
  const std::string_view own = r.OwnRules;
  const bool front = r.ClassFlag == 1;
  Cell cell(r.Stem.view());
  if (const Rule rule = FindRule(k.change, own))
    cell = rule.ApplyTo(cell);
  else if (const Rule typeRule = tr.Harmonic(k.change, front))
    cell = Numbered(cell, typeRule);
  else
    cell += Spelt(k.ending, front);
  if (const Rule rule = FindRule(k.ownAfter, own)) cell = rule.ApplyTo(cell);
  if (const Rule rule = tr.Find(k.prefix)) rule_ops::SetCell(cell, {rule.to, cell});
  return cell;
}

}  // namespace

Rule GetHarmonicRule(std::string_view key, std::string_view rules, bool front) {
  return TypeEntries(rules).Harmonic(key, front);
}

std::string ApplyNumberedRule(std::string_view word, std::string_view from, std::string_view to) {
  return engine::ReplaceLast(word, ResolvePlaceholders(from, word), ResolvePlaceholders(to, word));
}

void AnalyseVerb(std::uint8_t langid, std::string_view infinitive, VerbRecord& r) {
  r.Stem = infinitive;
  r.ClassFlag = engine::EndsWith(r.Stem, Spelt(kInfinitive, true)) ? 1 : 0;
  r.Reflexive = 0;
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  if (r.VerbType == 0) {
    r.ConjClass = 0;
    return;
  }
  r.ConjClass = 1;
  rule_ops::RespellStem(r.Stem, r.OwnRules);
  r.Stem = engine::DropLast(r.Stem, 2);
}

std::string BuildInfinitive(VerbRecord r) {
  return rule_ops::Cat({Infinitive(r, EntriesOfType(r.VerbType)), "/"});
}

std::string BuildPresent(VerbRecord r) { return Finite(r, kPresent); }

std::string BuildPast(VerbRecord r) { return Finite(r, kPast); }

namespace {

// The keys of the nominal forms after the infinitive (cells 2 to 4).
constexpr NominalKeys kNominalForms[] = {
    {"0d", "0D", "0h", kDaInfinitive},
    {"0e", "0E", "0i", kNudParticiple},
    {"0f", "0F", "0j", kTudParticiple},
};

}  // namespace

std::string BuildNominalForms(VerbRecord r) {
  const TypeEntries& tr = EntriesOfType(r.VerbType);
  Cells c;
  c[1] = Infinitive(r, tr);
  for (int k = 2; k <= 4; ++k) c[k] = Nominal(r, tr, kNominalForms[k - 2]);
  return rule_ops::JoinCells(c, 4);
}

void BuildNominalCell(VerbRecord r, int cell, std::string& out) {
  const TypeEntries& tr = EntriesOfType(r.VerbType);
  if (cell == 1) out += Infinitive(r, tr).view();
  if (cell >= 2 && cell <= 4) out += Nominal(r, tr, kNominalForms[cell - 2]).view();
}

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = BuildInfinitive,
    .BuildPresent = BuildPresent,
    .BuildPast = BuildPast,
    .BuildNominalForms = BuildNominalForms,
    .BuildNominalCell = BuildNominalCell,
};

}  // namespace taiv_set
