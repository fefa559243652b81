// The layout of the language-specific tenses shared by the Albanian and
// Hittite modules, read from rule strings of the test's own (the type tables
// hold no person list "s" and no word in front outside sub-tense 3 and 8 to 10).
#include "languages/shared/sub_tense.h"

#include <gtest/gtest.h>

#include <string>

namespace sub_tense_test {

constexpr rule_ops::LanguageTables kAlbanian{103, ""};

std::string Cells(std::string_view stem, std::string_view rules, int n) {
  rule_ops::Cells cells;
  const engine::SStr<engine::kStemCap> s = rule_ops::SubTenseStem(stem, rules, n);
  rule_ops::SubTenseCells(cells, s, rules, kAlbanian, n);
  return rule_ops::JoinCells(cells);
}

TEST(SubTense, KeysOfTheSubTense) {
  const struct {
    const char* rules;
    int n;
    const char* want;
  } cases[] = {
      {"", 4, "pun/pun/pun/pun/pun/pun/"},
      {"4p3", 4, "punoj/punon/punon/punojmë/punoni/punojnë/"},
      {"4p1", 4, "pun/pun/pun/pun/pun/pun/"},  // set 1 is the pronoun row
      {"14p3", 4, "pun/pun/pun/pun/pun/pun/"},  // another sub-tense's key
      {"4a{un>in}/4p3", 4, "pinoj/pinon/pinon/pinojmë/pinoni/pinojnë/"},
      {"4h{>u}/4p3", 4, "u punoj/u punon/u punon/u punojmë/u punoni/u punojnë/"},
      {"4p3/4j{on>o}", 4, "punoj/punon/puno/punojmë/punoni/punojnë/"},
      // A person list replaces the ending set, each item taken whole.
      {"4s{n>nA/nB;nC/nD/nE/nF/nG/}/4p3", 4, "punA/punB;nC/punD/punE/punF/punG/"},
      {"12j{>uar}", 12, "pun/pun/punuar/pun/pun/pun/"},
      {"10p10", 10, "punofsha/punofsh/punoftë/punofshim/punofshi/punoshin/"},
  };
  for (const auto& c : cases) EXPECT_EQ(Cells("pun", c.rules, c.n), c.want) << c.rules;
}

// The dictionary form's "0a" is the analysis's: sub-tense 0 does not apply it
// again (gjej cut to gje would become ge).
TEST(SubTense, SubTenseZeroLeavesTheAnalysedStem) {
  EXPECT_EQ(rule_ops::SubTenseStem("gje", "0a{j>}", 0).view(), "gje");
  EXPECT_EQ(rule_ops::SubTenseStem("gje", "1a{j>}", 1).view(), "ge");
  EXPECT_EQ(rule_ops::SubTenseStem("gje", "0h{>u}", 0).view(), "u gje");
  // The word in front and the stem are cut to the stem's size.
  EXPECT_EQ(rule_ops::SubTenseStem(std::string(30, 'a'), "3h{>u}", 3).view(), "u " + std::string(28, 'a'));
}

}  // namespace sub_tense_test
