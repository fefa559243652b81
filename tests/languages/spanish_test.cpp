// Spanish: the seam and voseo helpers directly, every form through the engine's
// entry point on a small fixture database that gives the verbs whose type the
// ending rules cannot guess.
#include "languages/romance/spanish.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/pipeline.h"
#include "engine/state.h"
#include "tests/engine/verbdb_fixture.h"

namespace spanish_test {

// The leading plus reports that the spelling changed at the seam; a plain join such as canto has
// none. The plus goes before a mark the stem already carries, giving +*rió.
TEST(SpanishAddEnding, RespellsTheSeam) {
  // This local struct hides the namespace's own Case inside the test and has other fields. cls is
  // the conjugation, 1 to 3 for ar, er and ir, and 0 for none.
  struct Case {
    const char* stem;
    const char* ending;
    int cls;
    const char* want;
  };
  // The consonant rules keep the sound of the stem: c becomes z before o (venzo), g gains a u
  // before é (pagué), and gu loses its u before o (distingo). The vowel rules act on the ending:
  // an unstressed i turns into y after a vowel or at the start of the word (leyó, yendo), and
  // disappears after ll or ñ (bulló, tañó).
  const Case cases[] = {
      {"venc", "o", 2, "+venzo"},        {"pag", "é", 1, "+pagué"},       {"averigu", "e", 1, "+averigüe"},
      {"distingu", "o", 3, "+distingo"}, {"delinqu", "o", 3, "+delinco"}, {"le", "ió", 2, "+leyó"},
      {"bull", "ió", 3, "+bulló"},       {"argü", "ió", 3, "+arguyó"},    {"cant", "o", 1, "canto"},
      {"conoc", "es", 2, "conoces"},                                // front vowel: no change
      {"busc", "", 1, "busc"},           {"venc", "", 2, "+venz"},  // an empty ending is no front vowel
      {"", "iendo", 3, "+yendo"},        {"le", "íeron", 2, "+leyeron"},  {"*ri", "ió", 3, "+*rió"},
      {"tañ", "ió", 2, "+tañó"},         {"venc", "o", 0, "venco"},  // class 0: no consonant rule
  };
  for (const auto& c : cases)
    EXPECT_EQ(conj_esp::AddEnding(c.stem, c.ending, c.cls), c.want) << c.stem << "+" << c.ending;
}

// In classes 1 and 2 the present drops the i before the final s, so cantáis gives cantás, while
// vivís has no such i to lose. The imperative drops the d and puts the accent on the vowel left at
// the end. Class 0 passes through unchanged.
TEST(SpanishVoseo, SecondSingularFromSecondPlural) {
  EXPECT_EQ(conj_esp::VoseoPresent("cantáis", 1), "cantás");
  EXPECT_EQ(conj_esp::VoseoPresent("coméis", 2), "comés");
  EXPECT_EQ(conj_esp::VoseoPresent("*sois", 2), "*sos");
  EXPECT_EQ(conj_esp::VoseoPresent("vivís", 3), "vivís");
  EXPECT_EQ(conj_esp::VoseoPresent("", 1), "");
  EXPECT_EQ(conj_esp::VoseoPresent("a;bis", 1), "a;bs");
  EXPECT_EQ(conj_esp::VoseoImperative("cantad", 1), "cantá");
  EXPECT_EQ(conj_esp::VoseoImperative("comed", 2), "comé");
  EXPECT_EQ(conj_esp::VoseoImperative("vivid", 3), "viví");
  EXPECT_EQ(conj_esp::VoseoImperative("vivid", 0), "vivid");
}

// An accented ír must count as class 3 just like ir, or reír would have no conjugation.
// HasAccentedEnding keeps the difference, and InfinitiveEnding needs both values to give the right
// ending back. An unknown class gives an empty ending.
TEST(SpanishClass, ByTheInfinitivesLastTwoLetters) {
  EXPECT_EQ(conj_esp::VerbClass("cantar"), 1);
  EXPECT_EQ(conj_esp::VerbClass("reír"), 3);
  EXPECT_EQ(conj_esp::HasAccentedEnding("reír"), 1);
  EXPECT_EQ(conj_esp::HasAccentedEnding("comer"), 0);
  EXPECT_EQ(conj_esp::VerbClass("xyz"), 0);
  EXPECT_EQ(conj_esp::InfinitiveEnding(3, 1), "ír");
  EXPECT_EQ(conj_esp::InfinitiveEnding(2, 0), "er");
  EXPECT_EQ(conj_esp::InfinitiveEnding(0, 0), "");
}

using engine::Option;

// Only verbs whose type their ending would not reveal are listed; cantar, comer and vivir are left
// out so that the tests also run the guess. Adding one of those here would bypass it. The static
// vector is built on the first call and lives on, so returning a reference is valid.
const std::vector<engine::testing::FixtureVerb>& FixtureVerbs() {
  static const std::vector<engine::testing::FixtureVerb> verbs = {
      {1, "haber", 3, ""},      {1, "ser", 1, ""},
      {1, "estar", 2, ""},      {1, "tener", 4, ""},
      {1, "decir", 22, ""},     {1, "hacer", 34, ""},
      {1, "ir", 36, ""},        {1, "dar", 21, ""},
      {1, "pensar", 23, ""},    {1, "dormir", 26, ""},
      {1, "conocer", 19, ""},   {1, "leer", 20, ""},
      {1, "reír", 55, ""},      {1, "podrir", 48, "4a{>podrido}"},
      {1, "soler", 63, ""},     {1, "poder", 47, ""},
      {1, "balbucir", 102, ""},
  };
  return verbs;
}

// Options are set through free functions and outlast the test that sets them, so they are reset on
// both sides: before, against whatever ran earlier, and after, for the SpanishDatabase tests,
// which do not use this class and reset nothing themselves.
class Spanish : public ::testing::Test {
 protected:
  void SetUp() override { engine::ResetOptions(); }
  void TearDown() override { engine::ResetOptions(); }
  static std::string Inflect(const char* verb, int tense) { return engine::InflectVerb(1, tense, verb, false); }

  // The engine calls take no database argument; this object has to be alive while they run. As a
  // member it is built anew for each test, before SetUp, and destroyed after TearDown.
  engine::testing::FixtureDb db_{FixtureVerbs()};
};

struct Case {
  const char* verb;
  int tense;
  const char* want;
};

// This is a free function with no access to the fixture, so it is only meaningful inside a
// TEST_F(Spanish, ...) body, where db_ is alive. EXPECT_EQ lets the remaining cases run after a
// mismatch, and the message names the verb and tense that differed.
void ExpectForms(std::initializer_list<Case> cases) {
  for (const Case& c : cases)
    EXPECT_EQ(engine::InflectVerb(1, c.tense, c.verb, false), c.want) << c.verb << " tense " << c.tense;
}

// None of these verbs is in the fixture, so the type comes from the ending. Tenses 3 and 25 must
// agree, both giving the ra forms, while 26 gives the se forms.
TEST_F(Spanish, RegularVerbs) {
  ExpectForms({
      {"cantar", 0, "canto/cantas/canta/cantamos/cantáis/cantan/"},
      {"cantar", 1, "cante/cantes/cante/cantemos/cantéis/canten/"},
      {"cantar", 2, "cantaba/cantabas/cantaba/cantábamos/cantabais/cantaban/"},
      {"cantar", 3, "cantara/cantaras/cantara/cantáramos/cantarais/cantaran/"},
      {"cantar", 4, "canté/cantaste/cantó/cantamos/cantasteis/cantaron/"},
      {"cantar", 5, "cantaré/cantarás/cantará/cantaremos/cantaréis/cantarán/"},
      {"cantar", 6, "cantare/cantares/cantare/cantáremos/cantareis/cantaren/"},
      {"cantar", 7, "cantaría/cantarías/cantaría/cantaríamos/cantaríais/cantarían/"},
      {"cantar", 8, "/canta/cante/cantemos/cantad/canten/"},
      {"cantar", 20, "cantar/"},
      {"cantar", 21, "cantando/"},
      {"cantar", 22, "cantado/"},
      {"cantar", 25, "cantara/cantaras/cantara/cantáramos/cantarais/cantaran/"},
      {"cantar", 26, "cantase/cantases/cantase/cantásemos/cantaseis/cantasen/"},
      {"comer", 4, "comí/comiste/comió/comimos/comisteis/comieron/"},
      {"vivir", 0, "vivo/vives/vive/vivimos/vivís/viven/"},
  });
}

// An asterisk marks an irregular form and a plus a respelled one, and a cell can carry both, as
// +*río does. Regular cells of an irregular verb stay unmarked: sed, id, habéis. For podrir only
// the first person of the future lists the second form, pudriré;podriré, while the other five give
// one form each.
TEST_F(Spanish, IrregularVerbsFromTheDatabase) {
  ExpectForms({
      {"ser", 0, "*soy/*eres/*es/*somos/*sois/*son/"},
      {"ser", 1, "*sea/*seas/*sea/*seamos/*seáis/*sean/"},
      {"ser", 2, "*era/*eras/*era/*éramos/*erais/*eran/"},
      {"ser", 4, "*fui/*fuiste/*fue/*fuimos/*fuisteis/*fueron/"},
      {"ser", 8, "/**sé/*sea/*seamos/sed/*sean/"},
      {"ir", 2, "*iba/*ibas/*iba/*íbamos/*ibais/*iban/"},
      {"ir", 3, "*fuera/*fueras/*fuera/*fuéramos/*fuerais/*fueran/"},
      {"ir", 4, "*fui/*fuiste/*fue/*fuimos/*fuisteis/*fueron/"},
      {"ir", 8, "/**ve/*vaya/*vamos;*vayamos/id/*vayan/"},
      {"ir", 21, "+yendo/"},
      {"estar", 0, "*estoy/*estás/*está/estamos/estáis/*están/"},
      {"estar", 1, "*esté/*estés/*esté/estemos/estéis/*estén/"},
      {"estar", 4, "*estuve/*estuviste/*estuvo/*estuvimos/*estuvisteis/*estuvieron/"},
      {"haber", 0, "*he/*has/*ha;*hay/*hemos/habéis/*han/"},  // ½habemos is archaic
      {"haber", 5, "*habré/*habrás/*habrá/*habremos/*habréis/*habrán/"},
      {"tener", 0, "*tengo/*tienes/*tiene/tenemos/tenéis/*tienen/"},
      {"tener", 8, "/*ten/*tenga/*tengamos/tened/*tengan/"},
      {"decir", 4, "*dije/*dijiste/*dijo/*dijimos/*dijisteis/*dijeron/"},
      {"decir", 5, "*diré/*dirás/*dirá/*diremos/*diréis/*dirán/"},
      {"decir", 8, "/*di/*diga/*digamos/decid/*digan/"},
      {"decir", 22, "*dicho/"},
      {"hacer", 0, "*hago/haces/hace/hacemos/hacéis/hacen/"},
      {"hacer", 8, "/*haz/*haga/*hagamos/haced/*hagan/"},
      {"hacer", 22, "*hecho/"},
      {"dar", 0, "*doy/das/da/damos/*dais/dan/"},
      {"dar", 1, "*dé/des/*dé/demos/*deis/den/"},
      {"dar", 4, "*di/*diste/*dio/*dimos/*disteis/*dieron/"},
      {"pensar", 0, "*pienso/*piensas/*piensa/pensamos/pensáis/*piensan/"},
      {"conocer", 0, "*conozco/conoces/conoce/conocemos/conocéis/conocen/"},
      {"conocer", 1, "*conozca/*conozcas/*conozca/*conozcamos/*conozcáis/*conozcan/"},
      {"dormir", 4, "dormí/dormiste/*durmió/dormimos/dormisteis/*durmieron/"},
      {"dormir", 21, "*durmiendo/"},
      {"leer", 4, "leí/leíste/+leyó/leímos/leísteis/+leyeron/"},
      {"leer", 3, "+leyera/+leyeras/+leyera/+leyéramos/+leyerais/+leyeran/"},
      {"leer", 22, "+leído/"},
      {"reír", 0, "+*río/+*ríes/+*ríe/+reímos/reís/+*ríen/"},
      {"reír", 20, "reír/"},
      {"podrir", 20, "pudrir;podrir/"},
      {"podrir", 5, "pudriré;podriré/pudrirás/pudrirá/pudriremos/pudriréis/pudrirán/"},
      {"podrir", 22, "*podrido/"},  // the verb's own participle
      {"soler", 5, "_soleré/_solerás/_solerá/_soleremos/_soleréis/_solerán/"},
      {"soler", 6, "_soliere/_solieres/_soliere/_soliéremos/_soliereis/_solieren/"},
  });
}

// The stem change depends on the person: sentir has ie where the stem is stressed (sienta) but i
// in sintamos and sintáis. pedir changes only the third persons of tense 4, yet all six of tense
// 3, which follow the stem of pidieron.
TEST_F(Spanish, TypesGuessedFromTheEnding) {
  ExpectForms({
      {"sentir", 1, "*sienta/*sientas/*sienta/*sintamos/*sintáis/*sientan/"},
      {"sentir", 21, "*sintiendo/"},
      {"pedir", 4, "pedí/pediste/*pidió/pedimos/pedisteis/*pidieron/"},
      {"pedir", 3, "*pidiera/*pidieras/*pidiera/*pidiéramos/*pidierais/*pidieran/"},
      {"vencer", 0, "+venzo/vences/vence/vencemos/vencéis/vencen/"},
      {"vencer", 1, "+venza/+venzas/+venza/+venzamos/+venzáis/+venzan/"},
      {"buscar", 4, "+busqué/buscaste/buscó/buscamos/buscasteis/buscaron/"},
      {"pagar", 4, "+pagué/pagaste/pagó/pagamos/pagasteis/pagaron/"},
      {"averiguar", 4, "+averigüé/averiguaste/averiguó/averiguamos/averiguasteis/averiguaron/"},
      {"distinguir", 0, "+distingo/distingues/distingue/distinguimos/distinguís/distinguen/"},
  });
}

// Ordinary finite tenses show no pronoun; it is attached only in the imperative, the infinitive
// and the gerund. Joining it costs letters and moves accents: lavemos loses its s in lavémonos,
// lavad its d in lavaos, and lava becomes lávate. In compounds haber carries it, as in haberse
// lavado.
TEST_F(Spanish, ReflexiveVerbs) {
  ExpectForms({
      {"lavarse", 0, "lavo/lavas/lava/lavamos/laváis/lavan/"},
      {"lavarse", 8, "/lávate/lávese/lavémonos/lavaos/lávense/"},
      {"lavarse", 20, "lavarse/"},
      {"lavarse", 21, "lavándose/"},
      {"lavarse", 22, "_lavado/"},
      {"lavarse", 10, "he lavado/has lavado/ha lavado/hemos lavado/habéis lavado/han lavado/"},
      {"lavarse", 30, "haberse lavado/"},
      {"lavarse", 31, "habiéndose lavado/"},
      {"vestirse", 8, "/*vístete/*vístase/*vistámonos/vest+íos/*vístanse/"},
  });
}

// The forms of haber lose their marks and further alternatives here: its present cell *ha;*hay
// contributes just ha. The participle is stripped too, so *dicho appears as dicho. Tenses 27 and
// 28 are the compound partners of 25 and 26.
TEST_F(Spanish, CompoundTensesUseHaber) {
  ExpectForms({
      {"cantar", 10, "he cantado/has cantado/ha cantado/hemos cantado/habéis cantado/han cantado/"},
      {"cantar", 12, "había cantado/habías cantado/había cantado/habíamos cantado/habíais cantado/habían cantado/"},
      {"cantar", 14, "hube cantado/hubiste cantado/hubo cantado/hubimos cantado/hubisteis cantado/hubieron cantado/"},
      {"cantar", 27,
       "hubiera cantado/hubieras cantado/hubiera cantado/hubiéramos cantado/hubierais cantado/hubieran "
       "cantado/"},
      {"cantar", 28,
       "hubiese cantado/hubieses cantado/hubiese cantado/hubiésemos cantado/hubieseis cantado/hubiesen "
       "cantado/"},
      {"cantar", 30, "haber cantado/"},
      {"decir", 15, "habré dicho/habrás dicho/habrá dicho/habremos dicho/habréis dicho/habrán dicho/"},
  });
}

// With value 1 only the second singular changes. Most cells are replaced, but vivir in tense 2
// keeps vivías and gains vivíais as an alternative.
TEST_F(Spanish, VoseoOption) {
  engine::SetOption(Option::optLEsp_voseo, 1);
  ExpectForms({
      {"cantar", 0, "canto/cantás/canta/cantamos/cantáis/cantan/"},
      {"cantar", 4, "canté/cantastes/cantó/cantamos/cantasteis/cantaron/"},
      {"cantar", 8, "/cantá/cante/cantemos/cantad/canten/"},
      {"vivir", 2, "vivía/vivías;vivíais/vivía/vivíamos/vivíais/vivían/"},
      {"ser", 0, "*soy/*sos/*es/*somos/*sois/*son/"},
      {"lavarse", 8, "/lávate/lávese/lavémonos/lavaos/lávense/"},  // a reflexive verb keeps its tú form
  });
  // Value 2 reaches the last cell as well, where the third plural takes the second plural's form:
  // cantáis in place of cantan.
  engine::SetOption(Option::optLEsp_voseo, 2);
  ExpectForms({{"cantar", 0, "canto/cantás/canta/cantamos/cantáis/cantáis/"}});
}

// The language option alone blanks the forms but keeps the six cells, so callers still find every
// slash.
TEST_F(Spanish, ArchaicFutureSubjunctive) {
  engine::SetOption(Option::optLEsp_archaic, 1);
  ExpectForms({{"cantar", 6, "//////"}, {"cantar", 16, "//////"}});
  // The first option stays set, and the general one brings the forms back with a ½ mark: behind a
  // simple form, before the auxiliary in a compound. It also adds ½habemos, which the default
  // answer for haber leaves out.
  engine::SetOption(Option::OptLAll_archaism, 1);
  ExpectForms({
      {"cantar", 6, "cantare½/cantares½/cantare½/cantáremos½/cantareis½/cantaren½/"},
      {"cantar", 16,
       "½hubiere cantado/½hubieres cantado/½hubiere cantado/½hubiéremos cantado/½hubiereis cantado/"
       "½hubieren cantado/"},
      {"haber", 0, "*he/*has/*ha;*hay/*hemos;½habemos/habéis/*han/"},
  });
}

// Tense 26 is answered by setting the variant for that request. If it were not put back, the
// following request for tense 3 would give the se forms, which is why the order of these two calls
// matters.
TEST_F(Spanish, TheSeVariantLastsOneRequest) {
  EXPECT_EQ(Inflect("cantar", 26), "cantase/cantases/cantase/cantásemos/cantaseis/cantasen/");
  EXPECT_EQ(Inflect("cantar", 3), "cantara/cantaras/cantara/cantáramos/cantarais/cantaran/");
  EXPECT_EQ(engine::GlobalOption(Option::EspPastSubjunctiveVariant), 0);
  // No property sets the variant; a caller that does gets both forms in its order.
  engine::SetOption(Option::EspPastSubjunctiveVariant, 1);
  // Value 1 puts the ra form first and value 2 the se form; either way both stand in the same
  // cell.
  EXPECT_EQ(Inflect("ser", 3),
            "*fuera;*fuese/*fueras;*fueses/*fuera;*fuese/*fuéramos;*fuésemos/*fuerais;*fueseis/"
            "*fueran;*fuesen/");
  engine::SetOption(Option::EspPastSubjunctiveVariant, 2);
  // Fifteen characters are exactly cantase;cantara, seven letters on each side of the semicolon,
  // so only the first cell is compared.
  EXPECT_EQ(engine::InflectVerb(1, 3, "cantar", false).substr(0, 15), "cantase;cantara");
  // Tense 26 wants the se forms alone, whatever variant the caller has set.
  EXPECT_EQ(Inflect("cantar", 26), "cantase/cantases/cantase/cantásemos/cantaseis/cantasen/");
}

// 5, 6 and 7 are the guessed types of regular ar, er and ir verbs. A more specific ending wins
// over them: distinguir gets 82, not 7. lavarse is typed by lavar, the part before se.
TEST_F(Spanish, Analysis) {
  EXPECT_EQ(engine::VerbTypeOf(1, "cantar"), 5);
  EXPECT_EQ(engine::VerbTypeOf(1, "comer"), 6);
  EXPECT_EQ(engine::VerbTypeOf(1, "vivir"), 7);
  EXPECT_EQ(engine::VerbTypeOf(1, "haber"), 3);
  EXPECT_EQ(engine::VerbTypeOf(1, "lavarse"), 5);
  EXPECT_EQ(engine::VerbTypeOf(1, "distinguir"), 82);
  // Neither in the database nor an infinitive: no Spanish verb.
  for (const char* word : {"x", "casa", "se", ""}) {
    // The word se is the edge case: nothing remains once the pronoun is taken off. Such words give
    // type 0 and an empty answer without any slashes.
    EXPECT_EQ(engine::VerbTypeOf(1, word), 0) << word;
    EXPECT_EQ(Inflect(word, 0), "") << word;
  }
}

// Type 23 is given on purpose instead of the 5 that the ending of lavar would yield, so the test
// passes only if the bare entry was really looked up. It is a plain TEST because it needs a
// database of its own.
TEST(SpanishDatabase, AReflexiveVerbTakesTheTypeOfItsBareEntry) {
  engine::testing::FixtureDb db({{1, "lavar", 23, ""}});
  EXPECT_EQ(engine::VerbTypeOf(1, "lavarse"), 23);
}

// Here the bare verb is absent and only the full reflexive entry exists. The gerund shows the stem
// change and the attached pronoun together, with the accent that se makes necessary.
TEST(SpanishDatabase, AReflexiveEntryIsFoundAsItStands) {
  engine::testing::FixtureDb db({{1, "arrepentirse", 62, ""}});
  EXPECT_EQ(engine::VerbTypeOf(1, "arrepentirse"), 62);
  EXPECT_EQ(engine::InflectVerb(1, 21, "arrepentirse", false), "*arrepintiéndose/");
}

// Forms whose plain reading of the rules is not Spanish, built as a speaker says them.
TEST_F(Spanish, MendedForms) {
  // The fixture lists ir, reír, hacer and podrir, and the reflexive verbs take their types from
  // these. The pronoun goes on each alternative, as in pudrirse;podrirse. hazte needs no written
  // accent, but hágase does, since its stress falls on the third syllable from the end.
  ExpectForms({
      {"poder", 21, "*pudiendo/"},
      {"balbucir", 1,
       "_*balbuzca;*balbucee/_*balbuzcas;*balbucees/_*balbuzca;*balbucee/_*balbuzcamos;*balbuceemos/"
       "_*balbuzcáis;*balbuceéis/_*balbuzcan;*balbuceen/"},
      {"irse", 8, "/**vete/*váyase/*vámonos;*vayámonos/+ios*/*váyanse/"},
      {"reírse", 8, "/+*ríete/+*ríase/*riámonos/reíos/+*ríanse/"},
      {"hacerse", 8, "/*hazte/*hágase/*hagámonos/haceos/*háganse/"},
      {"podrirse", 20, "pudrirse;podrirse/"},
  });
}

}  // namespace spanish_test
