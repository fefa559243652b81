/*
 * Checks the operations that read rule strings and apply them to a verb's cells. A rule string
 * holds entries separated by "/", each a key followed by a number or by a braced from>to pair.
 * Cells hold one form per person, with alternatives joined by ";", and a string of digits selects
 * the persons to change. The tests go from reading a rule, through cells, lists and ending tables,
 * to rules applied directly to cells.
 */
#include "languages/shared/rule_ops.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace rule_ops {
namespace rule_ops_test {

TEST(FindRule, ReadsNumberAndTextsWithoutTheSharedBuffers) {
  // A marker value: FindRule must return its texts in the Rule itself and leave this shared buffer
  // alone.
  engine::State().RuleFrom = "untouched";
  const Rule strong = FindRule("2b", "1c7/1e6/2b{s>fui}/2c3");
  EXPECT_TRUE(strong);
  // An entry with texts but no number has value 0 and still counts as found; a missing entry has
  // -1. Test the rule itself, not whether its value is nonzero.
  EXPECT_EQ(strong.value, 0);
  EXPECT_EQ(strong.from.view(), "s");
  EXPECT_EQ(strong.to.view(), "fui");
  EXPECT_EQ(strong.ApplyTo("s"), "fui");
  EXPECT_EQ(engine::State().RuleFrom.view(), "untouched");

  const Rule numbered = FindRule("1a", "1a5");
  EXPECT_EQ(numbered.value, 5);
  EXPECT_TRUE(numbered.from.empty());

  // A key met only inside an entry has no entry: no texts either.
  const Rule missing = FindRule("c0", "1c0{u>ú}");
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.value, -1);
  EXPECT_TRUE(missing.to.empty());

  // An empty from-text appends.
  EXPECT_EQ(FindRule("2b", "2b{>fui}").ApplyTo(""), "fui");

  EXPECT_TRUE(Has("2c", "1a/2c1"));
  EXPECT_TRUE(Gives("2c", "1a/2c1", 1));
  EXPECT_FALSE(Gives("2c", "1a/2c1", 0));
  EXPECT_FALSE(Has("3", "1a/2c1"));
}

TEST(Cells, ReplaceAndAddAlternativesInPersonSets) {
  Cells c;
  FillCells(c, "pens");
  // The mark goes in front of the whole cell, not beside the changed letters: "pens" gives
  // "*piens".
  ReplaceInCells(c, "1236", "e", "ie", "*");
  EXPECT_EQ(JoinCells(c), "*piens/*piens/*piens/pens/pens/*piens/");
  EXPECT_EQ(engine::State().ResultText, "*piens/*piens/*piens/pens/pens/*piens/");

  FillCells(c, "irgo");
  AddReplacedAlternative(c, "16", "irg", "yerg");
  EXPECT_EQ(c[1].view(), "irgo;yergo");
  EXPECT_EQ(c[2].view(), "irgo");
  // The whole cell is the text the rule changes, earlier alternatives included.
  AddReplacedAlternative(c, "1", "o", "ó", "+");
  // Only the last "o" of "irgo;yergo" is replaced, giving "irgo;yergó"; the "+" then stands before
  // that whole text, which is added after a ";".
  EXPECT_EQ(c[1].view(), "irgo;yergo;+irgo;yergó");

  // Digits outside 1 to 8 and other characters name no person.
  ReplaceInCells(c, "09x", "i", "X");
  EXPECT_EQ(JoinCells(c, 2), "irgo;yergo;+irgo;yergó/irgo/");
}

TEST(Cells, RewriteAndAlternativesByPerson) {
  Cells c;
  FillCells(c, "fin");
  RewriteCells(c, "123", [](int p, std::string_view cell) { return Cat({cell, p == 3 ? "it" : "is"}); });
  // The callback sees the cell as already rewritten, so person 3 adds "*finit3" to "finit".
  AddAlternativeBy(c, "13", "*", [](int p, std::string_view cell) { return Cat({cell, std::to_string(p)}); });
  EXPECT_EQ(JoinCells(c, 4), "finis;*finis1/finis/finit;*finit3/fin/");
  EXPECT_TRUE(IsOneOf(22, {22, 99, 139}));
  EXPECT_FALSE(IsOneOf(23, {22, 99, 139}));
  EXPECT_FALSE(IsOneOf(0, {}));
}

TEST(Lists, PersonAndCommaItems) {
  EXPECT_EQ(ListItem("soy/eres/es/somos/sois/son/", 2), "eres");
  EXPECT_EQ(ListItem("soy/eres/es/somos/sois/son/", 6), "son");
  EXPECT_EQ(ListItem("soy/eres/es/somos/sois/son/", 7), "");
  EXPECT_EQ(ListItem("a/b/c", 3), "");  // text after the last separator is no item
  // Item 0 reads as the first item.
  EXPECT_EQ(ListItem("a/b/", 0), "a");
  EXPECT_EQ(ListItem("dou,dás,dá,damos,dais,dão,", 3, ','), "dá");
  EXPECT_EQ(ListItem("dou,dás,", 4, ','), "");

  // Each alternative of the person's item replaces the stem "an" within the cell, so the ending
  // "em" is repeated after both "*vau" and "*vaig".
  EXPECT_EQ(PersonListCell("anem", "an", "*vau;*vaig/ves*//", 1), "*vauem;*vaigem");
  EXPECT_EQ(PersonListCell("anem", "an", "*vau;*vaig/ves*//", 3), "em");  // empty item: one empty alternative
}

TEST(Alternatives, MapAndPick) {
  const auto dropI = [](std::string_view a) { return engine::ReplaceLast(a, "i", ""); };
  // The function runs on each alternative separately; a single ReplaceLast over the whole text
  // would have taken the "i" from "*sois" alone.
  EXPECT_EQ(MapAlternatives("cantáis;*sois", dropI), "cantás;*sos");
  EXPECT_EQ(MapAlternatives("", dropI), "");
  EXPECT_EQ(MapAlternatives("a;;b", [](std::string_view a) { return Cat({"<", a, ">"}); }), "<a>;<>;<b>");
  EXPECT_EQ(AlternativeOf("*ví;*guí", 1), "*ví");
  EXPECT_EQ(AlternativeOf("*ví;*guí", 2), "*guí");
  EXPECT_EQ(AlternativeOf("*ví;*guí", 3), "");
  EXPECT_EQ(AlternativeOf("", 1), "");
}

TEST(EndingClasses, LastOrFirstMatchingRow) {
  // Each row holds an ending, its class and an optional flag. Row order decides the result when
  // endings overlap: "cantár" matches both "ár" and "r", giving class 9 from the last match and
  // the flagged row from the first.
  constexpr std::array<EndingClass, 4> table{{{"a", 1}, {"ea", 2}, {"ár", 1, 1}, {"r", 9}}};
  EXPECT_EQ(LastMatchingEnding("vedea", table)->cls, 2);  // "a" then "ea": the later wins
  EXPECT_EQ(FirstMatchingEnding("vedea", table)->cls, 1);
  EXPECT_EQ(LastMatchingEnding("cantár", table)->cls, 9);
  EXPECT_EQ(FirstMatchingEnding("cantár", table)->flag, 1);
  // No match gives a null pointer, so a caller must check it before reading the class.
  EXPECT_EQ(LastMatchingEnding("xyz", table), nullptr);
  EXPECT_EQ(LastMatchingEnding("", table), nullptr);
}

TEST(LanguageTables, ForwardsTheLanguagesLangidAndAffix) {
  constexpr LanguageTables es{1, "se"};
  EXPECT_EQ(es.TypeRules(0), "");
  EXPECT_EQ(es.SuffixItem(0), "");
  // Filled beforehand so that the check below proves the lookup empties the buffer when it finds
  // no rules.
  SStr<engine::kRulesCap> rules = "stale";
  es.LookupVerbType(257, "", rules);
  EXPECT_EQ(engine::State().CurrentLangId, 1);  // the caller's langid, kept to its low byte
  EXPECT_TRUE(rules.empty());
}

TEST(RulesOnCells, SubstitutionsAndPersonLists) {
  Cells c;
  FillCells(c, "anar");
  // The result is built from the stem, not from the cell, so the "ar" of "anar" disappears. Person
  // 4 keeps both alternatives of its item, and the empty sixth item leaves an empty cell.
  SetPersonList(c, "123456", "an", FindRule("1s", "1a/1s{an>*vaig/*vas/*va/anem;½anam/aneu//}"));
  EXPECT_EQ(JoinCells(c), "*vaig/*vas/*va/anem;½anam/aneu//");
  // The alternative takes item p whole; the stem is respelled, not the cell.
  FillCells(c, "cant");
  AddPersonListAlternative(c, "14", "cant", FindRule("2u", "2u{nt>nti/x/y/ntem;q/}"));
  // For person 1, "nt" in "cant" becomes "nti", giving "canti"; for person 4 it becomes "ntem;q",
  // giving "cantem;q". Items "x" and "y" go unused because persons 2 and 3 were not selected.
  EXPECT_EQ(JoinCells(c, 4), "cant;canti/cant/cant/cant;cantem;q/");
  ApplyRule(c, "23", FindRule("5a", "5a{a>*e}"));
  // This works on the cell left by the rule before it: "c*ent" stays and "c*int" is added, so
  // swapping the two calls would change the result.
  AddRuleAlternative(c, "3", FindRule("5d", "5d{e>i}"));
  EXPECT_EQ(JoinCells(c, 4), "cant;canti/c*ent/c*ent;c*int/cant;cantem;q/");
  // A rule without an entry changes nothing.
  const Rule none = FindRule("9z", "5a{a>*e}");
  ApplyRule(c, "1", none);
  AddRuleAlternative(c, "1", none);
  SetPersonList(c, "1", "x", none);
  AddPersonListAlternative(c, "1", "x", none);
  EXPECT_EQ(c[1].view(), "cant;canti");
}

}  // namespace rule_ops_test
}  // namespace rule_ops
