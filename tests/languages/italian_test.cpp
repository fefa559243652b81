#include "languages/romance/italian.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/pipeline.h"

namespace {

using engine::VerbRecord;

// Tense ids.
constexpr int kPresent = 0, kSubjunctive = 1, kImperfect = 2, kPastSubjunctive = 3, kPassatoRemoto = 4, kFuture = 5,
              kConditional = 7, kImperative = 8, kInfinitive = 20, kGerund = 21, kParticiple = 22,
              kPresentParticiple = 23;

// A verb as the analyser leaves it once the verb database has given its type
// (type 0: the class default, as for a verb the database lacks).
VerbRecord Verb(std::string_view infinitive, int type) {
  VerbRecord r = engine::FreshRecord(4, infinitive);
  taiv_Ita::AnalyseVerb(4, infinitive, r);
  if (type != 0) r.VerbType = static_cast<std::uint8_t>(type);
  if (type == 22 || type == 99 || type == 122 || type == 125 || type == 139) r.ConjClass = 2;
  return r;
}

struct Case {
  const char* verb;
  int type;
  int tense;
  const char* want;
};

void ExpectForms(std::initializer_list<Case> cases) {
  for (const Case& c : cases)
    EXPECT_EQ(engine::ConjugateTense(Verb(c.verb, c.type), static_cast<std::uint16_t>(c.tense)), c.want)
        << c.verb << " (type " << c.type << "), tense " << c.tense;
}

TEST(ItalianHelpers, AddEndingRespellsTheSeam) {
  struct Seam {
    const char* stem;
    const char* ending;
    int cls;
    const char* want;
  };
  const Seam cases[] = {
      {"pag", "i", 1, "+paghi"},     {"pag", "a", 1, "paga"},      {"mangi", "erò", 1, "+mangerò"},
      {"mangi", "iamo", 1, "+mangiamo"}, {"cerc", "erò", 1, "+cercherò"}, {"consigli", "ate", 1, "consigliate"},
      {"consigli", "i", 1, "+consigli"}, {"cuc", "a", 3, "+cucia"},   {"cuc", "ite", 3, "cucite"},
      {"cuc", "", 2, "+cuci"},        // an empty ending counts as no front vowel
      {"pag", "i", 0, "pagi"},        // class 0 changes nothing
  };
  for (const auto& c : cases)
    EXPECT_EQ(conj_ita::AddEnding(c.stem, c.ending, c.cls), c.want) << c.stem << "+" << c.ending;
}

TEST(ItalianHelpers, ClassOfAnInfinitive) {
  EXPECT_EQ(conj_ita::VerbClass("parlare"), 1);
  EXPECT_EQ(conj_ita::VerbClass("credere"), 2);
  EXPECT_EQ(conj_ita::VerbClass("porre"), 2);
  EXPECT_EQ(conj_ita::VerbClass("dormire"), 3);
  EXPECT_EQ(conj_ita::VerbClass("xyz"), 0);
}

TEST(ItalianAnalysis, StemClassAndDefaults) {
  VerbRecord r = engine::FreshRecord(4, "lavarsi");
  taiv_Ita::AnalyseVerb(4, "lavarsi", r);
  EXPECT_EQ(r.Stem.view(), "lav");
  EXPECT_EQ(r.Reflexive, 1);
  EXPECT_EQ(r.AuxChoice, 2);
  EXPECT_EQ(r.ConjClass, 1);
  EXPECT_EQ(r.VerbType, 3);  // the default of class 1

  r = engine::FreshRecord(4, "porre");
  taiv_Ita::AnalyseVerb(4, "porre", r);
  EXPECT_EQ(r.Stem.view(), "po");
  EXPECT_EQ(r.ClassFlag, 1);
  EXPECT_EQ(r.ConjClass, 2);
  EXPECT_EQ(r.VerbType, 4);  // an -rre verb without a type takes the -ere default

  r = engine::FreshRecord(4, "xyz");
  taiv_Ita::AnalyseVerb(4, "xyz", r);
  EXPECT_EQ(r.VerbType, 0);
}

TEST(Italian, NominalForms) {
  ExpectForms({
      {"lavarsi", 0, kInfinitive, "lavarsi/"},
      {"lavarsi", 0, kParticiple, "_lavato/"},
      {"lavarsi", 0, kGerund, "lavandosi/"},
      {"porre", 122, kInfinitive, "porre/"},
      {"fare", 22, kInfinitive, "fare/"},
      {"parlare", 0, kParticiple, "parlato/"},
      {"credere", 0, kParticiple, "creduto/"},
      {"essere", 1, kParticiple, "*stato/"},
      {"porre", 122, kGerund, "po*nendo/"},
      {"condurre", 125, kGerund, "condu*cendo/"},
      {"porre", 122, kPresentParticiple, "po*nente/"},
      {"condurre", 125, kPresentParticiple, "condu*cente/"},
      {"parlare", 0, kPresentParticiple, "parlante/"},
      {"credere", 0, kPresentParticiple, "credente/"},
      {"fare", 22, kPresentParticiple, "f*acente/"},
      {"sedere", 138, kGerund, "sedendo;*seggendo/"},
  });
}

TEST(Italian, Present) {
  ExpectForms({
      {"parlare", 0, kPresent, "parlo/parli/parla/parliamo/parlate/parlano/"},
      {"parlare", 0, kSubjunctive, "parli/parli/parli/parliamo/parliate/parlino/"},
      {"pagare", 0, kPresent, "pago/+paghi/paga/+paghiamo/pagate/pagano/"},
      {"finire", 6, kPresent, "fin*isco/fin*isci/fin*isce/finiamo/finite/fin*iscono/"},
      {"applaudire", 7, kPresent,
       "applaudo;applaud*isco/applaudi;applaud*isci/applaude;applaud*isce/applaudiamo/applaudite/"
       "applaudono;applaud*iscono/"},
      {"essere", 1, kPresent, "*sono/*sei/*è/*siamo/*siete/*sono/"},
      {"avere", 2, kPresent, "*ho/*hai/*ha/*abbiamo/*avete/*hanno/"},
      {"fare", 22, kPresent, "fo;+f*accio/*fai/fa/f*acciamo/fate/*+f*anno/"},
      {"andare", 62, kPresent, "*vado;v*o/*vai/*va/andiamo/andate/*vanno/"},
      {"andare", 62, kSubjunctive, "*vada/*vada/*vada/andiamo/andiate/*vadano/"},
      {"dare", 84, kPresent, "do/d*ai/d*à/diamo/date/d*ànno/"},
      {"dare", 84, kSubjunctive, "d*ia/d*ia/d*ia/diamo/diate/d*iano/"},
      {"stare", 142, kPresent, "sto/st*ai/sta/stiamo/state/sta*nno/"},
      {"stare", 142, kSubjunctive, "st*ia/st*ia/st*ia/stiamo/stiate/st*iano/"},
      {"dovere", 90, kPresent, "*devo;d*ebbo/d*evi/d*eve/d*obbiamo/dovete/*devono;d*ebbono/"},
      {"dire", 85, kPresent, "d*ico/d*ici/d*ice/d*iciamo/dite/d*icono/"},
      {"porre", 122, kPresent, "po*ngo/po*ni/po*ne/po*niamo/po*nete/po*ngono/"},
      {"potere", 123, kPresent, "po*sso/p*uoi/p*uò/po*ssiamo/potete/po*ssono/"},
      // The third plural of sapere is sanno, like so, sai, sa.
      {"sapere", 134, kPresent, "*so/*sai/*sa/sa*ppiamo/sapete/*sanno/"},
      // The archaic vuò is dropped unless archaic forms are asked for.
      {"volere", 156, kPresent, "vo*glio;v*ò/v*uoi/v*uole/vo*gl+iamo/volete/vo*gliono/"},
      {"tacere", 162, kPresent, "+ta*ccio;+tacio/taci/tace/ta*cciamo;taciamo/tacete/+ta*cciono;+taciono/"},
  });
}

TEST(Italian, Imperative) {
  ExpectForms({
      {"parlare", 0, kImperative, "/parla/parli/parliamo/parlate/parlino/"},
      {"credere", 0, kImperative, "/credi/creda/crediamo/credete/credano/"},
      {"dormire", 0, kImperative, "/dormi/dorma/dormiamo/dormite/dormano/"},
      {"essere", 1, kImperative, "/*sii/*sia/*siamo/**siate/*siano/"},
      {"avere", 2, kImperative, "/**abbi/*abbia/*abbiamo/**abbiate/*abbiano/"},
      {"fare", 22, kImperative, "/fa'*;*fai/+f*accia/f*acciamo/fate/+f*acciano/"},
      {"dire", 85, kImperative, "/di'*/d*ica/d*iciamo/dite/d*icano/"},
      {"lavarsi", 0, kImperative, "/lavati/lavi/laviamoci/lavatevi/lavino/"},
      {"potere", 123, kImperative, "_/_p*uoi/_po*ssa/_po*ssiamo/_potete/_po*ssano/"},
  });
}

TEST(ItalianReflexive, ImperativePronounFollowsEveryAlternative) {
  VerbRecord r = Verb("farsi", 22);
  EXPECT_EQ(taiv_Ita::BuildImperative(r), "/fa'*ti;*faiti/+f*accia/f*acciamoci/fatevi/+f*acciano/");
}

TEST(Italian, ImperfectAndPassatoRemoto) {
  ExpectForms({
      {"parlare", 0, kImperfect, "parlavo/parlavi/parlava/parlavamo/parlavate/parlavano/"},
      {"essere", 1, kImperfect, "*ero/*eri/*era/*eravamo/*eravate/*erano/"},
      {"fare", 22, kImperfect, "f*acevo/f*acevi/f*aceva/f*acevamo/f*acevate/f*acevano/"},
      {"dire", 71, kImperfect, "divo;*dicevo/divi;*dicevi/diva;*diceva/divamo;*dicevamo/divate;*dicevate/divano;*dicevano/"},
      {"credere", 30, kPassatoRemoto, "credei/credesti/credé/credemmo/credeste/crederono/"},
      {"credere", 4, kPassatoRemoto, "credei;credetti/credesti/credé;credette/credemmo/credeste/crederono;credettero/"},
      {"avere", 2, kPassatoRemoto, "*ebbi/avesti/*ebbe/avemmo/aveste/*ebbero/"},
      {"avere", 2, kPastSubjunctive, "avessi/avessi/avesse/avessimo/aveste/avessero/"},
      {"essere", 1, kPassatoRemoto, "*fui/*fosti/*fu/*fummo/*foste/*furono/"},
      {"essere", 1, kPastSubjunctive, "*fossi/*fossi/*fosse/*fossimo/*foste/*fossero/"},
      {"parlare", 0, kPastSubjunctive, "parlassi/parlassi/parlasse/parlassimo/parlaste/parlassero/"},
      {"dire", 71, kPassatoRemoto, "dii;dis*si/disti/dì;dis*se/dimmo/diste/dirono;dis*sero/"},
      {"dire", 85, kPassatoRemoto, "d**issi/d*icesti/d**isse/d*icemmo/d*iceste/d**issero/"},
      {"dare", 84, kPassatoRemoto,
       "**diedi;*detti/*desti/**diede;*dette;*d*ètte/*demmo/*deste/**diedero;*dettero/"},
      {"porre", 122, kPassatoRemoto, "po**si/po*nesti/po**se/po*nemmo/po*neste/po**sero/"},
      {"stare", 142, kPassatoRemoto, "*stetti/*stesti/*stette/*stemmo/*steste/*stettero/"},
  });
}

TEST(Italian, FutureAndConditional) {
  ExpectForms({
      {"parlare", 0, kFuture, "parlerò/parlerai/parlerà/parleremo/parlerete/parleranno/"},
      {"cercare", 0, kFuture, "+cercherò/+cercherai/+cercherà/+cercheremo/+cercherete/+cercheranno/"},
      {"mangiare", 0, kFuture, "+mangerò/+mangerai/+mangerà/+mangeremo/+mangerete/+mangeranno/"},
      {"essere", 1, kFuture, "*sa*rò/*sa*rai/*sa*rà/*sa*remo/*sa*rete/*sa*ranno/"},
      {"essere", 1, kConditional, "*sa*rei/*sa*resti/*sa*rebbe/*sa*remmo/*sa*reste/*sa*rebbero/"},
      {"dormire", 0, kConditional, "dormirei/dormiresti/dormirebbe/dormiremmo/dormireste/dormirebbero/"},
      {"porre", 122, kFuture, "po*r*rò/po*r*rai/po*r*rà/po*r*remo/po*r*rete/po*r*ranno/"},
      {"godere", 103, kConditional,
       "goderei;god*rei/goderesti;god*resti/goderebbe;god*rebbe/goderemmo;god*remmo/godereste;god*reste/"
       "goderebbero;god*rebbero/"},
  });
}

}  // namespace
