#include "languages/romance/spanish.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SpanishAddEnding, RespellsTheSeam) {
  struct Case {
    const char* stem;
    const char* ending;
    int cls;
    const char* want;
  };
  const Case cases[] = {
      {"venc", "o", 2, "+venzo"},        {"pag", "é", 1, "+pagué"},       {"averigu", "e", 1, "+averigüe"},
      {"distingu", "o", 3, "+distingo"}, {"delinqu", "o", 3, "+delinco"}, {"le", "ió", 2, "+leyó"},
      {"bull", "ió", 3, "+bulló"},       {"argü", "ió", 3, "+arguyó"},    {"cant", "o", 1, "canto"},
      {"conoc", "es", 2, "conoces"},                                // front vowel: no change
      {"busc", "", 1, "busc"},           {"venc", "", 2, "+venz"},  // an empty ending is no front vowel
      {"", "iendo", 3, "+yendo"},        {"le", "íeron", 2, "+leyeron"},  {"*ri", "ió", 3, "+*rió"},
      {"tañ", "ió", 2, "+tañó"},         {"venc", "o", 0, "venco"},  // class 0: no consonant rule
  };
  for (const auto& c : cases)
    EXPECT_EQ(conj_esp::AddEnding(c.stem, c.ending, c.cls), c.want) << c.stem << "+" << c.ending;
}

TEST(SpanishVoseo, SecondSingularFromSecondPlural) {
  EXPECT_EQ(conj_esp::VoseoPresent("cantáis", 1), "cantás");
  EXPECT_EQ(conj_esp::VoseoPresent("coméis", 2), "comés");
  EXPECT_EQ(conj_esp::VoseoPresent("*sois", 2), "*sos");
  EXPECT_EQ(conj_esp::VoseoPresent("vivís", 3), "vivís");
  EXPECT_EQ(conj_esp::VoseoPresent("", 1), "");
  EXPECT_EQ(conj_esp::VoseoPresent("a;bis", 1), "a;bs");
  EXPECT_EQ(conj_esp::VoseoImperative("cantad", 1), "cantá");
  EXPECT_EQ(conj_esp::VoseoImperative("comed", 2), "comé");
  EXPECT_EQ(conj_esp::VoseoImperative("vivid", 3), "viví");
  EXPECT_EQ(conj_esp::VoseoImperative("vivid", 0), "vivid");
}

TEST(SpanishClass, ByTheInfinitivesLastTwoLetters) {
  EXPECT_EQ(conj_esp::VerbClass("cantar"), 1);
  EXPECT_EQ(conj_esp::VerbClass("reír"), 3);
  EXPECT_EQ(conj_esp::HasAccentedEnding("reír"), 1);
  EXPECT_EQ(conj_esp::HasAccentedEnding("comer"), 0);
  EXPECT_EQ(conj_esp::VerbClass("xyz"), 0);
  EXPECT_EQ(conj_esp::InfinitiveEnding(3, 1), "ír");
  EXPECT_EQ(conj_esp::InfinitiveEnding(2, 0), "er");
  EXPECT_EQ(conj_esp::InfinitiveEnding(0, 0), "");
}

}  // namespace
