// Looking a verb up in the verb database, with the language's reflexive affix,
// and guessing a type from the verb's ending when the database has none.
#pragma once

#include <string_view>

#include "engine/state.h"

namespace engine {

// Sets CurrentLangId; finds verb (or its affixed candidate) among the language's
// verbs. Found: rules receive the entry's own rule text and the result is the
// absolute value of the stored type. Not found: rules are emptied. Not found or
// stored with type 0: the result is GuessVerbType. For German, Dutch, Middle
// High German, Afrikaans and Yiddish the verb's prefix codes are appended to rules.
int LookupVerbType(int langid, std::string_view verb, std::string_view affix, SStr<kRulesCap>& rules);

// The type guessed from the verb's ending by the language's ordered list; 0 when
// nothing matches or the language has no list.
int GuessVerbType(int langid, std::string_view verb);

}  // namespace engine
