// Jiwarli (langid 46).
//
// A verb is cited with its verbaliser (wantama, kartharri; a final hyphen, as
// in kartharri-, is dropped) and Stem keeps the whole of it, after the verb's
// own "0x" respelling. The verb's type is its conjugation class, 1 to 5: the
// type's "1p" n. A verb the database lacks takes its class from the
// verbaliser (ClassByVerbaliser); any other word is no verb. Types 11 to 21
// describe verbalisers and clitics and hold no "1p": their class byte is 255,
// which lies past every row of the ending list, so their inflections take no
// ending.
//
// The forms are inflections, not persons: six of a main clause (usitative,
// past, present, future, imperative, irrealis) and eight of a dependent clause.
// Each is the verb (with the type's "1a" respelling) and the ending of its
// class from the inflection's row of the ending list. OptLJiw_hyphen puts "-"
// before the verbaliser, before each ending and before the clitic, and after
// the root; OptLJiw_suffix 1, 2 or 3 appends the clitic rni, rru or manta to
// every inflection. The root is the type's "0a", else the verb's own "0a", with
// the own "0b" as a further form.
#include "languages/other/jiwarli.h"

#include <array>

#include "engine/listkit.h"
#include "engine/toolkit.h"
#include "languages/shared/frame.h"
#include "languages/shared/rule_ops.h"

using engine::SStr;
using engine::VerbRecord;

namespace taiv_jiw {
namespace {

constexpr rule_ops::LanguageTables kTables{46, ""};

// The verbalisers, in the order they are tried, with the class each gives:
// kartharri 5, wantama 1.
constexpr rule_ops::EndingClass kVerbalisers[] = {
    {"tharri", 5}, {"lparri", 4}, {"arri", 4}, {"rri", 4}, {"rni", 1}, {"ma", 1}, {"mi", 1},
};

// Main-clause inflection i (1 to 6) reads row i of the ending list, dependent
// clause inflection i (1 to 8) row i + 6; row r holds the endings of classes 1
// to 5 as items 6r + 1 to 6r + 5.
constexpr int kRowWidth = 6;
constexpr int kMainInflections = 6;
constexpr int kDependentInflections = 8;

// The list writes class 1 of the fourth dependent-clause inflection
// "rnynjaparnti"; class 2 beside it and the past (rninyja) and the ninth row
// (rninyjalu) it is built on show rninyjaparnti.
constexpr int kMisspeltItem = 61;
constexpr std::string_view kMisspeltItemMended = "rninyjaparnti";

// The clitics of OptLJiw_suffix 1 to 3; any other value appends none.
constexpr std::array<std::string_view, 3> kClitics = {"rni", "rru", "manta"};

// Ending n of the list as the inflections add it.
std::string_view Ending(int n) { return n == kMisspeltItem ? kMisspeltItemMended : kTables.SuffixItem(n); }

std::string_view Hyphen() { return engine::Opt().OptLJiw_hyphen != 0 ? "-" : ""; }

std::string_view Clitic() {
  const int n = engine::Opt().OptLJiw_suffix;
  return n >= 1 && n <= static_cast<int>(kClitics.size()) ? kClitics[n - 1] : std::string_view();
}

}  // namespace

int ClassByVerbaliser(std::string_view verb) {
  const auto* v = rule_ops::FirstMatchingEnding(verb, kVerbalisers);
  return v != nullptr ? v->cls : 0;
}

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  if (engine::LastChar(r.Stem) == '-') r.Stem.cut(r.Stem.size() - 1);
  r.Reflexive = 0;
  r.ConjClass = 0;
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  if (r.VerbType == 0) r.VerbType = static_cast<std::uint8_t>(ClassByVerbaliser(r.Stem));
  if (r.VerbType == 0) return;
  if (engine::Opt().OptLJiw_hyphen != 0)
    if (const auto* v = rule_ops::FirstMatchingEnding(r.Stem, kVerbalisers))
      r.Stem = engine::ReplaceLast(r.Stem, v->ending, rule_ops::Cat({"-", v->ending}));
  // A type without "1p" stores -1 in the byte: 255, past the ending list.
  r.ConjClass = static_cast<std::uint8_t>(engine::RuleValue("1p", kTables.TypeRules(r.VerbType)));
  rule_ops::RespellStem(r.Stem, r.OwnRules);
}

std::string BuildRoot(VerbRecord r) {
  return rule_ops::Cat({rule_ops::RuledForm(r.Stem, kTables.TypeRules(r.VerbType), r.OwnRules), Hyphen(), "/"});
}

std::string BuildClauseInflections(VerbRecord r) {
  const std::string_view hyphen = Hyphen();
  const std::string_view clitic = Clitic();
  rule_ops::Cells cells;
  if (const rule_ops::Rule change = rule_ops::FindRule("1a", kTables.TypeRules(r.VerbType)))
    rule_ops::FillCells(cells, change.ApplyTo(r.Stem), 1, 8);
  else
    rule_ops::FillCells(cells, r.Stem, 1, 8);
  const bool main = r.Mood == 0;
  const int count = main ? kMainInflections : kDependentInflections;
  const int firstRow = main ? 1 : kMainInflections + 1;
  // The class is read unsigned: 255 reaches no item, so no ending is added.
  const int cls = r.ConjClass;
  for (int i = 1; i <= count; ++i) {
    rule_ops::SetCell(cells[i], {cells[i], hyphen, Ending(kRowWidth * (firstRow + i - 1) + cls)});
    if (!clitic.empty()) rule_ops::SetCell(cells[i], {cells[i], hyphen, clitic});
  }
  return rule_ops::JoinCells(cells, count);
}

const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildRoot = BuildRoot,
    .BuildClauseInflections = BuildClauseInflections,
};

}  // namespace taiv_jiw
