#include "service/codepage.h"

#include <array>

namespace service {
namespace {

// The character of every byte, looked up without a test per byte.
constexpr auto kCharOf = [] {
  std::array<char16_t, 256> table{};
  for (int b = 0; b < 256; ++b) table[b] = (b >= 0x80 && b < 0xA0) ? kCp1252High[b - 0x80] : static_cast<char16_t>(b);
  return table;
}();

}  // namespace

std::u16string Cp1252ToWide(std::string_view text) {
  std::u16string r(text.size(), u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) r[i] = kCharOf[static_cast<unsigned char>(text[i])];
  return r;
}

std::string WideToCp1252(std::u16string_view text) {
  std::string r(text.size(), '?');
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int b = Cp1252ByteOf(text[i]);
    if (b >= 0) r[i] = static_cast<char>(b);
  }
  return r;
}

}  // namespace service
