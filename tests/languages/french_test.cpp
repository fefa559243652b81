/*
 * Checks the French conjugation rules by comparing whole tables, written as one string, with the
 * expected text. In such a string "/" closes a person's cell, ";" parts alternative forms, and the
 * marks "*", "+" and "_" are kept, so a lost mark fails a case just as a wrong letter does. Most
 * cases go from an infinitive through the fixture's lookup and analysis to a finished table. A few
 * skip that path: they call the spelling helpers directly, or fill a record by hand and pass it to
 * one builder, which shows what the builder does with exactly those fields.
 */
#include "languages/romance/french.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/pipeline.h"
#include "tests/languages/language_fixture.h"

namespace french_test {

using engine::VerbRecord;
using language_test::FixtureVerb;

// Tense ids.
constexpr int kPresent = 0, kSubjunctive = 1, kImperfect = 2, kPastSubjunctive = 3, kPasseSimple = 4, kFuture = 5,
              kConditional = 7, kImperative = 8, kPerfect = 10, kPluperfectSubjunctive = 13, kInfinitive = 20,
              kParticiple = 22, kPresentParticiple = 23;

// The verbs the cases conjugate, with the types and own rules of the shipped
// verb list (plus a few made-up entries for the rules no real verb shows).
const std::vector<FixtureVerb> kVerbs = {
    {3, "avoir", 1, ""},       {3, "être", 2, ""},        {3, "parler", 3, ""},      {3, "laver", 3, ""},
    {3, "habiter", 3, ""},     {3, "arriver", 3, "E"},    {3, "arguer", 8, ""},      {3, "payer", 11, ""},
    {3, "commencer", 16, ""},  {3, "aller", 31, ""},      {3, "finir", 32, ""},      {3, "haïr", 33, ""},
    {3, "offrir", 34, ""},     {3, "venir", 40, ""},      {3, "tenir", 40, "A"},     {3, "faillir", 46, ""},
    {3, "ouïr", 51, ""},       {3, "recevoir", 52, ""},   {3, "vouloir", 57, ""},    {3, "pouvoir", 58, ""},
    {3, "savoir", 59, ""},     {3, "asseoir", 65, ""},    {3, "falloir", 69, "I"},   {3, "rendre", 73, ""},
    {3, "connaître", 91, ""},  {3, "croître", 93, ""},    {3, "dire", 102, ""},      {3, "faire", 109, ""},
    {3, "paroir", 116, ""},    {3, "comparoir", 116, ""}, {3, "appeler", 117, ""},   {3, "jeter", 118, ""},
    {3, "ressortir", 122, ""}, {3, "issir", 43, "I"},     {3, "arriverr", 3, "E/I"}, {3, "pleuvoir", 68, "U"},
    {3, "échoir", 70, ""},
};

// The class passes itself to the base template together with the language number 3. The same
// number opens the rows of kVerbs and is given to FreshRecord and FootnoteOf below, so all of
// these must change together.
class French : public language_test::LanguageTest<French, 3> {
 public:
  // A verb used in a case should have a row in this list. One without a row doesn't stop the test:
  // it is typed by its ending, as "zapper" is below, so its own rules and special type would
  // silently not be exercised.
  static const std::vector<FixtureVerb>& Verbs() { return kVerbs; }
};

// AddEnding joins stem and ending and repairs the spelling where they meet. When it changes a
// letter it also puts "+" in front of the whole form; a plain join gets no mark.
TEST(FrenchHelpers, AddEndingRespellsTheSeam) {
  struct Seam {
    const char* stem;
    const char* ending;
    const char* want;
  };
  // The repair depends on both sides of the seam. "plac" needs ç before the o of "ons" but not
  // before the e of "ez"; "nag" and "mang" take an extra e before a and o; "argu" turns a
  // following e into ë but leaves "ons" alone. The last rows cover an empty ending, a consonant
  // and an empty stem, which must come back as a plain join without reading past either text.
  const Seam cases[] = {
      {"plac", "ons", "+plaçons"},
      {"plac", "ez", "placez"},
      {"nag", "ait", "+nageait"},
      {"argu", "ons", "arguons"},
      {"argu", "e", "+arguë"},
      {"mang", "ons", "+mangeons"},
      {"commenc", "ons", "+commençons"},
      {"plac", "", "plac"},
      {"parl", "s", "parls"},  // a consonant: no change
      {"", "ons", "ons"},
  };
  // The streamed stem and ending name the failing row, and EXPECT lets the remaining rows run
  // after a failure.
  for (const auto& c : cases) EXPECT_EQ(conj_Fra::AddEnding(c.stem, c.ending), c.want) << c.stem << "+" << c.ending;
}

// The class can't be read off as one rising range of types: 3 and 117 both give class 1, while 32
// and 91 between them give 2, and 57 and 73 give 4 and 3. A new type therefore needs its class set
// on purpose.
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
  // 126 is the last type with a class here; 127, like 0, gives 0, the value for no class.
  EXPECT_EQ(conj_Fra::VerbClass(127), 0);
  EXPECT_EQ(conj_Fra::AddCircumflex('a'), 'â');
  EXPECT_EQ(conj_Fra::AddCircumflex('u'), 'û');
  // A letter with no circumflex form to give comes back unchanged.
  EXPECT_EQ(conj_Fra::AddCircumflex('y'), 'y');
}

// Participles and infinitives have no persons, so their table is a single cell with its closing
// "/". Alternatives still share that cell, as in "assey+ant;assoy+ant/".
TEST_F(French, NominalForms) {
  ExpectForms({
      {"parler", kParticiple, "parlé/"},
      {"finir", kParticiple, "fini/"},
      {"rendre", kParticiple, "rendu/"},
      {"offrir", kParticiple, "offert*/"},
      {"être", kParticiple, "*été/"},
      {"avoir", kParticiple, "*eu/"},
      {"recevoir", kParticiple, "reçu*/"},
      {"parler", kInfinitive, "parler/"},
      {"finir", kPresentParticiple, "finissant/"},
      {"commencer", kPresentParticiple, "+commençant/"},
      {"avoir", kPresentParticiple, "*ayant/"},
      {"savoir", kPresentParticiple, "sa*chant/"},
      {"asseoir", kPresentParticiple, "assey+ant;assoy+ant/"},
      {"ouïr", kPresentParticiple, "oy+ant/"},
      {"échoir", kPresentParticiple, "*éché+ant/"},
      {"faillir", kPresentParticiple, "faillissant;*faill*ant/"},
  });
}

// Looks at the record the analysis leaves for the builders, before any form is made. AuxChoice is
// 1 for avoir, 2 for être and 3 for avoir with a participle that never agrees.
TEST_F(French, Analysis) {
  VerbRecord r = Analysed("parler");
  EXPECT_EQ(r.Stem.view(), "parler");  // the whole infinitive
  EXPECT_EQ(r.VerbType, 3);
  EXPECT_EQ(r.ConjClass, 1);
  EXPECT_EQ(r.Reflexive, 0);
  EXPECT_EQ(r.AuxChoice, 1);

  // A reflexive verb takes être whatever its type says.
  for (const char* verb : {"se laver", "s'asseoir"}) {
    // Both spellings of the pronoun must be recognised, the full "se " and the elided "s'".
    // "laver" and "asseoir" would otherwise be looked up with the pronoun attached.
    r = Analysed(verb);
    EXPECT_EQ(r.Reflexive, 1) << verb;
    EXPECT_EQ(r.AuxChoice, 2) << verb;
  }
  // The pronoun is taken off the stem; only the Reflexive flag remembers it.
  EXPECT_EQ(Analysed("s'asseoir").Stem.view(), "asseoir");
  EXPECT_EQ(Analysed("aller").AuxChoice, 2);     // the type's "E"
  EXPECT_EQ(Analysed("arriver").AuxChoice, 2);   // the verb's own "E"
  EXPECT_EQ(Analysed("tenir").AuxChoice, 1);     // own "A" over the type's "E"
  EXPECT_EQ(Analysed("falloir").AuxChoice, 3);   // own "I"
  EXPECT_EQ(Analysed("issir").AuxChoice, 3);     // own "I" over the type's "E"
  EXPECT_EQ(Analysed("arriverr").AuxChoice, 2);  // own "E" before own "I"

  // A verb the database lacks takes the type of its ending.
  r = Analysed("zapper");
  // "zapper" gets type 3 from its -er, the type of "parler", and so the same regular endings.
  EXPECT_EQ(r.VerbType, 3);
  EXPECT_EQ(Inflect("zapper", kPresent), "zappe/zappes/zappe/zappons/zappez/zappent/");
  EXPECT_EQ(Analysed("xyz").VerbType, 0);
  // With no known ending the type stays 0 and the result is an empty string, not six empty cells.
  EXPECT_EQ(Inflect("xyz", kPresent), "");

  EXPECT_EQ(engine::FootnoteOf(3, "appeler"), 3002);  // the type's footnote
  // Zero is the answer for a verb without a footnote.
  EXPECT_EQ(engine::FootnoteOf(3, "parler"), 0);
}

// Calls the builder directly, since the normal path already returns an empty string for a verb of
// type 0. The builder still cuts the last two letters, "xyzer" to "xyz", and fills six cells with
// the bare stem.
TEST_F(French, ARecordOfNoClassGetsNoEndings) {
  VerbRecord r = engine::FreshRecord(3, "xyzer");
  EXPECT_EQ(taiv_Fra::BuildPresent(r), "xyz/xyz/xyz/xyz/xyz/xyz/");
}

// The bare participle of a reflexive verb carries "_", while the infinitive doesn't and is given
// without its pronoun. In the compound tenses below the same participle appears unmarked.
TEST_F(French, ReflexiveParticipleIsMarkedMissing) {
  EXPECT_EQ(Inflect("se laver", kParticiple), "_lavé/");
  EXPECT_EQ(Inflect("se laver", kInfinitive), "laver/");
}

// Own rules are keyed by tense and letter: 0 for the infinitive, 4 for the past participle, 6 for
// the present participle. The "a" rule changes the main form and the "b" rule adds an alternative
// after ";".
TEST_F(French, OwnRulesOfTheInfinitiveAndParticiples) {
  VerbRecord r = engine::FreshRecord(3, "clore");
  r.VerbType = 113;
  // FreshRecord does no analysis, so type and class are both set by hand. Taking the class from
  // VerbClass keeps the two consistent.
  r.ConjClass = static_cast<std::uint8_t>(conj_Fra::VerbClass(113));
  // "0a{o>ô}" replaces a letter, turning "clore" into "clôre". The other rules have nothing before
  // ">", and their text becomes the whole form, as "clorre" and "closant" show.
  r.OwnRules = "0a{o>ô}/0b{>clorre}/4a{>clos*}/4b{>clus}/6a{>closant}";
  EXPECT_EQ(taiv_Fra::BuildInfinitive(r), "clôre;clorre/");
  EXPECT_EQ(taiv_Fra::BuildParticiple(r, 0), "clos*;clus/");
  EXPECT_EQ(taiv_Fra::BuildPresentParticiple(r), "closant/");
}

// A compound form is the auxiliary in the matching simple tense plus the participle: the present
// for the perfect, the past subjunctive for the pluperfect subjunctive. Marks from both parts are
// dropped, so "ai*" and "*été" give "ai été". Agreement adds s in the three plural cells, and only
// when the auxiliary is être.
TEST_F(French, CompoundTenses) {
  ExpectForms({
      {"parler", kPerfect, "ai parlé/as parlé/a parlé/avons parlé/avez parlé/ont parlé/"},
      // With être the participle agrees in the plural.
      {"aller", kPerfect, "suis allé/es allé/est allé/sommes allés/êtes allés/sont allés/"},
      {"se laver", kPerfect, "suis lavé/es lavé/est lavé/sommes lavés/êtes lavés/sont lavés/"},
      {"aller", kPluperfectSubjunctive, "fusse allé/fusses allé/fût allé/fussions allés/fussiez allés/fussent allés/"},
      {"tenir", kPerfect, "ai tenu/as tenu/a tenu/avons tenu/avez tenu/ont tenu/"},
      {"être", kPerfect, "ai été/as été/a été/avons été/avez été/ont été/"},
      // AuxChoice 3: avoir, no agreement; "I" also leaves the third singular alone.
      {"falloir", kPerfect, "_ai fallu/_as fallu/a fallu/_avons fallu/_avez fallu/_ont fallu/"},
  });
}

// The last argument asks for the pronouns instead of the forms. Only the first person elides,
// before a vowel or an h, unless the type forbids it. A tense without persons gives one empty
// cell.
TEST_F(French, PronounColumn) {
  EXPECT_EQ(Inflect("parler", kPresent, true), "je/tu/il/ns/vs/ils/");
  EXPECT_EQ(Inflect("avoir", kPresent, true), "j'/tu/il/ns/vs/ils/");
  EXPECT_EQ(Inflect("habiter", kPresent, true), "j'/tu/il/ns/vs/ils/");
  EXPECT_EQ(Inflect("haïr", kPresent, true), "je/tu/il/ns/vs/ils/");  // type 33: no elision before h
  EXPECT_EQ(Inflect("se laver", kPresent, true), "me/te/se/ns/vs/se/");
  EXPECT_EQ(Inflect("parler", kParticiple, true), "/");
}

// Stem changes are tied to persons: "jeter" doubles its t or takes è in the singular and third
// plural, but keeps "jet" in the first and second plural. "_" marks persons the verb lacks: with
// "U", "pleuvoir" keeps both third persons, whereas "I" leaves "falloir" only the third singular.
TEST_F(French, Present) {
  ExpectForms({
      {"parler", kPresent, "parle/parles/parle/parlons/parlez/parlent/"},
      {"parler", kSubjunctive, "parle/parles/parle/parlions/parliez/parlent/"},
      {"commencer", kPresent, "commence/commences/commence/+commençons/commencez/commencent/"},
      {"avoir", kPresent, "ai*/as*/a*/avons*/avez*/ont*/"},
      {"avoir", kSubjunctive, "aie*/aies*/ait*/ayons*/ayez*/aient*/"},
      {"être", kPresent, "suis*/es*/est*/sommes*/êtes*/sont*/"},
      {"finir", kPresent, "finis/finis/finit/finissons/finissez/finissent/"},
      {"finir", kSubjunctive, "finisse/finisses/finisse/finissions/finissiez/finissent/"},
      {"rendre", kPresent, "rends/rends/*rend/rendons/rendez/rendent/"},
      {"aller", kPresent, "vais*/vas*/va*/allons*/allez*/vont*/"},
      {"venir", kPresent, "vie*ns/vie*ns/vie*nt/venons/venez/vien*nent/"},
      {"faire", kPresent, "fais/fais/fait/*fais*ons/*fa*ites/*f*ont/"},
      {"dire", kPresent, "dis/dis/dit/dis*ons/*dites/dis*ent/"},
      {"arguer", kPresent, "argue;+arguë/argues;+arguës/argue;+arguë/arguons/arguez/arguent;+arguënt/"},
      {"payer", kPresent, "paye;pai*e/payes;pai*es/paye;pai*e/payons/payez/payent;pai*ent/"},
      {"haïr", kPresent, "hais/hais/hait/+haïssons/+haïssez/+haïssent/"},
      {"haïr", kSubjunctive, "+haïsse/+haïsses/+haïsse/+haïssions/+haïssiez/+haïssent/"},
      {"faillir", kPresent,
       "faillis;*faux/faillis;*faux/faillit;*faut/faillissons;*faillons/faillissez;*faillez/faillissent;*faillent/"},
      {"connaître", kPresent, "conna*is/conna*is/conna*ît/conna*issons/conna*issez/conna*issent/"},
      {"croître", kPresent, "cro*îs/cro*îs/cro*ît/cro*issons/cro*issez/cro*issent/"},
      {"ouïr", kPresent, "+ouïs;*ois/+ouïs;*ois/+ouït;*oit/+ouïssons;*oyons/+ouïssez;*oyez/+ouïssent;*oient/"},
      {"pouvoir", kPresent, "peu*x;p*uis/peu*x/peu*t/pouvons/pouvez/peu*vent/"},
      {"appeler", kPresent,
       "appell*e;+appèle/appell*es;+appèles/appell*e;+appèle/appelons/appelez/appell*ent;+appèlent/"},
      {"jeter", kSubjunctive, "jett*e;+jète/jett*es;+jètes/jett*e;+jète/jetions/jetiez/jett*ent;+jètent/"},
      // The third plural's alternative comes from its own stem: asseyent;assoient.
      {"asseoir", kPresent,
       "assied*s;*assoi*s/assied*s;*assoi*s/*assied*;**assoi*t/assey*ons;*assoy*ons/assey*ez;*assoy*ez/"
       "assey*ent;*assoi*ent/"},
      {"pleuvoir", kPresent, "_pleus/_pleus/pleut/_pleuvons/_pleuvez/pleuvent/"},
      {"échoir", kPresent, "échoi*s/échoi*s/échoi*t;éche*t/échoy*ons/échoy*ez/échoi*ent;éché*ent/"},
      // The second conjugation as a further alternative in every person.
      {"ressortir", kPresent,
       "ressor*s;ressortis/ressor*s;ressortis/ressor*t;ressortit/ressortons;ressortissons/ressortez;ressortissez/"
       "ressortent;ressortissent/"},
      // Type 116 changes nothing unless the short stem is "par".
      {"paroir", kPresent, "per*;_*pair/per*s/per*t/parons/parez/per*ent/"},
      {"comparoir", kPresent, "comper*s/comper*s/comper*t/comparons/comparez/comper*ent/"},
  });
}

// The table keeps six cells so that positions still match persons; the first, third and sixth stay
// empty. The second singular loses the s of "parles" and "vas*" but keeps the x of "peu*x".
TEST_F(French, Imperative) {
  ExpectForms({
      {"parler", kImperative, "/parle//parlons/parlez//"},
      {"avoir", kImperative, "/aie*//ayons*/ayez*//"},
      {"aller", kImperative, "/va*//allons*/allez*//"},
      {"pouvoir", kImperative, "/peu*x//pouvons/pouvez//"},
      {"vouloir", kImperative, "/veu*x;*veuil*le//voulons;*veuillons/voulez;*veuillez//"},
      {"savoir", kImperative, "/sach*e//sach*ons/sach*ez//"},
  });
}

// The past subjunctive follows the stem of the passé simple, marks included: "*v*ins" leads to
// "*v*insse". Its third singular takes a circumflex, which is all that separates "**eût" from
// "**eut". "haïr" keeps its diaeresis instead, giving "+haïmes" beside "finîmes". The seam repair
// works per person, so "commencer" has ç before "ais" but c before "ions".
TEST_F(French, ImperfectAndPasseSimple) {
  ExpectForms({
      {"finir", kImperfect, "finissais/finissais/finissait/finissions/finissiez/finissaient/"},
      {"avoir", kImperfect, "avais/avais/avait/avions/aviez/avaient/"},
      {"commencer", kImperfect, "+commençais/+commençais/+commençait/commencions/commenciez/+commençaient/"},
      {"faillir", kImperfect,
       "faillissais;*faillais/faillissais;*faillais/faillissait;*faillait/faillissions;*faillions/"
       "faillissiez;*failliez/faillissaient;*faillaient/"},
      {"ouïr", kImperfect,
       "ouïss+ais;*oy+ais/ouïss+ais;*oy+ais/ouïss+ait;*oy+ait/ouïss+ions;*oy+ions/ouïss+iez;*oy+iez/"
       "ouïss+aient;*oy+aient/"},
      {"asseoir", kImperfect,
       "assey+ais;+assoyais/assey+ais;+assoyais/assey+ait;+assoyait/assey+ions;+assoyions/assey+iez;+assoyiez/"
       "assey+aient;+assoyaient/"},
      {"parler", kPasseSimple, "parlai/parlas/parla/parlâmes/parlâtes/parlèrent/"},
      {"avoir", kPasseSimple, "**eus/**eus/**eut/**eûmes/**eûtes/**eurent/"},
      {"avoir", kPastSubjunctive, "**eusse/**eusses/**eût/**eussions/**eussiez/**eussent/"},
      {"être", kPasseSimple, "*fus/*fus/*fut/*fûmes/*fûtes/*furent/"},
      {"venir", kPasseSimple, "*v*ins/*v*ins/*v*int/*v*înmes/*v*întes/*v*inrent/"},
      {"venir", kPastSubjunctive, "*v*insse/*v*insses/*v*înt+/*v*inssions/*v*inssiez/*v*inssent/"},
      {"parler", kPastSubjunctive, "parlasse/parlasses/parlât/parlassions/parlassiez/parlassent/"},
      {"commencer", kPastSubjunctive,
       "+commençasse/+commençasses/+commençât/+commençassions/+commençassiez/+commençassent/"},
      {"finir", kPasseSimple, "finis/finis/finit/finîmes/finîtes/finirent/"},
      {"haïr", kPasseSimple, "+haïs/+haïs/+haït/+haïmes/+haïtes/+haïrent/"},
      {"recevoir", kPasseSimple, "*re*çus/*re*çus/*re*çut/*re*çûmes/*re*çûtes/*re*çurent/"},
      // The first-conjugation types outside 3 to 31 take the -ai set too.
      {"appeler", kPasseSimple, "appelai/appelas/appela/appelâmes/appelâtes/appelèrent/"},
      {"appeler", kPastSubjunctive, "appelasse/appelasses/appelât/appelassions/appelassiez/appelassent/"},
      {"jeter", kPasseSimple, "jetai/jetas/jeta/jetâmes/jetâtes/jetèrent/"},
      {"ressortir", kPasseSimple, "ressortis/ressortis/ressortit/ressortîmes/ressortîtes/ressortirent/"},
  });
}

// Both tenses share one stem and differ in their endings: "parler" plus "ai" or "ais". "rendre"
// loses its final e first. Alternatives run through all six persons, so "payer" has "pai*erons"
// here although its present has only "payons".
TEST_F(French, FutureAndConditional) {
  ExpectForms({
      {"parler", kFuture, "parlerai/parleras/parlera/parlerons/parlerez/parleront/"},
      {"parler", kConditional, "parlerais/parlerais/parlerait/parlerions/parleriez/parleraient/"},
      {"avoir", kFuture, "*aurai/*auras/*aura/*aurons/*aurez/*auront/"},
      {"recevoir", kFuture, "*recevrai/*recevras/*recevra/*recevrons/*recevrez/*recevront/"},
      {"rendre", kFuture, "rendrai/rendras/rendra/rendrons/rendrez/rendront/"},
      {"payer", kFuture,
       "payerai;pai*erai/payeras;pai*eras/payera;pai*era/payerons;pai*erons/payerez;pai*erez/payeront;pai*eront/"},
      {"ouïr", kFuture,
       "ouïrai;or*rai;oi*rai/ouïras;or*ras;oi*ras/ouïra;or*ra;oi*ra/ouïrons;or*rons;oi*rons/"
       "ouïrez;or*rez;oi*rez/ouïront;or*ront;oi*ront/"},
  });
}

}  // namespace french_test
