// Faroese (langid 75).
//
// The analyser leaves in Stem the infinitive without the "st" of the middle
// voice, cut by its type's "0x" (kasta: kast, byggja: bygg) and then respelled
// by the verb's own "0x"; the infinitive builder puts the cut back. A verb the
// list does not know takes the type the engine guesses from its ending
// (byggja 103, kasta 140). The middle voice shows in the infinitive and the
// present participle only (kastast, kasta_ndi). The second mood (tenseids 1,
// 3, outside the tree) answers the respelled stems without endings, and the
// builders read no Compound: 10 to 13 and 30 repeat the simple forms.
//
// Keys of a type (RL: the last "from" of a text made "to"). Present: "1a"
// every cell, "1d" 2, "1j" 3, "1b" 4, "1c" 5, "1h" 6, "1e" 1-3, "1g" 4-6;
// "1p" the ending set, "1s" whole forms (vera: *eri, *ert, ...), "1m" further
// forms from the stem; a stem cut by "0x{ja>}" writes its j again before the
// plural's a (víkja), and a stem in kj, gj or tj drops its j before an ending
// in i (vek+i, legg+ið). Past: "3a" every cell, "3c" 4-6, "3d" and "3D" 1-3, "3e"
// 2; "3a{CC>C}" and "3E" simplify a double final consonant (bygg: byg+);
// "3p" the ending set, "3m" further forms from each cell. Participle: "4a"
// (also "CC"), "4p". "5a" the present participle before "ndi", "6a"/"6b" the
// imperative's cells. The verb's own "0x" respells the stem, "0a"/"0b" the
// infinitive, "1m"/"3m" add from-text + item as further forms, an entry
// beginning with "2" lets the past's keys apply, "4a" replaces the participle
// and "4b" adds one.
//
// The tables write the marks ("*" at an irregular part, "+" where a seam
// changed a letter, "½" before an archaic form); the optional letters of
// "an(s)t" reach the client as they stand.
#include "languages/germanic/faroese.h"

#include "engine/toolkit.h"
#include "languages/germanic/west_norse.h"
#include "languages/shared/frame.h"
#include "languages/shared/kept.h"
#include "languages/shared/rule_reads.h"

using engine::SStr;
using engine::VerbRecord;
using rule_ops::ApplyRule;
using rule_ops::Cells;
using rule_ops::FindRule;
using rule_ops::Rule;
using rule_ops::RuleKeys;

namespace taiv_far {
namespace {

constexpr rule_ops::LanguageTables kTables{75, "s"};
constexpr std::string_view kAll = "123456";

// The from-text that asks for a double final consonant to be simplified
// instead of a respelling.
constexpr std::string_view kDouble = "CC";

using Cell = SStr<engine::kCellCap>;

void SimplifyIn(Cell& form) {
  const int n = form.size();
  if (n >= 2 && form.at(n) == form.at(n - 1)) {
    form.cut(n - 1);
    form += '+';
  }
}

// "3a" or "4a": the double consonant simplified when its from-text is "CC",
// else the respelling.
void StemChange(Cell& form, const Rule& rule) {
  if (!rule) return;
  if (rule.from == kDouble)
    SimplifyIn(form);
  else
    west_norse::Respell(form, rule);
}

void PresentCells(const VerbRecord& r, Cells& c);

constexpr west_norse::Language kFaroese{
    .tables = kTables,
    .stemKey = "0x",
    .ownRespellingFirst = false,
    .compoundIsAuxiliary = false,
    .present = PresentCells,
    .firstPlural = "um",
    .secondPlural = "ið",
};

void MakePresentCells(const VerbRecord& r, Cells& c);

// The present's cells, kept for the imperative, which reads its forms off the
// present that the present tense has just made of the same record.
void PresentCells(const VerbRecord& r, Cells& c) { rule_ops::KeptCells<MakePresentCells>(r, c); }

void MakePresentCells(const VerbRecord& r, Cells& c) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  rule_ops::FillCells(c, r.Stem);
  if (type.Has("1")) {
    ApplyRule(c, kAll, type.Find("1a"));
    ApplyRule(c, "2", type.Find("1d"));
    ApplyRule(c, "3", type.Find("1j"));
    ApplyRule(c, "4", type.Find("1b"));
    ApplyRule(c, "5", type.Find("1c"));
    ApplyRule(c, "6", type.Find("1h"));
    ApplyRule(c, "123", type.Find("1e"));
    ApplyRule(c, "456", type.Find("1g"));
  }
  // The second mood has no endings and no forms of its own.
  if (r.Mood == 0) west_norse::AddPresentListKeys(kFaroese, type, r, c);
}

// After k, g and t the j of the stem is not written before an ending in i:
// eg vek+i, legg+ið (vit vekja, spyrji keep it). list is a form list whose
// forms begin with the stem.
std::string WithoutJBeforeI(std::string list, std::string_view stem) {
  if (engine::EndsWith(stem, "j")) stem.remove_suffix(1);  // the type's cut may leave it or take it
  if (!(engine::EndsWith(stem, "k") || engine::EndsWith(stem, "g") || engine::EndsWith(stem, "t"))) return list;
  const std::string from = rule_ops::Cat({stem, "ji"});
  const std::string to = rule_ops::Cat({stem, "+i"});
  for (std::size_t at = list.find(from); at != std::string::npos; at = list.find(from, at + to.size()))
    list.replace(at, from.size(), to);
  return list;
}

}  // namespace

std::string SimplifyDouble(std::string_view form) {
  Cell c(form);
  SimplifyIn(c);
  return c.str();
}

std::string BuildPresent(VerbRecord r) {
  Cells c;
  PresentCells(r, c);
  // A verb whose type cuts "ja" off the stem keeps the j before the a of the
  // plural, as its infinitive does: vit víkja, syngja (the imperative, made
  // from these cells, writes víkum, víkið).
  if (r.Mood == 0)
    if (const Rule cut = FindRule("0x", kTables.TypeRules(r.VerbType)); cut && cut.from.view() == "ja")
      for (int p = 4; p <= 6; ++p)
        if (engine::EndsWith(c[p], "a") && !engine::EndsWith(c[p], "ja"))
          c[p] = engine::ReplaceLastInAlternatives(c[p], "a", "ja");
  return WithoutJBeforeI(rule_ops::JoinCells(c), r.Stem);
}

std::string BuildPast(VerbRecord r) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  const std::string_view own = r.OwnRules;
  Cells c;
  rule_ops::FillCells(c, r.Stem);
  if (type.Has("3") || rule_ops::Has("2", own)) {
    if (const Rule a = type.Find("3a"))
      for (int p = 1; p <= 6; ++p) StemChange(c[p], a);
    ApplyRule(c, "456", type.Find("3c"));
    ApplyRule(c, "123", type.Find("3d"));
    ApplyRule(c, "123", type.Find("3D"));
    ApplyRule(c, "2", type.Find("3e"));
    if (type.Has("3E")) SimplifyIn(c[2]);
  }
  if (r.Mood == 0) {
    rule_ops::AppendEndingSet(c, kTables, type.Value("3p"));
    west_norse::AddCellForms(c, type.Find("3m"));
    rule_ops::AddPersonAlternatives(c, FindRule("3m", own));
  }
  return rule_ops::JoinCells(c);
}

std::string BuildImperative(VerbRecord r) {
  return WithoutJBeforeI(west_norse::BuildImperative(kFaroese, r), r.Stem);
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) {
  // Two keys read: the plain reads cost less than a RuleKeys of the type.
  const std::string_view type = kTables.TypeRules(r.VerbType);
  Cell text(r.Stem);
  if (rule_ops::Has("4", type)) {
    StemChange(text, FindRule("4a", type));
    west_norse::Respell(text, FindRule("4p", type));
  }
  west_norse::ApplyOwnParticiple(text, r.OwnRules);
  return rule_ops::Cat({text, "/"});
}

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = rule_ops::Bind<west_norse::AnalyseVerb, kFaroese>,
    .BuildInfinitive = rule_ops::Bind<west_norse::BuildInfinitive, kFaroese>,
    .BuildPresent = BuildPresent,
    .BuildPast = BuildPast,
    .BuildImperative = BuildImperative,
    .BuildParticiple = BuildParticiple,
    // The present participle (tenseid 21).
    .BuildPresentParticiple = rule_ops::Bind<west_norse::BuildPresentParticiple, kFaroese>,
};

}  // namespace taiv_far
