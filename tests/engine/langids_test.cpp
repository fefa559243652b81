#include "engine/langids.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct Listed {
  int langid;
  std::string_view code;
  std::string_view constant;  // the Name column
  std::string_view name;
};

constexpr Listed kListed[] = {
#define LANGUAGE(id, code, Name, name) {id, #code, #Name, name},
#define PENDING(id, code, Name, name) {id, #code, #Name, name},
#include "languages/languages.def"
#undef LANGUAGE
#undef PENDING
};

// Whether constant is name as languages.def says it must be spelt: without
// blanks and hyphens, an accented letter as one plain letter.
bool SpeltAfter(std::string_view constant, std::string_view name) {
  std::size_t c = 0;
  for (std::size_t n = 0; n < name.size(); ++n) {
    const unsigned char ch = static_cast<unsigned char>(name[n]);
    if (ch == ' ' || ch == '-') continue;
    if (c == constant.size()) return false;
    if (ch >= 0x80) {
      while (n + 1 < name.size() && static_cast<unsigned char>(name[n + 1]) >= 0x80 &&
             static_cast<unsigned char>(name[n + 1]) < 0xC0)
        ++n;  // the rest of a UTF-8 sequence
      ++c;
      continue;
    }
    if (constant[c++] != static_cast<char>(ch)) return false;
  }
  return c == constant.size();
}

// A constant that names another language's langid would send every branch
// written with it to the wrong language, and nothing else would notice.
TEST(LangIds, EachConstantIsItsLanguagesNameOrElseItsCode) {
  for (const Listed& l : kListed) {
    if (l.name.empty()) {
      EXPECT_EQ(l.constant, l.code) << "langid " << l.langid;
    } else {
      EXPECT_TRUE(SpeltAfter(l.constant, l.name)) << "langid " << l.langid << ": " << l.constant;
    }
  }
  // Two languages' names swapped, a word lost, a letter added.
  EXPECT_FALSE(SpeltAfter("Danish", "Dutch"));
  EXPECT_FALSE(SpeltAfter("Old", "Old Norse"));
  EXPECT_FALSE(SpeltAfter("OldNorsee", "Old Norse"));
}

}  // namespace
