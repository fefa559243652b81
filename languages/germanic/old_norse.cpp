// Old Norse (langid 17).
//
// Only the verbs of the list are conjugated: there is no guess by the ending
// and no default type, so any other word answers "" in every tense. The
// analyser leaves in Stem the infinitive without the "st" of the middle voice,
// respelled by the verb's own "0x" and then cut by its type's "0a" (kalla:
// kall, telja: tel); the infinitive builder puts the cut back. The middle voice
// shows in the infinitive and the present participle only (kallast,
// kalla_ndi): the finite forms are those of the active.
//
// Keys of a type (RL: the last "from" of a text made "to"). Present: "1a"
// respells every cell, "1b" cells 1-3, "1c" 4-6, "1d" 5, "1e" 4 (kall: k+Oll),
// and in the subjunctive "1i" 2-6 and "1h" every cell; "1p"/"1q" the ending
// set of each mood, "1s"/"1t" whole forms (vera: *em/*ert;*est/...), "1m"/"1n"
// further forms from the stem, "1E" the 2sg respelled by a list at its end
// (vit: v*eitt, v*ei+zt). Past: "3a" every cell, "3b" 1-3 and "3c" 4-6 in the
// indicative, "3h" every cell of the subjunctive; "3p"/"3q" the ending sets,
// "3m"/"3n" further forms from each cell, "3E" the 2sg by a list at its end
// (br*astt: br*a+zt), "3F" every cell by a list anywhere (l*aggða: l*a+gða).
// Participle: "4a", "4p", then "3F". "5a" the present participle before
// "ndi", "6a"/"6b" the imperative's cells. The verb's own "0x" respells the
// stem, "0a" and "0b" the infinitive, "1m"/"1n"/"3m"/"3n" add from-text + item
// as further forms, "4a" replaces the participle and "4b" adds one.
//
// The tables write the marks ("*" at an irregular part, "+" where a seam
// changed a letter) and the placeholder "O" for the o with ogonek ("Ó" long),
// which the Unicode answer writes as ǫ.
#include "languages/germanic/old_norse.h"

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

namespace taiv_ono {
namespace {

constexpr rule_ops::LanguageTables kTables{17, ""};
constexpr std::string_view kAll = "123456";

void PresentCells(const VerbRecord& r, Cells& c);

constexpr west_norse::Language kOldNorse{
    .tables = kTables,
    .stemKey = "0a",
    .ownRespellingFirst = true,
    .compoundIsAuxiliary = false,
    .present = PresentCells,
    .firstPlural = {},
    .secondPlural = {},
};

void MakePresentCells(const VerbRecord& r, Cells& c);

// The present's cells, kept for the imperative, which reads its forms off the
// present that the present tense has just made of the same record.
void PresentCells(const VerbRecord& r, Cells& c) { rule_ops::KeptCells<MakePresentCells>(r, c); }

void MakePresentCells(const VerbRecord& r, Cells& c) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  const bool indicative = r.Mood == 0;
  rule_ops::FillCells(c, r.Stem);
  if (type.Has("1")) {
    ApplyRule(c, kAll, type.Find("1a"));
    if (indicative) {
      ApplyRule(c, "123", type.Find("1b"));
      ApplyRule(c, "456", type.Find("1c"));
      ApplyRule(c, "5", type.Find("1d"));
      ApplyRule(c, "4", type.Find("1e"));
    } else {
      ApplyRule(c, "23456", type.Find("1i"));
      ApplyRule(c, kAll, type.Find("1h"));
    }
  }
  west_norse::AddPresentListKeys(kOldNorse, type, r, c);
  if (!indicative) return;
  if (const Rule e = type.Find("1E")) c[2] = west_norse::ReplaceByList(c[2], e.from, e.to, true);
}

}  // namespace

std::string BuildPresent(VerbRecord r) {
  Cells c;
  PresentCells(r, c);
  return rule_ops::JoinCells(c);
}

std::string BuildPast(VerbRecord r) {
  const RuleKeys type(kTables.TypeRules(r.VerbType));
  const std::string_view own = r.OwnRules;
  const bool indicative = r.Mood == 0;
  Cells c;
  rule_ops::FillCells(c, r.Stem);
  if (type.Has("3")) {
    ApplyRule(c, kAll, type.Find("3a"));
    if (indicative) {
      ApplyRule(c, "456", type.Find("3c"));
      ApplyRule(c, "123", type.Find("3b"));
    } else {
      ApplyRule(c, kAll, type.Find("3h"));
    }
  }
  rule_ops::AppendEndingSet(c, kTables, type.Value(indicative ? "3p" : "3q"));
  west_norse::AddCellForms(c, type.Find(indicative ? "3m" : "3n"));
  rule_ops::AddPersonAlternatives(c, FindRule(indicative ? "3m" : "3n", own));
  if (indicative) {
    if (const Rule e = type.Find("3E")) c[2] = west_norse::ReplaceByList(c[2], e.from, e.to, true);
    if (const Rule f = type.Find("3F"))
      for (int p = 1; p <= 6; ++p) c[p] = west_norse::ReplaceByList(c[p], f.from, f.to, false);
  }
  return rule_ops::JoinCells(c);
}

std::string BuildParticiple(VerbRecord r, int /*kind*/) {
  // Three keys read: the plain reads cost less than a RuleKeys of the type.
  const std::string_view type = kTables.TypeRules(r.VerbType);
  SStr<engine::kCellCap> text(r.Stem);
  if (rule_ops::Has("4", type)) {
    west_norse::Respell(text, FindRule("4a", type));
    west_norse::Respell(text, FindRule("4p", type));
    if (const Rule f = FindRule("3F", type)) text = west_norse::ReplaceByList(text, f.from, f.to, false);
  }
  west_norse::ApplyOwnParticiple(text, r.OwnRules);
  return rule_ops::Cat({text, "/"});
}

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = rule_ops::Bind<west_norse::AnalyseVerb, kOldNorse>,
    .BuildInfinitive = rule_ops::Bind<west_norse::BuildInfinitive, kOldNorse>,
    .BuildPresent = BuildPresent,
    .BuildPast = BuildPast,
    .BuildImperative = rule_ops::Bind<west_norse::BuildImperative, kOldNorse>,
    .BuildParticiple = BuildParticiple,
    // The present participle (tenseids 21 and 31).
    .BuildPresentParticiple = rule_ops::Bind<west_norse::BuildPresentParticiple, kOldNorse>,
};

}  // namespace taiv_ono
