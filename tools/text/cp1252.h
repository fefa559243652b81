// UTF-8 data text to code page 1252, the engine's text, for the host tools that
// turn data/ into binary files and sources.
#pragma once

#include <string>
#include <string_view>

namespace tools_text {

// Converts utf8 into out. Returns "" on success, otherwise the problem:
// "malformed UTF-8", "control character U+0009 in a text", or
// "character U+0103 "ă" is not in code page 1252".
std::string Utf8ToCp1252(std::string_view utf8, std::string& out);

// Code page 1252 text as UTF-8 (for messages); a byte the code page leaves
// undefined becomes U+FFFD.
std::string Cp1252ToUtf8(std::string_view text);

// The UTF-16 code unit of a code page 1252 byte as Windows converts it: the five
// bytes the code page leaves undefined become the C1 control of the same number,
// so that every byte comes back unchanged.
char16_t Cp1252ToUtf16(unsigned char byte);

}  // namespace tools_text
