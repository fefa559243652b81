// The kit of the one-form languages: default types, ruled forms, one form for
// all persons and the person words of the pronoun rows.
#include "languages/shared/particle_kit.h"

#include <gtest/gtest.h>

#include <string>

#include "languages/shared/rule_ops.h"

namespace particle_kit_test {

TEST(ParticleKit, DefaultTypeByLastLetter) {
  constexpr particle::LetterType rows[] = {{"aé", 1, 4}, {"i", 3}, {"", 2}};
  constexpr particle::LetterType vowelsOnly[] = {{"aé", 1, 4}};
  EXPECT_EQ(particle::DefaultType("fala", rows)->type, 1);
  EXPECT_EQ(particle::DefaultType("fala", rows)->cls, 4);
  EXPECT_EQ(particle::DefaultType("palé", rows)->type, 1);
  EXPECT_EQ(particle::DefaultType("durmi", rows)->type, 3);
  EXPECT_EQ(particle::DefaultType("tin", rows)->type, 2);  // "" takes any letter
  EXPECT_EQ(particle::DefaultType("tin", vowelsOnly), nullptr);
  EXPECT_EQ(particle::DefaultType("", rows), nullptr);
}

TEST(ParticleKit, RuledFormsComeFromTheStemOrAreTheStem) {
  const char* rules = "1a{>*}/3a{a>o}";
  EXPECT_EQ(particle::Ruled("fala", rules, "3a").view(), "falo");
  EXPECT_EQ(particle::Ruled("fala", rules, "1a").view(), "fala*");
  EXPECT_EQ(particle::Ruled("fala", rules, "6a").view(), "fala");
  EXPECT_EQ(particle::Ruled("fala", rules, "").view(), "fala");
}

TEST(ParticleKit, OneFormForAllPersons) {
  EXPECT_EQ(particle::SameForAllPersons("ka wè"), "ka wè/ka wè/ka wè/ka wè/ka wè/ka wè/");
  EXPECT_EQ(particle::SameForAllPersons("wè", "5"), "wè/wè/wè/wè//wè/");
  EXPECT_EQ(particle::SameForAllPersons("wè", "136", 6), "/wè//wè/wè//");
  EXPECT_EQ(particle::SameForAllPersons("wè-tu", {}, 1), "wè-tu/");
  const std::string cell(115, 'a');
  EXPECT_EQ(particle::SameForAllPersons("ka " + cell, {}, 1), "ka " + cell.substr(3) + "/");
}

// Langid 34's pronoun rows: mwen ou i nou zot yo in both.
TEST(ParticleKit, PersonWordsComeFromThePronounRows) {
  constexpr rule_ops::LanguageTables tables{34, ""};
  rule_ops::Cells cells;
  rule_ops::FillCells(cells, "manjé", 1, 7);
  particle::PutPersonWords(cells, tables, 0, "", " ka ");
  EXPECT_EQ(rule_ops::JoinCells(cells, 7),
            "mwen ka manjé/ou ka manjé/i ka manjé/nou ka manjé/zot ka manjé/yo ka manjé/manjé/");
  particle::PutPersonWords(cells, tables, 1, "di", "+", 2);
  EXPECT_EQ(rule_ops::JoinCells(cells, 3), "dimwen+mwen ka manjé/diou+ou ka manjé/i ka manjé/");

  rule_ops::FillCells(cells, "manjé");
  particle::AppendPersonWords(cells, tables, 1, "oon ");
  EXPECT_EQ(rule_ops::JoinCells(cells),
            "manjéoon mwen/manjéoon ou/manjéoon i/manjéoon nou/manjéoon zot/manjéoon yo/");
}

// A list of the module's own in place of a row: items taken in turn, an item
// with alternatives put in as it stands, missing items empty.
TEST(ParticleKit, PersonWordsFromAListOfTheModule) {
  rule_ops::Cells cells;
  rule_ops::FillCells(cells, "karàntA", 1, 7);
  particle::PutPersonWords(cells, "naa/kaa;kin/yaa;taa/mun/kun/", "... ", " ", 7);
  EXPECT_EQ(rule_ops::JoinCells(cells, 7),
            "... naa karàntA/... kaa;kin karàntA/... yaa;taa karàntA/... mun karàntA/... kun karàntA/"
            "...  karàntA/...  karàntA/");
}

}  // namespace particle_kit_test
