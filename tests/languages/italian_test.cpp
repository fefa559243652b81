/*
 * Checks Italian conjugation from the inside out: first the string helpers, then the record that
 * analysis fills in, then whole tense tables, and last some verbs from the built verb list. Most
 * tables come from a small fixture list that supplies each verb's type and own rules, and a verb
 * absent from it has its type guessed from the ending. A finite table has one cell per person,
 * each closed by a slash, with semicolons between alternative forms. Marks such as "*", "+" and
 * "_" are part of the compared text, so a form with the right letters but a different mark fails.
 */
#include "languages/romance/italian.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/pipeline.h"
#include "tests/languages/language_fixture.h"

namespace italian_test {

using engine::VerbRecord;
using language_test::FixtureVerb;

// Tense ids.
constexpr int kPresent = 0, kSubjunctive = 1, kImperfect = 2, kPastSubjunctive = 3, kPassatoRemoto = 4, kFuture = 5,
              kConditional = 7, kImperative = 8, kPerfect = 10, kInfinitive = 20, kGerund = 21, kParticiple = 22,
              kPresentParticiple = 23;

// The verbs the cases conjugate, with the types and own rules of the shipped
// verb list (plus a few made-up entries for the rules no real verb shows).
const std::vector<FixtureVerb> kVerbs = {
    {4, "essere", 1, "E"},    {4, "avere", 2, ""},       {4, "parlare", 3, ""},   {4, "arrivare", 3, "E"},
    {4, "credere", 4, ""},    {4, "temere", 30, ""},     {4, "dormire", 5, ""},   {4, "finire", 6, ""},
    {4, "applaudire", 7, ""}, {4, "pagare", 9, ""},      {4, "fare", 22, ""},     {4, "andare", 62, "E"},
    {4, "dire", 85, ""},      {4, "dare", 84, ""},       {4, "dovere", 90, ""},   {4, "bere", 72, "4a{>b*evuto}"},
    {4, "godere", 103, ""},   {4, "porre", 122, ""},     {4, "potere", 123, ""},  {4, "condurre", 125, ""},
    {4, "sapere", 134, ""},   {4, "sedere", 138, ""},    {4, "stare", 142, "E"},  {4, "volere", 156, ""},
    {4, "tacere", 162, ""},   {4, "rifare", 22, "A/2x"}, {4, "ridare", 84, "2x"},
};

// The fixture database is filled from the list above, so changing a type or own rule there changes
// the tables expected below. Verbs such as "lavarsi", "cercare" and "mangiare" are left out of it
// and depend on the guessed type.
class Italian : public language_test::LanguageTest<Italian, 4> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return kVerbs; }
};

// A changed seam puts "+" in front of the result, and an untouched one does not. In class 1, "pag"
// takes an h before i, while "mangi" loses its i before "erò" and shares it with "iamo". Class 3
// works the other way round: "cuc" needs an i before "a" to give "cucia", but none before "ite".
TEST(ItalianHelpers, AddEndingRespellsTheSeam) {
  struct Seam {
    const char* stem;
    const char* ending;
    int cls;
    const char* want;
  };
  const Seam cases[] = {
      {"pag", "i", 1, "+paghi"},         {"pag", "a", 1, "paga"},         {"mangi", "erò", 1, "+mangerò"},
      {"mangi", "iamo", 1, "+mangiamo"}, {"cerc", "erò", 1, "+cercherò"}, {"consigli", "ate", 1, "consigliate"},
      {"consigli", "i", 1, "+consigli"}, {"cuc", "a", 3, "+cucia"},       {"cuc", "ite", 3, "cucite"},
      {"cuc", "", 2, "+cuci"},  // an empty ending counts as no front vowel
      {"pag", "i", 0, "pagi"},  // class 0 changes nothing
  };
  for (const auto& c : cases)
    EXPECT_EQ(conj_ita::AddEnding(c.stem, c.ending, c.cls), c.want) << c.stem << "+" << c.ending;
}

// An infinitive in -rre counts as class 2 along with those in -ere. Class 0 is the answer for a
// word with none of the endings.
TEST(ItalianHelpers, ClassOfAnInfinitive) {
  EXPECT_EQ(conj_ita::VerbClass("parlare"), 1);
  EXPECT_EQ(conj_ita::VerbClass("credere"), 2);
  EXPECT_EQ(conj_ita::VerbClass("porre"), 2);
  EXPECT_EQ(conj_ita::VerbClass("dormire"), 3);
  EXPECT_EQ(conj_ita::VerbClass("xyz"), 0);
}

TEST_F(Italian, Analysis) {
  // The reflexive ending is taken off before the stem is cut, so "lavarsi" gives the same "lav"
  // that "lavare" would. Being reflexive also selects auxiliary 2, which the compound tenses below
  // show to be essere; 1 is avere.
  VerbRecord r = Analysed("lavarsi");
  EXPECT_EQ(r.Stem.view(), "lav");
  EXPECT_EQ(r.Reflexive, 1);
  EXPECT_EQ(r.AuxChoice, 2);
  EXPECT_EQ(r.ConjClass, 1);
  EXPECT_EQ(r.VerbType, 3);  // guessed from the ending

  // The whole -rre goes, leaving "po" and not "por". The tense rules then add what each form
  // needs, as in "po*ngo" and "po*nendo".
  r = Analysed("porre");
  EXPECT_EQ(r.Stem.view(), "po");
  EXPECT_EQ(r.ClassFlag, 1);
  EXPECT_EQ(r.ConjClass, 2);
  EXPECT_EQ(r.VerbType, 122);

  // The ending alone would suggest class 1, as for "parlare", but "fare" is put in class 2.
  EXPECT_EQ(Analysed("fare").ConjClass, 2);
  EXPECT_EQ(Analysed("andare").AuxChoice, 2);   // own "E"
  // The own rules are found under "rifare", so a reflexive verb is looked up by its plain
  // infinitive. Its "A" outranks the essere that a reflexive would otherwise take.
  EXPECT_EQ(Analysed("rifarsi").AuxChoice, 1);  // own "A", even when reflexive
  // Value 3 still conjugates with avere: the compound table of "ridare" begins "ho ridato".
  EXPECT_EQ(Analysed("ridare").AuxChoice, 3);   // an own entry of the passato remoto
  EXPECT_EQ(Analysed("parlare").AuxChoice, 1);

  // An -rre verb that neither the database nor the ending rules know takes the
  // default of class 2; a word of no class is no verb.
  r = Analysed("zurre");
  EXPECT_EQ(r.VerbType, 4);
  EXPECT_EQ(r.ConjClass, 2);
  EXPECT_EQ(Inflect("zurre", kInfinitive), "zurre/");
  EXPECT_EQ(Analysed("xyz").VerbType, 0);
  EXPECT_EQ(Inflect("xyz", kPresent), "");
}

// Each nominal form is a single cell. The reflexive pronoun is attached to the infinitive and the
// gerund, "lavandosi", while the participle goes without it and is marked with a leading "_".
// Verbs in -rre build the gerund and the present participle on a longer stem, so "condu" becomes
// "condu*cendo" and "condu*cente".
TEST_F(Italian, NominalForms) {
  ExpectForms({
      {"lavarsi", kInfinitive, "lavarsi/"},
      {"lavarsi", kParticiple, "_lavato/"},
      {"lavarsi", kGerund, "lavandosi/"},
      {"porre", kInfinitive, "porre/"},
      {"fare", kInfinitive, "fare/"},
      {"parlare", kParticiple, "parlato/"},
      {"credere", kParticiple, "creduto/"},
      {"essere", kParticiple, "*stato/"},
      {"porre", kGerund, "po*nendo/"},
      {"condurre", kGerund, "condu*cendo/"},
      {"porre", kPresentParticiple, "po*nente/"},
      {"condurre", kPresentParticiple, "condu*cente/"},
      {"parlare", kPresentParticiple, "parlante/"},
      {"credere", kPresentParticiple, "credente/"},
      {"fare", kPresentParticiple, "f*acente/"},
      {"sedere", kGerund, "sedendo;*seggendo/"},
  });
}

// Stem changes apply to particular persons, which is why every cell is spelled out. "finire" takes
// -isc- in the three singular persons and the third plural, but not in "finiamo" or "finite".
// "applaudire" has the same pattern with the plain form kept first, as in "applaudo;applaud*isco".
TEST_F(Italian, Present) {
  ExpectForms({
      {"parlare", kPresent, "parlo/parli/parla/parliamo/parlate/parlano/"},
      {"parlare", kSubjunctive, "parli/parli/parli/parliamo/parliate/parlino/"},
      {"pagare", kPresent, "pago/+paghi/paga/+paghiamo/pagate/pagano/"},
      {"finire", kPresent, "fin*isco/fin*isci/fin*isce/finiamo/finite/fin*iscono/"},
      {"applaudire", kPresent,
       "applaudo;applaud*isco/applaudi;applaud*isci/applaude;applaud*isce/applaudiamo/applaudite/"
       "applaudono;applaud*iscono/"},
      {"essere", kPresent, "*sono/*sei/*è/*siamo/*siete/*sono/"},
      {"avere", kPresent, "*ho/*hai/*ha/*abbiamo/*avete/*hanno/"},
      {"fare", kPresent, "fo;+f*accio/*fai/fa/f*acciamo/fate/*+f*anno/"},
      {"andare", kPresent, "*vado;v*o/*vai/*va/andiamo/andate/*vanno/"},
      {"andare", kSubjunctive, "*vada/*vada/*vada/andiamo/andiate/*vadano/"},
      {"dare", kPresent, "do/d*ai/d*à/diamo/date/d*ànno/"},
      {"dare", kSubjunctive, "d*ia/d*ia/d*ia/diamo/diate/d*iano/"},
      {"stare", kPresent, "sto/st*ai/sta/stiamo/state/sta*nno/"},
      {"stare", kSubjunctive, "st*ia/st*ia/st*ia/stiamo/stiate/st*iano/"},
      {"dovere", kPresent, "*devo;d*ebbo/d*evi/d*eve/d*obbiamo/dovete/*devono;d*ebbono/"},
      {"dire", kPresent, "d*ico/d*ici/d*ice/d*iciamo/dite/d*icono/"},
      {"porre", kPresent, "po*ngo/po*ni/po*ne/po*niamo/po*nete/po*ngono/"},
      {"potere", kPresent, "po*sso/p*uoi/p*uò/po*ssiamo/potete/po*ssono/"},
      // The third plural of sapere is sanno, like so, sai, sa.
      {"sapere", kPresent, "*so/*sai/*sa/sa*ppiamo/sapete/*sanno/"},
      // The archaic vuò is dropped unless archaic forms are asked for.
      {"volere", kPresent, "vo*glio;v*ò/v*uoi/v*uole/vo*gl+iamo/volete/vo*gliono/"},
      {"tacere", kPresent, "+ta*ccio;+tacio/taci/tace/ta*cciamo;taciamo/tacete/+ta*cciono;+taciono/"},
  });
}

// There is no first person singular, so the first cell is empty, but its slash must stay or every
// later person would shift by one. A reflexive verb attaches its pronoun in the second person
// singular and the first and second plural, giving "lavati", "laviamoci" and "lavatevi"; "lavi"
// and "lavino" stay bare. For "potere" every cell is marked "_", even the empty first one.
TEST_F(Italian, Imperative) {
  ExpectForms({
      {"parlare", kImperative, "/parla/parli/parliamo/parlate/parlino/"},
      {"credere", kImperative, "/credi/creda/crediamo/credete/credano/"},
      {"dormire", kImperative, "/dormi/dorma/dormiamo/dormite/dormano/"},
      {"essere", kImperative, "/*sii/*sia/*siamo/**siate/*siano/"},
      {"avere", kImperative, "/**abbi/*abbia/*abbiamo/**abbiate/*abbiano/"},
      {"fare", kImperative, "/fa'*;*fai/+f*accia/f*acciamo/fate/+f*acciano/"},
      {"dire", kImperative, "/di'*/d*ica/d*iciamo/dite/d*icano/"},
      {"lavarsi", kImperative, "/lavati/lavi/laviamoci/lavatevi/lavino/"},
      {"potere", kImperative, "_/_p*uoi/_po*ssa/_po*ssiamo/_potete/_po*ssano/"},
  });
}

TEST_F(Italian, ReflexiveImperativePronounFollowsEveryAlternative) {
  // The second person has two forms, "fa'*" and "*fai", and each must receive its own "ti". Adding
  // it once at the end of the cell would leave the first form without a pronoun.
  EXPECT_EQ(Inflect("farsi", kImperative), "/fa'*ti;*faiti/+f*accia/f*acciamoci/fatevi/+f*acciano/");
}

// The marks of both parts are gone in a compound: "*sono" and "*stato" on their own become "sono
// stato". Agreement turns the final o of the participle into i in the last three cells, and only
// with essere, so "ridare" keeps "ridato" throughout.
TEST_F(Italian, CompoundTenses) {
  ExpectForms({
      {"parlare", kPerfect, "ho parlato/hai parlato/ha parlato/abbiamo parlato/avete parlato/hanno parlato/"},
      // With essere the participle agrees in the plural.
      {"andare", kPerfect, "sono andato/sei andato/è andato/siamo andati/siete andati/sono andati/"},
      {"lavarsi", kPerfect, "sono lavato/sei lavato/è lavato/siamo lavati/siete lavati/sono lavati/"},
      {"essere", kPerfect, "sono stato/sei stato/è stato/siamo stati/siete stati/sono stati/"},
      {"ridare", kPerfect, "ho ridato/hai ridato/ha ridato/abbiamo ridato/avete ridato/hanno ridato/"},
  });
}

// The third argument asks for the pronouns in place of the forms. The cells match those of the
// tense, so a gerund gives one empty cell. A reflexive verb shows its reflexive pronouns instead
// of the subject ones.
TEST_F(Italian, PronounColumn) {
  EXPECT_EQ(Inflect("parlare", kPresent, true), "io/tu/lui/noi/voi/loro/");
  EXPECT_EQ(Inflect("lavarsi", kPresent, true), "mi/ti/si/ci/vi/si/");
  EXPECT_EQ(Inflect("parlare", kGerund, true), "/");
}

TEST_F(Italian, TypeOfTheOlderDire) {
  // Type 71: the older imperfect and passato remoto beside the modern ones.
  VerbRecord r = Analysed("dire");
  // The fixture lists "dire" as type 85, so the type is replaced in the record and the builders
  // are called directly; Inflect takes a word and offers no way to pass a changed record.
  r.VerbType = 71;
  EXPECT_EQ(taiv_Ita::BuildPast(r),
            "divo;*dicevo/divi;*dicevi/diva;*diceva/divamo;*dicevamo/divate;*dicevate/divano;*dicevano/");
  EXPECT_EQ(taiv_Ita::BuildPreterite(r), "dii;dis*si/disti/dì;dis*se/dimmo/diste/dirono;dis*sero/");
  // The present does not differ between the two types: this is the same table that type 85 gives
  // above.
  EXPECT_EQ(taiv_Ita::BuildPresent(r), "d*ico/d*ici/d*ice/d*iciamo/dite/d*icono/");
}

// Irregular passato remoto stems often show in the first and third singular and the third plural
// only: "avere" has "*ebbi", "*ebbe" and "*ebbero" around the regular "avesti", "avemmo" and
// "aveste". "credere" adds its -ett- forms in those same three persons. The past subjunctive of
// "avere" stays regular, while that of "essere" changes in every person.
TEST_F(Italian, ImperfectAndPassatoRemoto) {
  ExpectForms({
      {"parlare", kImperfect, "parlavo/parlavi/parlava/parlavamo/parlavate/parlavano/"},
      {"essere", kImperfect, "*ero/*eri/*era/*eravamo/*eravate/*erano/"},
      {"fare", kImperfect, "f*acevo/f*acevi/f*aceva/f*acevamo/f*acevate/f*acevano/"},
      {"dire", kImperfect, "d*icevo/d*icevi/d*iceva/d*icevamo/d*icevate/d*icevano/"},
      {"temere", kPassatoRemoto, "temei/temesti/temé/tememmo/temeste/temerono/"},  // a type without rules
      {"credere", kPassatoRemoto, "credei;credetti/credesti/credé;credette/credemmo/credeste/crederono;credettero/"},
      {"avere", kPassatoRemoto, "*ebbi/avesti/*ebbe/avemmo/aveste/*ebbero/"},
      {"avere", kPastSubjunctive, "avessi/avessi/avesse/avessimo/aveste/avessero/"},
      {"essere", kPassatoRemoto, "*fui/*fosti/*fu/*fummo/*foste/*furono/"},
      {"essere", kPastSubjunctive, "*fossi/*fossi/*fosse/*fossimo/*foste/*fossero/"},
      {"parlare", kPastSubjunctive, "parlassi/parlassi/parlasse/parlassimo/parlaste/parlassero/"},
      {"dire", kPassatoRemoto, "d**issi/d*icesti/d**isse/d*icemmo/d*iceste/d**issero/"},
      {"dare", kPassatoRemoto, "**diedi;*detti/*desti/**diede;*dette;*d*ètte/*demmo/*deste/**diedero;*dettero/"},
      {"porre", kPassatoRemoto, "po**si/po*nesti/po**se/po*nemmo/po*neste/po**sero/"},
      {"stare", kPassatoRemoto, "*stetti/*stesti/*stette/*stemmo/*steste/*stettero/"},
  });
}

// Verbs in -are take e before the future ending, so "parlare" gives "parlerò". That e brings in
// the seam spelling tested above: "cerc" gains an h and "mangi" drops its i. "godere" lists the
// full form before the shortened one in each person, as in "goderei;god*rei".
TEST_F(Italian, FutureAndConditional) {
  ExpectForms({
      {"parlare", kFuture, "parlerò/parlerai/parlerà/parleremo/parlerete/parleranno/"},
      {"cercare", kFuture, "+cercherò/+cercherai/+cercherà/+cercheremo/+cercherete/+cercheranno/"},
      {"mangiare", kFuture, "+mangerò/+mangerai/+mangerà/+mangeremo/+mangerete/+mangeranno/"},
      {"essere", kFuture, "*sa*rò/*sa*rai/*sa*rà/*sa*remo/*sa*rete/*sa*ranno/"},
      {"essere", kConditional, "*sa*rei/*sa*resti/*sa*rebbe/*sa*remmo/*sa*reste/*sa*rebbero/"},
      {"dormire", kConditional, "dormirei/dormiresti/dormirebbe/dormiremmo/dormireste/dormirebbero/"},
      {"porre", kFuture, "po*r*rò/po*r*rai/po*r*rà/po*r*remo/po*r*rete/po*r*ranno/"},
      {"godere", kConditional,
       "goderei;god*rei/goderesti;god*resti/goderebbe;god*rebbe/goderemmo;god*remmo/godereste;god*reste/"
       "goderebbero;god*rebbero/"},
  });
}

// The verb list of data/verbs: forms a speaker would reject before a few type
// rules were mended.
class ItalianVerbList : public language_test::BuiltVerbsTest<ItalianVerbList, 4> {};

// These verbs take their types and rules from the built list, not from the fixture above, so a
// change to that data can break this test while the others still pass. "attrarre" is included
// beside "trarre" to show the same alternation behind a prefix: "att*raggiamo" follows
// "t*raggiamo". The alternatives are compared in order, so swapping two forms within a cell also
// fails.
TEST_F(ItalianVerbList, VerbsConjugateAsSpeakersSayThem) {
  ExpectForms({
      // traggiamo and vagliamo beside the common forms, no -gghi- or -lghi- form.
      {"trarre", kPresent, "tra*ggo/trai;t*raggi/trae;t*ragge/traiamo;t*raggiamo/traete/tra*ggono/"},
      {"attrarre", kSubjunctive,
       "attra*gga/attra*gga/attra*gga/attraiamo;att*raggiamo/attraiate;att*raggiate/attra*ggano/"},
      {"valere", kPresent, "va*lgo/vali/vale/valiamo;va*gliamo/valete/va*lgono;va*gli*ono/"},
      {"valere", kSubjunctive,
       "va*lga;va*gli*a/va*lga;va*gli*a/va*lga;va*gli*a/valiamo;va*gliamo/valiate;va*gliate/va*lgano;va*gli*ano/"},
      {"venire", kPresentParticiple, "ven*iente/"},
  });
}

}  // namespace italian_test
