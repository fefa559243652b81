// Lingala (langid 108) through the engine's entry point, on a fixture database
// and on the verb list of data/verbs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/toolkit.h"
#include "engine/verbdb.h"
#include "tests/languages/language_fixture.h"

namespace lingala_test {

using language_test::FixtureVerb;

constexpr std::uint8_t kLin = 108;

// Verbs the tests name without listing them are type 1 when they end in a,
// type 9 when they end in â.
class Lingala : public language_test::LanguageTest<Lingala, kLin> {
 public:
  static const std::vector<FixtureVerb>& Verbs() {
    static const std::vector<FixtureVerb> verbs = {
        {kLin, "kEnda", 10, ""},
        {kLin, "yâ", 8, ""},
        // A type without "0a": the stem keeps its vowel and the own pair is
        // read forward. The own "0x" respells the stem after the type's cut.
        {kLin, "bina", 2, "0a{kob>kob'}/0b{>kobinaka}"},
        {kLin, "tala", 1, "0x{t>ht}"},
    };
    return verbs;
  }
};

TEST_F(Lingala, EveryTenseOfSala) {
  ExpectForms({
      {"sala", 20, "kosala/"},
      {"sala", 0, "natosala/otosala/atosala/totosala/botosala/batosala/"},
      {"sala", 1, "//////"},
      {"sala", 2, "nasalí/osalí/asalí/tosalí/bosalí/basalí/"},
      {"sala", 3, "nasalí/osalí/asalí/tosalí/bosalí/basalí/"},
      {"sala", 12, "nasalákí/osalákí/asalákí/tosalákí/bosalákí/basalákí/"},
      {"sala", 13, "nasalákí/osalákí/asalákí/tosalákí/bosalákí/basalákí/"},
      {"sala", 5, "nakosala/okosala/akosala/tokosala/bokosala/bakosala/"},
      {"sala", 8, ""},
      {"sali", 0, ""},
  });
  EXPECT_EQ(InflectCell("sala", 0, 1), "natosala");
  EXPECT_EQ(InflectCell("sala", 12, 1), "nasalákí");
}

TEST_F(Lingala, TypesThatCutMoreThanAVowel) {
  ExpectForms({
      {"kEnda", 20, "kokEnda/"},
      {"kEnda", 0, "natok*Enda/otok*Enda/atok*Enda/totok*Enda/botok*Enda/batok*Enda/"},
      {"kEnda", 2, "nak*eí/ok*eí/ak*eí/tok*eí/bok*eí/bak*eí/"},
      {"kEnda", 5, "nakok*Enda/okok*Enda/akok*Enda/tokok*Enda/bokok*Enda/bakok*Enda/"},
      {"yâ", 20, "koyâ/"},
      {"yâ", 0, "nato*wâ/oto*wâ/ato*wâ/toto*wâ/boto*wâ/bato*wâ/"},
      {"yâ", 12, "nay*éákí/oy*éákí/ay*éákí/toy*éákí/boy*éákí/bay*éákí/"},
      // Type 9 by the last letter: the â stays in the present and future.
      {"bâ", 20, "kobâ/"},
      {"bâ", 0, "natobâ/otobâ/atobâ/totobâ/botobâ/batobâ/"},
      {"bâ", 2, "nabí/obí/abí/tobí/bobí/babí/"},
      {"bâ", 5, "nakobâ/okobâ/akobâ/tokobâ/bokobâ/bakobâ/"},
      {"bina", 20, "kob'ina;kobinaka/"},
      {"bina", 0, "natobinaa/otobinaa/atobinaa/totobinaa/botobinaa/batobinaa/"},
      {"tala", 20, "kohtala/"},
      {"tala", 2, "nahtalí/ohtalí/ahtalí/tohtalí/bohtalí/bahtalí/"},
  });
}

class LingalaVerbList : public language_test::BuiltVerbsTest<LingalaVerbList, kLin> {};

TEST_F(LingalaVerbList, ListedVerbsConjugate) {
  const int count = engine::DbVerbCount(kLin);
  EXPECT_GT(count, 15);
  for (int n = 1; n <= count; ++n) {
    const std::string verb = engine::DbVerbName(kLin, n);
    EXPECT_EQ(Inflect(verb, 20), "ko" + verb + "/") << verb;
    EXPECT_EQ(engine::SlashCount(Inflect(verb, 2)), 6) << verb;
  }
  ExpectForms({
      {"kEnda", 0, "natok*Enda/otok*Enda/atok*Enda/totok*Enda/botok*Enda/batok*Enda/"},
      {"lía", 2, "nalíí/olíí/alíí/tolíí/bolíí/balíí/"},
  });
}

}  // namespace lingala_test
