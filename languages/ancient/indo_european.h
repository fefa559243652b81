// Indo-European (langid 97): the module taiv_pie, its table wrappers included.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace taiv_pie {

// The engine's tables bound to langid 97.
std::string_view TypeRules(int type);
std::string_view SuffixItem(int n);
// The database lookup (no reflexive affix); the caller's langid is passed through.
int LookupVerbType(int langid, std::string_view verb, engine::SStr<engine::kRulesCap>& rules);

void AnalyseVerb(std::uint8_t langid, std::string_view verb, engine::VerbRecord& r);
// The root as the tree's "Root" shows it, one cell.
std::string BuildRoot(engine::VerbRecord r);
// Six cells of the root, the boundary and the sub-tense's ending set; a
// sub-tense of no set gives the root and the boundary alone.
std::string BuildTense(engine::VerbRecord r, int subTense);

extern const engine::LanguageModule kModule;

}  // namespace taiv_pie
