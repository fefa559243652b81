#include "languages/germanic/middle_high_german.h"

#include <gtest/gtest.h>

#include "engine/toolkit.h"
#include "tests/languages/language_fixture.h"

namespace middle_high_german_test {

constexpr std::uint8_t kMge = 27;

// The verb list of data/verbs; verbs it lacks take the type of their ending.
class MiddleHighGerman : public language_test::BuiltVerbsTest<MiddleHighGerman, kMge> {};

TEST_F(MiddleHighGerman, StrongVerbInEveryTense) {
  ExpectForms({
      {"nëmen", 0, "n*ime/n*imest/n*imet/nëmen/nëmet/nëment/"},
      {"nëmen", 1, "nëme/nëmest/nëmet/nëmen/nëmet/nëmen/"},
      {"nëmen", 2, "n*am/n*æme/n*am/n*âmen/n*âmet/n*âmen/"},
      {"nëmen", 3, "n*æme/n*æmest/n*æme/n*æmen/n*æmet/n*æmen/"},
      // Only persons 2, 4 and 5 have an imperative.
      {"nëmen", 8, "/n*im//nëmen/nëmet//"},
      {"nëmen", 20, "nëmen/"},
      // 22 is the past participle, 23 the present participle.
      {"nëmen", 22, "gen*om*en/"},
      {"nëmen", 23, "nëmende/"},
  });
  for (int tense : {10, 11, 12, 13, 30, 32, 18, 21, 4})
    EXPECT_EQ(Inflect("nëmen", tense), "") << "tense " << tense;
}

// A whole paradigm replaces the present, each item taken whole: the
// optional letters of "*sîn(t)" expand to two forms after *birn, and haben's
// "habe;hân*" is not split into alternatives each put on the stem.
TEST_F(MiddleHighGerman, WholeParadigms) {
  ExpectForms({
      {"sîn", 0, "*bin/*bist/*ist/*birn;*sînt;*sîn/*birt;sît/*sint/"},
      {"haben", 0, "habe;hân*/habest;hâst*/habet;hât*/haben;hân*/habet;hât*/habent;hânt*/"},
      {"sîn", 20, "sîn/"},
      {"gân", 1, "g*ê/g*êst/g*ê/g*ên/g*êt/g*ên/"},
  });
}

TEST_F(MiddleHighGerman, PastParticiple) {
  ExpectForms({
      // An inseparable prefix takes the place of ge- and is not doubled.
      {"vermachen", 22, "vermachet;vermacht/"},
      {"verliesen", 22, "verlor*n/"},
      {"beginnen", 22, "beg*unn*en/"},
      {"machen", 22, "gemachet;gemacht/"},
      {"wißßen", 22, "gewißß*en;gewist+/"},
  });
}

TEST_F(MiddleHighGerman, WeakVerbsByTheirEnding) {
  ExpectForms({
      {"machen", 2, "machete;machte/machetest;machtest/machete;machte/macheten;machten/machetet;machtet/macheten;machten/"},
      // "3o" respells each expanded cell as a whole (its last g).
      {"jagen", 2, "jagete;ja+cte/jagetest;ja+ctest/jagete;ja+cte/jageten;ja+cten/jagetet;ja+ctet/jageten;ja+cten/"},
      // -ellen: its own "0x{le>}" and "3f{el>*al}".
      {"quellen", 20, "queln;quellen/"},
      {"quellen", 2,
       "quelte;qu*alte/queltest;qu*altest/quelte;qu*alte/quelten;qu*alten/quelten;qu*alten/quelten;qu*alten/"},
  });
  EXPECT_EQ(engine::VerbTypeOf(kMge, "jagen"), 141);
  EXPECT_EQ(engine::VerbTypeOf(kMge, "quellen"), 150);
}

// The 2sg imperative is the 1sg cut by a letter; a verb whose present is a
// whole paradigm names its own.
TEST_F(MiddleHighGerman, Imperative) {
  ExpectForms({
      {"machen", 8, "/mach//machen/machet//"},
      {"haben", 8, "/habe//haben;hân*/habet;hât*//"},
      {"gân", 8, "/ganc*;gâ//gân;gên*/gât;gêt*//"},
      {"heben", 8, "/hep+//heben/hebet//"},
  });
}

// The faults mended.
TEST_F(MiddleHighGerman, FaultsMended) {
  // The guess gives -ân verbs type 1, which the table lacks: no verb.
  EXPECT_EQ(engine::VerbTypeOf(kMge, "vân"), 0);
  for (int tense : {0, 2, 20, 22}) EXPECT_EQ(Inflect("vân", tense), "") << "tense " << tense;
}

}  // namespace middle_high_german_test
