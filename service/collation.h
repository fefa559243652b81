// The order of the infinitive list: the user's locale collation, ignoring case.
#pragma once

#include <string_view>

namespace service {

// Negative, zero or positive as a sorts before, with or after b. Both are code
// page 1252 text. On Windows this is the platform's comparison with the user's
// locale; the native build follows the same rules for the letters of code page
// 1252: letters compare by their base letter first (accents only break ties,
// "æ" and "ß" count as "ae" and "ss"), symbols sort before digits and digits
// before letters, hyphens and apostrophes count only when nothing else differs.
int CompareText(std::string_view a, std::string_view b);

}  // namespace service
