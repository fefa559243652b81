// Hittite (langid 110) through the engine's entry point, on a fixture
// database, and its verb list of data/verbs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/listkit.h"
#include "engine/verbdb.h"
#include "tests/languages/language_fixture.h"

namespace hittite_test {

using language_test::FixtureVerb;

constexpr std::uint8_t kHit = 110;

class Hittite : public language_test::LanguageTest<Hittite, kHit> {
 public:
  static const std::vector<FixtureVerb>& Verbs() {
    static const std::vector<FixtureVerb> verbs = {
        {kHit, "kuen", 1, ""},
        {kHit, "ep", 1, "y03"},
        {kHit, "ed", 1, "0x{e>ä}"},
    };
    return verbs;
  }
};

TEST_F(Hittite, TensesOfKuen) {
  ExpectForms({
      {"kuen", 100, "kuen/"},
      {"kuen", 101, "kuenmi/kuenSi/kuenzi/kuenu(eni/kuenteni/kuenanzi/"},
      {"kuen", 102, "kuenun/kuenta/kuenta/kuenuen/kuenten/kuenir/"},
      {"kuen", 103, "kuenallu/kuen/kuendu//kuenten/kuenandu/"},  // no 1st plural
      {"kuen", 104, "kuenh)ah)ari/kuenta/kuentari/kuenu(aStati/kuenduma/kuenantari/"},
      {"kuen", 106, "kuenh)ah)aru/kuenh)uti/kuentaru//kuendumati/kuenantaru/"},
      {"kuen", 107, "kuenu(ar/"},
      {"kuen", 108, "kuenanna/"},
      {"kuen", 109, "kuenu(anzi/"},
      {"kuen", 110, "kuenu(an/"},
      {"kuen", 111, "kuenant-/"},
      {"ed", 101, "ädmi/ädSi/ädzi/ädu(eni/ädteni/ädanzi/"},
  });
  for (int tense : {33, 99, 112, 244, 0, 20, 30}) EXPECT_EQ(Inflect("kuen", tense), "") << tense;
  // A root the database lacks is no verb.
  EXPECT_EQ(Inflect("walh)", 101), "");
}

// The own y, z and Y keys name sub-tenses: y03 marks every person of the
// active imperative.
TEST_F(Hittite, OwnKeysMarkMissingSubTenses) {
  EXPECT_EQ(Inflect("ep", 103), "_epallu/_ep/_epdu//_epten/_epandu/");
  EXPECT_EQ(Inflect("ep", 101), "epmi/epSi/epzi/epu(eni/epteni/epanzi/");
}

class HittiteVerbList : public language_test::BuiltVerbsTest<HittiteVerbList, kHit> {};

TEST_F(HittiteVerbList, ListedRootsConjugate) {
  const int count = engine::DbVerbCount(kHit);
  EXPECT_GE(count, 6);
  for (int n = 1; n <= count; ++n) {
    const std::string root = engine::DbVerbName(kHit, n);
    EXPECT_EQ(Inflect(root, 100), root + "/") << root;
    EXPECT_EQ(engine::SlashCount(Inflect(root, 101)), 6) << root;
  }
}

}  // namespace hittite_test
