// The Unicode output of GetInflectionW and GetPronoun over any text and langid.
//
// Input: langid (4 bytes, little-endian, signed), then the text.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "service/unicode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const std::uint32_t lo = in.U16();
  const auto langid = static_cast<std::int32_t>(lo | std::uint32_t{in.U16()} << 16);
  const std::string_view text = in.Rest();

  const std::u16string out = service::ToUnicode(langid, text);
  // Every character comes out as characters of the Basic Multilingual Plane.
  for (const char16_t c : out) fuzz::Require(c < 0xD800 || c > 0xDFFF, "no surrogate halves");
  fuzz::Require(service::ToUnicode(langid, text) == out, "the same text converts the same");
  return 0;
}
