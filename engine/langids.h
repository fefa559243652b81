// Langids by name, one constant per line of languages/languages.def:
// lang::German is 22, lang::OldNorse 17; a language without a name is named by
// its code (lang::hai is 33). The engine and the service branch on a language
// only through these, so a search for a language's name finds every place that
// treats it apart.
#pragma once

#include <cstdint>

namespace lang {

#define LANGUAGE(id, code, Name, name) inline constexpr std::uint8_t Name = id;
#define PENDING(id, code, Name, name) inline constexpr std::uint8_t Name = id;
#include "languages/languages.def"
#undef LANGUAGE
#undef PENDING

}  // namespace lang
