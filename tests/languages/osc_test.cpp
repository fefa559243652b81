#include "languages/germanic/osc.h"

#include <gtest/gtest.h>

#include "engine/toolkit.h"
#include "tests/languages/language_fixture.h"

namespace osc_test {

using engine::testing::FixtureVerb;

constexpr std::uint8_t kOsc = 83;

// The verb list of data/verbs.
class Osc : public language_test::BuiltVerbsTest<Osc, kOsc> {};

TEST_F(Osc, WeakVerbInEveryTense) {
  ExpectForms({
      {"nerjan", 0, "nerju/nerjiR/nerjið/nerj?/nerj?/nerjum/nerjeð/nerjan;nerja/"},
      {"nerjan", 1, "nerjâ/nerjêR/nerjê/nerj?/nerj?/nerjêm/nerjêd/nerjên;nerjê/"},
      {"nerjan", 2, "neriðô/neriðêR/neriðe/neri?/neri?/neriðum/neriðuð/neriðun/"},
      {"nerjan", 3, "neriiâ/neriîR/nerii~/neri?/neri?/neriîm/neriîð/neriîn;neriî/"},
      // The imperative's first cell is always empty.
      {"nerjan", 8, "/ner+î/nerj/nerj?/nerj?/nerjum/nerjeð/nerj?/"},
      {"nerjan", 20, "nerjan/"},
      {"nerjan", 22, "ner+îðaR/"},
      {"nerjan", 23, "nerjanða/"},
  });
}

TEST_F(Osc, StrongVerbsAndWholeParadigms) {
  ExpectForms({
      {"beran", 2, "b*ar/b*arst;b*art/b*ar/b*âru/b*âr?/b*ârum/b*âruð/b*ârun;b*âru/"},
      {"beran", 22, "b*orinaR/"},
      // The paradigm replaces every cell, endings and all; empty items leave
      // the dual empty.
      {"wesan", 0, "*em/*es/*est///*eRum/*eReð/*eRum/"},
      // -ân is class 4.
      {"habân", 20, "habân/"},
      {"habân", 23, "habânða/"},
      {"salbôn", 23, "salbônða/"},
  });
}

// Compound 1 asks for the second series: the same text, every cell opened by
// the backslash pair, empty cells too; 19 is that of the imperative, 18
// answers "".
TEST_F(Osc, SecondSeries) {
  ExpectForms({
      {"wesan", 10, "\\\\*em/\\\\*es/\\\\*est/\\\\/\\\\/\\\\*eRum/\\\\*eReð/\\\\*eRum/"},
      {"nerjan", 19, "\\\\/\\\\ner+î/\\\\nerj/\\\\nerj?/\\\\nerj?/\\\\nerjum/\\\\nerjeð/\\\\nerj?/"},
      {"nerjan", 12, "\\\\neriðô/\\\\neriðêR/\\\\neriðe/\\\\neri?/\\\\neri?/\\\\neriðum/\\\\neriðuð/\\\\neriðun/"},
      {"nerjan", 30, "\\\\nerjan/"},
      {"nerjan", 32, "\\\\ner+îðaR/"},
      {"nerjan", 33, "\\\\nerjanða/"},
  });
  for (int tense : {18, 34, 21, 5, 4}) EXPECT_EQ(Inflect("nerjan", tense), "") << "tense " << tense;
}

// There is no guess: a verb the list lacks is none.
TEST_F(Osc, AbsentVerbIsNone) {
  EXPECT_EQ(engine::VerbTypeOf(kOsc, "hôrjan"), 0);
  for (int tense : {0, 8, 20, 22}) EXPECT_EQ(Inflect("hôrjan", tense), "") << "tense " << tense;
}

const std::vector<FixtureVerb> kVerbs = {
    {83, "beran", 40, "z01{>010101}"},
    {83, "faran", 60, "U"},
};

class OscOwnRules : public language_test::LanguageTest<OscOwnRules, kOsc> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return kVerbs; }
};

// Missing and impersonal persons keep the dual (the fault mended in the
// post-passes): eight cells, the plural digits of the mask on the dual and the
// plural, the 3pl in cell 8.
TEST_F(OscOwnRules, MarksKeepTheDual) {
  ExpectForms({
      {"beran", 0, "_beru/beriR/_berið/ber?/_ber?/berum/_bereð/beran;bera/"},
      {"faran", 0, "_faru/_fariR/farið/_far?/_far?/_farum/_fareð/faran;fara/"},
  });
}

}  // namespace osc_test
