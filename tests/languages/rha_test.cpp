// Langid 56: the verb list of data/verbs through the engine's entry point, and
// invented verbs that carry own rules on a fixture database.
#include "languages/romance/rha.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/languages/language_fixture.h"

namespace rha_test {

using language_test::FixtureVerb;

constexpr std::uint8_t kRha = 56;

class Rha : public language_test::BuiltVerbsTest<Rha, kRha> {};

TEST_F(Rha, RegularVerbOfTheFirstClass) {
  EXPECT_EQ(Analysed("cantar").VerbType, 1);  // by its ending
  ExpectForms({
      {"cantar", 0, "cantel/cantas/canta/cantein/canteis/cantan/"},
      {"cantar", 1, "canti/canties/canti/canteien/canteies/cantien/"},
      {"cantar", 2, "cantavel/cantavas/cantava/cantavan/cantavas/cantavan/"},
      {"cantar", 8, "/canta///cantei//"},
      {"cantar", 10, "hai cantau/has cantau/ha cantau/(ha)vein cantau/(ha)veis cantau/han cantau/"},
      {"cantar", 13, "(ha)vevi cantau/(ha)vevies cantau/(ha)vevi cantau/(ha)vevien cantau/(ha)vevies cantau/"
                     "(ha)vevien cantau/"},
      {"cantar", 5, "vegnel a cantar/vegns a cantar/vegn a cantar/vegnin a cantar/vegnis a cantar/vegnan a cantar/"},
      {"cantar", 16, "vegni ad haver cantau/vegnies ad haver cantau/vegni ad haver cantau/vegnîen ad haver cantau/"
                     "vegnîes ad haver cantau/vegnien ad haver cantau/"},
      {"cantar", 20, "cantar/"},
      {"cantar", 21, "cantond/"},
      {"cantar", 22, "cantau/"},
      // The conditional stem: the present 1pl less set 1's "ein".
      {"cantar", 41, "cantass/cantasses/cantass/cantassen/cantasses/cantassen/"},
      {"cantar", 43, "cantassi/cantassies/cantassi/cantassien/cantassies/cantassien/"},
      {"cantar", 44, "(ha)vessi cantau/(ha)vessies cantau/(ha)vessi cantau/(ha)vessien cantau/(ha)vessies cantau/"
                     "(ha)vessien cantau/"},
      {"cantar", 47, "vegnessi a cantar/vegnessies a cantar/vegnessi a cantar/vegnessien a cantar/"
                     "vegnessies a cantar/vegnessien a cantar/"},
  });
}

TEST_F(Rha, IrregularVerbsOfTheList) {
  ExpectForms({
      // "1s" builds the indicative; the subjunctive takes "1b".
      {"haver", 0, "*hai;*vai/*has/*ha/havein;*vein/haveis;*veis/*han/"},
      {"haver", 1, "ha*gi/ha*gies/ha*gi/haveien/haveies/ha*gien/"},
      {"haver", 8, "/ha*gies///(ha)v*eies//"},
      {"haver", 22, "*giu/"},
      {"esser", 2, "*erel/*eras/*era/*eran/*eras/*eran/"},
      // The type's "0j" class, and the cited form from "0a".
      {"far", 0, "f*etschel/fas/fa/f*agein/f*ageis/fan/"},
      {"far", 20, "far/"},
      {"far", 21, "f*agend/"},
      {"ir", 0, "*mon/*vas/*va/*mein/*meis/*van/"},
      {"ir", 21, "*mond/"},
      {"clamar", 0, "cl*omel/cl*omas/cl*oma/clamein/clameis/cl*oman/"},
  });
}

// The be-type auxiliary: "s" on the participle in the singular, u made i in
// the plural (so -iu gives -ii); " ad " before an infinitive that begins with a
// vowel.
TEST_F(Rha, BeTypeAuxiliaryAndTheLinkBeforeAVowel) {
  ExpectForms({
      {"esser", 10, "sun staus/eis staus/ei staus/essan stai/essas stai/ein stai/"},
      {"ir", 10, "sun ius/eis ius/ei ius/essan ii/essas ii/ein ii/"},
      {"ir", 13, "eri ius/eries ius/eri ius/erien ii/eries ii/erien ii/"},
      {"ir", 15, "vegnel ad esser ius/vegns ad esser ius/vegn ad esser ius/vegnin ad esser ii/"
                 "vegnis ad esser ii/vegnan ad esser ii/"},
      {"ir", 5, "vegnel ad ir/vegns ad ir/vegn ad ir/vegnin ad ir/vegnis ad ir/vegnan ad ir/"},
      {"ir", 45, "vegness ad ir/vegnesses ad ir/vegness ad ir/vegnessen ad ir/vegnesses ad ir/vegnessen ad ir/"},
      {"fugir", 42, "fuss fugius/fusses fugius/fuss fugius/fussen fugii/fusses fugii/fussen fugii/"},
      {"fugir", 48, "vegnessi ad esser fugius/vegnessies ad esser fugius/vegnessi ad esser fugius/"
                    "vegnessien ad esser fugii/vegnessies ad esser fugii/vegnessien ad esser fugii/"},
  });
}

// Without "6a" the conditional stem is the present 1pl less its ending: set
// 1's "ein", or without "1p" three letters (classes 1, 2) or two (3, 4).
TEST_F(Rha, ConditionalStem) {
  ExpectForms({
      {"haver", 41, "(ha)vess/(ha)vesses/(ha)vess/(ha)vessen/(ha)vesses/(ha)vessen/"},  // "6a"
      {"esser", 43, "*fussi/*fussies/*fussi/*fussien/*fussies/*fussien/"},
      {"crer", 41, "c*artess/c*artesses/c*artess/c*artessen/c*artesses/c*artessen/"},  // c*artein
      {"fugir", 41, "fugess/fugesses/fugess/fugessen/fugesses/fugessen/"},            // fugin
      {"far", 41, "f*agess/f*agesses/f*agess/f*agessen/f*agesses/f*agessen/"},        // class 2 by "0j"
  });
}

// The seam's "+h" belongs to the 1pl ending it stood before; the conditional
// endings take their own seam: pagass, not pag+hass.
TEST_F(Rha, ConditionalStemLeavesTheSeamOfThePresent) {
  ExpectForms({
      {"pagar", 0, "pag+hel/pagas/paga/pag+hein/pag+heis/pagan/"},
      {"pagar", 41, "pagass/pagasses/pagass/pagassen/pagasses/pagassen/"},
      {"pagar", 43, "pagassi/pagassies/pagassi/pagassien/pagassies/pagassien/"},
  });
}

// The conditional serves every language-specific tenseid: past 48 the cells
// hold its stem. The conditional group (7, 17) has no builder; 30 repeats the
// infinitive.
TEST_F(Rha, TenseIdsOutsideTheConditional) {
  for (int tense : {33, 40, 49, 244}) EXPECT_EQ(Inflect("cantar", tense), "cant/cant/cant/cant/cant/cant/") << tense;
  for (int tense : {7, 17, 245}) EXPECT_EQ(Inflect("cantar", tense), "") << tense;
  EXPECT_EQ(Inflect("cantar", 30), "cantar/");
}

TEST(RhaHelpers, AgreeingParticiple) {
  struct Case {
    const char* participle;
    const char* want;
  };
  const Case cases[] = {
      {"*stau", "staus/staus/staus/stai/stai/stai/"},
      {"fugiu", "fugius/fugius/fugius/fugii/fugii/fugii/"},
      {"d*etg", "detgs/detgs/detgs/detg/detg/detg/"},  // no u: the plural as it is
  };
  for (const Case& c : cases) EXPECT_EQ(taiv_rha::AgreeParticiple(c.participle), c.want) << c.participle;
}

// Invented verbs whose own rules show what each key does.
class RhaOwnRules : public language_test::LanguageTest<RhaOwnRules, kRha> {
 public:
  static const std::vector<FixtureVerb>& Verbs() {
    static const std::vector<FixtureVerb> verbs{
        // "I" alone: the be-type auxiliary, and the engine's impersonal key.
        {kRha, "zunar", 1, "I"},
        {kRha, "zorar", 1, "0b{>zurar}"},
        {kRha, "zantar", 1, "3M{zant>evel//eva///}/3N{zant>////evies/}"},
        {kRha, "zolar", 1, "0x{l>v}/4a{>iu}/4b{>zolau}"},
        // A type whose subjunctive 1pl and 2pl respell ei as e.
        {kRha, "zeiver", 55, ""},
        {kRha, "zorx", 1, ""},   // no class ending
        {kRha, "zantir", 7, ""},  // a type without rules
        {kRha, "zir", 15, "E"},   // a be-type participle without u
    };
    return verbs;
  }
};

// "I" makes the auxiliary be-type everywhere and, read by the dispatchers as
// impersonal, marks every cell but the 3rd; the conditional (41 to 48) goes
// past the dispatchers and stays unmarked.
TEST_F(RhaOwnRules, ImpersonalKeyIsAlsoTheBeTypeAuxiliary) {
  ExpectForms({
      {"zunar", 0, "_zunel/_zunas/zuna/_zunein/_zuneis/_zunan/"},
      {"zunar", 10, "_sun zunaus/_eis zunaus/ei zunaus/_essan zunai/_essas zunai/_ein zunai/"},
      {"zunar", 15, "_vegnel ad esser zunaus/_vegns ad esser zunaus/vegn ad esser zunaus/"
                    "_vegnin ad esser zunai/_vegnis ad esser zunai/_vegnan ad esser zunai/"},
      {"zunar", 41, "zunass/zunasses/zunass/zunassen/zunasses/zunassen/"},
      {"zunar", 42, "fuss zunaus/fusses zunaus/fuss zunaus/fussen zunai/fusses zunai/fussen zunai/"},
  });
}

TEST_F(RhaOwnRules, OwnRules) {
  ExpectForms({
      // "0b": a further infinitive, which the future carries along.
      {"zorar", 20, "zorar;zurar/"},
      {"zorar", 5, "vegnel a zorar;zurar/vegns a zorar;zurar/vegn a zorar;zurar/vegnin a zorar;zurar/"
                   "vegnis a zorar;zurar/vegnan a zorar;zurar/"},
      // "3M" and "3N": further imperfect forms, from-text and entry.
      {"zantar", 2, "zantavel;zantevel/zantavas/zantava;zanteva/zantavan/zantavas/zantavan/"},
      {"zantar", 3, "zantavi/zantavies/zantavi/zantavien/zantavies;zantevies/zantavien/"},
      // "0x" respells the stem; "4a" replaces the participle and "4b" adds one,
      // and a compound tense takes both.
      {"zolar", 0, "zovel/zovas/zova/zovein/zoveis/zovan/"},
      {"zolar", 22, "zoviu;zolau/"},
      {"zolar", 10, "hai zoviu;zolau/has zoviu;zolau/ha zoviu;zolau/(ha)vein zoviu;zolau/(ha)veis zoviu;zolau/"
                    "han zoviu;zolau/"},
      {"zir", 10, "sun zetgs/eis zetgs/ei zetgs/essan zetg/essas zetg/ein zetg/"},
  });
}

TEST_F(RhaOwnRules, StemsWithoutARule) {
  ExpectForms({
      // An infinitive of no class loses two letters all the same and is then
      // the bare stem.
      {"zorx", 20, "zo/"},
      {"zorx", 0, "zoel/zoas/zoa/zoein/zoeis/zoan/"},
      // A type without "7a" has the bare stem as its gerund.
      {"zantir", 21, "zant/"},
  });
}

// Type 55's subjunctive "1f" reads as the pair of its "1e" (ei > *e), as in
// every other type: the 1pl and 2pl of both moods respell alike.
TEST_F(RhaOwnRules, SubjunctivePluralOfType55) {
  ExpectForms({
      {"zeiver", 0, "zeivel/zeivas/zeiva/z*evein/z*eveis/zeivan/"},
      {"zeiver", 1, "zeivi/zeivies/zeivi/z*eveien/z*eveies/zeivien/"},
  });
}

}  // namespace rha_test
