#include "languages/romance/french.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/pipeline.h"

namespace {

using engine::VerbRecord;

// Tense ids.
constexpr int kPresent = 0, kSubjunctive = 1, kImperfect = 2, kPastSubjunctive = 3, kPasseSimple = 4, kFuture = 5,
              kConditional = 7, kImperative = 8, kInfinitive = 20, kParticiple = 22, kPresentParticiple = 23;

// A verb as the analyser leaves it once the verb database has given its type.
VerbRecord Verb(std::string_view infinitive, int type) {
  VerbRecord r = engine::FreshRecord(3, infinitive);
  r.VerbType = static_cast<std::uint8_t>(type);
  r.ConjClass = static_cast<std::uint8_t>(conj_Fra::VerbClass(type));
  r.AuxChoice = 1;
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

TEST(FrenchHelpers, AddEndingRespellsTheSeam) {
  struct Seam {
    const char* stem;
    const char* ending;
    const char* want;
  };
  const Seam cases[] = {
      {"plac", "ons", "+plaçons"}, {"plac", "ez", "placez"},   {"nag", "ait", "+nageait"},
      {"argu", "ons", "arguons"},  {"argu", "e", "+arguë"},     {"mang", "ons", "+mangeons"},
      {"commenc", "ons", "+commençons"}, {"plac", "", "plac"}, {"parl", "s", "parls"},  // a consonant: no change
      {"", "ons", "ons"},
  };
  for (const auto& c : cases) EXPECT_EQ(conj_Fra::AddEnding(c.stem, c.ending), c.want) << c.stem << "+" << c.ending;
}

TEST(FrenchHelpers, ClassOfAType) {
  EXPECT_EQ(conj_Fra::VerbClass(0), 0);
  EXPECT_EQ(conj_Fra::VerbClass(1), 3);
  EXPECT_EQ(conj_Fra::VerbClass(2), 3);
  EXPECT_EQ(conj_Fra::VerbClass(3), 1);
  EXPECT_EQ(conj_Fra::VerbClass(117), 1);
  EXPECT_EQ(conj_Fra::VerbClass(32), 2);
  EXPECT_EQ(conj_Fra::VerbClass(91), 2);
  EXPECT_EQ(conj_Fra::VerbClass(57), 4);
  EXPECT_EQ(conj_Fra::VerbClass(73), 3);
  EXPECT_EQ(conj_Fra::VerbClass(126), 3);
  EXPECT_EQ(conj_Fra::VerbClass(127), 0);
  EXPECT_EQ(conj_Fra::AddCircumflex('a'), 'â');
  EXPECT_EQ(conj_Fra::AddCircumflex('u'), 'û');
  EXPECT_EQ(conj_Fra::AddCircumflex('y'), 'y');
}

TEST(French, NominalForms) {
  ExpectForms({
      {"parler", 3, kParticiple, "parlé/"},
      {"finir", 32, kParticiple, "fini/"},
      {"rendre", 73, kParticiple, "rendu/"},
      {"offrir", 34, kParticiple, "offert*/"},
      {"être", 2, kParticiple, "*été/"},
      {"avoir", 1, kParticiple, "*eu/"},
      {"recevoir", 52, kParticiple, "reçu*/"},
      {"parler", 3, kInfinitive, "parler/"},
      {"finir", 32, kPresentParticiple, "finissant/"},
      {"commencer", 16, kPresentParticiple, "+commençant/"},
      {"avoir", 1, kPresentParticiple, "*ayant/"},
      {"savoir", 59, kPresentParticiple, "sa*chant/"},
      {"asseoir", 65, kPresentParticiple, "assey+ant;assoy+ant/"},
      {"ouïr", 51, kPresentParticiple, "oy+ant/"},
  });
}

TEST(French, ReflexiveParticipleIsMarkedMissing) {
  VerbRecord r = Verb("laver", 3);
  r.Reflexive = 1;
  EXPECT_EQ(taiv_Fra::BuildParticiple(r, 0), "_lavé/");
}

TEST(French, OwnRulesOfTheInfinitiveAndParticiples) {
  VerbRecord r = Verb("clore", 113);
  r.OwnRules = "0a{o>ô}/0b{>clorre}/4a{>clos*}/4b{>clus}/6a{>closant}";
  EXPECT_EQ(taiv_Fra::BuildInfinitive(r), "clôre;clorre/");
  EXPECT_EQ(taiv_Fra::BuildParticiple(r, 0), "clos*;clus/");
  EXPECT_EQ(taiv_Fra::BuildPresentParticiple(r), "closant/");
}

TEST(French, Present) {
  ExpectForms({
      {"parler", 3, kPresent, "parle/parles/parle/parlons/parlez/parlent/"},
      {"parler", 3, kSubjunctive, "parle/parles/parle/parlions/parliez/parlent/"},
      {"commencer", 16, kPresent, "commence/commences/commence/+commençons/commencez/commencent/"},
      {"avoir", 1, kPresent, "ai*/as*/a*/avons*/avez*/ont*/"},
      {"avoir", 1, kSubjunctive, "aie*/aies*/ait*/ayons*/ayez*/aient*/"},
      {"être", 2, kPresent, "suis*/es*/est*/sommes*/êtes*/sont*/"},
      {"finir", 32, kPresent, "finis/finis/finit/finissons/finissez/finissent/"},
      {"finir", 32, kSubjunctive, "finisse/finisses/finisse/finissions/finissiez/finissent/"},
      {"rendre", 73, kPresent, "rends/rends/*rend/rendons/rendez/rendent/"},
      {"aller", 31, kPresent, "vais*/vas*/va*/allons*/allez*/vont*/"},
      {"venir", 40, kPresent, "vie*ns/vie*ns/vie*nt/venons/venez/vien*nent/"},
      {"faire", 109, kPresent, "fais/fais/fait/*fais*ons/*fa*ites/*f*ont/"},
      {"dire", 102, kPresent, "dis/dis/dit/dis*ons/*dites/dis*ent/"},
      {"arguer", 8, kPresent, "argue;+arguë/argues;+arguës/argue;+arguë/arguons/arguez/arguent;+arguënt/"},
      {"payer", 11, kPresent, "paye;pai*e/payes;pai*es/paye;pai*e/payons/payez/payent;pai*ent/"},
      {"haïr", 33, kPresent, "hais/hais/hait/+haïssons/+haïssez/+haïssent/"},
      {"haïr", 33, kSubjunctive, "+haïsse/+haïsses/+haïsse/+haïssions/+haïssiez/+haïssent/"},
      {"faillir", 46, kPresent,
       "faillis;*faux/faillis;*faux/faillit;*faut/faillissons;*faillons/faillissez;*faillez/faillissent;*faillent/"},
      {"connaître", 91, kPresent, "conna*is/conna*is/conna*ît/conna*issons/conna*issez/conna*issent/"},
      {"croître", 93, kPresent, "cro*îs/cro*îs/cro*ît/cro*issons/cro*issez/cro*issent/"},
      {"ouïr", 51, kPresent, "+ouïs;*ois/+ouïs;*ois/+ouït;*oit/+ouïssons;*oyons/+ouïssez;*oyez/+ouïssent;*oient/"},
      {"pouvoir", 58, kPresent, "peu*x;p*uis/peu*x/peu*t/pouvons/pouvez/peu*vent/"},
      {"appeler", 117, kPresent,
       "appell*e;+appèle/appell*es;+appèles/appell*e;+appèle/appelons/appelez/appell*ent;+appèlent/"},
      {"jeter", 118, kSubjunctive, "jett*e;+jète/jett*es;+jètes/jett*e;+jète/jetions/jetiez/jett*ent;+jètent/"},
      // The third plural's alternative comes from its own stem: asseyent;assoient.
      {"asseoir", 65, kPresent,
       "assied*s;*assoi*s/assied*s;*assoi*s/*assied*;**assoi*t/assey*ons;*assoy*ons/assey*ez;*assoy*ez/"
       "assey*ent;*assoi*ent/"},
      // Type 116 changes nothing unless the short stem is "par".
      {"paroir", 116, kPresent, "per*;_*pair/per*s/per*t/parons/parez/per*ent/"},
      {"comparoir", 116, kPresent, "comper*s/comper*s/comper*t/comparons/comparez/comper*ent/"},
  });
}

TEST(French, Imperative) {
  ExpectForms({
      {"parler", 3, kImperative, "/parle//parlons/parlez//"},
      {"avoir", 1, kImperative, "/aie*//ayons*/ayez*//"},
      {"aller", 31, kImperative, "/va*//allons*/allez*//"},
      {"pouvoir", 58, kImperative, "/peu*x//pouvons/pouvez//"},
      {"vouloir", 57, kImperative, "/veu*x;*veuil*le//voulons;*veuillons/voulez;*veuillez//"},
      {"savoir", 59, kImperative, "/sach*e//sach*ons/sach*ez//"},
  });
}

TEST(French, ImperfectAndPasseSimple) {
  ExpectForms({
      {"finir", 32, kImperfect, "finissais/finissais/finissait/finissions/finissiez/finissaient/"},
      {"avoir", 1, kImperfect, "avais/avais/avait/avions/aviez/avaient/"},
      {"commencer", 16, kImperfect, "+commençais/+commençais/+commençait/commencions/commenciez/+commençaient/"},
      {"faillir", 46, kImperfect,
       "faillissais;*faillais/faillissais;*faillais/faillissait;*faillait/faillissions;*faillions/"
       "faillissiez;*failliez/faillissaient;*faillaient/"},
      {"parler", 3, kPasseSimple, "parlai/parlas/parla/parlâmes/parlâtes/parlèrent/"},
      {"avoir", 1, kPasseSimple, "**eus/**eus/**eut/**eûmes/**eûtes/**eurent/"},
      {"avoir", 1, kPastSubjunctive, "**eusse/**eusses/**eût/**eussions/**eussiez/**eussent/"},
      {"être", 2, kPasseSimple, "*fus/*fus/*fut/*fûmes/*fûtes/*furent/"},
      {"venir", 40, kPasseSimple, "*v*ins/*v*ins/*v*int/*v*înmes/*v*întes/*v*inrent/"},
      {"venir", 40, kPastSubjunctive, "*v*insse/*v*insses/*v*înt+/*v*inssions/*v*inssiez/*v*inssent/"},
      {"parler", 3, kPastSubjunctive, "parlasse/parlasses/parlât/parlassions/parlassiez/parlassent/"},
      {"commencer", 16, kPastSubjunctive,
       "+commençasse/+commençasses/+commençât/+commençassions/+commençassiez/+commençassent/"},
      {"finir", 32, kPasseSimple, "finis/finis/finit/finîmes/finîtes/finirent/"},
      {"haïr", 33, kPasseSimple, "+haïs/+haïs/+haït/+haïmes/+haïtes/+haïrent/"},
      {"recevoir", 52, kPasseSimple, "*re*çus/*re*çus/*re*çut/*re*çûmes/*re*çûtes/*re*çurent/"},
      // The first-conjugation types outside 3 to 31 take the -ai set too.
      {"appeler", 117, kPasseSimple, "appelai/appelas/appela/appelâmes/appelâtes/appelèrent/"},
      {"appeler", 117, kPastSubjunctive, "appelasse/appelasses/appelât/appelassions/appelassiez/appelassent/"},
      {"jeter", 118, kPasseSimple, "jetai/jetas/jeta/jetâmes/jetâtes/jetèrent/"},
      {"ressortir", 122, kPasseSimple, "ressortis/ressortis/ressortit/ressortîmes/ressortîtes/ressortirent/"},
  });
}

TEST(French, FutureAndConditional) {
  ExpectForms({
      {"parler", 3, kFuture, "parlerai/parleras/parlera/parlerons/parlerez/parleront/"},
      {"parler", 3, kConditional, "parlerais/parlerais/parlerait/parlerions/parleriez/parleraient/"},
      {"avoir", 1, kFuture, "*aurai/*auras/*aura/*aurons/*aurez/*auront/"},
      {"recevoir", 52, kFuture, "*recevrai/*recevras/*recevra/*recevrons/*recevrez/*recevront/"},
      {"rendre", 73, kFuture, "rendrai/rendras/rendra/rendrons/rendrez/rendront/"},
      {"payer", 11, kFuture,
       "payerai;pai*erai/payeras;pai*eras/payera;pai*era/payerons;pai*erons/payerez;pai*erez/payeront;pai*eront/"},
      {"ouïr", 51, kFuture,
       "ouïrai;or*rai;oi*rai/ouïras;or*ras;oi*ras/ouïra;or*ra;oi*ra/ouïrons;or*rons;oi*rons/"
       "ouïrez;or*rez;oi*rez/ouïront;or*ront;oi*ront/"},
  });
}

}  // namespace
