/*
 * Pins down how the fixed-capacity string SStr, a fresh VerbRecord and the free text helpers
 * behave at and beyond their limits. Positions count from 1, a search answers 0 when it finds
 * nothing, and arguments outside the text are clamped or ignored rather than reported. Delete and
 * Insert change their string in place, on std::string and SStr alike.
 */
#include "engine/text.h"

#include <gtest/gtest.h>

#include "engine/state.h"

namespace engine {
namespace {

TEST(Charset, LiteralsAreCodePage1252Bytes) {
  // The checks below look at byte 0 alone, so each letter must be a single byte. In UTF-8 "½"
  // would be two bytes beginning with 0xC2.
  ASSERT_EQ(std::string_view("½").size(), 1u);
  EXPECT_EQ(static_cast<unsigned char>("½"[0]), 0xBD);
  EXPECT_EQ(static_cast<unsigned char>("œ"[0]), 0x9C);  // a 0x80-0x9F letter
  EXPECT_EQ(static_cast<unsigned char>("é"[0]), 0xE9);
}

TEST(SStr, CutsToCapacityOnEveryStore) {
  SStr<5> s = "abcdefgh";
  EXPECT_EQ(s.view(), "abcde");
  s = "xy";
  // "xy" leaves room for 3 of the 5 characters, so the append keeps "123" and drops the rest.
  s += "1234567";
  EXPECT_EQ(s.view(), "xy123");
  s += 'z';
  EXPECT_EQ(s.view(), "xy123");
  EXPECT_EQ(s.at(1), 'x');
  EXPECT_EQ(s.at(0), '\0');
  EXPECT_EQ(s.at(6), '\0');
}

TEST(VerbRecord, FreshRecordKeepsFirst30CharactersOfTheVerb) {
  VerbRecord r;
  r.Stem = std::string(31, 'a') ;
  EXPECT_EQ(r.Stem.size(), 30);
  EXPECT_EQ(r.VerbType, 0);
  EXPECT_EQ(r.Footnote, 0);
  EXPECT_TRUE(r.OwnRules.empty());
}

struct CopyCase {
  const char* s;
  int index, count;
  const char* want;
};

TEST(TextHelpers, CopyClampsEveryArgument) {
  // An index below 1 counts as 1 without shortening the count: -5 with count 2 still gives "ab".
  // Index 5 with count 10 stops at the end, "ef".
  const CopyCase cases[] = {
      {"abcdef", 2, 3, "bcd"}, {"abcdef", 0, 3, "abc"}, {"abcdef", -5, 2, "ab"}, {"abcdef", 5, 10, "ef"},
      {"abcdef", 7, 1, ""},    {"abcdef", 2, 0, ""},    {"abcdef", 2, -1, ""},  {"", 1, 1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Copy(c.s, c.index, c.count), c.want) << c.s << " " << c.index << " " << c.count;
  EXPECT_EQ(CopyFrom("abc", 2), "bc");
  EXPECT_EQ(CopyFrom("abc", 9), "");
  EXPECT_EQ(DropLast("abc", 1), "ab");
  EXPECT_EQ(DropLast("abc", 5), "");
}

TEST(TextHelpers, PosAndLastPos) {
  EXPECT_EQ(Pos("b", "abab"), 2);
  EXPECT_EQ(LastPos("b", "abab"), 4);
  EXPECT_EQ(Pos("", "abab"), 0);
  EXPECT_EQ(LastPos("", "abab"), 0);
  EXPECT_EQ(Pos("x", "abab"), 0);
  EXPECT_EQ(LastPos("ababab", "abab"), 0);
  EXPECT_EQ(PosFrom("ab", "abab", 2), 3);
  EXPECT_EQ(PosFrom("ab", "abab", 9), 0);
}

TEST(TextHelpers, DeleteAndInsertNeverLeaveTheString) {
  std::string s = "abcdef";
  Delete(s, 0, 2);
  EXPECT_EQ(s, "abcdef");
  Delete(s, 7, 2);
  EXPECT_EQ(s, "abcdef");
  Delete(s, 5, 9);
  EXPECT_EQ(s, "abcd");
  Insert("X", s, 0);
  EXPECT_EQ(s, "Xabcd");
  Insert("Y", s, 99);
  EXPECT_EQ(s, "XabcdY");
  Insert("Z", s, 3);
  EXPECT_EQ(s, "XaZbcdY");

  SStr<4> f = "abcd";
  // The full string would become "aXYbcd"; the cut to 4 characters drops its tail, not the
  // inserted text.
  Insert("XY", f, 2);
  EXPECT_EQ(f.view(), "aXYb");
  Delete(f, 1, 1);
  EXPECT_EQ(f.view(), "XYb");
}

TEST(TextHelpers, AtAndLastChar) {
  EXPECT_EQ(At("abc", 1), 'a');
  EXPECT_EQ(At("abc", 0), '\0');
  EXPECT_EQ(At("abc", 4), '\0');
  EXPECT_EQ(LastChar(""), '\0');
  EXPECT_EQ(Cut("abcdef", 3), "abc");
  EXPECT_EQ(Cut("ab", -1), "");
}

}  // namespace
}  // namespace engine
