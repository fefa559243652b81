// Sardinian: every tense through the engine's entry point on a small fixture
// database, the verb list of data/verbs, and the words the database lacks.
#include "languages/romance/sardinian.h"

#include <gtest/gtest.h>

#include "tests/languages/language_fixture.h"

namespace sardinian_test {

using engine::testing::FixtureVerb;

// The rows of kVerbs spell this language number out as a literal 12, so the two must change
// together: otherwise the fixture's verbs would be filed under a language the tests never ask for.
constexpr std::uint8_t kSar = 12;

// Each row holds the language number, the infinitive, the type and the verb's own rules. A rule
// reads key{from>to}, with a slash between rules. A bare E makes a verb take essere as its
// auxiliary, as andare shows.
const std::vector<FixtureVerb> kVerbs = {
    {12, "aere", 10, ""},
    {12, "essere", 11, "E/4a{ess>*istadu}"},
    {12, "cantare", 1, ""},
    {12, "andare", 1, "E"},
    {12, "timere", 2, ""},
    {12, "dormire", 3, ""},
    // Own rules of every kind the module reads.
    {12, "faeddare", 1, "0b{>fueddare}"},
    {12, "bènnere", 2, "0x{è>e}/E"},
    {12, "fàghere", 2, "4a{àgh>*atu}/2a{àgh>*et}"},
    {12, "lèghere", 2, "4a{ègh>*ettu}/4b{>lèghidu}"},
    {12, "pròere", 2, "I"},
    // No class ending, and a stem too short to lose one.
    {12, "nàschiri", 2, ""},
    {12, "fa", 2, ""},
};

class Sardinian : public language_test::LanguageTest<Sardinian, kSar> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return kVerbs; }
};

// A finite tense has six cells, singular persons first, each closed by a slash; a nominal form has
// one cell. Alternatives share a cell with a semicolon between them, as in cantande;cantende.
TEST_F(Sardinian, ClassEndingsInEveryTense) {
  ExpectForms({
      {"cantare", 0, "canto/cantas/cantat/cantamus/cantades/cantant/"},
      {"cantare", 1, "cante/cantes/cantet/cantemus/cantedes/cantent/"},
      {"cantare", 2, "cantaia/cantaias/cantaiat/cantaiamus/cantaiades/cantaiant/"},
      {"cantare", 3, "cantere/canteres/canteret/canteremus/canterezes/canterent/"},
      {"cantare", 4, "cantesi/cantesti/cantesit/cantemus/cantezis/canteint/"},
      {"cantare", 20, "cantare/"},
      {"cantare", 21, "cantande;cantende/"},
      {"cantare", 22, "cantadu/"},
      {"timere", 0, "timo/times/timet/timimus/timides/timent/"},
      {"timere", 1, "time/timas/timat/timemus/timedes/timent/"},
      {"timere", 2, "timia/timias/timiat/timiamus/timiazis/timiant/"},
      {"timere", 21, "timende/"},
      {"timere", 22, "timidu/"},
      {"dormire", 0, "dormo/dormis/dormit/dormimus/dormides/dormint/"},
      {"dormire", 1, "dorma/dormes/dormet/dormemus/dormedes/dorment/"},
      {"dormire", 3, "dormere/dormeres/dormeret/dormeremus/dormerezes/dormerent/"},
  });
}

// Only the first person elides before aer: appo becomes app'aer, while as, at and the rest stay
// whole. The infinitive cell goes in unsplit, so in "appo a faeddare;fueddare" the auxiliary
// stands before the first alternative only.
TEST_F(Sardinian, FutureAndConditionalAreMadeWithTheAuxiliary) {
  ExpectForms({
      {"cantare", 5, "appo a cantare/as a cantare/at a cantare/amus a cantare/azis a cantare/ant a cantare/"},
      {"cantare", 6, "appo a cantare/as a cantare/at a cantare/amus a cantare/azis a cantare/ant a cantare/"},
      {"cantare", 7, "dio cantare/dias cantare/diat cantare/diamus cantare/diazis cantare/diant cantare/"},
      // Their compound forms come from the module, on the participle.
      {"cantare", 15, "app'aer cantadu/as aer cantadu/at aer cantadu/amus aer cantadu/azis aer cantadu/ant aer cantadu/"},
      {"cantare", 16, "app'aer cantadu/as aer cantadu/at aer cantadu/amus aer cantadu/azis aer cantadu/ant aer cantadu/"},
      {"cantare", 17,
       "dio aer cantadu/dias aer cantadu/diat aer cantadu/diamus aer cantadu/diazis aer cantadu/diant aer cantadu/"},
      // The whole infinitive cell, its further form included.
      {"faeddare", 5,
       "appo a faeddare;fueddare/as a faeddare;fueddare/at a faeddare;fueddare/amus a faeddare;fueddare/"
       "azis a faeddare;fueddare/ant a faeddare;fueddare/"},
  });
}

// Marks of irregularity are dropped when a form enters a compound: essere's participle rule yields
// *istadu, yet the cell reads "so istadu". With no letter among its rules, cantare falls to aere.
TEST_F(Sardinian, CompoundTensesTakeTheAuxiliaryTheRulesChoose) {
  ExpectForms({
      {"cantare", 10, "appo cantadu/as cantadu/at cantadu/amus cantadu/azis cantadu/ant cantadu/"},
      // aere as the auxiliary: the past without its further forms.
      {"cantare", 12, "aia cantadu/aias cantadu/aiat cantadu/aiamus cantadu/aiazis cantadu/aiant cantadu/"},
      {"cantare", 30, "aere cantadu/"},
      {"cantare", 31, "aende;appende cantadu/"},
      {"andare", 10, "so andadu/ses andadu/est andadu/semus andadu/sezis andadu/sunt andadu/"},
      {"essere", 10, "so istadu/ses istadu/est istadu/semus istadu/sezis istadu/sunt istadu/"},
      {"essere", 31, "essende istadu/"},
      // An own "I": impersonal, with aere.
      {"pròere", 10, "_appo pròidu/_as pròidu/at pròidu/_amus pròidu/_azis pròidu/_ant pròidu/"},
  });
  // An unsupported tense answers with an empty string, not with six empty cells. Tenses 11 and 13
  // are not in this list.
  for (int tense : {9, 14, 18, 19, 23, 24, 25, 26, 27, 28, 29, 32})
    EXPECT_EQ(Inflect("cantare", tense), "") << "tense " << tense;
}

// The first cell is empty because there is no first person singular. The second persons are the
// present without its final s (cantas gives canta, *sezis gives *sezi), the first plural is the
// present as it stands, and the third persons come from tense 1, hence timat and *siant.
TEST_F(Sardinian, ImperativeFromThePresentRows) {
  ExpectForms({
      {"cantare", 8, "/canta/cantet/cantamus/cantade/cantent/"},
      {"timere", 8, "/time/timat/timimus/timide/timent/"},
      {"essere", 8, "/*se/*siat/*semus/*sezi/*siant/"},
  });
}

// The asterisk stands where the irregular part begins, so a*ppo keeps its a outside the mark. The
// second alternatives in tense 2 matter elsewhere too: the compound in tense 12 must use aia and
// leave out aia-o.
TEST_F(Sardinian, TheAuxiliariesSpellOutTheirPresent) {
  ExpectForms({
      {"essere", 0, "*so/*ses/*est/*semus/*sezis/*sunt/"},
      {"essere", 1, "*sia/*sias/*siat/*siamus/*siades/*siant/"},
      {"aere", 0, "a*ppo/a*s/a*t/a*mus/a*zis/a*nt/"},
      {"aere", 1, "a*ppe/a*ppes/a*ppet/a*ppemus/a*ppezis/a*ppent/"},
      // Type 10 adds further forms to three persons of the past, and takes
      // its past subjunctive from items 61 to 72 whatever its class.
      {"aere", 2, "aia;aia-o/aias/aiat/aiamus;a*imus/aiazis;a*izis/aiant/"},
      {"aere", 3,
       "a+ére;a*ppére/a+éres;a*ppéres/a+éret;a*ppéret/a+erèmus;a*pperémus/a+erèzis;a*pperézis/"
       "a+erent;a*ppèrent/"},
      {"aere", 4, "a*ppesi/a*ppesti/a*ppesit/a*ppemus/a*ppezis/a*ppeint/"},
      {"aere", 21, "aende;*appende/"},
      {"aere", 22, "a*ppidu/"},
  });
}

// For fàghere, 4a turns the stem fàgh into the whole participle f*atu, whereas 2a makes only a
// stem, f*et, which still takes the endings: f*et plus esi gives f*etesi. A rule with nothing
// before the > adds an alternative, so 4b puts lèghidu behind l*ettu.
TEST_F(Sardinian, OwnRules) {
  ExpectForms({
      {"faeddare", 20, "faeddare;fueddare/"},
      // Respelled before the class is taken: the infinitive too.
      {"bènnere", 0, "benno/bennes/bennet/bennimus/bennides/bennent/"},
      {"bènnere", 20, "bennere/"},
      {"bènnere", 10, "so bennidu/ses bennidu/est bennidu/semus bennidu/sezis bennidu/sunt bennidu/"},
      {"fàghere", 22, "f*atu/"},
      {"fàghere", 4, "f*etesi/f*etesti/f*etesit/f*etemus/f*etezis/f*eteint/"},
      {"fàghere", 10, "appo fatu/as fatu/at fatu/amus fatu/azis fatu/ant fatu/"},
      {"lèghere", 22, "l*ettu;lèghidu/"},
  });
}

// nàschiri loses iri and gets no ending back, so every cell repeats nàsch, the infinitive
// included. The two letters of fa are fewer than the three to be cut, and the word stays whole.
TEST_F(Sardinian, AnInfinitiveWithoutAClassEndingStillLosesThreeLetters) {
  ExpectForms({
      {"nàschiri", 20, "nàsch/"},
      {"nàschiri", 21, "nàsch/"},
      {"nàschiri", 22, "nàsch/"},
      {"nàschiri", 0, "nàsch/nàsch/nàsch/nàsch/nàsch/nàsch/"},
      {"nàschiri", 4, "nàsch/nàsch/nàsch/nàsch/nàsch/nàsch/"},
      {"fa", 20, "fa/"},
  });
}

// Being listed decides here: nàschiri has no class ending either, yet it is conjugated because the
// fixture holds it.
TEST_F(Sardinian, AWordTheDatabaseLacksIsNoVerb) {
  for (int tense = 0; tense <= 32; ++tense) EXPECT_EQ(Inflect("cantari", tense), "") << "tense " << tense;
  EXPECT_EQ(engine::VerbTypeOf(kSar, "cantari"), 0);
}

// The verb list of data/verbs.
class SardinianVerbList : public language_test::BuiltVerbsTest<SardinianVerbList, kSar> {};

// These verbs come from the built list, so intrare also checks that its entry selects essere.
// bestire covers the third class in the imperative, with bestet and bestent from the subjunctive.
TEST_F(SardinianVerbList, ListedVerbsConjugate) {
  ExpectForms({
      {"essere", 0, "*so/*ses/*est/*semus/*sezis/*sunt/"},
      {"intrare", 10, "so intradu/ses intradu/est intradu/semus intradu/sezis intradu/sunt intradu/"},
      {"bendere", 12, "aia bendidu/aias bendidu/aiat bendidu/aiamus bendidu/aiazis bendidu/aiant bendidu/"},
      {"bestire", 8, "/besti/bestet/bestimus/bestide/bestent/"},
  });
}

}  // namespace sardinian_test
