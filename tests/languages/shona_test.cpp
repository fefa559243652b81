// Shona (langid 48) through the engine's entry point, on a fixture database and
// on the verb list of data/verbs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/toolkit.h"
#include "engine/verbdb.h"
#include "tests/languages/language_fixture.h"

namespace shona_test {

using language_test::FixtureVerb;

constexpr std::uint8_t kSho = 48;

// Verbs the tests name without listing them are type 1 when they end in a.
class Shona : public language_test::LanguageTest<Shona, kSho> {
 public:
  static const std::vector<FixtureVerb>& Verbs() {
    // The own rules read "ku" + stem, and the own "0x" respells the stem.
    static const std::vector<FixtureVerb> verbs = {
        {kSho, "ita", 1, "0a{kui>kwi}/0b{>kuitawo}"},
        {kSho, "tamira", 1, "0x{mir>mbir}"},
    };
    return verbs;
  }
};

TEST_F(Shona, EveryTenseOfTamba) {
  ExpectForms({
      {"tamba", 20, "kutamba/"},
      {"tamba", 0, "Ndinotamba/unotamba/anotamba/Tinotamba/munotamba/vanotamba/"},
      {"tamba", 1, "Ndiri kutamba/uri kutamba/ari kutamba/Tiri kutamba/muri kutamba/vari kutamba/"},
      // The second row's 2sg is the 3sg's: akatamba twice.
      {"tamba", 2, "Ndakatamba/akatamba/akatamba/Takatamba/makatamba/vakatamba/"},
      {"tamba", 3, "Ndatamba/atamba/atamba/Tatamba/matamba/vatamba/"},
      {"tamba", 5, "Ndichatamba/uchatamba/achatamba/Tichatamba/muchatamba/vachatamba/"},
      {"tamba", 8, "/tamba!/////"},
      {"tamba", 10, ""},
      {"tamba", 11, ""},
      {"tambo", 0, ""},
  });
  EXPECT_EQ(InflectCell("tamba", 2, 2), "akatamba");
}

TEST_F(Shona, OwnRules) {
  ExpectForms({
      {"ita", 20, "kwita;kuitawo/"},
      {"ita", 0, "Ndinoita/unoita/anoita/Tinoita/munoita/vanoita/"},
      {"tamira", 20, "kutambira/"},
      {"tamira", 5, "Ndichatambira/uchatambira/achatambira/Tichatambira/muchatambira/vachatambira/"},
  });
}

class ShonaVerbList : public language_test::BuiltVerbsTest<ShonaVerbList, kSho> {};

TEST_F(ShonaVerbList, ListedVerbsConjugate) {
  const int count = engine::DbVerbCount(kSho);
  EXPECT_GT(count, 10);
  for (int n = 1; n <= count; ++n) {
    const std::string verb = engine::DbVerbName(kSho, n);
    EXPECT_EQ(Inflect(verb, 20), "ku" + verb + "/") << verb;
    EXPECT_EQ(engine::SlashCount(Inflect(verb, 0)), 6) << verb;
  }
  ExpectForms({{"enda", 2, "Ndakaenda/akaenda/akaenda/Takaenda/makaenda/vakaenda/"}});
}

}  // namespace shona_test
