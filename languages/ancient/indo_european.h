// Indo-European (langid 97): the module taiv_pie.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace taiv_pie {

void AnalyseVerb(std::uint8_t langid, std::string_view verb, engine::VerbRecord& r);
// The root as the tree's "Root" shows it, one cell.
std::string BuildRoot(engine::VerbRecord r);
// Six cells of the root, the boundary and the sub-tense's ending set; a
// sub-tense of no set gives the root and the boundary alone.
std::string BuildTense(engine::VerbRecord r, int subTense);

extern const engine::LanguageModule kModule;

}  // namespace taiv_pie
