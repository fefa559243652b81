/*
 * Checks the prefix code strings of five languages and three small word tests against fixed
 * expectations. The prefix functions take a verb, some with a leading number, and answer one code
 * per prefix found, in the order the prefixes stand in the word; no match gives an empty string.
 * The tests share no state and can run in any order.
 */
#include "engine/prefix.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The longer listed prefix wins: aufeinanderfolgen gives aufeinander, not auf. Matching heeds
// case, so the capital in Aufstehen leaves nothing to find.
TEST(PrefixCodes, SeparablePrefixesGetASecondLookAtTheRest) {
  struct Case {
    std::string_view verb;
    std::string_view german;
  } cases[] = {
      {"aufstehen", "/0c{>auf}"},
      {"anerkennen", "/0c{>an}/0d{>er}"},
      {"vorbeigehen", "/0c{>vorbei}/0d{>ge}"},
      {"gehen", "/0d{>ge}"},
      {"aufeinanderfolgen", "/0c{>aufeinander}"},
      {"beantworten", "/0d{>be}"},
      {"mißverstehen", "/0d{>miß}"},
      {"übereinanderlegen", "/0c{>übereinander}"},
      {"zurückgeben", "/0c{>zurück}/0d{>ge}"},
      {"Aufstehen", ""},
      {"kommen", ""},
      {"", ""},
  };
  // With 0, anerkennen first gives an, and then er is found in the rest, erkennen.
  for (const Case& c : cases) EXPECT_EQ(GermanPrefixCodes(0, c.verb), c.german) << c.verb;
  // The look at the rest never goes further.
  EXPECT_EQ(GermanPrefixCodes(1, "anerkennen"), "/0c{>an}");
}

TEST(PrefixCodes, EachLanguageUsesItsOwnList) {
  EXPECT_EQ(DutchPrefixCodes("opbellen"), "/0c{>op}");
  EXPECT_EQ(DutchPrefixCodes("ondergaan"), "/0d{>onder}");
  EXPECT_EQ(DutchPrefixCodes("overeenkomen"), "/0c{>overeen}");
  EXPECT_EQ(DutchPrefixCodes("aanbieden"), "/0c{>aan}");  // no second look: "be" stays
  EXPECT_EQ(DutchPrefixCodes("lopen"), "");
  EXPECT_EQ(AfrikaansPrefixCodes(0, "agteroorval"), "/0c{>agter}/0c{>oor}");
  EXPECT_EQ(AfrikaansPrefixCodes(0, "veroordeel"), "/0d{>veroor}");
  EXPECT_EQ(AfrikaansPrefixCodes(0, "teëstaan"), "/0c{>teë}");
  EXPECT_EQ(MiddleGermanPrefixCodes("vergëzzen"), "/0d{>ver}");
  EXPECT_EQ(MiddleGermanPrefixCodes("ûfstân"), "");
  EXPECT_EQ(YiddishPrefixCodes(0, "awekgejn"), "/0c{>awek}/0d{>ge}");
  EXPECT_EQ(YiddishPrefixCodes(0, "antloifn"), "/0d{>ant}");
  EXPECT_EQ(YiddishPrefixCodes(0, "ankumen"), "/0c{>an}");
  EXPECT_EQ(YiddishPrefixCodes(0, "zenoifgejn"), "/0c{>zenoif}/0d{>ge}");
}

TEST(LexicalTests, VowelsSlenderStemsAndTheLastStemVowel) {
  EXPECT_EQ(CountVowels("stop"), 1);
  EXPECT_EQ(CountVowels("play"), 2);  // "y" counts
  EXPECT_EQ(CountVowels("façade"), 3);
  EXPECT_EQ(CountVowels(""), 0);

  // The last vowel alone does not decide: ceannaigh is not slender although its last vowel is i,
  // while suigh is.
  struct Case {
    std::string_view text;
    bool slender;
  } slender[] = {
      {"cuir", true}, {"rith", true}, {"suigh", true}, {"glan", false}, {"ceannaigh", false},
      {"bris", true}, {"ól", false},  {"", false},     {"díol", false}, {"tiomáin", true},
  };
  for (const Case& c : slender) EXPECT_EQ(IsSlender(c.text), c.slender) << c.text;

  // The closing a does not count: vinna ends in a but is refused for its i, and a lone "a" leaves
  // no stem to look at.
  EXPECT_TRUE(LastStemVowelIsA("kalla"));
  EXPECT_FALSE(LastStemVowelIsA("vinna"));
  EXPECT_FALSE(LastStemVowelIsA("a"));
  EXPECT_FALSE(LastStemVowelIsA("bála"));  // "á" is not "a"
  EXPECT_TRUE(LastStemVowelIsA("tala"));
  EXPECT_FALSE(LastStemVowelIsA("rjóða"));
}

}  // namespace
}  // namespace engine
