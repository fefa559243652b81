#include "engine/toolkit.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct RuleValueCase {
  const char* key;
  const char* rules;
  int want;
};

TEST(RuleValue, FindsKeysAsEntryPrefixesAndReadsTheirNumber) {
  const RuleValueCase cases[] = {
      {"F", "1c7/F3002", 3002},   // second entry
      {"F", "2F5", -1},           // an "F" inside an entry is no entry
      {"F", "F", 0},              // key alone
      {"1c", "1c7", 7},
      {"c", "1c7", -1},           // keys match only at an entry's start
      {"2c", "1a/2c1/3b", 1},     // "2c" finds "2c1"
      {"2b", "2b{s>fui}", 0},
      {"2b", "2b1{x>y}", 1},      // reading stops at the brace
      {"F", "F1090", 1090},
      {"F", "x/F12/F13", 12},     // first place wins
      {"A", "A/E", 0},
      {"E", "A/E", 0},
      {"Z", "A/E", -1},
      {"F", "", -1},
      {"F", "F  42", 42},         // leading blanks
      {"F", "F-42", -42},         // a sign counts when the text was read to its end
      {"F", "F-42x", 42},         // ... and not when reading stopped early
      {"F", "F+7", 7},
      {"F", "F$1F", 31},          // hexadecimal prefixes
      {"F", "Fx10", 16},
      {"F", "F0x10", 16},
      {"F", "F0X1g", 1},
      {"F", "Fabc", 0},           // begins with a non-digit
      {"F", "F99999999999", 999999999},  // stops rather than overflows
  };
  for (const auto& c : cases) EXPECT_EQ(RuleValue(c.key, c.rules), c.want) << c.key << " in " << c.rules;
}

TEST(ParseRule, TakesTheTextsAfterTheFirstOccurrenceAnywhere) {
  SStr<kCellCap> from, to;
  ParseRule("2b", "2b{s>fui}", from, to);
  EXPECT_EQ(from.view(), "s");
  EXPECT_EQ(to.view(), "fui");
  ParseRule("0c", "0c{>auf}", from, to);
  EXPECT_EQ(from.view(), "");
  EXPECT_EQ(to.view(), "auf");
  // The match is anywhere, so a longer key that begins with the wanted one answers.
  ParseRule("4a", "4ac{ü>+u}", from, to);
  EXPECT_EQ(from.view(), "{ü");
  EXPECT_EQ(to.view(), "+u");
  // No ">": empty from, to up to the "}".
  ParseRule("1a", "1a{abc}", from, to);
  EXPECT_EQ(from.view(), "");
  EXPECT_EQ(to.view(), "abc");
  // No "}": empty to.
  ParseRule("1a", "1a{x>y", from, to);
  EXPECT_EQ(from.view(), "x");
  EXPECT_EQ(to.view(), "");
  // Texts are cut to 115 characters.
  ParseRule("1a", "1a{" + std::string(200, 'f') + ">" + std::string(200, 't') + "}", from, to);
  EXPECT_EQ(from.size(), 115);
  EXPECT_EQ(to.size(), 115);
  ParseRule("9z", "1a{x>y}", from, to);
  EXPECT_TRUE(from.empty());
  EXPECT_TRUE(to.empty());
}

TEST(GetRule, SucceedsOnlyForKeysWithAnEntry) {
  EXPECT_TRUE(GetRule("2b", "1a/2b{s>fui}/"));
  EXPECT_EQ(State().RuleFrom.view(), "s");
  EXPECT_EQ(State().RuleTo.view(), "fui");
  EXPECT_FALSE(GetRule("b", "1a/2b{s>fui}/"));
  EXPECT_TRUE(State().RuleFrom.empty());
  EXPECT_TRUE(State().RuleTo.empty());

  SStr<kCellCap> from = "x", to = "y";
  EXPECT_FALSE(GetRule("9a", "", from, to));
  EXPECT_TRUE(from.empty() && to.empty());
}

TEST(ReplaceLast, ReplacesAppendsOrLeavesAlone) {
  EXPECT_EQ(ReplaceLast("abab", "ab", "X"), "abX");
  EXPECT_EQ(ReplaceLast("abab", "", "X"), "ababX");
  EXPECT_EQ(ReplaceLast("abab", "z", "X"), "abab");
  EXPECT_EQ(ReplaceFirst("abab", "ab", "X"), "Xab");
  EXPECT_EQ(ReplaceFirst("abab", "", "X"), "ababX");
  // from and to are strings of 115.
  const std::string longTo(200, 't');
  EXPECT_EQ(ReplaceLast("a", "a", longTo), std::string(115, 't'));
}

TEST(FormLists, SlashItemAndCounts) {
  EXPECT_EQ(SlashItem("a/b/c/", 3), "c");
  EXPECT_EQ(SlashItem("a/b/c/", 4), "");
  EXPECT_EQ(SlashItem("a/b/c", 3), "");  // text after the last "/" is never returned
  EXPECT_EQ(SlashItem("a/b/c", 0), "a");
  EXPECT_EQ(SlashItem("a/b/c", -3), "a");
  EXPECT_EQ(SlashItem("", 1), "");
  EXPECT_EQ(SlashItem("//x/", 3), "x");
  EXPECT_EQ(SlashCount("a/b/c"), 2);
  EXPECT_EQ(SlashCount(""), 0);

  EXPECT_EQ(AlternativeCount("abc"), 1);
  EXPECT_EQ(AlternativeCount(""), 1);
  EXPECT_EQ(AlternativeCount("a;b/"), 3);
  EXPECT_EQ(AlternativeItem("*ví;*guí", 2), "*guí");
  EXPECT_EQ(AlternativeItem("*ví;*guí", 1), "*ví");
  EXPECT_EQ(AlternativeItem("*ví;*guí", 3), "");
  EXPECT_EQ(AlternativeItem("a;b", 257), "a");  // n taken modulo 256
  EXPECT_EQ(ReplaceLastInAlternatives("cantó;cantó", "ó", "o"), "canto;canto");
}

TEST(DelimitedField, CountsFromZeroAndKeepsTheTail) {
  EXPECT_EQ(DelimitedField(0, "/", "a/b/c"), "a");
  EXPECT_EQ(DelimitedField(2, "/", "a/b/c"), "c");
  EXPECT_EQ(DelimitedField(3, "/", "a/b/c"), "");
  EXPECT_EQ(DelimitedField(1, "::", "a::b::c"), "b");
  EXPECT_EQ(DelimitedField(0, "/", ""), "");
  EXPECT_EQ(DelimitedField(1, "", "abc"), "");
}

TEST(Marks, StripPrefixAndDrop) {
  EXPECT_EQ(StripMarks("*fu+i_½"), "fui");
  EXPECT_EQ(CharToSlash(';', "a;b;c"), "a/b/c");
  EXPECT_EQ(PrefixAlternatives("\\\\abc;def", "_"), "\\\\_abc;_def");
  EXPECT_EQ(PrefixAlternatives("", "_"), "");
  EXPECT_EQ(PrefixAlternatives("a", "123456789"), "12345678a");

  EXPECT_EQ(DropArchaicAlternatives("vos;½vosotros/"), "vos/");
  EXPECT_EQ(DropArchaicAlternatives("a½b;c/"), "c/");  // "½" anywhere marks it archaic
  EXPECT_EQ(DropArchaicAlternatives("½a;½b/"), "½a;½b/");
  EXPECT_EQ(DropArchaicAlternatives("½a/"), "½a/");
  EXPECT_EQ(DropArchaicAlternatives("a;½b;c/"), "a;c/");
  EXPECT_EQ(State().ResultText, "a;c/");
  EXPECT_EQ(DropArchaicAlternatives(""), "/");
}

TEST(ApplyVRules, RespellsInOrderAndAlwaysEnds) {
  EXPECT_EQ(ApplyVRules("paanii", "v{aa>A}/v{ee>E}/v{ii>I}/v{uu>U}/"), "pAnI");
  EXPECT_EQ(ApplyVRules("aaaa", "v{aa>A}/"), "AA");
  EXPECT_EQ(ApplyVRules("a´´b´", "v{´´>s}/v{´>z}/"), "asbz");
  EXPECT_EQ(ApplyVRules("abc", "x{a>b}/v{>q}/"), "abc");  // not a v rule; empty from
  // Rules whose replacement brings their own text back would loop forever;
  // they stop instead.
  const std::string grown = ApplyVRules("ab", "v{ab>aab}/");
  EXPECT_LE(grown.size(), 4096u + 3);
  EXPECT_EQ(ApplyVRules("ab", "v{ab>ab}/"), "ab");
}

TEST(Letters, TwoDigitsVowelsAndAccents) {
  EXPECT_EQ(TwoDigits(4), "04");
  EXPECT_EQ(TwoDigits(260), "04");
  EXPECT_EQ(TwoDigits(22), "22");
  EXPECT_EQ(TwoDigits(255), "255");
  EXPECT_EQ(TwoDigits(-1), "255");

  EXPECT_TRUE(IsVowel("a"));
  EXPECT_TRUE(IsVowel("@"));
  EXPECT_TRUE(IsVowel("ÿ"));
  EXPECT_FALSE(IsVowel(""));
  EXPECT_FALSE(IsVowel("b"));
  EXPECT_FALSE(IsVowel('\0'));

  const std::pair<char, const char*> accents[] = {
      {'a', "á"}, {'á', "à"}, {'å', "ä"}, {'ä', "o"}, {'ü', "y"}, {'ÿ', "e"},
      {'ë', "i"}, {'î', "ï"}, {'ï', ""},  {'@', "a"}, {'b', "@"}, {'\0', "@"},
  };
  for (const auto& [c, want] : accents) EXPECT_EQ(AccentVowel(c), want) << c;

  EXPECT_EQ(UnaccentChar('ã'), 'a');
  EXPECT_EQ(UnaccentChar('ÿ'), 'y');
  EXPECT_EQ(UnaccentChar('ç'), 'ç');
  EXPECT_EQ(UnaccentChar('å'), 'å');
  EXPECT_EQ(UnaccentChar('Á'), 'Á');
  EXPECT_EQ(LastChars("abcdef", 2), "ef");
  EXPECT_EQ(LastChars("abc", 5), "abc");
  EXPECT_EQ(LastChars("abc", 256), "");  // n modulo 256
}

}  // namespace
}  // namespace engine
