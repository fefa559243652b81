// Albanian (langid 103).
//
// Every word is conjugated: a verb the database lacks takes its type from its
// ending (-ohem 15, -hem 16, -em 25, -oj 10, -j 11, any other 20). The analyser
// respells the verb by its own "0x" and cuts the type's "0a" off it, leaving
// the stem in Stem (pun for punoj, gje for gjej, hap for hap).
//
// All the forms come from one builder, reached with the sub-tense 0 to 12
// (tenseid - 100), on the layout of the language-specific tenses (sub_tense.h):
// per sub-tense n the type's keys n "a" (stem), n "h" (the word in front, u of
// the non-active forms: u lava), n "p" (ending set) and n "j" (3rd singular).
// The module then adds "do të " to the future (4) and the conditional (7),
// "të " to the conjunctive (5, 6), keeps only the 2nd persons of the imperative
// (11), and answers sub-tense 12 with the participle, the 3rd singular cell
// alone (punuar). Sub-tense 0 is the dictionary pair: the 1st singular present
// and its partner voice, which the type's "0R"{f>t} derives from it (punoj,
// _punohem), or which "0r"{f>t} derives it from (_punoj, punohem); the derived
// form carries "_". The output is plain code page 1252.
#include <array>

#include "engine/module.h"
#include "engine/state.h"
#include "languages/shared/frame.h"
#include "languages/shared/sub_tense.h"

namespace taiv_alb {
namespace {

using engine::SStr;
using engine::VerbRecord;
using rule_ops::Cells;

constexpr rule_ops::LanguageTables kTables{103, ""};

// A word the database lacks, by its ending (the first that matches): punohem 15,
// lahem 16, hapem 25, punoj 10, laj 11, hap 20.
struct EndingType {
  std::string_view ending;
  int type;
};
constexpr std::array<EndingType, 5> kEndingTypes{{{"ohem", 15}, {"hem", 16}, {"em", 25}, {"oj", 10}, {"j", 11}}};
constexpr int kOtherType = 20;

constexpr int kOptative = 10;

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  int type = kTables.LookupVerbType(langid, r.Stem, r.OwnRules);
  if (type == 0) {
    type = kOtherType;
    for (const EndingType& e : kEndingTypes)
      if (engine::EndsWith(r.Stem, e.ending)) {
        type = e.type;
        break;
      }
  }
  r.VerbType = static_cast<std::uint8_t>(type);
  rule_ops::RespellStem(r.Stem, r.OwnRules);
  if (const rule_ops::Rule cut = rule_ops::FindRule("0a", kTables.TypeRules(r.VerbType))) r.Stem = cut.ApplyTo(r.Stem);
}

// The 1st singular present of a stem as the analysis left it (punoj).
SStr<engine::kCellCap> FirstSingular(std::string_view stem, std::string_view rules) {
  Cells cells;
  const SStr<engine::kStemCap> s = rule_ops::SubTenseStem(stem, rules, 1);
  rule_ops::SubTenseCells(cells, s, rules, kTables, 1);
  return cells[1];
}

// The dictionary pair of sub-tense 0: two cells, the derived one marked "_". A
// type with neither key answers the 1st singular alone.
std::string InfinitivePair(std::string_view stem, std::string_view rules) {
  const SStr<engine::kCellCap> first = FirstSingular(stem, rules);
  rule_ops::Cells cells;
  if (const rule_ops::Rule partnerAfter = rule_ops::FindRule("0R", rules)) {
    cells[1] = first;
    rule_ops::SetCell(cells[2], {"_", partnerAfter.ApplyTo(first)});
  } else if (const rule_ops::Rule partnerBefore = rule_ops::FindRule("0r", rules)) {
    rule_ops::SetCell(cells[1], {"_", partnerBefore.ApplyTo(first)});
    cells[2] = first;
  } else {
    cells[1] = first;
    return rule_ops::JoinCells(cells, 1);
  }
  return rule_ops::JoinCells(cells, 2);
}

// The optative's 3rd plural ending: the list's items for it lack a letter of
// their set (oshin beside ofshim, shin beside fshim, hin beside shim), so it is
// made from the set's 1st plural, -n for its -m, as every set of the list has
// it (punofshim, punofshin).
std::string OptativeThirdPlural(int set) {
  return engine::ReplaceLast(kTables.SuffixItem(6 * (set - 1) + 4), "m", "n");
}

std::string BuildTense(VerbRecord r, int subTense) {
  if (subTense < 0 || subTense > 12) return {};
  const std::string_view rules = kTables.TypeRules(r.VerbType);
  const SStr<engine::kStemCap> stem = rule_ops::SubTenseStem(r.Stem, rules, subTense);
  if (subTense == 0) return InfinitivePair(stem, rules);

  Cells cells;
  const int set = rule_ops::SubTenseCells(cells, stem, rules, kTables, subTense);
  switch (subTense) {
    case 4:
    case 7:
      for (int p = 1; p <= 6; ++p) rule_ops::SetCell(cells[p], {"do të ", cells[p]});
      break;
    case 5:
    case 6:
      for (int p = 1; p <= 6; ++p) rule_ops::SetCell(cells[p], {"të ", cells[p]});
      break;
    case kOptative:
      if (set >= 2) rule_ops::SetCell(cells[6], {stem, OptativeThirdPlural(set)});
      break;
    case 11:
      for (int p : {1, 3, 4, 6}) cells[p].clear();
      break;
    case 12:
      cells[1] = cells[3];
      return rule_ops::JoinCells(cells, 1);
    default:
      break;
  }
  return rule_ops::JoinCells(cells);
}

// The 1st singular present, as one cell.
std::string BuildInfinitive(VerbRecord r) {
  std::string list(FirstSingular(r.Stem, kTables.TypeRules(r.VerbType)).view());
  list += '/';
  return list;
}

}  // namespace

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildInfinitive = BuildInfinitive,
    .BuildTense = BuildTense,
};

}  // namespace taiv_alb
