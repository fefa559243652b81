#include "service/verb_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace service {
namespace {

// Texts are narrowed several characters at a time: every character below
// 0x200, and a few beyond, at every place of texts of every length up to
// five runs of eight, among letters that are verb text, narrow as each alone.
TEST(VerbText, TextsNarrowAsTheirCharactersOneByOne) {
  std::vector<char16_t> probes;
  for (char16_t c = 0; c < 0x200; ++c) probes.push_back(c);
  for (char16_t c : {0x0153, 0x20AC, 0x2122, 0xD800, 0xFFFF}) probes.push_back(c);
  // Letters with a hyphen, which the notation's neighbours send down the slow
  // path, and letters without, which a block of the quick one takes whole.
  for (const std::u16string letters : {u"cant\u00E9r '-\u00FF\u00E7", u"cant\u00E9r'\u00FF \u00E7"}) {
    for (std::size_t length = 1; length <= 40; ++length) {
      for (std::size_t at = 0; at < length; ++at) {
        for (const char16_t probe : probes) {
          std::u16string text;
          for (std::size_t i = 0; i < length; ++i) text += i == at ? probe : letters[i % letters.size()];
          std::string want;
          bool named = true;
          for (const char16_t c : text) {
            named = named && VerbTextByte(c) >= 0;
            want += static_cast<char>(VerbTextByte(c));
          }
          std::string got(length, '\0');
          ASSERT_EQ(NarrowVerbText(text, got.data()), named)
              << "length " << length << ", character " << int(probe) << " at " << at;
          if (named) {
            ASSERT_EQ(got, want) << "length " << length << ", character " << int(probe) << " at " << at;
          }
        }
      }
    }
  }
  std::string none;
  EXPECT_TRUE(NarrowVerbText(u"", none.data()));
}

}  // namespace
}  // namespace service
