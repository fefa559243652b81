/*
 * Checks what LookupVerbType returns and the rule text it leaves in its output argument, against
 * small databases whose rows each test spells out. Lookup wraps the call and packs both results
 * into an Answer, which EXPECT_LOOKUP compares member by member. A FixtureDb has to stand before
 * the lookups that rely on its rows; the last test closes the database instead, so its answers
 * rest on the verb's spelling alone.
 */
#include "engine/lookup.h"

#include <gtest/gtest.h>

#include "tests/engine/verbdb_fixture.h"

namespace engine {
namespace {

using testing::FixtureDb;

struct Answer {
  int type;
  std::string rules;
};

// The buffer goes in already filled, so an expected "" proves that the lookup replaces old text
// even where it finds no rules.
Answer Lookup(int langid, std::string_view verb, std::string_view affix) {
  SStr<kRulesCap> rules = "left over";
  const int type = LookupVerbType(langid, verb, affix, rules);
  return {type, rules.str()};
}

#define EXPECT_LOOKUP(call, type_, rules_) \
  do {                                     \
    const Answer a = call;                 \
    EXPECT_EQ(a.type, type_) << #call;     \
    EXPECT_EQ(a.rules, rules_) << #call;   \
  } while (0)

TEST(LookupVerbType, FindsTheVerbOrItsReflexiveSpelling) {
  FixtureDb db({
      {1, "lavarse", 5, "1c2"},
      {1, "comer", -2, ""},
      {1, "seguir", 0, "F3"},
      {3, "se laver", 3, "A"},
      {4, "lavarsi", 3, "E"},
      {5, "se spala", 1, ""},
      {8, "s'amusar", 16, "E"},
      {9, "se amo", 1, ""},
      {20, "behaves", 7, ""},
  });
  // "lavar" is missing, but "lavarse" follows it in byte order.
  EXPECT_LOOKUP(Lookup(1, "lavar", "se"), 5, "1c2");
  EXPECT_EQ(State().CurrentLangId, 1);
  EXPECT_LOOKUP(Lookup(1, "comer", "se"), 2, "");      // the stored sign does not count
  EXPECT_LOOKUP(Lookup(1, "seguir", "se"), 82, "F3");  // type 0: rules kept, type guessed
  EXPECT_LOOKUP(Lookup(1, "mecer", "se"), 43, "");     // absent: guessed
  EXPECT_LOOKUP(Lookup(1, "lavarse", ""), 5, "1c2");
  EXPECT_LOOKUP(Lookup(3, "laver", "se "), 3, "A");   // affix in front
  EXPECT_LOOKUP(Lookup(4, "lavare", "si"), 3, "E");   // "lavare" + "si" is "lavarsi"
  EXPECT_LOOKUP(Lookup(5, "spala", "se"), 1, "");     // affix, blank, verb
  EXPECT_LOOKUP(Lookup(8, "amusar", "se"), 16, "E");  // "s'" + verb, probed here
  EXPECT_LOOKUP(Lookup(9, "amo", "se "), 1, "");      // Latin has no affixed spelling
  EXPECT_LOOKUP(Lookup(20, "behave", "s"), 7, "");
  EXPECT_LOOKUP(Lookup(125, "amar", "se"), 0, "");
  EXPECT_EQ(State().CurrentLangId, 125);
  // 257 is 256 + 1: the state ends up with 1, yet the rows of langid 1 must not be served, so
  // "lavar" gives 0 here and not 5.
  EXPECT_LOOKUP(Lookup(257, "lavar", "se"), 0, "");  // only langid 1 has verbs
  EXPECT_EQ(State().CurrentLangId, 1);
}

TEST(LookupVerbType, VerbAndAffixAreCutToThirtyCharacters) {
  const std::string verb30(30, 'b');
  // The second key is "amar" plus an affix of exactly 30 characters, 2 + 28. The lookup passes 2 +
  // 29, so it matches only once the affix has lost its last "x".
  FixtureDb db({{1, verb30, 7, ""}, {1, "amarse" + std::string(28, 'x'), 9, "X"}});
  EXPECT_LOOKUP(Lookup(1, verb30 + "extra", "se"), 7, "");
  EXPECT_LOOKUP(Lookup(1, "amar", "se" + std::string(29, 'x')), 9, "X");
}

TEST(LookupVerbType, PrefixCodesJoinRulesThatSayNothingAboutPrefixes) {
  const std::string long238(238, 'x');
  FixtureDb db({
      {22, "aufstehen", 120, "A"},
      {22, "gehen", 130, "N"},
      {22, "beobachten", 105, "0e{>be}"},
      {22, "übersetzen", 110, "0d{>über}"},
      {22, "anfangen", 115, long238},
      {24, "opbellen", 101, "E"},
  });
  EXPECT_LOOKUP(Lookup(22, "aufstehen", ""), 120, "A/0c{>auf}");
  EXPECT_LOOKUP(Lookup(22, "gehen", ""), 130, "N");
  EXPECT_LOOKUP(Lookup(22, "beobachten", ""), 105, "0e{>be}");
  EXPECT_LOOKUP(Lookup(22, "übersetzen", ""), 110, "0d{>über}");
  // The 238 stored characters leave room for two more, so of the appended "/0c{>an}" just "/0"
  // remains.
  EXPECT_LOOKUP(Lookup(22, "anfangen", ""), 115, long238 + "/0");  // cut to 240
  // Not in the fixture: the type is guessed, and the codes of both prefixes are still added, in
  // the order they stand in the verb.
  EXPECT_LOOKUP(Lookup(22, "anerkennen", ""), 4, "/0c{>an}/0d{>er}");
  EXPECT_LOOKUP(Lookup(24, "opbellen", ""), 101, "E/0c{>op}");
  EXPECT_LOOKUP(Lookup(27, "vergëzzen", ""), 140, "/0d{>ver}");
  EXPECT_LOOKUP(Lookup(67, "agteroorval", ""), 0, "/0c{>agter}/0c{>oor}");
  EXPECT_LOOKUP(Lookup(96, "antloifn", ""), 0, "/0d{>ant}");
  EXPECT_LOOKUP(Lookup(20, "understand", ""), 2, "");  // other languages get none
}

TEST(LookupVerbType, WithoutADatabaseEveryVerbIsGuessed) {
  CloseVerbDatabase();
  EXPECT_LOOKUP(Lookup(1, "seguir", "se"), 82, "");
  EXPECT_LOOKUP(Lookup(22, "vorbeigehen", ""), 4, "/0c{>vorbei}/0d{>ge}");
  EXPECT_LOOKUP(Lookup(10, "puhua", ""), 0, "");
}

}  // namespace
}  // namespace engine
