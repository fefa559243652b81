// The old Scandinavian language of langid 87 (code Rsw), which the library
// gives no name: the module taiv_Rsw and its helper module conj_Rsw.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "engine/text.h"

namespace conj_Rsw {

// stem + ending with the seam of the present and the past: the dental "T" of a
// weak past resolved (kast+Ta: kasta, kall+Ta: kallta), the 2sg "t" fitted to
// a stem in a dental (b*æit+t: b*æi+st, kast+t: kas+t), the "R" of an ending
// dropped after a stem in "r" (far+(R): far).
std::string AddEnding(std::string_view stem, std::string_view ending);
// The same in place: cell holds the stem and gets the form.
void AddEndingTo(engine::SStr<engine::kCellCap>& cell, std::string_view ending);

}  // namespace conj_Rsw

namespace taiv_Rsw {

std::string BuildParticiple(engine::VerbRecord r, int kind);

extern const engine::LanguageModule kModule;

}  // namespace taiv_Rsw
