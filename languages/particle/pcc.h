// The particle language of langid 39 (code pcc), which the library gives no
// name: the forms its own builders make from the stem and the type's rules.
#pragma once

#include <string_view>

#include "languages/shared/particle_kit.h"

namespace taiv_pcc {

// The gerund: the type's "6a" form where it has one, else the "1a" form and "n"
// (falan; ten* for teng).
particle::Cell GerundForm(std::string_view stem, std::string_view typeRules);

// The perfect: the type's "2a" form, else its "1a" form, with "ti" in front
// unless the type's "2p" is above 0 (ti fala).
particle::Cell PerfectForm(std::string_view stem, std::string_view typeRules);

}  // namespace taiv_pcc
