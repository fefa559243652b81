// The cheap reads of the shared rule operations: the noted rule
// string answers every read as the plain read does (found keys, keys that begin
// no entry, one-letter and empty keys, keys inside an entry or a braced text);
// list items taken in turn; the last letters of seam tails.
#include "languages/shared/rule_reads.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace rule_reads_test {

TEST(RuleKeys, AnswersAsThePlainRead) {
  const std::string many = [] {
    std::string s;
    for (char c = 'a'; c <= 'z'; ++c) s += std::string("x") + c + "3/";
    return s + "1q7";
  }();
  const std::string_view rules[] = {
      "",
      "1",
      "1a",
      "1a5/2b{hab>hube}/3a0/1e5/5b1",
      "1d1/c0{u>ú}/a14/b20",
      "2b{s>fui}/1a{x>1c}",                // "1c" inside a braced text begins no entry
      "1s{d>*dou/1t/+dá/}/1tz",            // a "/" in braces begins an entry for the plain read too
      "4a{>*o}/",                          // an empty last entry
      "1a-3/1b+2/1c$1F",                   // signs and hexadecimal numbers
      many,
  };
  const std::string_view keys[] = {"",   "1",  "1a", "1a5", "1a6", "1b",  "1c", "1t", "1tz", "2",
                                   "2b", "3a", "5b", "c0",  "a1",  "a14", "x",  "xq", "xz",  "1q"};
  for (std::string_view text : rules) {
    const rule_ops::RuleKeys noted(text);
    for (std::string_view key : keys) {
      SCOPED_TRACE(std::string(text) + " | " + std::string(key));
      EXPECT_EQ(noted.Value(key), engine::RuleValue(key, text));
      EXPECT_EQ(noted.Has(key), rule_ops::Has(key, text));
      EXPECT_EQ(noted.Gives(key, 5), rule_ops::Gives(key, text, 5));
      const rule_ops::Rule plain = rule_ops::FindRule(key, text);
      const rule_ops::Rule found = noted.Find(key);
      EXPECT_EQ(found.value, plain.value);
      EXPECT_EQ(found.from.view(), plain.from.view());
      EXPECT_EQ(found.to.view(), plain.to.view());
    }
  }
}

TEST(ListItems, TakenInTurnAsListItemGivesThem) {
  const std::string_view lists[] = {"", "dou,dás,dá,damos,dais,dão,", "a,,b", ",", "soy;so/eres/"};
  for (std::string_view list : lists) {
    for (char sep : {',', '/'}) {
      rule_ops::ListItems items(list, sep);
      for (int p = 1; p <= 8; ++p) EXPECT_EQ(items.Next(), rule_ops::ListItem(list, p, sep)) << list << " " << p;
    }
  }
}

TEST(TwoLetterEnding, AnswersAsTheLastMatchingEnding) {
  constexpr rule_ops::EndingClass kTable[] = {{"ar", 1}, {"ér", 2, 1}, {"or", 2}, {"ír", 3, 1}};
  static_assert(rule_ops::TwoLetterEndings(kTable));
  constexpr rule_ops::EndingClass kLonger[] = {{"ar", 1}, {"ear", 2}};
  constexpr rule_ops::EndingClass kTwice[] = {{"ar", 1}, {"ar", 2}};
  static_assert(!rule_ops::TwoLetterEndings(kLonger) && !rule_ops::TwoLetterEndings(kTwice));
  for (std::string_view word : {"", "r", "ar", "cantar", "comér", "pôr", "pór", "reír", "ir", "x", "arx", "Ar"})
    EXPECT_EQ(rule_ops::TwoLetterEnding(word, kTable), rule_ops::LastMatchingEnding(word, kTable)) << word;
}

}  // namespace rule_reads_test
