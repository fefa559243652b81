// Texts that can name no verb, each built around "cantar" so that a member that
// let one through would answer with forms, a type or a translation: characters
// code page 1252 lacks (they would turn into "?" and be conjugated by their
// ending), NUL, and the characters of the notation of the answers.
#pragma once

#include <string_view>

namespace kolvane_test {

using namespace std::literals;

inline constexpr std::u16string_view kBadTexts[] = {
    u"\u015Fti",              // ş: Romanian "şti" as a client would write it
    u"cant\u0131ar",          // ı
    u"\u0441\u0430\u043Dtar",  // Cyrillic letters
    u"canta\U0001F600r",      // a character beyond 16 bits (a surrogate pair)
    u"cant\xD800" u"ar",      // half of a surrogate pair
    u"can\0tar"sv,
    u"cantar\0"sv,
    u"can/tar",
    u"can;tar",
    u"can\\tar",
    u"*cantar",
    u"can+tar",
    u"½cantar",
    u"_cantar",
    u"can{tar",
    u"cantar}",
};

}  // namespace kolvane_test
