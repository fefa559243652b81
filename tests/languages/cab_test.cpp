// The module of langid 32 through the engine's entry point, on a fixture
// database and on the verb list of data/verbs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/toolkit.h"
#include "engine/verbdb.h"
#include "tests/languages/language_fixture.h"

namespace cab_test {

using language_test::FixtureVerb;

constexpr std::uint8_t kCab = 32;

// Verbs the tests name without listing them take type and class from their
// last letter.
class Cab : public language_test::LanguageTest<Cab, kCab> {
 public:
  static const std::vector<FixtureVerb>& Verbs() {
    static const std::vector<FixtureVerb> verbs = {
        {kCab, "sér", 10, ""},
        {kCab, "tem", 14, ""},
        {kCab, "fale", 7, ""},  // a type without "0c": no class letters
        {kCab, "lava", 1, "0A{>a*}/0B{v>b}"},
        {kCab, "kanta", 1, "0x{nt>nd}"},
        {kCab, "sta", 13, "0a{>ar}/0b{>istar}"},
    };
    return verbs;
  }
};

TEST_F(Cab, ActiveAndPassive) {
  ExpectForms({
      {"fala", 20, "fala/"},
      {"fala", 0, "fala/fala/fala/fala/fala/fala/"},
      {"fala", 1, "faládu/faládu/faládu/faládu/faládu/faládu/"},
      {"fala", 2, "falába/falába/falába/falába/falába/falába/"},
      {"fala", 3, "faláda/faláda/faláda/faláda/faláda/faláda/"},
      {"fala sig", 2, "falába/falába/falába/falába/falába/falába/"},
      // Classes by last letter: i/i, u/u, m/m (+ndu, +nda).
      {"durmi", 1, "durmidu/durmidu/durmidu/durmidu/durmidu/durmidu/"},
      {"kumu", 2, "kumuba/kumuba/kumuba/kumuba/kumuba/kumuba/"},
      {"bem", 1, "be+ndu/be+ndu/be+ndu/be+ndu/be+ndu/be+ndu/"},
      {"bem", 2, "bemba;b*inha/bemba;b*inha/bemba;b*inha/bemba;b*inha/bemba;b*inha/bemba;b*inha/"},
      {"tem", 3, "te+nda/te+nda/te+nda/te+nda/te+nda/te+nda/"},
      {"kome", 0, ""},
      // Type 10: the infinitive's r, the present's s > *, the past's two forms.
      {"sér", 20, "sér/"},
      {"sér", 0, "*é/*é/*é/*é/*é/*é/"},
      {"sér", 1, "sédu/sédu/sédu/sédu/sédu/sédu/"},
      {"sér", 2, "*éra;sé*rba/*éra;sé*rba/*éra;sé*rba/*éra;sé*rba/*éra;sé*rba/*éra;sé*rba/"},
      // No "0c": the bare stem takes the endings.
      {"fale", 20, "fal/"},
      {"fale", 1, "faldu/faldu/faldu/faldu/faldu/faldu/"},
      {"fale", 2, "falba/falba/falba/falba/falba/falba/"},
      // Own class stems and respelling.
      {"lava", 20, "lava*/"},
      {"lava", 0, "lava*/lava*/lava*/lava*/lava*/lava*/"},
      {"lava", 1, "labdu/labdu/labdu/labdu/labdu/labdu/"},
      {"lava", 3, "labda/labda/labda/labda/labda/labda/"},
      {"kanta", 0, "kanda/kanda/kanda/kanda/kanda/kanda/"},
      // An own "0a" and "0b" rule the infinitive in place of the active stem.
      {"sta", 20, "star;istar/"},
      {"sta", 2, "stába;st*evi/stába;st*evi/stába;st*evi/stába;st*evi/stába;st*evi/stába;st*evi/"},
  });
  for (int tense : {4, 5, 6, 7, 8, 10, 11, 12, 13, 21, 22, 30}) EXPECT_EQ(Inflect("fala", tense), "") << tense;
  // Every verb is reflexive: the pronoun column is the second row's labels.
  EXPECT_EQ(Inflect("fala", 0, true), "Sg.1/Sg.2/Sg.3/Pl.1/Pl.2/Pl.3/");
}

class CabVerbList : public language_test::BuiltVerbsTest<CabVerbList, kCab> {};

// Every listed verb's infinitive is the verb itself: its class letter is the
// one it ends in, or its own "0a" puts the ending back.
TEST_F(CabVerbList, ListedVerbsConjugate) {
  const int count = engine::DbVerbCount(kCab);
  EXPECT_GT(count, 20);
  for (int n = 1; n <= count; ++n) {
    const std::string verb = engine::DbVerbName(kCab, n);
    EXPECT_EQ(Inflect(verb, 20), verb + "/") << verb;
    EXPECT_EQ(engine::SlashCount(Inflect(verb, 2)), 6) << verb;
  }
  ExpectForms({
      {"kre", 2, "kreba;kis*;kria*/kreba;kis*;kria*/kreba;kis*;kria*/kreba;kis*;kria*/kreba;kis*;kria*/"
                 "kreba;kis*;kria*/"},
      {"kumi", 3, "kumeda/kumeda/kumeda/kumeda/kumeda/kumeda/"},
  });
}

}  // namespace cab_test
