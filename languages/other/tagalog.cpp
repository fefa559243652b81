// Tagalog (langid 76).
//
// A verb is cited with its affixes (kumain, magluto, lutuín) and must be in the
// verb database; one it lacks is no verb. The analyser keeps the citation form
// in Stem, respelled by the verb's own "0x". Its type names the affixes, which
// each tense changes around the root:
//   "0A"{>p}, "0B"{>i}, "0C"{>s}  the citation prefix, infix and suffix, taken
//                                 off the citation form to leave the root (and
//                                 its hyphen: mag-aral gives aral);
//   k "r" 1                       sub-tense k doubles the root's first syllable
//                                 (luto: lúluto, aral: áaral);
//   k "a", k "b", k "c" {f>t}     sub-tense k changes its prefix, infix or suffix.
// In the affixes "%" stands for a hyphen before a vowel and nothing before a
// consonant (nag%: nag-áaral, naglúluto), and "_" for a form not used.
//
// The tenses arrive as sub-tenses (tenseid - 100): 0 present, 2 past, 5
// future, 8 imperative, one form in all six persons; 21 the verbal noun, one
// cell. The sub-tenses 1 to 9 that the type has no keys for give the citation
// form put together again. The module writes Latin-1 letters only.
#include <algorithm>
#include <string>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/toolkit.h"
#include "languages/shared/frame.h"
#include "languages/shared/kept.h"
#include "languages/shared/rule_reads.h"

namespace taiv_tag {
namespace {

using engine::SStr;
using engine::VerbRecord;
using Slot = SStr<engine::kCellCap>;

constexpr rule_ops::LanguageTables kTables{76, ""};

constexpr int kVerbalNoun = 21;

// The vowels a reduplicated syllable stresses, and their acutes.
constexpr std::string_view kPlainVowels = "aeiou";
constexpr std::string_view kAcuteVowels = "áéíóú";
// The accented vowels a syllable sheds, and their plain letters.
constexpr std::string_view kAccentedVowels = "àáâèéêìíîòóôùúû";
constexpr std::string_view kUnaccentedVowels = "aaaeeeiiiooouuu";

// s with each letter of from replaced by the letter of to at the same place.
std::string Respell(std::string_view s, std::string_view from, std::string_view to) {
  std::string r(s);
  for (char& c : r)
    if (const std::size_t at = from.find(c); at != std::string_view::npos) c = to[at];
  return r;
}

std::string AddAcutes(std::string_view s) { return Respell(s, kPlainVowels, kAcuteVowels); }
std::string StripAccents(std::string_view s) { return Respell(s, kAccentedVowels, kUnaccentedVowels); }

// The root with its first syllable doubled, the copy stressed: a vowel alone
// (aral: áaral), else the first two letters (luto: lúluto, kain: kákain).
std::string Reduplicate(std::string_view root) {
  if (engine::IsVowel(engine::At(root, 1))) return rule_ops::Cat({AddAcutes(root.substr(0, 1)), root});
  const std::string_view first = root.substr(0, std::min<std::size_t>(root.size(), 2));
  return rule_ops::Cat({AddAcutes(first), StripAccents(first), root.substr(first.size())});
}

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  if (r.VerbType != 0) rule_ops::RespellStem(r.Stem, r.OwnRules);
}

std::string BuildInfinitive(VerbRecord r) {
  std::string list(r.Stem.view());
  list += '/';
  return list;
}

// A verb's citation affixes and the root they leave: the same for every tense
// of the verb, so the thread keeps them for its next tense.
struct Citation {
  Slot prefix, infix, suffix;
  std::string root;
};

Citation MakeCitation(const VerbRecord& r) {
  const rule_ops::RuleKeys keys(kTables.TypeRules(r.VerbType));
  Citation c;
  c.root = r.Stem.view();
  if (const rule_ops::Rule p = keys.Find("0A")) {
    c.prefix = p.to;
    c.root = engine::ReplaceFirst(c.root, c.prefix, "");
  }
  if (const rule_ops::Rule i = keys.Find("0B")) {
    c.infix = i.to;
    c.root = engine::ReplaceFirst(c.root, c.infix, "");
  }
  if (const rule_ops::Rule s = keys.Find("0C")) {
    c.suffix = s.to;
    c.root = engine::ReplaceLast(c.root, c.suffix, "");
  }
  std::erase(c.root, '-');
  return c;
}

const Citation& CitationOf(const VerbRecord& r) {
  static thread_local rule_ops::KeptByRecord<Citation> kept;
  if (const Citation* c = kept.Find(r)) return *c;
  kept.Keep(r, MakeCitation(r));
  return *kept.Find(r);
}

std::string BuildTense(VerbRecord r, int subTense) {
  if ((subTense < 0 || subTense > 9) && subTense != kVerbalNoun) return {};
  const rule_ops::RuleKeys keys(kTables.TypeRules(r.VerbType));
  const Citation& citation = CitationOf(r);

  // The tense's affixes around the root: 1 prefix, 2 infix (after the first
  // letter, or before a first vowel; an empty root is the infix alone), 3
  // suffix.
  Slot prefix = citation.prefix, infix = citation.infix, suffix = citation.suffix;
  if (const rule_ops::Rule a = keys.Find(rule_ops::SubTenseKey(subTense, 'a'))) prefix = a.ApplyTo(prefix);
  if (const rule_ops::Rule b = keys.Find(rule_ops::SubTenseKey(subTense, 'b'))) infix = b.ApplyTo(infix);
  if (const rule_ops::Rule c = keys.Find(rule_ops::SubTenseKey(subTense, 'c'))) suffix = c.ApplyTo(suffix);
  std::string form =
      keys.Gives(rule_ops::SubTenseKey(subTense, 'r'), 1) ? Reduplicate(citation.root) : citation.root;
  engine::Insert(infix.view(), form, engine::IsVowel(engine::At(form, 1)) ? 1 : 2);
  Slot cell;
  rule_ops::SetCell(cell, {prefix, form, suffix});

  // A hyphen before a vowel, nothing before anything else.
  form = cell.view();
  for (std::size_t at = form.find('%'); at != std::string::npos; at = form.find('%', at)) {
    if (at + 1 < form.size() && engine::IsVowel(form[at + 1]))
      form[at] = '-';
    else
      form.erase(at, 1);
  }

  rule_ops::Cells cells;
  if (subTense == kVerbalNoun) {
    cells[1] = form;
    return rule_ops::JoinCells(cells, 1);
  }
  rule_ops::FillCells(cells, form);
  return rule_ops::JoinCells(cells);
}

}  // namespace

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = BuildInfinitive,
    .BuildTense = BuildTense,
};

}  // namespace taiv_tag
