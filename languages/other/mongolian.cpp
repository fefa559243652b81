// Mongolian (langid 120).
//
// Verbs are cited in their dictionary form, which ends in "h'u" after back
// vowels (yavah'u) and in "hü" after front ones (irehü). The analyser takes
// that ending off (the type's "0a" read backwards) and leaves the stem in Stem
// (yava, ire), after the verb's own "0x" respelling. A verb the database lacks
// is type 1 by "h'u" and type 2 by "hü"; any other word is no verb. The type's
// "0s" is the harmony class, kept in ClassFlag: "0s0" back (0), anything else
// front (1), a type without "0s" included.
//
// Verbs do not agree with the person: a finite tense is the stem and one
// suffix, the same form in all six cells; the participles and gerunds are
// lists of differently suffixed forms. The suffixes are written with the
// placeholders "<a>", "<A>" and "<g>", which the harmony class resolves
// (yavana, irenë; yavaga, ireche). A key of the sub-tense number and "a"
// respells the stem for that sub-tense; the table holds one only for 0, where
// the type's "0a" puts the dictionary ending back. The suffix "sen" of the
// perfect and of the second participle has no placeholder: yavasen and iresen
// alike.
#include "languages/other/mongolian.h"

#include <span>

#include "engine/listkit.h"
#include "engine/toolkit.h"
#include "languages/shared/frame.h"
#include "languages/shared/rule_ops.h"

using engine::SStr;
using engine::VerbRecord;

namespace taiv_mon {
namespace {

constexpr rule_ops::LanguageTables kTables{120, ""};

using Cell = SStr<engine::kCellCap>;
using Stem = SStr<engine::kStemCap>;

// The dictionary endings that give a verb the database lacks its type:
// yavah'u 1, irehü 2.
constexpr rule_ops::EndingClass kDictionaryEndings[] = {{"h'u", 1}, {"hü", 2}};

// A suffix placeholder and the letters it stands for after back and front
// vowels; resolved in this order.
struct Placeholder {
  std::string_view mark;
  std::string_view back;
  std::string_view front;
};
constexpr Placeholder kPlaceholders[] = {{"<a>", "a", "ë"}, {"<A>", "a", "e"}, {"<g>", "g", "ch"}};

// The suffix of finite sub-tenses 1 to 7, by number: present yavana, present
// continuous yavass baina, imperfect yavass baila, perfects yavaba, yavala,
// yavaga, yavasen.
constexpr std::string_view kFiniteSuffixes[] = {"", "n<a>", "ss baina", "ss baila", "b<a>", "l<a>", "<g><A>", "sen"};
// Sub-tense 8, the participles: yavaass, yavasen, yavatak.
constexpr std::string_view kParticipleSuffixes[] = {"<a>ss", "sen", "t<A>k"};
// Sub-tense 10, the gerunds in cell order: ire|et, iress, iretel, irehe ...
constexpr std::string_view kGerundSuffixes[] = {"|<A>t", "ss", "t<A>l", "h<A>", "b<A>ss", "l<A>r", "s<A>r", "m<A>r"};

// cell with every placeholder written out for the harmony class.
void ResolveHarmony(Cell& cell, bool frontVowels) {
  if (cell.view().find('<') == std::string_view::npos) return;
  for (const Placeholder& p : kPlaceholders) {
    const std::string_view letters = frontVowels ? p.front : p.back;
    // Last occurrence first, until none is left; every step shortens the cell.
    for (std::size_t at; (at = engine::FindLast(cell, p.mark)) != std::string_view::npos;) {
      const std::string_view text = cell;
      rule_ops::SetCell(cell, {text.substr(0, at), letters, text.substr(at + p.mark.size())});
    }
  }
}

constexpr int kDictionaryForm = 0;
constexpr int kParticiples = 8;
constexpr int kGerunds = 10;

}  // namespace

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.Reflexive = 0;
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  if (r.VerbType == 0) {
    const auto* ending = rule_ops::FirstMatchingEnding(r.Stem, kDictionaryEndings);
    if (ending == nullptr) return;
    r.VerbType = static_cast<std::uint8_t>(ending->cls);
  }
  rule_ops::RespellStem(r.Stem, r.OwnRules);
  const std::string_view rules = kTables.TypeRules(r.VerbType);
  if (const rule_ops::Rule ending = rule_ops::FindRule("0a", rules))
    r.Stem = engine::ReplaceLast(r.Stem, ending.to, ending.from);
  r.ClassFlag = engine::RuleValue("0s", rules) == 0 ? 0 : 1;
}

std::string BuildTense(VerbRecord r, int subTense) {
  if (subTense < kDictionaryForm || subTense > kGerunds) return {};
  Stem stem = r.Stem;
  if (const rule_ops::Rule change = rule_ops::FindRule(rule_ops::SubTenseKey(subTense, 'a'), kTables.TypeRules(r.VerbType)))
    stem = change.ApplyTo(stem);
  const bool front = r.ClassFlag != 0;

  rule_ops::Cells cells;
  if (subTense == kParticiples || subTense == kGerunds) {
    const std::span<const std::string_view> suffixes =
        subTense == kParticiples ? std::span<const std::string_view>(kParticipleSuffixes) : kGerundSuffixes;
    int p = 0;
    for (std::string_view suffix : suffixes) {
      rule_ops::SetCell(cells[++p], {stem, suffix});
      ResolveHarmony(cells[p], front);
    }
    return rule_ops::JoinCells(cells, p);
  }
  // One form for every person, cut like a stem once its placeholders are
  // resolved (a cut through a placeholder would leave half of it in the
  // answer); the dictionary form and the imperative are the stem itself.
  Cell form(stem);
  if (subTense >= 1 && subTense <= 7) form += kFiniteSuffixes[subTense];
  ResolveHarmony(form, front);
  rule_ops::FillCells(cells, Stem(form.view()));
  return rule_ops::JoinCells(cells, subTense == kDictionaryForm ? 1 : 6);
}

std::string BuildInfinitive(VerbRecord r) {
  const std::string list = BuildTense(r, kDictionaryForm);
  return rule_ops::Cat({rule_ops::ListItem(list, 1), "/"});
}

const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = BuildInfinitive,
    .BuildTense = BuildTense,
};

}  // namespace taiv_mon
