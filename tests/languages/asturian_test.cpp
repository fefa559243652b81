// Asturian: every tense through the engine's entry point on a small fixture
// database, the verb list of data/verbs, the words the database lacks, and the
// pluperfect ending mended in the ending list.
#include "languages/romance/asturian.h"

#include <gtest/gtest.h>

#include "tests/languages/language_fixture.h"

namespace asturian_test {

using engine::testing::FixtureVerb;

// The rows of kVerbs write 16 out instead of using this constant, so both must change together.
constexpr std::uint8_t kAst = 16;

// A row holds the language id, the infinitive, the type number and the verb's own rules, an empty
// string where it has none. Keep falar out: a test below needs a word that this database lacks.
const std::vector<FixtureVerb> kVerbs = {
    {16, "tener", 10, ""},
    {16, "cantar", 1, ""},
    {16, "comer", 2, ""},
    {16, "vivir", 2, ""},
    {16, "partir", 3, ""},
    // Own rules of every kind the module reads.
    {16, "dicir", 2, "0b{>dicer}/4a{dic>*dichu}/4b{>dicío}"},
    {16, "facer", 2, "2a{fac>*fix}/8a{fac>*fix}/4a{fac>*fechu}"},
    // No class ending.
    {16, "yera", 2, ""},
};

class Asturian : public language_test::LanguageTest<Asturian, kAst> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return kVerbs; }
};

// A slash closes each cell and a semicolon parts alternatives within one. The finite tenses have
// six cells, 1sg to 3pl. comer and vivir share type 2 yet give comemos and vivimos, so the type
// number alone does not settle the endings.
TEST_F(Asturian, ClassEndingsInEveryTense) {
  ExpectForms({
      {"cantar", 0, "canto/cantes/canta/cantamos/cantáis/canten/"},
      {"cantar", 1, "cante/cantes/cante/cantemos/canteis/canten/"},
      {"cantar", 2, "cantaba/cantabas/cantaba/cantábemos/cantábeis/cantaben/"},
      {"cantar", 3, "cantare/cantares/cantare/cantáremos/cantareis/cantaren/"},
      {"cantar", 4, "canté/cantasti/cantó/cantemos/cantastis/cantaron/"},
      {"cantar", 5, "cantaré/cantarás/cantará/cantaremos/cantaréis/cantarán/"},
      {"cantar", 7, "cantaría/cantaríes/cantaría/cantaríemos/cantaríeis/cantaríen/"},
      {"cantar", 20, "cantar/"},
      {"cantar", 21, "cantando;cantendo/"},
      {"cantar", 22, "cantao/"},
      {"comer", 0, "como/comes/come/comemos/coméis/comen/"},
      {"comer", 1, "coma/comas/coma/comamos/comais/coman/"},
      {"comer", 2, "comia/comies/comia/comíemos/comíeis/comien/"},
      {"comer", 3, "comiere/comieres/comiere/comiéremos/comiereis/comieren/"},
      {"comer", 4, "comí/comisti/comió/comimos/comitis/comiron/"},
      {"comer", 9, "comiera/comieras/comiera/comiéramos/comierais/comieran/"},
      {"comer", 21, "comiendo/"},
      {"comer", 22, "comío/"},
      {"vivir", 0, "vivo/vives/vive/vivimos/vivís/viven/"},
  });
}

// The 3sg must be cantara, like the 1sg. Without its last a it would read cantar, a well-formed
// word that is easy to overlook in a row.
TEST_F(Asturian, ThePluperfect3sgOfAnArVerbIsNotItsInfinitive) {
  ExpectForms({{"cantar", 9, "cantara/cantaras/cantara/cantáramos/cantarais/cantaran/"}});
}

// The asterisks are part of the compared text. Tense 2 carries none, since tener is regular there:
// tenia, tenies.
TEST_F(Asturian, TenerByItsType) {
  ExpectForms({
      {"tener", 0, "ten*go/t*ienes/t*iene/tenemos/tenéis/t*ienen/"},
      {"tener", 1, "ten*ga/ten*gas/ten*ga/ten*gamos/ten*gais/ten*gan/"},
      {"tener", 4, "t*uve/t*uviste/t*uvo/t*uvimos/t*uvistis/t*uvieron/"},
      {"tener", 5, "ten*dré/ten*drás/ten*drá/ten*dremos/ten*dréis/ten*drán/"},
      {"tener", 7, "ten*dría/ten*dríes/ten*dría/ten*dríemos/ten*dríeis/ten*dríen/"},
      // The past subjunctive and the pluperfect on the stem t*uv.
      {"tener", 3, "t*uviere/t*uvieres/t*uviere/t*uviéremos/t*uviereis/t*uvieren/"},
      {"tener", 9, "t*uviera/t*uvieras/t*uviera/t*uviéramos/t*uvierais/t*uvieran/"},
      {"tener", 2, "tenia/tenies/tenia/teníemos/teníeis/tenien/"},
  });
}

// The empty cells still keep their slashes, so the 2sg stays in cell 2 and the 2pl in cell 5.
// partir has type 3 and no own rules here, which gives partíi; the verb list test below expects
// partí.
TEST_F(Asturian, ImperativeHasOnlyThe2sgAnd2pl) {
  ExpectForms({
      {"cantar", 8, "/canta///cantái//"},
      {"comer", 8, "/comi///coméi//"},
      {"vivir", 8, "/vivi///viví//"},
      {"partir", 8, "/parti///partíi//"},
      {"tener", 8, "/t*iene///tenéis//"},
  });
}

// The auxiliary stands in the tense ten lower, without its marks: tense 10 takes ten*go from tense
// 0 and writes tengo cantao, and 31 takes the form of 21, teniendo.
TEST_F(Asturian, CompoundTensesTakeTener) {
  ExpectForms({
      {"cantar", 10, "tengo cantao/tienes cantao/tiene cantao/tenemos cantao/tenéis cantao/tienen cantao/"},
      {"cantar", 14, "tuve cantao/tuviste cantao/tuvo cantao/tuvimos cantao/tuvistis cantao/tuvieron cantao/"},
      {"cantar", 15, "tendré cantao/tendrás cantao/tendrá cantao/tendremos cantao/tendréis cantao/tendrán cantao/"},
      {"cantar", 30, "tener cantao/"},
      {"cantar", 31, "teniendo cantao/"},
  });
  // A tense the language lacks answers with an empty string, not with six empty cells.
  for (int tense : {6, 16, 18, 19, 23, 24, 25, 26, 27, 28, 29, 32})
    EXPECT_EQ(Inflect("cantar", tense), "") << "tense " << tense;
}

// In the future the ending goes on the end of the whole cell, so dicir;dicer plus é gives
// dicir;diceré and only the last alternative is inflected. For the participle, "4a" turns the stem
// dic into *dichu and "4b" adds dicío after the semicolon.
TEST_F(Asturian, OwnRules) {
  ExpectForms({
      {"dicir", 20, "dicir;dicer/"},
      // The whole infinitive cell before each ending.
      {"dicir", 5, "dicir;diceré/dicir;dicerás/dicir;dicerá/dicir;diceremos/dicir;diceréis/dicir;dicerán/"},
      {"dicir", 22, "*dichu;dicío/"},
      {"facer", 4, "*fixí/*fixisti/*fixió/*fiximos/*fixitis/*fixiron/"},
      // The own "8a" reaches the pluperfect, not the past subjunctive.
      {"facer", 9, "*fixiera/*fixieras/*fixiera/*fixiéramos/*fixierais/*fixieran/"},
      {"facer", 3, "faciere/facieres/faciere/faciéremos/faciereis/facieren/"},
      {"facer", 22, "*fechu/"},
  });
}

// yera is listed with type 2 but ends in none of -ar, -er and -ir. It is cut to ye and gets no
// endings, while the finite tenses still return six cells.
TEST_F(Asturian, AnInfinitiveWithoutAClassEndingStillLosesTwoLetters) {
  ExpectForms({
      {"yera", 20, "ye/"},
      {"yera", 21, "ye/"},
      {"yera", 22, "ye/"},
      {"yera", 0, "ye/ye/ye/ye/ye/ye/"},
      {"yera", 9, "ye/ye/ye/ye/ye/ye/"},
  });
}

// The ending -ar does not help here: a word that is not listed gets type 0, and each tense from 0
// to 32 comes back empty.
TEST_F(Asturian, AWordTheDatabaseLacksIsNoVerb) {
  for (int tense = 0; tense <= 32; ++tense) EXPECT_EQ(Inflect("falar", tense), "") << "tense " << tense;
  EXPECT_EQ(engine::VerbTypeOf(kAst, "falar"), 0);
}

// The verb list of data/verbs.
class AsturianVerbList : public language_test::BuiltVerbsTest<AsturianVerbList, kAst> {};

// falar is listed in this database, so it conjugates here although the fixture test above expects
// nothing for it.
TEST_F(AsturianVerbList, ListedVerbsConjugate) {
  ExpectForms({
      {"tener", 5, "ten*dré/ten*drás/ten*drá/ten*dremos/ten*dréis/ten*drán/"},
      {"falar", 0, "falo/fales/fala/falamos/faláis/falen/"},
      {"beber", 8, "/bebi///bebéi//"},
      {"partir", 8, "/parti///partí//"},
  });
}

}  // namespace asturian_test
