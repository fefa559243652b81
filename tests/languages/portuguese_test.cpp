/*
 * Checks the form lists of langid 2 against complete expected strings, mostly by verb and tense
 * through ExpectForms, with a few direct calls to the helpers that join endings, find the verb
 * class and attach pronouns. An expected string closes each cell with a slash: six cells, 1st
 * singular to 3rd plural, for a personal tense and one for an infinitive, gerund or participle; a
 * semicolon parts alternatives within a cell. One fixture conjugates the small table below, the
 * other the built verb list. The option block is shared state: an Options object changes what the
 * calls after it return, so its place in a test body matters.
 */
#include "languages/romance/portuguese.h"

#include <gtest/gtest.h>

#include "languages/romance/romance_kit.h"
#include "languages/shared/rule_ops.h"
#include "tests/languages/language_fixture.h"

namespace portuguese_test {

using engine::Option;
using engine::testing::FixtureVerb;
using Options = language_test::ScopedOptions;

// The fixture rows below write this langid out as a plain 2, so the two have to agree.
constexpr std::uint8_t kPor = 2;

// Each row gives langid, infinitive, type number and the verb's own rules.
// ClassDefaultTypeAndWordsThatAreNoVerbs needs cantar, bater, expor and unir to stay out of this
// table, because it checks the type a verb gets without an entry. Among the own rules, P{ct>t}
// turns contactar into the Brazilian contatar, B{tr>t} turns registrar into the European registar,
// T{qu>c} adds cotizar as an unlabelled second spelling, and 4b adds a second participle.
const std::vector<FixtureVerb> kVerbs = {
    {2, "haver", 36, ""},
    {2, "ter", 72, ""},
    {2, "ser", 69, ""},
    {2, "falar", 14, ""},
    {2, "lavar", 14, ""},
    {2, "voar", 14, ""},
    {2, "ficar", 14, ""},
    {2, "parar", 14, ""},
    {2, "conhecer", 77, ""},
    {2, "fazer", 33, ""},
    {2, "dar", 20, ""},
    {2, "sair", 66, ""},
    {2, "ir", 37, ""},
    {2, "prover", 60, ""},
    {2, "ver", 78, ""},
    {2, "conter", 72, ""},
    {2, "dizer", 24, ""},
    {2, "pôr", 55, ""},
    {2, "compor", 55, ""},
    {2, "vir", 79, ""},
    {2, "cobrir", 15, ""},
    {2, "ouvir", 47, ""},
    {2, "comprazer", 6, ""},
    {2, "apoiar", 5, ""},
    {2, "averiguar", 10, ""},
    {2, "construir", 17, ""},
    {2, "abolir", 1, ""},
    {2, "ensimesmar-se", 92, ""},
    {2, "actuar", 14, "P{c>}"},
    {2, "coleccionar", 14, "P{c>}"},
    {2, "contactar", 14, "P{ct>t}"},
    {2, "registrar", 14, "B{tr>t}"},
    {2, "quotizar", 14, "T{qu>c}"},
    {2, "delinquir", 49, "P{u>ü}"},
    {2, "imprimir", 49, "4b{>impresso}"},
};

class Portuguese : public language_test::LanguageTest<Portuguese, kPor> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return kVerbs; }

 protected:
  // Tests that make no Options object count on the defaults: European spelling alone, haver as the
  // auxiliary, archaic forms left out and no pronoun column. A value left over from an earlier
  // test would change their strings.
  void SetUp() override { engine::ResetOptions(); }
};

// One regular verb fixes the layout of the simple tenses. The imperative, tense 8, has no 1st
// singular, yet its empty cell keeps its slash, so the string begins with one and the other
// persons stay in place. Tenses 6 and 18 coincide here; they part only in irregular verbs such as
// fazer, or pôr.
TEST_F(Portuguese, RegularFirstClassInEveryTense) {
  ExpectForms({
      {"falar", 0, "falo/falas/fala/falamos/falais/falam/"},
      {"falar", 1, "fale/fales/fale/falemos/faleis/falem/"},
      {"falar", 2, "falava/falavas/falava/falávamos/faláveis/falavam/"},
      {"falar", 3, "falasse/falasses/falasse/falássemos/falásseis/falassem/"},
      // The 1st plural keeps its accent under every norm.
      {"falar", 4, "falei/falaste/falou/falámos/falastes/falaram/"},
      {"falar", 5, "falarei/falarás/falará/falaremos/falareis/falarão/"},
      {"falar", 6, "falar/falares/falar/falarmos/falardes/falarem/"},
      {"falar", 7, "falaria/falarias/falaria/falaríamos/falaríeis/falariam/"},
      {"falar", 8, "/fala/fale/falemos/falai/falem/"},
      {"falar", 9, "falara/falaras/falara/faláramos/faláreis/falaram/"},
      {"falar", 18, "falar/falares/falar/falarmos/falardes/falarem/"},
      {"falar", 20, "falar/"},
      {"falar", 21, "falando/"},
      {"falar", 22, "falado/"},
  });
}

// A compound cell is the auxiliary's cell followed by the participle. Alternatives of the
// auxiliary share one participle, as in "hemos;havemos falado", and the auxiliary's * is dropped:
// haver alone gives *hei, the compound "hei falado".
TEST_F(Portuguese, CompoundTensesTakeHaverOrTer) {
  ExpectForms({
      {"falar", 10, "hei falado/hás falado/há falado/hemos;havemos falado/heis falado/hão falado/"},
      {"falar", 19,
       "houvera falado/houveras falado/houvera falado/houvéramos falado/houvéreis falado/houveram falado/"},
  });
  // From here on the same tense 10 is built with ter, so "hei falado" becomes "tenho falado".
  const Options ter({{Option::optLPor_ter, 1}});
  ExpectForms({
      {"falar", 10, "tenho falado/tens falado/tem falado/temos falado/tendes falado/têm falado/"},
      {"falar", 11, "tenha falado/tenhas falado/tenha falado/tenhamos falado/tenhais falado/tenham falado/"},
  });
}

// AddEnding respells the end of a stem when the ending's first vowel would change its sound, and
// puts + before a result it respelled. In class 1, fic + e gives +fique, while fic + o needs no
// change and stays fico without a mark.
TEST_F(Portuguese, SeamKeepsTheConsonantsSound) {
  // The mode is the verb class, 1 to 3, whose spelling rules apply; 0 joins the parts as they are,
  // so conhec + o gives conheco with mode 0 and +conheço with mode 2. The rules field is the
  // verb's own rule string, read to learn whether a u after g or q is sounded.
  struct Case {
    const char* stem;
    const char* ending;
    int mode;
    const char* rules;
    const char* want;
  };
  // The u after g is normally silent and goes before a back vowel: distingu + o gives +distingo.
  // With P{u>ü} the same pair gives distinguo, unmarked because nothing changed. The last row
  // shows that this rule leaves the change of g to j alone.
  const Case cases[] = {
      {"fic", "e", 1, "", "+fique"},
      {"começ", "e", 1, "", "+comece"},
      {"conhec", "o", 2, "", "+conheço"},
      {"proteg", "a", 2, "", "+proteja"},
      {"distingu", "o", 3, "", "+distingo"},
      {"fic", "o", 1, "", "fico"},
      {"conhec", "e", 2, "", "conhece"},
      {"averigu", "ei", 1, "", "+averigüei"},
      {"delinqü", "o", 3, "", "+delinquo"},
      {"conhec", "o", 0, "", "conheco"},
      // A sounded u (its Brazilian spelling is ü) stays before a back vowel.
      {"distingu", "o", 3, "P{u>ü}", "distinguo"},
      {"delinqu", "a", 3, "P{u>ü}", "delinqua"},
      {"proteg", "o", 3, "P{u>ü}", "+protejo"},
  };
  // The failure text names stem and ending only. The pairs conhec + o and distingu + o occur
  // twice, so the mode or the rules must be read from the expected form.
  for (const auto& c : cases)
    EXPECT_EQ(conj_Por::AddEnding(c.stem, c.ending, c.mode, c.rules), c.want) << c.stem << "+" << c.ending;
  // The same seam seen in whole tenses: the + belongs to a cell, not to the tense. In tense 4 of
  // ficar the 1st singular alone meets an e and is marked. For delinquir, the own rule P{u>ü} in
  // the table is what keeps the u in delinquo.
  ExpectForms({
      {"ficar", 1, "+fique/+fiques/+fique/+fiquemos/+fiqueis/+fiquem/"},
      {"ficar", 4, "+fiquei/ficaste/ficou/ficámos/ficastes/ficaram/"},
      {"conhecer", 0, "+conheço/conheces/conhece/conhecemos/conheceis/conhecem/"},
      {"conhecer", 1, "+conheça/+conheças/+conheça/+conheçamos/+conheçais/+conheçam/"},
      {"delinquir", 0, "delinquo/delinques/delinque/delinquimos/delinquis/delinquem/"},
  });
}

TEST_F(Portuguese, ClassDefaultTypeAndWordsThatAreNoVerbs) {
  // The class comes from the ending alone: ar is 1, er and also ôr or or are 2, ir is 3, and
  // anything else is 0.
  EXPECT_EQ(conj_Por::VerbClass("falar"), 1);
  EXPECT_EQ(conj_Por::VerbClass("pôr"), 2);
  EXPECT_EQ(conj_Por::VerbClass("compor"), 2);
  EXPECT_EQ(conj_Por::VerbClass("partir"), 3);
  EXPECT_EQ(conj_Por::VerbClass("xur"), 0);
  // Neither in the database nor known to the ending guess: the class's type.
  EXPECT_EQ(engine::VerbTypeOf(kPor, "cantar"), 14);
  EXPECT_EQ(engine::VerbTypeOf(kPor, "bater"), 77);
  // The fallback looks at the class and not at related verbs: expor gets 77, the type of class 2,
  // although compor has type 55 in the table.
  EXPECT_EQ(engine::VerbTypeOf(kPor, "expor"), 77);
  EXPECT_EQ(engine::VerbTypeOf(kPor, "unir"), 49);
  EXPECT_EQ(engine::VerbTypeOf(kPor, "xyz"), 0);
  // An entry wins over the class: by its ending alone fazer would be 77.
  EXPECT_EQ(engine::VerbTypeOf(kPor, "fazer"), 33);
  // Type 0 and an unknown tense both give an empty string without any slashes, unlike a known
  // tense with empty cells. A verb that has just the fallback type still conjugates in full.
  ExpectForms({{"xyz", 0, ""}, {"falar", 245, ""}, {"cantar", 0, "canto/cantas/canta/cantamos/cantais/cantam/"}});
}

TEST_F(Portuguese, SpellingNormsLabelTheOtherSpelling) {
  // The outer index is the value of optLPor_brazil. Norm 0 writes the European spelling alone, 1
  // puts it first and labels the other (B), 2 puts the Brazilian first and labels the other (P), 3
  // writes the Brazilian alone. So voar runs voo, then voo;vôo (B), then vôo;voo (P), then vôo. A
  // cell whose spellings agree, such as voas, has no alternative and no label.
  const Case byNorm[4][4] = {
      {{"voar", 0, "voo/voas/voa/voamos/voais/voam/"},
       {"registrar", 20, "registar/"},
       {"actuar", 0, "actuo/actuas/actua/actuamos/actuais/actuam/"},
       {"contactar", 20, "contactar/"}},
      {{"voar", 0, "voo;vôo (B)/voas/voa/voamos/voais/voam/"},
       {"registrar", 20, "registar;registrar (B)/"},
       {"actuar", 20, "actuar;atuar (B)/"},
       {"contactar", 20, "contactar;contatar (B)/"}},
      {{"voar", 0, "vôo;voo (P)/voas/voa/voamos/voais/voam/"},
       {"registrar", 20, "registrar;registar (P)/"},
       {"actuar", 0, "atuo/atuas/atua/atuamos/atuais/atuam/"},
       {"contactar", 20, "contatar;contactar (P)/"}},
      {{"voar", 0, "vôo/voas/voa/voamos/voais/voam/"},
       {"registrar", 20, "registrar/"},
       {"actuar", 20, "atuar/"},
       {"contactar", 0, "contato/contatas/contata/contatamos/contatais/contatam/"}},
  };
  for (int norm = 0; norm < 4; ++norm) {
    const Options options({{Option::optLPor_brazil, norm}});
    // The same verb and tense stand under several norms, so a failure has to say which norm was
    // set.
    SCOPED_TRACE(norm);
    for (const Case& c : byNorm[norm]) ExpectForms({c});
  }
  // The spelling from T carries no label even under norm 1, since it belongs to neither country,
  // and the accent of +pára brings no alternative with it.
  const Options options({{Option::optLPor_brazil, 1}});
  ExpectForms({{"quotizar", 20, "quotizar;cotizar/"}, {"parar", 0, "paro/paras/+pára/paramos/parais/param/"}});
}

// A deleted letter cannot be put back: there is nothing to say where it stood.
TEST_F(Portuguese, NoEuropeanAlternativeWhenTheBrazilianSpellingOnlyDropsALetter) {
  {
    const Options options({{Option::optLPor_brazil, 2}});
    // Compare contactar under the same norm: P{ct>t} leaves a t that can be turned back into ct,
    // which gives contatar;contactar (P). P{c>} leaves no letter to turn back, so the cell holds
    // one spelling.
    ExpectForms({{"actuar", 20, "atuar/"}, {"coleccionar", 20, "colecionar/"}});
  }
  // Norm 3 writes the stem the analyser already respelled; it is not respelled twice.
  const Options options({{Option::optLPor_brazil, 3}});
  // This verb can show a double respelling where actuar could not: one pass of P{c>} turns
  // coleccionar into colecionar, which still has a c that a second pass could take. Both the
  // infinitive and a personal tense are checked.
  ExpectForms({{"coleccionar", 20, "colecionar/"},
               {"coleccionar", 0, "coleciono/colecionas/coleciona/colecionamos/colecionais/colecionam/"}});
}

// These two verbs have no own rules, so their Brazilian alternatives come from their types, 5 and
// 10. They appear cell by cell: apoiar has them where the stress falls on the stem, and apoiamos
// and apoiais stand alone.
TEST_F(Portuguese, TypeNormAlternativesInThePresent) {
  const Options options({{Option::optLPor_brazil, 1}});
  ExpectForms({
      {"apoiar", 0, "apoio;+apóio (B)/apoias;+apóias (B)/apoia;+apóia (B)/apoiamos/apoiais/apoiam;+apóiam (B)/"},
      {"averiguar", 1, "+averigúe/+averigúes/+averigúe/averiguemos;+averigüemos (B)/averigueis/+averigúem/"},
  });
  // With archaic forms let in, the 2nd plural gains ½+averigüeis (B), which the block above leaves
  // out. The ½ comes before the + and the label stays last.
  const Options all({{Option::optLPor_brazil, 1}, {Option::OptLAll_archaism, 1}});
  ExpectForms(
      {{"averiguar", 1,
        "+averigúe/+averigúes/+averigúe/averiguemos;+averigüemos (B)/averigueis;½+averigüeis (B)/+averigúem/"}});
}

// With optLPor_archaic the 2nd plural counts as an archaic form in every personal tense. Left out,
// it leaves an empty cell between two slashes, so the 3rd plural remains the sixth.
TEST_F(Portuguese, ArchaicSecondPlural) {
  const Options archaic({{Option::optLPor_archaic, 1}});
  // Without OptLAll_archaism the archaic forms are filtered out.
  ExpectForms({
      {"falar", 0, "falo/falas/fala/falamos//falam/"},
      {"falar", 8, "/fala/fale/falemos//falem/"},
      {"falar", 4, "falei/falaste/falou/falámos//falaram/"},
  });
  // With both options set the cell is filled again and carries ½; the other five cells are the
  // same as without the options.
  const Options all({{Option::optLPor_archaic, 1}, {Option::OptLAll_archaism, 1}});
  ExpectForms({
      {"falar", 0, "falo/falas/fala/falamos/½falais/falam/"},
      {"falar", 1, "fale/fales/fale/falemos/½faleis/falem/"},
      {"falar", 8, "/fala/fale/falemos/½falai/falem/"},
      {"falar", 2, "falava/falavas/falava/falávamos/½faláveis/falavam/"},
      {"falar", 3, "falasse/falasses/falasse/falássemos/½falásseis/falassem/"},
      {"falar", 4, "falei/falaste/falou/falámos/½falastes/falaram/"},
      {"falar", 5, "falarei/falarás/falará/falaremos/½falareis/falarão/"},
      {"falar", 6, "falar/falares/falar/falarmos/½falardes/falarem/"},
      {"falar", 7, "falaria/falarias/falaria/falaríamos/½falaríeis/falariam/"},
      {"falar", 9, "falara/falaras/falara/faláramos/½faláreis/falaram/"},
      {"falar", 18, "falar/falares/falar/falarmos/½falardes/falarem/"},
  });
}

// Apart from ensimesmar-se, the table holds these verbs without -se, so the ending has to be taken
// off before the lookup. The 1st plural loses its s before the pronoun, lavamos becoming
// lavamo-nos, and in tense 5 the pronoun goes between infinitive and ending, lavarei becoming
// lavar-me-ei. The participle takes no pronoun and is marked _. In ensimesmar-se the pronoun
// inside the stem also changes with the person.
TEST_F(Portuguese, ReflexiveVerbsTakeTheirPronounBehindAHyphen) {
  ExpectForms({
      {"lavar-se", 0, "lavo-me/lavas-te/lava-se/lavamo-nos/lavais-vos/lavam-se/"},
      {"lavar-se", 8, "/lava-te/lave-se/lavemo-nos/lavai-vos/lavem-se/"},
      {"lavar-se", 5, "lavar-me-ei/lavar-te-ás/lavar-se-á/lavar-nos-emos/lavar-vos-eis/lavar-se-ão/"},
      {"lavar-se", 9, "lavara-me/lavaras-te/lavara-se/laváramo-nos/laváreis-vos/lavaram-se/"},
      {"lavar-se", 3, "lavasse-me/lavasses-te/lavasse-se/lavássemo-nos/lavásseis-vos/lavassem-se/"},
      {"lavar-se", 18, "lavar-me/lavares-te/lavar-se/lavarmo-nos/lavardes-vos/lavarem-se/"},
      {"lavar-se", 20, "lavar-se/"},
      {"lavar-se", 21, "lavando-se/"},
      {"lavar-se", 22, "_lavado/"},
      {"fazer-se", 8, "/*faz-te;*faze-te/*faça-se/*façamo-nos/fazei-vos/*façam-se/"},
      {"fazer-se", 5, "*fazer-me-ei/*fazer-te-ás/*fazer-se-á/*fazer-nos-emos/*fazer-vos-eis/*fazer-se-ão/"},
      // The 1st singular subjunctive is made from the 3rd, but keeps its own pronoun.
      {"ouvir-se", 1,
       "*ouça-me;**oiça-me/*ouças-te;**oiças-te/*ouça-se;**oiça-se/*ouçamo-nos;**oiçamo-nos/*ouçais-vos/"
       "*ouçam-se;**oiçam-se/"},
      {"ensimesmar-se", 0,
       "*emmimmesmo-me/*entimesmas-te/*ensimesma-se/*ennosmesmamo-nos/*envosmesmais-vos/*ensimesmam-se/"},
      {"ensimesmar-se", 8, "/*entimesma-te/*ensimesme-se/*ennosmesmemo-nos/*envosmesmai-vos/*ensimesmem-se/"},
  });
  // Each alternative in a cell gets its own pronoun, and the label follows the pronoun: apóie
  // gives +apóie-me (B).
  const Options options({{Option::optLPor_brazil, 1}});
  ExpectForms({{"apoiar-se", 1,
                "apoie-me;+apóie-me (B)/apoies-te;+apóies-te (B)/apoie-se;+apóie-se (B)/apoiemo-nos/apoieis-vos/"
                "apoiem-se;+apóiem-se (B)/"}});
}

// The * marks single forms and not whole verbs: dizer has it on digo and diz, while dizes and
// dizem are regular. Verbs of one type can still differ, as ter has tens and tem where conter
// needs the accents of conténs and contém. The _ of abolir stands on the 1st singular present and
// on the whole present subjunctive, which shares its stem.
TEST_F(Portuguese, IrregularPresentsAndImperatives) {
  ExpectForms({
      {"haver", 0, "*hei/*hás/*há/*hemos;havemos/*heis/*hão/"},
      {"ir", 0, "*vou/*vais/*vai/*vamos;imos/*ides/*vão/"},
      {"ir", 8, "/*vai/*vá/*vamos/*ide/*vão/"},
      {"prover", 0, "*provejo/*provês/*provê/*provemos/*provedes/*provêem/"},
      {"prover", 1, "*proveja/*provejas/*proveja/*provejamos/*provejais/*provejam/"},
      {"ter", 0, "*tenho/*tens/*tem/*temos/*tendes/*têm/"},
      {"conter", 0, "*contenho/*conténs/*contém/*contemos/*contendes/*contêm/"},
      {"dizer", 0, "*digo/dizes/*diz/dizemos/dizeis/dizem/"},
      {"dizer", 8, "/*diz;*dize/*diga/*digamos/dizei/*digam/"},
      {"ser", 0, "*sou/*és/*é/*somos/*sois/*são/"},
      {"ser", 8, "/*sê/*seja/*sejamos//*sejam/"},
      {"dar", 1, "*dê/*dês/*dê/*dêmos;*demos/*deis/*dêem/"},
      {"sair", 0, "*saio/*sais/*sai/*saímos/*saís/*saem/"},
      {"pôr", 0, "*ponho/*pões/*põe/*pomos/*pondes/*põem/"},
      {"construir", 0, "construo/construis;*constróis/construi;*constrói/construímos/construís/construem;*constroem/"},
      {"abolir", 0, "_abolo/aboles/abole/abolimos/abolis/abolem/"},
      {"abolir", 1, "_abola/_abolas/_abola/_abolamos/_abolais/_abolam/"},
  });
  // Each of these rows repeats one from above and differs only in the 2nd plural: haver and ir
  // gain a second form, and the empty imperative cell of ser is filled. The ½ may stand before or
  // after the *, as ½*is and *½sede show, so the strings must keep the order as written.
  const Options all({{Option::OptLAll_archaism, 1}});
  ExpectForms({
      {"haver", 0, "*hei/*hás/*há/*hemos;havemos/*heis;½haveis/*hão/"},
      {"ir", 0, "*vou/*vais/*vai/*vamos;imos/*ides;½*is/*vão/"},
      {"ser", 8, "/*sê/*seja/*sejamos/*½sede/*sejam/"},
  });
}

// Tenses 3, 6 and 9 take the stem of the preterite, so a strong preterite carries over: fizeste
// goes with fizesse, vieram with vier. A wrong preterite stem therefore breaks several rows at
// once. The row for ver shows a preterite without marks in an otherwise irregular verb.
TEST_F(Portuguese, StrongPreteritesAndTheTensesBuiltOnThem) {
  ExpectForms({
      {"fazer", 4, "*fiz/*fizeste/*fez/*fizemos/*fizestes/*fizeram/"},
      {"fazer", 3, "*fizesse/*fizesses/*fizesse/*fizéssemos/*fizésseis/*fizessem/"},
      {"fazer", 5, "*farei/*farás/*fará/*faremos/*fareis/*farão/"},
      {"ser", 3, "*fosse/*fosses/*fosse/*fôssemos/*fôsseis/*fossem/"},
      {"ser", 6, "*for/*fores/*for/*formos/*fordes/*forem/"},
      {"ser", 2, "*era/*eras/*era/*éramos/*éreis/*eram/"},
      {"dar", 4, "*dei/*deste/*deu/*demos/*destes/*deram/"},
      {"dar", 3, "*desse/*desses/*desse/*déssemos/*désseis/*dessem/"},
      {"vir", 4, "*vim/*vieste/*veio/*viemos/*viestes/*vieram/"},
      {"vir", 6, "*vier/*vieres/*vier/*viermos/*vierdes/*vierem/"},
      {"pôr", 4, "*pus/*puseste/*pôs/*pusemos/*pusestes/*puseram/"},
      {"pôr", 2, "*punha/*punhas/*punha/*púnhamos/*púnheis/*punham/"},
      {"ter", 2, "*tinha/*tinhas/*tinha/*tínhamos/*tínheis/*tinham/"},
      {"ver", 4, "vi/viste/viu/vimos/vistes/viram/"},
      // The regular forms stand first; the 2nd plural one is archaic.
      {"comprazer", 4,
       "comprazi;*comprouve/comprazeste;*comprouveste/comprazeu;*comprouve/comprazemos;*comprouvemos/"
       "*comprouvestes/comprazeram;*comprouveram/"},
  });
  // The regular 2nd plural now joins the strong one, as ½comprazêreis beside *comprouvéreis. In
  // the preterite above, without the option, that cell holds *comprouvestes alone.
  const Options all({{Option::OptLAll_archaism, 1}});
  ExpectForms({{"comprazer", 9,
                "comprazera;*comprouvera/comprazeras;*comprouveras/comprazera;*comprouvera/"
                "comprazêramos;*comprouvéramos/½comprazêreis;*comprouvéreis/comprazeram;*comprouveram/"}});
}

// After the a of sair a stressed i needs an acute to be read as a syllable of its own: +saí,
// +saíres, +saído. It stays plain in saiu and before an r that closes the syllable, as in sair and
// sairmos.
TEST_F(Portuguese, AcuteIAndNominalForms) {
  // The rows for pôr keep the circumflex where the form equals the infinitive and drop it once an
  // ending follows, as in pores; compor never has it. Among the participles, *feito replaces the
  // regular form, while cob*erto and *impresso are added after it. The * may stand inside a word,
  // at the point where the irregular part begins.
  ExpectForms({
      {"sair", 4, "+saí/+saíste/saiu/+saímos/+saístes/+saíram/"},
      {"sair", 2, "+saía/+saías/+saía/+saíamos/+saíeis/+saíam/"},
      {"sair", 6, "sair/+saíres/sair/sairmos/sairdes/+saírem/"},
      {"sair", 22, "+saído/"},
      {"sair", 20, "sair/"},
      {"pôr", 20, "pôr/"},
      {"compor", 20, "compor/"},
      {"pôr", 18, "+pôr/pores/+pôr/pormos/pordes/porem/"},
      {"pôr", 21, "*pondo/"},
      {"pôr", 5, "porei/porás/porá/poremos/poreis/porão/"},
      {"fazer", 22, "*feito/"},
      {"cobrir", 22, "cobrido;cob*erto/"},
      {"imprimir", 22, "imprimido;*impresso/"},
      {"vir", 22, "*vindo/"},
  });
}

TEST_F(Portuguese, PronounColumnIsShownOnlyWhenAsked) {
  // The third argument asks for the pronoun column instead of the verb forms. Without the option
  // the six cells are still there, but empty.
  EXPECT_EQ(Inflect("falar", 0, true), "//////");
  const Options options({{Option::optLPor_pronoun, 1}});
  EXPECT_EQ(Inflect("falar", 0, true), "eu/tu/ele/nós/vós/eles/");
  constexpr rule_ops::LanguageTables kTables{kPor, "-se"};
  // The second argument says whether the verb is reflexive, the third is the person from 1 to 6,
  // so 4 is the 1st plural. With 0 there is no pronoun, and AddEnclitic then returns the form
  // untouched, with the s that it drops before -nos.
  EXPECT_EQ(romance::PronounOrEmpty(kTables, 0, 4), "");
  EXPECT_EQ(romance::PronounOrEmpty(kTables, 1, 4), "-nos");
  EXPECT_EQ(romance::AddEnclitic(kTables, "lavamos", 1, 4), "lavamo-nos");
  EXPECT_EQ(romance::AddEnclitic(kTables, "lavamos", 0, 4), "lavamos");
}

// The verb list of data/verbs: the irregular verbs conjugate as their types say.
class PortugueseVerbList : public language_test::BuiltVerbsTest<PortugueseVerbList, kPor> {};

// Several rows repeat what the fixture table above already proves, among them haver, ter, fazer
// and sair. If such a row fails here alone, look at the verb's entry in the list before the type
// rules.
TEST_F(PortugueseVerbList, IrregularVerbsConjugate) {
  ExpectForms({
      {"haver", 0, "*hei/*hás/*há/*hemos;havemos/*heis/*hão/"},
      {"ter", 0, "*tenho/*tens/*tem/*temos/*tendes/*têm/"},
      {"ser", 4, "*fui/*foste/*foi/*fomos/*fostes/*foram/"},
      {"estar", 4, "*estive/*estiveste/*esteve/*estivemos/*estivestes/*estiveram/"},
      {"fazer", 4, "*fiz/*fizeste/*fez/*fizemos/*fizestes/*fizeram/"},
      {"dar", 0, "*dou/*dás/*dá/*damos/*dais/*dão/"},
      {"sair", 0, "*saio/*sais/*sai/*saímos/*saís/*saem/"},
      {"ir", 1, "*vá/*vás/*vá/*vamos/*vades/*vão/"},
      {"ver", 4, "vi/viste/viu/vimos/vistes/viram/"},
      {"ver", 22, "*visto/"},
      {"dizer", 4, "*disse/*disseste/*disse/*dissemos/*dissestes/*disseram/"},
      {"pôr", 1, "*ponha/*ponhas/*ponha/*ponhamos/*ponhais/*ponham/"},
      {"vir", 0, "*venho/*vens/*vem/*vimos/*vindes/*vêm/"},
      {"poder", 4, "*pude/*pudeste/*pôde/*pudemos/*pudestes/*puderam/"},
      {"querer", 1, "*queira/*queiras/*queira/*queiramos/*queirais/*queiram/"},
      {"saber", 0, "*sei/sabes/sabe/sabemos/sabeis/sabem/"},
      {"trazer", 5, "*trarei/*trarás/*trará/*traremos/*trareis/*trarão/"},
      {"caber", 4, "*coube/*coubeste/*coube/*coubemos/*coubestes/*couberam/"},
      {"crer", 0, "*creio/*crês/*crê/*cremos/*credes/*crêem/"},
      {"ler", 1, "*leia/*leias/*leia/*leiamos/*leiais/*leiam/"},
      {"perder", 0, "*perco/perdes/perde/perdemos/perdeis/perdem/"},
      {"pedir", 0, "*peço/pedes/pede/pedimos/pedis/pedem/"},
      {"dormir", 0, "*durmo/dormes/dorme/dormimos/dormis/dormem/"},
      {"subir", 0, "subo/*sobes/*sobe/subimos/subis/*sobem/"},
      {"valer", 0, "*valho/vales/vale/valemos/valeis/valem/"},
      {"ouvir", 0, "*ouço;**oiço/ouves/ouve/ouvimos/ouvis/ouvem/"},
      {"odiar", 0, "*odeio/*odeias/*odeia/odiamos/odiais/*odeiam/"},
      {"escrever", 22, "*escrito/"},
      {"abrir", 22, "*aberto/"},
      {"produzir", 0, "produzo/produzes/*produz/produzimos/produzis/produzem/"},
      {"continuar", 0, "continuo/continuas/continua/continuamos/continuais/continuam/"},
  });
}

// Forms a speaker would reject before the list and a type rule were mended.
TEST_F(PortugueseVerbList, VerbsConjugateAsSpeakersSayThem) {
  // A form can carry both marks, with _ before *: _*prouve is irregular and outside the persons in
  // use. The 3rd persons of prazer have no _.
  ExpectForms({
      // prazer is said of the 3rd persons only.
      {"prazer", 0, "_prazo/_prazes/*praz/_prazemos/_prazeis/prazem/"},
      // prouve and aprouve stand alone; comprazer has the regular forms too.
      {"prazer", 4, "_*prouve/_*prouveste/*prouve/_*prouvemos/_*prouvestes/*prouveram/"},
      {"aprazer", 4, "*aprouve/*aprouveste/*aprouve/*aprouvemos/*aprouvestes/*aprouveram/"},
      {"aprazer", 3, "*aprouvesse/*aprouvesses/*aprouvesse/*aprouvéssemos/*aprouvésseis/*aprouvessem/"},
      {"comprazer", 4,
       "comprazi;*comprouve/comprazeste;*comprouveste/comprazeu;*comprouve/comprazemos;*comprouvemos/"
       "*comprouvestes/comprazeram;*comprouveram/"},
  });
}

// The personal infinitive writes the stressed i of a verb in hiatus as the
// future subjunctive does.
TEST_F(PortugueseVerbList, PersonalInfinitiveStressesTheIInHiatus) {
  // A row gives verb, tense, cell number from 1, the form that must not come out and the form
  // wanted. Cells 2 and 6 are the ones where the i of sair opens its syllable.
  ExpectMended({
      {"sair", 18, 2, "saires", "+saíres"},
      {"sair", 18, 6, "sairem", "+saírem"},
      {"construir", 18, 2, "construires", "+construíres"},
  });
  // The counterpart to the rows above: in the 1st plural the r closes the syllable, so an accent
  // put on every i of this tense would fail here.
  EXPECT_EQ(InflectCell("sair", 18, 4), "sairmos");
}

// The auxiliary's archaic haveis stays archaic in the compound: left out unless
// archaic forms are wanted, and marked when they are.
TEST_F(PortugueseVerbList, TheAuxiliarysArchaicFormStaysArchaic) {
  ExpectMended({{"falar", 10, 5, "heis;haveis falado", "heis falado"}});
  const Options archaic({{Option::OptLAll_archaism, 1}});
  // The ½ of the auxiliary survives into the compound although its * does not: alone haver gives
  // *heis;½haveis, and here the cell reads heis;½haveis falado.
  ExpectMended({{"falar", 10, 5, "heis;haveis falado", "heis;½haveis falado"}});
}

}  // namespace portuguese_test
