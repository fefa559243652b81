#include "languages/germanic/old_germanic.h"

#include <gtest/gtest.h>

namespace old_germanic {
namespace old_germanic_test {

TEST(OptionalLetters, ListsExpandEveryAlternative) {
  struct Case {
    const char* list;
    const char* longFirst;
    const char* shortFirst;  // the order of Old English
  };
  const Case cases[] = {
      {"kalla(r)/", "kallar;kalla/", "kalla;kallar/"},
      {"(t)e/te/", "te;e/te/", "e;te/te/"},
      {"a(b)c;de/", "abc;ac;de/", "ac;abc;de/"},
      // One pair an alternative: a second stays in both forms.
      {"a(b)c(d)/", "abc(d);ac(d)/", "ac(d);abc(d)/"},
      {"/x/", "/x/", "/x/"},
      // Duplicates are kept.
      {"a()b/", "ab;ab/", "ab;ab/"},
      // Half a pair is copied as it is.
      {"a(b/c)d/", "a(b/c)d/", "a(b/c)d/"},
      // ")" before "(": the long form lacks both, the short one is unchanged.
      {"a)b(c/", "abc;a)b(c/", "a)b(c;abc/"},
      // A second series keeps its backslashes in front of both forms.
      {"\\\\b*ar(s)t;b*art/", "\\\\b*arst;\\\\b*art;b*art/", "\\\\b*art;\\\\b*arst;b*art/"},
      // Text after the last "/" is no cell.
      {"x(y)/z(w)", "xy;x/", "x;xy/"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExpandOptionalForms(c.list), c.longFirst) << c.list;
    EXPECT_EQ(ExpandOptionalForms(c.list, Order::ShortFirst), c.shortFirst) << c.list;
  }
}

TEST(OptionalLetters, ParenthesesRemoved) {
  EXPECT_EQ(RemoveParentheses("a(b)c"), "abc");
  EXPECT_EQ(RemoveParentheses("a)b(c"), "abc");
  EXPECT_EQ(RemoveParentheses("a(b"), "ab");
  EXPECT_EQ(RemoveParentheses("(a)(b)"), "a(b)");
  EXPECT_EQ(ExpandOptional("s(t)"), "st;s");
  EXPECT_EQ(ExpandOptional("s(t)", Order::ShortFirst), "s;st");
  EXPECT_EQ(ExpandOptional("st"), "st");
}

}  // namespace old_germanic_test
}  // namespace old_germanic
