// Etruscan (langid 91): the junction of the second participle, and every
// group of forms through the engine's entry point on a fixture database and on
// the verb list of data/verbs.
#include "languages/ancient/etruscan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/listkit.h"
#include "engine/verbdb.h"
#include "tests/languages/language_fixture.h"

namespace etruscan_test {

using language_test::FixtureVerb;

constexpr std::uint8_t kEtr = 91;

TEST(EtruscanAddEnding, TheJunctionByTheRootsLastLetter) {
  // A final r is replaced by "+ri", other consonants take a linking e ("mule+ri"), and a or u
  // takes the ending directly, without a mark. Only one r goes, so "rr" gives "r+ri", and an empty
  // root is handled like a consonant: "e+ri".
  const struct {
    const char* root;
    const char* want;
  } cases[] = {
      {"tur", "tu+ri"}, {"mul", "mule+ri"}, {"zila", "zilari"}, {"lupu", "lupuri"},
      {"hec", "hece+ri"}, {"rr", "r+ri"},   {"", "e+ri"},
  };
  for (const auto& c : cases) EXPECT_EQ(taiv_etr::AddEnding(c.root, "ri"), c.want) << c.root;
}

class Etruscan : public language_test::LanguageTest<Etruscan, kEtr> {
 public:
  static const std::vector<FixtureVerb>& Verbs() {
    // The own rule of "svel" turns its e into a, which shows in every form tested: "sval",
    // "svalce".
    static const std::vector<FixtureVerb> verbs = {
        {kEtr, "tur", 1, ""},
        {kEtr, "mul", 1, ""},
        {kEtr, "zila", 1, ""},
        {kEtr, "svel", 1, "0x{e>a}"},
    };
    return verbs;
  }
};

TEST_F(Etruscan, EveryGroupOfForms) {
  // Shared strings make the tenses agree exactly: 10 repeats 0, while 3, 12 and 13 repeat 2.
  const char* active = "tur;tura/turce/turune/";
  const char* participles = "turan/tu+ri/turthas/turas/turu/";
  ExpectForms({
      {"tur", 0, active},
      {"tur", 10, active},
      {"tur", 1, "turuche/"},
      {"tur", 11, "turuche/"},
      {"tur", 2, participles},
      {"tur", 3, participles},
      {"tur", 12, participles},
      {"tur", 13, participles},
      {"tur", 8, "tur/turti;turth/"},
      {"tur", 20, "tur/"},
      {"tur", 30, "tur/"},
      {"mul", 2, "mulan/mule+ri/multhas/mulas/mulu/"},
      {"zila", 2, "zilaan/zilari/zilathas/zilaas/zilau/"},
      {"svel", 0, "sval;svala/svalce/svalune/"},
      {"svel", 20, "sval/"},
  });
}

// There is no guessed type here: "ame" is not in the list, so even tense 20 is empty.
TEST_F(Etruscan, OtherTensesAndUnlistedRootsAreEmpty) {
  ExpectForms({
      {"tur", 4, ""},
      {"tur", 5, ""},
      {"tur", 7, ""},
      {"tur", 9, ""},
      {"tur", 22, ""},
      {"tur", 101, ""},
      {"ame", 0, ""},
      {"ame", 20, ""},
  });
}

class EtruscanVerbList : public language_test::BuiltVerbsTest<EtruscanVerbList, kEtr> {};

TEST_F(EtruscanVerbList, ListedRootsConjugate) {
  const int count = engine::DbVerbCount(kEtr);
  // Without this check an empty list would pass, since the loop would never run.
  EXPECT_GE(count, 3);
  // Verb numbers start at 1, so the bound is inclusive.
  for (int n = 1; n <= count; ++n) {
    const std::string root = engine::DbVerbName(kEtr, n);
    // This holds only while no listed root has a rule that changes its tense 20, as the fixture's
    // "svel" does.
    EXPECT_EQ(Inflect(root, 20), root + "/") << root;
    // Five participles, each closed by a slash.
    EXPECT_EQ(engine::SlashCount(Inflect(root, 2)), 5) << root;
  }
  ExpectForms({
      {"tur", 0, "tur;tura/turce/turune/"},
      {"tur", 2, "turan/tu+ri/turthas/turas/turu/"},
      {"tur", 8, "tur/turti;turth/"},
      {"zich", 1, "zichuche/"},
  });
  EXPECT_EQ(InflectCell("mul", 2, 2), "mule+ri");
  EXPECT_EQ(InflectCell("zila", 2, 2), "zilari");
}

}  // namespace etruscan_test
