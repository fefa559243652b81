#include "languages/germanic/west_norse.h"

#include <gtest/gtest.h>

namespace west_norse_test {

TEST(WestNorse, ReplaceByListTakesTheFirstItemThatMatches) {
  struct Case {
    const char* word;
    const char* from;
    const char* to;
    bool atEnd;
    const char* want;
  };
  const Case cases[] = {
      // The first item in list order wins, not the longest or the last: stt
      // before tt, and tt before stt.
      {"br*astt", "stt/tt/", "+zt/+zt/", true, "br*a+zt"},
      {"br*astt", "tt/stt/", "X/Y/", true, "br*asX"},
      {"v*eitt", "tt", "+zt", true, "v*ei+zt"},  // a list without "/" is one item
      {"v*eitt", "tt/", "+zt/", true, "v*ei+zt"},
      // At the end only with atEnd; anywhere without it, at the last occurrence.
      {"l*aggða", "ggð/ðð/tð/", "+gð/+dd/+tt/", true, "l*aggða"},
      {"l*aggða", "ggð/ðð/tð/", "+gð/+dd/+tt/", false, "l*a+gða"},
      {"aggðggð", "ggð/", "X/", false, "aggðX"},
      // An empty item matches at the end, appending its replacement, and
      // nowhere else.
      {"kall", "/x/", "ar/y/", true, "kallar"},
      {"kall", "/l/", "ar/L/", false, "kalL"},
      {"kall", "/", "ar/", false, "kall"},
      // No match, and an item with nothing to replace it by.
      {"kall", "tt/", "+zt/", true, "kall"},
      {"kallt", "st/t/", "X/", true, "kall"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(west_norse::ReplaceByList(c.word, c.from, c.to, c.atEnd), c.want)
        << c.word << " " << c.from << " " << c.atEnd;
}

}  // namespace west_norse_test
