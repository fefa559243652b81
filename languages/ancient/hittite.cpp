// Hittite (langid 110).
//
// Verbs are cited by their root (kuen) and must be in the verb database: a
// root it lacks is no verb. The analyser respells the root by the verb's own
// "0x" and the type's "0a" and leaves it in Stem. The one type conjugates
// every root regularly, irregular ones included.
//
// All the forms come from one builder, reached with the sub-tense 0 to 11
// (tenseid - 100), on the layout of the language-specific tenses (sub_tense.h):
// the type's n "p" names the ending set of sub-tense n, the active present,
// past and imperative (1 to 3) and the mediopassive ones (4 to 6). An
// imperative has no 1st plural: its cell stays empty. Sub-tense 0 is the root
// alone; 7 to 11 are the nominal forms, one cell each: the infinitives in
// -u(ar and -anna, the supines in -u(anzi and -u(an, the participle in -ant-.
// The engine marks the sub-tenses a verb lacks from its own y, z and Y keys.
//
// Letters Latin-1 lacks are written as placeholders that the Unicode output
// converts: "u(" u with a breve below, "h)" h with a breve below, "S" for š,
// and ä ë ï ö ü for the long vowels.
#include "engine/module.h"
#include "engine/state.h"
#include "languages/shared/frame.h"
#include "languages/shared/sub_tense.h"

namespace taiv_hit {
namespace {

using engine::SStr;
using engine::VerbRecord;

constexpr rule_ops::LanguageTables kTables{110, ""};

// The nominal forms of sub-tenses 7 to 11: kuenu(ar, kuenanna, kuenu(anzi,
// kuenu(an, kuenant-.
constexpr std::string_view kNominalEndings[] = {"u(ar", "anna", "u(anzi", "u(an", "ant-"};

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  if (r.VerbType == 0) return;
  rule_ops::RespellStem(r.Stem, r.OwnRules);
  if (const rule_ops::Rule cut = rule_ops::FindRule("0a", kTables.TypeRules(r.VerbType))) r.Stem = cut.ApplyTo(r.Stem);
}

std::string BuildTense(VerbRecord r, int subTense) {
  if (subTense < 0 || subTense > 11) return {};
  const std::string_view rules = kTables.TypeRules(r.VerbType);
  const SStr<engine::kStemCap> stem = rule_ops::SubTenseStem(r.Stem, rules, subTense);
  rule_ops::Cells cells;
  if (subTense == 0 || subTense >= 7) {
    cells[1] = stem;
    if (subTense >= 7) cells[1] += kNominalEndings[subTense - 7];
    return rule_ops::JoinCells(cells, 1);
  }
  rule_ops::SubTenseCells(cells, stem, rules, kTables, subTense);
  if (subTense == 3 || subTense == 6) cells[4].clear();
  return rule_ops::JoinCells(cells);
}

}  // namespace

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildTense = BuildTense,
};

}  // namespace taiv_hit
