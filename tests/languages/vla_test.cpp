// Langid 44: the verb list of data/verbs through the engine's entry point, and
// invented verbs on a fixture database.
#include "languages/romance/vla.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/languages/language_fixture.h"

namespace vla_test {

using language_test::FixtureVerb;

constexpr std::uint8_t kVla = 44;

class Vla : public language_test::BuiltVerbsTest<Vla, kVla> {};

TEST_F(Vla, EveryTenseOfTheFirstClass) {
  ExpectForms({
      {"cantare", 0, "canto/cantas/canta(t)/cantamos/cantates/cantan(t)/"},
      {"cantare", 1, "cante/cantes/cante(t)/cantemos/cantetes/canten(t)/"},
      {"cantare", 2, "cantava/cantavas/cantava(t)/cantavamos/cantavates/cantavan(t)/"},
      {"cantare", 3, "cantare/cantares/cantare(t)/cantaremos/cantaretes/cantaren(t)/"},
      {"cantare", 4, "cantai/cantasti/cantaut/cantam(m)os/cantastes/cantaron(t)/"},
      {"cantare", 5, "cantaro/cantares/cantare(t)/cantâremos/cantâretes/cantaren(t)/"},
      {"cantare", 6, "cantasse/cantasses/cantasse(t)/cantassemos/cantassetes/cantassen(t)/"},
      {"cantare", 9, "cantara/cantaras/cantara(t)/cantaramos/cantarates/cantaran(t)/"},
      // Forms in persons 2 and 5 only: the 2sg loses its "s", the 2pl's is optional.
      {"cantare", 8, "/canta///cantate(s)//"},
      {"cantare", 20, "cantare/"},
      {"cantare", 21, "cantando/"},
      {"cantare", 22, "cantatus/"},
  });
}

TEST_F(Vla, TypesOfTheList) {
  ExpectForms({
      {"timere", 0, "timyo/times/time(t)/timemos/timetes/timen(t)/"},
      {"timere", 4, "timui/timuesti/timui(t)/timuem(m)os/timuestes/timueron(t)/"},
      {"timere", 22, "timutus/"},
      {"vendere", 4, "vendi/vendesti/vende(t)/vendem(m)os/vendestes/venderon(t)/"},
      {"dormire", 21, "dormindo/"},
      {"dormire", 22, "dormitus/"},
      // "1b" and "1c" on persons 1236; 4 and 5 keep the plain stem.
      {"florire", 0, "floresco/florescis/floresce(t)/florimos/florites/florescon(t)/"},
      {"florire", 1, "floresc(y)a/floresc(y)as/floresc(y)a(t)/flor(y)amos/flor(y)ates/floresc(y)an(t)/"},
      {"florire", 8, "/floresci///florite(s)//"},
  });
}

// Type 5 names ending set 33, past the list's 32: its future perfect is type
// 4's set 32, not the bare stem.
TEST_F(Vla, FuturePerfectOfType5) {
  EXPECT_EQ(Inflect("florire", 5), "floriro/florires/florire(t)/floríremos/floríretes/floriren(t)/");
}

TEST_F(Vla, AbsentVerbsTakeTheTypeOfTheirClass) {
  EXPECT_EQ(Analysed("amare").VerbType, 1);
  EXPECT_EQ(Analysed("habere").VerbType, 2);
  EXPECT_EQ(Analysed("venire").VerbType, 4);
  EXPECT_EQ(Analysed("xyz").VerbType, 0);
  EXPECT_EQ(Inflect("venire", 0), "veno/venis/vene(t)/venimos/venites/venon(t)/");
  EXPECT_EQ(Inflect("xyz", 0), "");
}

// No compound tenses and no conditional.
TEST_F(Vla, TenseIdsWithoutABuilder) {
  for (int tense : {7, 10, 11, 12, 13, 14, 15, 16, 17, 23, 30}) EXPECT_EQ(Inflect("cantare", tense), "") << tense;
}

class VlaFixture : public language_test::LanguageTest<VlaFixture, kVla> {
 public:
  static const std::vector<FixtureVerb>& Verbs() {
    static const std::vector<FixtureVerb> verbs{
        {kVla, "esse", 1, ""},
        {kVla, "zantare", 1, "I"},
    };
    return verbs;
  }
};

// A listed verb in none of the endings: its infinitive is the cited form, its
// gerund and participle the bare stem.
TEST_F(VlaFixture, VerbWithoutAClass) {
  ExpectForms({
      {"esse", 20, "esse/"},
      {"esse", 21, "e/"},
      {"esse", 22, "e/"},
      {"esse", 0, "eo/eas/ea(t)/eamos/eates/ean(t)/"},
  });
}

// The dispatchers mark the impersonal persons in every tense but the
// pluperfect indicative (9), whose group runs only the archaic filter.
TEST_F(VlaFixture, ImpersonalVerb) {
  ExpectForms({
      {"zantare", 0, "_zanto/_zantas/zanta(t)/_zantamos/_zantates/_zantan(t)/"},
      {"zantare", 6, "_zantasse/_zantasses/zantasse(t)/_zantassemos/_zantassetes/_zantassen(t)/"},
      {"zantare", 9, "zantara/zantaras/zantara(t)/zantaramos/zantarates/zantaran(t)/"},
  });
}

}  // namespace vla_test
