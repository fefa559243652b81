// Etruscan (langid 91).
//
// A root is cited bare (tur, mul, zila) and Stem keeps it, after the verb's
// own "0x" respelling; a root the database lacks is no verb. No form agrees
// with a person: each builder writes a few forms of the root and a fixed
// suffix, three active (tur;tura, turce, turune), one passive (turuche), five
// participles (turan, tu+ri, turthas, turas, turu) and the two of the
// imperative (tur, turti;turth), whose first is also the root. A key of the
// type respells the root for one group of forms: "1a" the active, "2a" the
// passive, "3a" the participles, "5a" the imperative and the root. "+" marks
// the junction AddEnding changed.
#include "languages/ancient/etruscan.h"

#include "engine/listkit.h"
#include "engine/toolkit.h"
#include "languages/shared/frame.h"
#include "languages/shared/rule_ops.h"

using engine::SStr;
using engine::VerbRecord;
using rule_ops::Cat;

namespace taiv_etr {
namespace {

constexpr rule_ops::LanguageTables kTables{91, ""};

// Roots that end in one of these take an ending as it is (zilari).
constexpr std::string_view kVowels = "aeiou";

// The root a group of forms starts from: Stem, respelled by the type's key of
// that group when it has one.
std::string Root(const VerbRecord& r, std::string_view key) {
  if (const rule_ops::Rule change = rule_ops::FindRule(key, kTables.TypeRules(r.VerbType))) return change.ApplyTo(r.Stem);
  return std::string(r.Stem);
}

}  // namespace

std::string AddEnding(std::string_view root, std::string_view ending) {
  const char last = engine::LastChar(root);
  if (last == 'r') return Cat({root.substr(0, root.size() - 1), "+", ending});
  if (last == '\0' || kVowels.find(last) == std::string_view::npos) return Cat({root, "e+", ending});
  return Cat({root, ending});
}

void AnalyseVerb(std::uint8_t langid, std::string_view verb, VerbRecord& r) {
  r.Stem = verb;
  r.VerbType = static_cast<std::uint8_t>(kTables.LookupVerbType(langid, r.Stem, r.OwnRules));
  rule_ops::RespellStem(r.Stem, r.OwnRules);
  r.Reflexive = 0;
}

std::string BuildActive(VerbRecord r) {
  const std::string root = Root(r, "1a");
  rule_ops::Cells cells;
  rule_ops::SetCell(cells[1], {root, ";", root, "a"});
  rule_ops::SetCell(cells[2], {root, "ce"});
  rule_ops::SetCell(cells[3], {root, "une"});
  return rule_ops::JoinCells(cells, 3);
}

std::string BuildPassive(VerbRecord r) {
  rule_ops::Cells cells;
  rule_ops::SetCell(cells[1], {Root(r, "2a"), "uche"});
  return rule_ops::JoinCells(cells, 1);
}

std::string BuildParticiples(VerbRecord r) {
  const std::string root = Root(r, "3a");
  rule_ops::Cells cells;
  rule_ops::SetCell(cells[1], {root, "an"});
  cells[2] = AddEnding(root, "ri");
  rule_ops::SetCell(cells[3], {root, "thas"});
  rule_ops::SetCell(cells[4], {root, "as"});
  rule_ops::SetCell(cells[5], {root, "u"});
  return rule_ops::JoinCells(cells, 5);
}

std::string BuildImperative(VerbRecord r) {
  const std::string root = Root(r, "5a");
  rule_ops::Cells cells;
  cells[1] = root;
  rule_ops::SetCell(cells[2], {root, "ti;", root, "th"});
  return rule_ops::JoinCells(cells, 2);
}

const engine::LanguageModule kModule{
    .AnalyseVerb = AnalyseVerb,
    .BuildImperative = BuildImperative,
    .BuildActive = BuildActive,
    .BuildPassive = BuildPassive,
    .BuildParticiples = BuildParticiples,
};

}  // namespace taiv_etr
