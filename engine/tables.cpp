// Placeholder until the generated tables land: every table is empty.
#include "engine/tables.h"

namespace engine {

std::string_view TypeRules(int, int) { return {}; }
std::string_view SuffixItem(int, int) { return {}; }
std::string_view PronounItem(int, int, int) { return {}; }
std::string_view AuxiliaryVerbs(int) { return {}; }

}  // namespace engine
