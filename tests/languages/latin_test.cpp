// Latin: the class and stress helpers directly, the analysis on its own and
// every form through the engine's entry point, on a fixture database.
// In the forms, " is the stress mark and ä ë ï ö ü are the long vowels.
#include "languages/romance/latin.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/listkit.h"
#include "engine/pipeline.h"
#include "engine/state.h"
#include "tests/languages/language_fixture.h"

namespace latin_test {

using engine::VerbRecord;
using language_test::FixtureVerb;

// Tense ids of Latin.
enum Tense : int {
  // The numbers go straight to engine::InflectVerb as the tense, so they have to match the tense
  // ids of the Latin module and are not free to be renumbered. The enum is unscoped, so a value
  // converts to the int of a Case without a cast. Ids that no case asks for by name, such as 17
  // and 29, are left out.
  kPresent = 0,
  kPresentSubjunctive = 1,
  kImperfect = 2,
  kImperfectSubjunctive = 3,
  kPerfect = 4,
  kFuture = 5,
  // Built on the perfect stem with forms of its own in the active (am"äverö). In the passive it is
  // the participle followed by the future of esse (am"ätus erö).
  kFutureII = 6,
  // Latin has no such form. The name is here so that a case can check the answer, which is an
  // empty string and not six empty cells.
  kConditional = 7,
  // The list still has six cells, with the second persons in cells 2 and 5 and the others empty:
  // /amä///am"äte// reads as empty, amä, empty, empty, am"äte, empty.
  kImperative = 8,
  kPluperfect = 9,
  kPassivePresent = 10,
  kPassivePresentSubjunctive = 11,
  kPassiveImperfect = 12,
  kPassiveImperfectSubjunctive = 13,
  // A two-word tense, like the passive ids 16, 19, 26 and 27: the participle comes first and a
  // form of esse follows (sum, erö, eram, sim, essem). For amo the participle is am"ätus in cells
  // 1 to 3 and am"ätï in cells 4 to 6.
  kPassivePerfect = 14,
  kPassiveFuture = 15,
  kPassiveFutureII = 16,
  kPersonalInfinitive = 18,
  kPassivePluperfect = 19,
  // One cell holding the form a dictionary cites: amö for amo, but the passive amor for a
  // deponent. A verb's rules can change it or add a second form after a semicolon.
  kDictionaryForm = 20,
  kGerund = 21,
  // One cell holding the nominative and the genitive joined by a semicolon (amäns;am"antis). Here
  // the semicolon does not separate alternatives, and a verb with two variants has four items in
  // the cell, in pairs.
  kParticiple = 22,
  kGerundive = 23,
  // For amo these cells equal those of kFutureII except the first, am"äverim against am"äverö, so
  // for that verb a mix-up of ids 24 and 6 would show in cell 1 alone.
  kPerfectSubjunctive = 24,
  kPluperfectSubjunctive = 25,
  kPassivePerfectSubjunctive = 26,
  kPassivePluperfectSubjunctive = 27,
  // Unlike the present imperative this one can fill the third persons too. For amo cells 2, 3, 5
  // and 6 are filled and cells 1 and 4 stay empty.
  kFutureImperative = 28,
  // Not simply the active infinitive with another last vowel: am"äre gives am"ärï, but in class 3
  // r"egere gives the shorter r"egï.
  kPassiveInfinitive = 30,
  kCompoundGerund = 31,
  // Takes the stem of the perfect participle with -um, so a rule that changes the participle shows
  // here as well: quaero's own rule "4a" and the type rule behind mi*ssum both act on that stem.
  kSupine = 32,
  // 40 is one value out of a range that gives the same form. NominalForms asks for both ends, 33
  // and 244, and for 245, where the answer is empty.
  kInfinitive = 40,
};

// The verbs the cases conjugate, with the types and own rules of the shipped
// list, and invented verbs that show what a verb's own rules do.
const std::vector<FixtureVerb> kVerbs = {
    {9, "amo", 1, ""},
    {9, "amor", 1, ""},
    {9, "hortor", 1, ""},
    {9, "fer", 1, ""},
    {9, "moneo", 2, ""},
    {9, "vereor", 2, ""},
    {9, "audio", 4, ""},
    {9, "rego", 37, ""},
    {9, "mitto", 3, ""},
    {9, "gaudeo", 7, ""},
    {9, "facio", 13, ""},
    {9, "eo", 14, ""},
    {9, "abeo", 14, ""},
    {9, "sum", 15, ""},
    {9, "fieri", 16, ""},
    {9, "do", 17, R"(3a{*did>*ded}/4a{*dit>*dat})"},
    {9, "reddo", 17, ""},
    {9, "deleo", 26, ""},
    {9, "memini", 34, "Y05/Y07/Y10/Y19/0a{ö>ï}"},
    {9, "cedo", 47, ""},
    {9, "pono", 52, ""},
    {9, "fero", 61, ""},
    {9, "volo", 62, ""},
    {9, "orior", 63, ""},
    {9, "lavo", 64, ""},
    {9, "edo", 72, ""},
    {9, "occido", 73, ""},
    {9, "fido", 83, ""},
    {9, "sequor", 31, "4a{qu>c*üt}"},
    {9, "quaero", 31, "3a{r>*sïv}/4a{r>*sït}"},
    {9, "capio", 9, R"(3a{ap>*ëp}/4a{"ï>*})"},
    {9, "inquio", 50, ""},
    {9, "possum", 15, "3a{s*fu>*tu}"},
    {9, "prosum", 15, "0x{pro>pröd}/3a{d*fu>*fu}"},
    {9, "nolo", 62, "0x{nol>nöl}"},
    {9, "malo", 62, "0x{mal>mäl}"},
    {9, "caedo", 73, "3a{caed>*cecïd}/4a{d>*s}"},
    // Invented verbs.
    {9, "zcedo", 47, "0x{ce>ke}"},  // its own respelling runs before the type's
    {9, "zamo", 1, "1H2"},          // a second class
    {9, "zaudio", 84, ""},          // the short perfect forms of type 84
    {9, "zaudo", 1, "1g{d>t}/1z{at>et}/0b{>zaudito}"},
    {9, "zrego", 37, "3h{x>ks}/4b{>zrexus}"},
    {9, "zveho", 40, "3r{>ii//iit/iimus//iërunt/}"},
    {9, "zdeleo", 2, "3a{l>lë}/3z{ëu>ëv}/4a{it>*ët}"},
    {9, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaao", 1, "1H1"},  // cells past 36 characters
};

// The base class opens one database from Verbs() before the first test and closes it after the
// last, so the tests of this fixture share it. The 9 given here is the language id that Inflect
// and Analysed pass on, and it has to agree with the id in each entry of kVerbs.
class Latin : public language_test::LanguageTest<Latin, 9> {
 public:
  // Has to be public and static, because the base class calls it as Derived::Verbs() before any
  // fixture object exists. The vector has namespace scope and lives as long as the program, so
  // returning a reference to it is enough.
  static const std::vector<FixtureVerb>& Verbs() { return kVerbs; }

 protected:
  // Options are set through free functions and belong to the engine, not to the fixture object, so
  // they outlast a test. Resetting them first makes the expected forms independent of what another
  // suite in the same program has set.
  void SetUp() override { engine::ResetOptions(); }
  // Needed because PronounColumnFollowsTheOption sets its option without a ScopedOptions guard.
  // The reset also runs when an expectation in the test body has failed.
  void TearDown() override { engine::ResetOptions(); }
};

// A plain TEST, as the helper gets nothing but the string and needs no database. Its answer is a
// guess from the ending, while the class in a verb's record can come from its type: rego is
// recorded as class 3 in AnalysisFillsTheRecord.
TEST(LatinHelpers, ClassByTheCitedFormsEnding) {
  EXPECT_EQ(conj_Lat::VerbClass("amo"), 1);
  EXPECT_EQ(conj_Lat::VerbClass("hortor"), 1);
  // moneo and audio end in o just as amo does, so the longer endings have to be tried before the
  // bare "o". With the order turned round, both would come out as class 1.
  EXPECT_EQ(conj_Lat::VerbClass("moneo"), 2);
  EXPECT_EQ(conj_Lat::VerbClass("vereor"), 2);
  EXPECT_EQ(conj_Lat::VerbClass("audio"), 4);
  EXPECT_EQ(conj_Lat::VerbClass("audior"), 4);  // "ior" is tried before "or"
  // fero has nothing but the plain -o to go by and so counts as class 1 here, although its forms
  // are irregular. The irregular part comes from its type 61, which this helper does not see.
  EXPECT_EQ(conj_Lat::VerbClass("fero"), 1);
  // 0 stands for no class. In a listed verb it has a visible effect: fer gets no endings at all,
  // as VerbWithoutAClassKeepsTheBareStem shows.
  EXPECT_EQ(conj_Lat::VerbClass("sum"), 0);
  // The empty string must be accepted and must fall through to 0, without a read of a last letter
  // that is not there.
  EXPECT_EQ(conj_Lat::VerbClass(""), 0);
}

// The helper places the mark by the last vowel and does not count syllables. A stem without a
// vowel comes back unchanged, which covers the empty string, "d" and also "qu", whose u does not
// count.
TEST(LatinHelpers, StressMarkInFrontOfTheLastVowel) {
  // In "distingu" the final u belongs to ngu and is passed over, so the next vowel back, i, takes
  // the mark: dist"ingu. In "argu" there is no n before the g, so the u counts and the result is
  // arg"u. Signs such as the star in "*fu" are neither vowels nor removed. The wanted values are
  // raw strings because the mark itself is a double quote.
  const std::pair<const char*, const char*> cases[] = {
      {"reg", R"(r"eg)"},
      {"mon", R"(m"on)"},
      {"", ""},
      {"d", "d"},
      {"*fu", R"(*f"u)"},
      {"circumd", R"(circ"umd)"},
      {"rëx", R"(r"ëx)"},
      // A diphthong takes the mark in front of its first letter.
      {"aud", R"("aud)"},
      {"gaud", R"(g"aud)"},
      {"caed", R"(c"aed)"},
      {"poen", R"(p"oen)"},
      // The u of qu and ngu is no vowel; that of other pairs is.
      {"sequ", R"(s"equ)"},
      {"quaer", R"(qu"aer)"},
      {"distingu", R"(dist"ingu)"},
      {"statu", R"(stat"u)"},
      {"argu", R"(arg"u)"},
      {"qu", "qu"},
  };
  for (const auto& [stem, want] : cases) EXPECT_EQ(conj_Lat::MarkStress(stem), want) << stem;
  // An ending that brings its own mark is joined as it is and the stem gets none. Marking the stem
  // as well would put two stresses in one word ("am"ämus).
  EXPECT_EQ(conj_Lat::AddEnding("am", R"("ämus)"), R"(am"ämus)");
}

// Checks the record before any form is built from it, so that a wrong stem or class can be told
// apart from a wrong ending. Analysed starts from a fresh record for each verb, and nothing
// carries over from one row to the next.
TEST_F(Latin, AnalysisFillsTheRecord) {
  // The wanted content of one record. The fields are compared separately, so one failing row can
  // report several of them, each with the verb's name.
  struct Row {
    const char* verb;
    // The stem after the ending is cut and the "0x" respellings of the verb and its type have run.
    // It may be empty for a real verb.
    const char* stem;
    // For a listed verb this is the type given in kVerbs, and for an unlisted one it is guessed
    // from the ending: laudo gets 1 and monesco gets 75.
    int type;
    // A record holds one class, and the type can still supply forms of another. orior is recorded
    // as class 4, yet its present passive has "oreris and "oritur as in class 3.
    int cls;
    // Compared with the record's field Reflexive, which in Latin carries the deponent flag. The
    // conjugation marks the active forms of such a verb with "_".
    int deponent;
  };
  // In eo the whole word is ending, so the empty stem is right and its type has to supply the
  // rest. For sum the stem is es, which gives poses for possum. prosum comes to prödes because its
  // own rule 0x{pro>pröd} applies as well. nolo gets its long vowel in the same way, from
  // 0x{nol>nöl}.
  const Row rows[] = {
      {"amo", "am", 1, 1, 0},         {"hortor", "hort", 1, 1, 1},
      {"vereor", "ver", 2, 2, 1},     {"rego", "reg", 37, 3, 0},
      {"audio", "aud", 4, 4, 0},      {"eo", "", 14, 3, 0},
      {"sum", "es", 15, 3, 0},        {"possum", "poses", 15, 3, 0},
      {"prosum", "prödes", 15, 3, 0}, {"facio", "fac", 13, 4, 0},
      {"fieri", "fier", 16, 3, 0},    {"pono", "pön", 52, 3, 0},
      {"orior", "or", 63, 4, 1},      {"nolo", "nöl", 62, 3, 0},
      {"fer", "fer", 1, 0, 0},      // no class: not a deponent, nothing cut
      {"zcedo", "zked", 47, 3, 0},  // own "0x{ce>ke}" first: the type's "ce" is gone
      {"cedo", "cëd", 47, 3, 0},    // the type's "0x{ce>cë}"
      {"laudo", "laud", 1, 1, 0},   // not in the database: guessed by its ending
      {"laudor", "laud", 1, 1, 1},    {"monesco", "monësc", 75, 3, 0},
  };
  for (const auto& row : rows) {
    const VerbRecord r = Analysed(row.verb);
    EXPECT_EQ(r.Stem.view(), row.stem) << row.verb;
    EXPECT_EQ(r.VerbType, row.type) << row.verb;
    EXPECT_EQ(r.ConjClass, row.cls) << row.verb;
    EXPECT_EQ(r.Reflexive, row.deponent) << row.verb;
  }
  // A word that is no Latin verb is analysed, but nothing is conjugated for it.
  const VerbRecord none = Analysed("xyz");
  // Type 0 is what tells a word that is no verb from a verb with odd data. The class would not do,
  // since fer has class 0 too and is still conjugated.
  EXPECT_EQ(none.VerbType, 0);
  // The answer is the empty string for a tense with persons as well as for one with a single cell.
  // A caller that counts slashes therefore finds 0 and not 6.
  ExpectForms({{"xyz", kPresent, ""}, {"xyz", kDictionaryForm, ""}, {"xyz", kInfinitive, ""}});
  EXPECT_EQ(engine::FootnoteOf(9, "fido"), 9007);
  EXPECT_EQ(engine::FootnoteOf(9, "amo"), 0);
}

// How to read a list: a tense with persons has six cells, first to third singular and then first
// to third plural, and each cell is closed by a slash, so an empty one still counts. ExpectForms
// compares the whole string, which means that a lost slash, stress mark or star fails the case
// just as a wrong letter does.
TEST_F(Latin, TheIssuesChecks) {
  ExpectForms({
      {"amo", kPresent, R"(amö/amäs/amat/am"ämus/am"ätis/amant/)"},
      {"amo", kPassivePresent, R"(amor/am"äris/am"ätur/am"ämur/am"äminï/am"antur/)"},
      {"amo", kPerfect, R"(am"ävï/amäv"istï/am"ävit/am"ävimus/amäv"istis/amäv"ërunt/)"},
      {"amo", kPassivePerfect, R"(am"ätus sum/am"ätus es/am"ätus est/am"ätï sumus/am"ätï estis/am"ätï sunt/)"},
      {"amo", kDictionaryForm, "amö/"},
      {"amo", kParticiple, R"(amäns;am"antis/)"},
      {"amor", kImperative, R"(/am"äre///am"äminï//)"},
      {"amor", kDictionaryForm, "amor/"},
      {"rego", kPresent, R"(regö/regis/regit/r"egimus/r"egitis/regunt/)"},
      {"sum", kInfinitive, "es*se/"},
  });
}

// The present, the imperative and the dictionary form of regular verbs.
TEST_F(Latin, PresentSystem) {
  // Where the stress goes depends on the ending. A long one brings its own mark, as in am + "ämus,
  // which gives am"ämus. Before a short one the stem is marked as MarkStress would do it: reg
  // becomes r"eg, and with imus r"egimus. Forms such as amat and regunt carry no mark. The stem
  // aud shows the diphthong at the start of a word: "aud + ior gives "audior.
  ExpectForms({
      {"amo", kPresentSubjunctive, R"(amem/amës/amet/am"ëmus/am"ëtis/ament/)"},
      {"amo", kPassivePresentSubjunctive, R"(amer/am"ëris/am"ëtur/am"ëmur/am"ëminï/am"ëntur/)"},
      {"rego", kPassivePresent, R"(regor/r"egeris/r"egitur/r"egimur/reg"iminï/reg"untur/)"},
      {"rego", kPresentSubjunctive, R"(regam/regäs/regat/reg"ämus/reg"ätis/regant/)"},
      {"moneo", kPresent, R"(moneö/monës/monet/mon"ëmus/mon"ëtis/monent/)"},
      {"moneo", kPassivePresentSubjunctive, R"(monear/mone"äris/mone"ätur/mone"ämur/mone"äminï/mone"äntur/)"},
      {"audio", kPresent, R"(audiö/audïs/audit/aud"ïmus/aud"ïtis/audiunt/)"},
      {"audio", kPassivePresent, R"("audior/aud"ïris/aud"ïtur/aud"ïmur/aud"ïminï/audi"untur/)"},
      // A deponent: its active forms are not used, its passive ones are plain.
      {"amor", kPresent, R"(_amö/_amäs/_amat/_am"ämus/_am"ätis/_amant/)"},
      {"amor", kPresentSubjunctive, R"(_amem/_amës/_amet/_am"ëmus/_am"ëtis/_ament/)"},
      {"amor", kPassivePresent, R"(amor/am"äris/am"ätur/am"ämur/am"äminï/am"antur/)"},
      {"vereor", kPassivePresent, R"(vereor/ver"ëris/ver"ëtur/ver"ëmur/ver"ëminï/ver"entur/)"},
      // The imperatives: present (8) and future (28), from the passive present.
      {"amo", kImperative, R"(/amä///am"äte//)"},
      {"amo", kFutureImperative, R"(/am"ätö/am"ätö//amät"öte/am"antö/)"},
      {"amor", kFutureImperative, R"(/am"ätor/am"ätor///am"antor/)"},
      {"rego", kImperative, R"(/rege///r"egite//)"},
      {"audio", kImperative, R"(/audï///aud"ïte//)"},
      {"vereor", kImperative, R"(/ver"ëre///ver"ëminï//)"},
      {"hortor", kDictionaryForm, "hortor/"},
      {"rego", kDictionaryForm, "regö/"},
      // No conditional and no personal infinitive in Latin.
      {"amo", kConditional, ""},
      {"amo", kPersonalInfinitive, ""},
  });
}

// The imperfect, the futures, the perfect and the pluperfect of regular verbs.
TEST_F(Latin, PastAndFutureTenses) {
  // The mark moves within a tense and each word has one: am"äbam has it on the first vowel after
  // the stem, amäb"ämus on the ending. Active forms of the perfect group start from the perfect
  // stem, so rego's re*x runs through the perfect, its subjunctive and the future II. The compound
  // passives start from the participle instead, so sequor's own rule 4a{qu>c*üt} turns sequ into
  // sec and üt there and leaves the present alone.
  ExpectForms({
      {"amo", kImperfect, R"(am"äbam/am"äbäs/am"äbat/amäb"ämus/amäb"ätis/am"äbant/)"},
      {"amo", kPassiveImperfect, R"(am"äbar/amäb"äris/amäb"ätur/amäb"ämur/amäb"äminï/amäb"antur/)"},
      {"amo", kImperfectSubjunctive, R"(am"ärem/am"ärës/am"äret/amär"ëmus/amär"ëtis/am"ärent/)"},
      {"amo", kPassiveImperfectSubjunctive, R"(am"ärer/amär"ëris/amär"ëtur/amär"ëmur/amär"ëminï/amär"ëntur/)"},
      {"amo", kFuture, R"(am"äbö/am"äbis/am"äbit/am"äbimus/am"äbitis/am"äbunt/)"},
      {"amo", kPassiveFuture, R"(am"äbor/am"äberis/am"äbitur/am"äbimur/amäb"iminï/amäb"untur/)"},
      {"amo", kFutureII, R"(am"äverö/am"äveris/am"äverit/amäv"erimus/amäv"eritis/am"äverint/)"},
      {"amo", kPassiveFutureII, R"(am"ätus erö/am"ätus eris/am"ätus erit/am"ätï erimus/am"ätï eritis/am"ätï erunt/)"},
      {"amo", kPerfectSubjunctive, R"(am"äverim/am"äveris/am"äverit/amäv"erimus/amäv"eritis/am"äverint/)"},
      {"amo", kPassivePerfectSubjunctive,
       R"(am"ätus sim/am"ätus sïs/am"ätus sit/am"ätï sïmus/am"ätï sïtis/am"ätï sint/)"},
      {"amo", kPluperfect, R"(am"äveram/am"äveräs/am"äverat/amäver"ämus/amäver"ätis/am"äverant/)"},
      {"amo", kPluperfectSubjunctive, R"(amäv"issem/amäv"issës/amäv"isset/amäviss"ëmus/amäviss"ëtis/amäv"issent/)"},
      {"amo", kPassivePluperfect,
       R"(am"ätus eram/am"ätus eräs/am"ätus erat/am"ätï erämus/am"ätï erätis/am"ätï erant/)"},
      {"amo", kPassivePluperfectSubjunctive,
       R"(am"ätus essem/am"ätus essës/am"ätus esset/am"ätï essëmus/am"ätï essëtis/am"ätï essent/)"},
      // Class 3: the future in -am/-ës, the perfect stem of the type, the stress
      // before the stem in the subjunctive perfect, pluperfect and future II.
      {"rego", kImperfect, R"(reg"ëbam/reg"ëbäs/reg"ëbat/regëb"ämus/regëb"ätis/reg"ëbant/)"},
      {"rego", kFuture, R"(regam/regës/reget/reg"ëmus/reg"ëtis/regent/)"},
      {"rego", kPassiveFuture, R"(regar/reg"ëris/reg"ëtur/reg"ëmur/reg"ëminï/reg"entur/)"},
      {"rego", kPerfect, R"(re*xï/re*x"istï/re*xit/re*ximus/re*x"istis/re*x"ërunt/)"},
      {"rego", kPerfectSubjunctive, R"(r"e*xerim/r"e*xeris/r"e*xerit/re*x"erimus/re*x"eritis/r"e*xerint/)"},
      {"rego", kFutureII, R"(+r"e*xerö/+r"e*xeris/+r"e*xerit/re*x"erimus/re*x"eritis/+r"e*xerint/)"},
      {"rego", kPassivePerfect, "rectus sum/rectus es/rectus est/rectï sumus/rectï estis/rectï sunt/"},
      {"moneo", kPerfect, R"(monuï/monu"istï/mon"uit/mon"uimus/monu"istis/monu"ërunt/)"},
      {"audio", kPerfect, R"(aud"ïvï/audïv"istï/aud"ïvit/aud"ïvimus/audïv"istis/audïv"ërunt/)"},
      {"audio", kFuture, R"(audiam/audiës/audiet/audi"ëmus/audi"ëtis/audient/)"},
      // A deponent: every active cell begins with "_", the passive is plain.
      {"amor", kImperfect, R"(_am"äbam/_am"äbäs/_am"äbat/_amäb"ämus/_amäb"ätis/_am"äbant/)"},
      {"amor", kFuture, R"(_am"äbö/_am"äbis/_am"äbit/_am"äbimus/_am"äbitis/_am"äbunt/)"},
      {"amor", kFutureII, R"(_am"äverö/_am"äveris/_am"äverit/_amäv"erimus/_amäv"eritis/_am"äverint/)"},
      {"amor", kPerfect, R"(_am"ävï/_amäv"istï/_am"ävit/_am"ävimus/_amäv"istis/_amäv"ërunt/)"},
      {"amor", kPluperfect, R"(_am"äveram/_am"äveräs/_am"äverat/_amäver"ämus/_amäver"ätis/_am"äverant/)"},
      {"amor", kPassiveImperfect, R"(am"äbar/amäb"äris/amäb"ätur/amäb"ämur/amäb"äminï/amäb"antur/)"},
      {"amor", kPassivePerfect, R"(am"ätus sum/am"ätus es/am"ätus est/am"ätï sumus/am"ätï estis/am"ätï sunt/)"},
      {"sequor", kPassivePerfect, "secütus sum/secütus es/secütus est/secütï sumus/secütï estis/secütï sunt/"},
  });
}

// The participle of the passive perfect is taken whole: with two alternatives
// the form of esse follows the second one only.
TEST_F(Latin, PassivePerfectJoinsEsseToTheSecondAlternativeOnly) {
  // The two variants agree in number, so plural cells have läutï;lav"ätï before the one form of
  // esse. A reader that splits a cell at the semicolon gets läutus without sum. The participle
  // also loses its stars and plus signs on the way into these tenses while the stress mark stays:
  // the supine has l+*äutum, the passive perfect läutus.
  ExpectForms({
      {"lavo", kParticiple, R"(lavëns;lav"entis/)"},
      {"lavo", kSupine, R"(l+*äutum;lav"ätum/)"},
      {"lavo", kPassivePerfect,
       R"(läutus;lav"ätus sum/läutus;lav"ätus es/läutus;lav"ätus est/läutï;lav"ätï sumus/läutï;lav"ätï estis/)"
       R"(läutï;lav"ätï sunt/)"},
      {"lavo", kPassivePluperfect,
       R"(läutus;lav"ätus eram/läutus;lav"ätus eräs/läutus;lav"ätus erat/läutï;lav"ätï erämus/)"
       R"(läutï;lav"ätï erätis/läutï;lav"ätï erant/)"},
      {"lavo", kPerfect, R"(+lävï/+läv"istï/+lävit/+lävimus/+läv"istis/+läv"ërunt/)"},
  });
}

// These answers are a single cell closed by one slash, whatever the number of items inside it.
// They have no person, so a caller reads cell 1.
TEST_F(Latin, NominalForms) {
  // The gerund and the gerundive share their stem and differ in -um and -us. For a deponent the
  // "_" falls on the active infinitive and not on the passive one. sum and possum show that a
  // type's rules reach these forms too: possum has po*tëns beside the infinitive pos*se.
  ExpectForms({
      {"amo", kInfinitive, R"(am"äre/)"},
      {"amo", kPassiveInfinitive, R"(am"ärï/)"},
      {"amo", kGerund, R"(am"andum/)"},
      {"amo", kGerundive, R"(am"andus/)"},
      {"amo", kSupine, R"(am"ätum/)"},
      {"moneo", kInfinitive, R"(mon"ëre/)"},
      {"moneo", kPassiveInfinitive, R"(mon"ërï/)"},
      {"moneo", kSupine, R"(m"onitum/)"},
      {"rego", kInfinitive, R"(r"egere/)"},
      {"rego", kPassiveInfinitive, R"(r"egï/)"},
      {"rego", kParticiple, R"(regëns;reg"entis/)"},
      {"rego", kGerund, R"(reg"endum/)"},
      {"audio", kParticiple, R"(audiëns;audi"entis/)"},
      {"audio", kInfinitive, R"(aud"ïre/)"},
      {"audio", kPassiveInfinitive, R"(aud"ïrï/)"},
      {"audio", kGerund, R"(audi"endum/)"},
      {"audio", kSupine, R"(aud"ïtum/)"},
      {"amor", kInfinitive, R"(_am"äre/)"},
      {"amor", kPassiveInfinitive, R"(am"ärï/)"},
      {"sum", kPassiveInfinitive, "es*sï/"},
      {"possum", kInfinitive, "pos*se/"},
      {"possum", kParticiple, R"(po*tëns;po*t"entis/)"},
      {"possum", kGerund, R"(po*t"endum/)"},
      {"possum", kGerundive, R"(po*t"endus/)"},
      {"sum", kParticiple, R"(*sëns;*s"entis/)"},
      // Any number from 33 to 244 is the active infinitive; the compound gerund
      // has no Latin form.
      {"amo", 33, R"(am"äre/)"},
      {"amo", 244, R"(am"äre/)"},
      {"amo", 245, ""},
      {"amo", kCompoundGerund, ""},
  });
}

// A verb without a class keeps its bare (perfect) stem in every cell.
TEST_F(Latin, VerbWithoutAClassKeepsTheBareStem) {
  // fer is listed with type 1, but its ending gives no class, so there is no set of endings to
  // choose from. The rest of the machinery still runs: the imperative keeps its empty cells, the
  // passive perfect still adds esse, and the participle has one item instead of a nominative and a
  // genitive. This differs from an unknown word such as xyz, whose answer is empty.
  ExpectForms({
      {"fer", kPresent, "fer/fer/fer/fer/fer/fer/"},
      {"fer", kPassivePresent, "fer/fer/fer/fer/fer/fer/"},
      {"fer", kImperfect, "fer/fer/fer/fer/fer/fer/"},
      {"fer", kFuture, "fer/fer/fer/fer/fer/fer/"},
      {"fer", kPerfect, "fer/fer/fer/fer/fer/fer/"},
      {"fer", kPassivePerfect, "fer sum/fer es/fer est/fer sumus/fer estis/fer sunt/"},
      {"fer", kImperative, "/fer///fer//"},
      {"fer", kInfinitive, "fer/"},
      {"fer", kParticiple, "fer/"},
      {"fer", kGerund, "fer/"},
      {"fer", kGerundive, "fer/"},
      {"fer", kDictionaryForm, "fer/"},
  });
}

// A verb that lacks a passive still answers with a full list, each personal form marked with "_",
// so a caller has to look at the mark and not for empty cells. The mark belongs to one alternative
// and not to the cell: in *sim;_fuam the first form is in use and the second is not. A cell can
// also hold a space, as in nön *vïs.
TEST_F(Latin, IrregularVerbsOfTheTypes) {
  // A verb's own rules work on what its type has made. Type 17 gives the perfect stem *did, which
  // reddo keeps (red*didï), while do has 3a{*did>*ded} and gets *dedï. In the same way possum's
  // pos*fu becomes po*tu through 3a{s*fu>*tu}, which leads to po*tuï. For memini the rule 0a{ö>ï}
  // turns the dictionary form meminö into meminï and leaves the first person of the present as
  // _meminö.
  ExpectForms({
      // sum, possum (type 15): no passive.
      {"sum", kPresent, R"(*sum/es*/es*t/*sumus/"es*tis/*sunt/)"},
      {"sum", kPresentSubjunctive, "*sim;_fuam/*sïs;_fuas/*sit;_fuat/*sïmus/*sïtis/*sint/"},
      {"sum", kImperfect, R"(e*ram/e*räs/e*rat/e*r"ämus/e*r"ätis/e*rant/)"},
      {"sum", kImperfectSubjunctive,
       R"(es*sem;*forem/es*sës;*forës/es*set;*foret/es*s"ëmus/es*s"ëtis/es*sent;*forent/)"},
      {"sum", kFuture, R"(e*rö/e*ris/e*rit/"e*rimus/"e*ritis/e*runt/)"},
      {"sum", kPerfect, R"(*fuï/*fu"istï/*fuit/*f"uimus/*fu"istis/*fu"ërunt/)"},
      {"sum", kFutureII, R"(+*f"uerö/+*f"ueris/+*f"uerit/*fu"erimus/*fu"eritis/+*f"uerint/)"},
      {"sum", kImperative, R"(/es*///"es*te//)"},
      {"sum", kDictionaryForm, "*sum/"},
      {"sum", kPassivePresent, R"(_esor/_"eser*/_"es*tur/_*sumur/_es"iminï/_*s"untur/)"},
      {"sum", kPassiveImperfect, R"(_e*rar/_e*r"äris/_e*r"ätur/_e*r"ämur/_e*r"äminï/_e*r"antur/)"},
      {"sum", kPassivePerfect, "_esus sum/_esus es/_esus est/_esï sumus/_esï estis/_esï sunt/"},
      {"possum", kPresent, R"(pos*sum/potes*/potes*t/pos*sumus/pot"es*tis/pos*sunt/)"},
      {"possum", kImperfect, R"(p"ote*ram/p"ote*räs/p"ote*rat/pote*r"ämus/pote*r"ätis/p"ote*rant/)"},
      {"possum", kImperfectSubjunctive, R"(pos*sem/pos*sës/pos*set/pos*s"ëmus/pos*s"ëtis/pos*sent/)"},
      {"possum", kFuture, R"(p"ote*rö/p"ote*ris/p"ote*rit/pot"e*rimus/pot"e*ritis/p"ote*runt/)"},
      {"possum", kPerfect, R"(po*tuï/po*tu"istï/po*tuit/po*tuimus/po*tu"istis/po*tu"ërunt/)"},
      {"possum", kPassivePluperfect,
       "_posesus eram/_posesus eräs/_posesus erat/_posesï erämus/_posesï erätis/_posesï erant/"},
      {"prosum", kParticiple, R"(prö*sëns;prö*s"entis/)"},
      // eo (type 14).
      {"eo", kPresent, R"(*eö/ïs/it/"ïmus/"ïtis/*eunt/)"},
      {"eo", kPassivePresent, R"(*eor/"ïr+ïs/"ïtur/"ïmur/"ïminï/*e"untur/)"},
      {"eo", kImperfect, R"("*ïbam/"*ïbäs/"*ïbat/*ïb"ämus/*ïb"ätis/"*ïbant/)"},
      {"eo", kImperfectSubjunctive, R"(*ïrem/*ïrës/*ïret/*ïr"ëmus/*ïr"ëtis/*ïrent/)"},
      {"eo", kFuture, R"("*ïbö/"*ïbis/"*ïbit/"*ïbimus/"*ïbitis/"*ïbunt/)"},
      {"eo", kPerfect, R"(*iï/*ïstï/*iit/*"iimus/*ïstis/*i"ërunt/)"},
      {"eo", kPluperfectSubjunctive, R"(*ïssem/*ïssës/*ïsset/*ïss"ëmus/*ïss"ëtis/*ïssent/)"},
      {"eo", kImperative, R"(/ï///"ïte//)"},
      {"eo", kInfinitive, R"("ïre/)"},
      {"eo", kGerund, R"(*e"undum/)"},
      {"eo", kGerundive, R"(*e"undus/)"},
      {"eo", kParticiple, R"(iëns;i"entis/)"},
      {"abeo", kPresent, R"(ab*eö/abïs/abit/ab"ïmus/ab"ïtis/ab*eunt/)"},
      // facio (type 13): fac, and the passive from fio.
      {"facio", kPresent, R"(f+"aciö/facïs/facit/f+"acimus/f+"acitis/f+"aciunt/)"},
      {"facio", kPresentSubjunctive, R"(f"aciam/f"aciäs/f"aciat/faci"ämus/faci"ätis/f"aciant/)"},
      {"facio", kPassivePresent, "f*iö/f*is/f*it/f*imus/f*itis/f*iunt/"},
      {"facio", kPassivePresentSubjunctive, R"(f*iam/f*iäs/f*iat/f*i"ämus/f*i"ätis/f*iant/)"},
      {"facio", kImperfectSubjunctive, R"(+f"acerem/+f"acerës/+f"aceret/facer"ëmus/facer"ëtis/+f"acerent/)"},
      {"facio", kPassiveImperfect, R"(f*i"ëbam/f*i"ëbäs/f*i"ëbat/f*iëb"ämus/f*iëb"ätis/f*i"ëbant/)"},
      {"facio", kPassiveImperfectSubjunctive, R"(f*ierem/f*ierës/f*ieret/f*ier"ëmus/f*ier"ëtis/f*ierent/)"},
      {"facio", kPassiveFuture, R"(f*iam/f*iës/f*iet/f*i"ëmus/f*i"ëtis/f*ient/)"},
      {"facio", kPerfect, R"(f*ëcï/f*ëc"istï/f*ëcit/f*ëcimus/f*ëc"istis/f*ëc"ërunt/)"},
      {"facio", kImperative, R"(/fac*///f+"acite//)"},
      {"facio", kInfinitive, R"(f"acere/)"},
      {"facio", kPassiveInfinitive, "f*ieri/"},
      {"facio", kPassivePerfect, "factus sum/factus es/factus est/factï sumus/factï estis/factï sunt/"},
      // capio (type 9) and inquam (type 50).
      {"capio", kPresent, R"(c+"apiö/capïs/capit/c+"apimus/c+"apitis/c+"apiunt/)"},
      {"capio", kPassivePresent, R"(c"apior/c+"aperis/c+"apitur/c+"apimur/cap"ïminï/capi"untur/)"},
      {"capio", kPassivePresentSubjunctive, R"(+c"apiar/capi"äris/capi"ätur/capi"ämur/capi"äminï/capi"äntur/)"},
      {"capio", kImperfectSubjunctive, R"(+c"aperem/+c"aperës/+c"aperet/caper"ëmus/caper"ëtis/+c"aperent/)"},
      {"capio", kPassiveImperfectSubjunctive, R"(+c"aperer/caper"ëris/caper"ëtur/caper"ëmur/caper"ëminï/caper"ëntur/)"},
      {"capio", kPerfect, R"(c*ëpï/c*ëp"istï/c*ëpit/c*ëpimus/c*ëp"istis/c*ëp"ërunt/)"},
      {"capio", kImperative, R"(/cape///c+"apite//)"},
      {"capio", kInfinitive, R"(c"apere/)"},
      {"capio", kPassiveInfinitive, R"(c"apï/)"},
      {"inquio", kPresent, R"(inqu*am/inquïs/inquit/inqu"ïmus/inqu"ïtis/inquiunt/)"},
      // fieri (type 16): no passive of its own; the perfect is factus sum.
      {"fieri", kPresent, "f*ïö/f*ïs/f*it/f*ïmus/f*ïtis/f*iunt/"},
      {"fieri", kPresentSubjunctive, R"(f*ïam/f*ïäs/f*ïat/f*ï"ämus/f*ï"ätis/f*ïant/)"},
      {"fieri", kPassivePresent, R"(_f*ïor/_f*ïs/_f*itur/_f*ïmur/_f*ïtis/_f*i"untur/)"},
      {"fieri", kImperfect, R"(f*ï"ëbam/f*ï"ëbäs/f*ï"ëbat/f*ïëb"ämus/f*ïëb"ätis/f*ï"ëbant/)"},
      {"fieri", kImperfectSubjunctive, R"(f*ierem/f*ierës/f*ieret/f*ier"ëmus/f*ier"ëtis/f*ierent/)"},
      {"fieri", kFuture, R"(f*ïam/f*ïës/f*ïet/f*ï"ëmus/f*ï"ëtis/f*ïent/)"},
      {"fieri", kFutureII, R"(_+f*"ierö/_+f*"ieris/_+f*"ierit/_f*i"erimus/_f*i"eritis/_+f*"ierint/)"},
      {"fieri", kPassiveFuture, R"(_f*ïar/_f*ï"ëris/_f*ï"ëtur/_f*ï"ëmur/_f*ï"ëminï/_f*ï"entur/)"},
      {"fieri", kPassivePerfect, "factus sum/factus es/factus est/factï sumus/factï estis/factï sunt/"},
      {"fieri", kImperative, "/f*ï///f*ïte//"},
      {"fieri", kPassiveInfinitive, R"(fi"erï/)"},
      {"fieri", kGerund, R"(fier"endum_/)"},
      {"fieri", kParticiple, R"(fierëns_;fier"entis_/)"},
      {"fieri", kDictionaryForm, "f*ïö/"},
      // do (type 17): the short a; its perfect and participle are its own.
      {"do", kPresent, "dö/d*äs/d*at/d*amus/d*atis/dunt/"},
      {"do", kPassivePresent, R"(dor/deris/d*atur/d*amur/d"iminï/d"untur/)"},
      {"do", kPerfect, R"(*dedï/*ded"istï/*dedit/*dedimus/*ded"istis/*ded"ërunt/)"},
      {"do", kImperative, "/d*ä*///d*ate//"},
      {"do", kInfinitive, "dare/"},
      {"do", kParticiple, R"(d*äns;d*"antis/)"},
      {"do", kGerund, R"(d"a*ndum/)"},
      {"do", kSupine, "*datum/"},
      {"reddo", kPerfect, R"(red*didï/red*did"istï/red*didit/red*didimus/red*did"istis/red*did"ërunt/)"},
      {"reddo", kPassivePerfect, "redditus sum/redditus es/redditus est/redditï sumus/redditï estis/redditï sunt/"},
      // fero (type 61).
      {"fero", kPresent, R"(ferö/fer*s/fer*t/f"erimus/f"er*tis/ferunt/)"},
      {"fero", kPassivePresent, R"(feror/f"er*ris/f"er*tur/f"erimur/fer"iminï/fer"untur/)"},
      {"fero", kPerfect, R"(*tulï/*tul"istï/*tulit/*tulimus/*tul"istis/*tul"ërunt/)"},
      {"fero", kPassivePerfect, "lätus sum/lätus es/lätus est/lätï sumus/lätï estis/lätï sunt/"},
      {"fero", kInfinitive, "fer*re/"},
      {"fero", kPassiveInfinitive, "fer*rï/"},
      {"fero", kFutureImperative, R"(/f"er*tö/f"er*tö//fer*t"öte/fer"untö/)"},
      // volo, nolo, malo (type 62): no passive.
      {"volo", kPresent, R"(volö/v*ïs/v*ult/v"ol*umus/v"*ultis/volunt/)"},
      {"volo", kPresentSubjunctive, R"(v*elim/v*elïs/v*elit/v*el"ïmus/v*el"ïtis/v*elint/)"},
      {"volo", kImperfectSubjunctive, R"(v*ellem/v*ellës/v*ellet/v*ell"ëmus/v*ell"ëtis/v*ellent/)"},
      {"volo", kPerfect, R"(voluï/volu"istï/vol"uit/vol"uimus/volu"istis/volu"ërunt/)"},
      {"volo", kImperative, R"(/vol_ï///vol"_ïte//)"},
      {"volo", kFutureImperative, R"(/vol_"ïtö/vol_"ïtö//vol_ït"öte/_vol"untö/)"},
      {"volo", kInfinitive, "vel*le/"},
      {"volo", kPassiveInfinitive, "vel*l_ï/"},
      {"volo", kPassivePresent, R"(_volor/_v"*ïs/_v"*ult/_v"ol*umur/_v*ultis/_vol"untur/)"},
      {"volo", kPassivePerfect, "_volus sum/_volus es/_volus est/_volï sumus/_volï estis/_volï sunt/"},
      {"nolo", kPresent, R"(nölö/nön *vïs/nön *vult/n"öl*umus/n*ön vultis/nölunt/)"},
      {"nolo", kPresentSubjunctive, R"(nöl*im/nöl*ïs/nöl*it/nöl"*ïmus/nöl"*ïtis/nöl*int/)"},
      {"nolo", kImperfectSubjunctive, R"(nö*llem/nö*llës/nö*llet/nö*ll"ëmus/nö*ll"ëtis/nö*llent/)"},
      {"nolo", kImperative, R"(/nölï///nöl"ïte//)"},
      {"nolo", kFutureImperative, R"(/nöl*"ïtö/nöl*"ïtö//nöl*ït"öte/nöl"untö/)"},
      {"nolo", kInfinitive, "nöl*le/"},
      {"malo", kPresent, R"(mälö/mä*vïs/mä*vult/m"äl*umus/mäv*"ultis/mälunt/)"},
      {"malo", kPresentSubjunctive, R"(mäl*im/mäl*ïs/mäl*it/mäl"*ïmus/mäl"*ïtis/mäl*int/)"},
      // orior (type 63): present passive of the third class.
      {"orior", kPassivePresent, R"(or*ior/"oreris/"oritur/"orimur/or"iminï/*ori"untur/)"},
      {"orior", kPassiveImperfectSubjunctive,
       R"(or"ïrer;*"orerer/orïr"ëris;o*rer"ëris/orïr"ëtur;o*rer"ëtur/orïr"ëmur;o*rer"ëmur/)"
       R"(orïr"ëminï;o*rer"ëminï/orïr"ëntur;o*rer"ëntur/)"},
      {"orior", kImperative, R"(/"orere///or"iminï//)"},
      {"orior", kPassivePerfect, R"("ortus sum/"ortus es/"ortus est/"ortï sumus/"ortï estis/"ortï sunt/)"},
      {"orior", kDictionaryForm, "or*ior/"},
      // edo (type 72): the short forms beside the regular ones.
      {"edo", kPresent, R"(edö/edis;*es/edit;*est/"edimus/"editis;*estis/edunt/)"},
      {"edo", kImperfectSubjunctive,
       R"(ederem;*essem/ederës;*essës/ederet;*esset/eder"ëmus;*ess"ëmus/eder"ëtis;*ess"ëtis/ederent;*essent/)"},
      {"edo", kImperative, R"(/ede;*es///"edite;*este//)"},
      {"edo", kFutureImperative, R"(/"editö;*esto/"editö;*esto//edit"öte;*est"ote/ed"untö/)"},
      {"edo", kInfinitive, R"("edere;*esse/)"},
      {"edo", kPerfect, R"(+ëdï/+ëd"istï/+ëdit/+ëdimus/+ëd"istis/+ëd"ërunt/)"},
      {"edo", kPassivePerfect, "ësus sum/ësus es/ësus est/ësï sumus/ësï estis/ësï sunt/"},
      // The compounds of caedo and cado (type 73): both spellings; caedo itself one.
      {"occido", kPresent,
       R"(occïdö;occidö/occïdis;occidis/occïdit;occidit/occ"ïdimus;occ"idimus/occ"ïditis;occ"iditis/)"
       R"(occïdunt;occidunt/)"},
      {"occido", kInfinitive, R"(occ"ïdere;occ"idere/)"},
      {"occido", kPassiveInfinitive, R"(occ"ïdï;occ"idï/)"},
      {"occido", kParticiple, R"(occïdëns;occïd"entis;occidëns;occid"entis/)"},
      {"occido", kGerund, R"(occïd"endum;occid"endum/)"},
      {"occido", kFuture,
       R"(occïdam;occidam/occïdës;occidës/occïdet;occidet/occïd"ëmus;occid"ëmus/)"
       R"(occïd"ëtis;occid"ëtis/occïdent;occident/)"},
      {"occido", kDictionaryForm, "occïdö;occidö/"},
      {"caedo", kInfinitive, R"(c"aedere/)"},
      {"caedo", kPerfect, R"(*cecïdï/*cecïd"istï/*cecïdit/*cecïdimus/*cecïd"istis/*cecïd"ërunt/)"},
      {"caedo", kPassivePerfect, "caesus sum/caesus es/caesus est/caesï sumus/caesï estis/caesï sunt/"},
      // memini (type 34): mementō; the present it lacks is marked.
      {"memini", kFutureImperative, R"(/mem"e*ntö///meme*nt"öte//)"},
      {"memini", kPerfect, R"(meminï/memin"istï/meminit/meminimus/memin"istis/memin"ërunt/)"},
      {"memini", kPresent, R"(_meminö/_meminis/_meminit/_mem"inimus/_mem"initis/_meminunt/)"},
      {"memini", kDictionaryForm, "meminï/"},  // no missing-tense pass on the dictionary form
  });
}

// The types that change the perfect stem and the participle.
TEST_F(Latin, PerfectStemsAndParticiplesOfTheTypes) {
  // Rule "3a" rewrites the perfect stem and "4a" that of the participle, both before the endings.
  // quaero's 3a{r>*sïv} turns quaer into quae*sïv and so gives quae*sïvï, while its present stays
  // quaerö. mitto, cedo and pono have no rules of their own in kVerbs, so their changes show what
  // the types 3, 47 and 52 do.
  ExpectForms({
      {"mitto", kPerfect, R"(m*ïsï/m*ïs"istï/m*ïsit/m*ïsimus/m*ïs"istis/m*ïs"ërunt/)"},
      {"mitto", kSupine, "mi*ssum/"},
      {"cedo", kPresent, R"(cëdö/cëdis/cëdit/c"ëdimus/c"ëditis/cëdunt/)"},
      {"cedo", kPerfect, R"(c*essï/c*ess"istï/c*essit/c*essimus/c*ess"istis/c*ess"ërunt/)"},
      {"pono", kPerfect, R"(p*osuï/p*osu"istï/p*os"uit/p*os"uimus/p*osu"istis/p*osu"ërunt/)"},
      {"pono", kPassivePerfect, "positus sum/positus es/positus est/positï sumus/positï estis/positï sunt/"},
      {"quaero", kPerfect, R"(quae*sïvï/quae*sïv"istï/quae*sïvit/quae*sïvimus/quae*sïv"istis/quae*sïv"ërunt/)"},
      {"quaero", kPresent, R"(quaerö/quaeris/quaerit/qu"aerimus/qu"aeritis/quaerunt/)"},
      {"deleo", kPerfect, R"(del"ë*vï/delë*v"istï/del"ë*vit/del"ë*vimus/delë*v"istis/delë*v"ërunt/)"},
      {"deleo", kFutureII, R"(del"ë*verö/del"ë*veris/del"ë*verit/delë*v"erimus/delë*v"eritis/del"ë*verint/)"},
      {"deleo", kPassivePerfect, R"(d"eletus sum/d"eletus es/d"eletus est/d"eletï sumus/d"eletï estis/d"eletï sunt/)"},
      {"fido", kPassivePerfect, "fïsus sum/fïsus es/fïsus est/fïsï sumus/fïsï estis/fïsï sunt/"},
      // Type 84: person by person in the perfect ("3q", "3r"), by person group in
      // the pluperfect ("5a", "5b").
      {"zaudio", kPerfect, R"(zaud+ï/zaud"ï+stï/zaud"ï+t/zaud"ï+mus/zaud"ï+stis/zaudïv"ërunt/)"},
      {"zaudio", kPerfectSubjunctive, R"(zaud"ï+rim/zaud"ï+ris/zaud"ï+rit/zaud"ï+rimus/zaud"ï+ritis/zaud"ï+rint/)"},
      {"zaudio", kPluperfect, R"(zaud"+ëram/zaud"+ëräs/zaud"+ërat/zaud+ër"ämus/zaud+ër"ätis/zaud"+ërant/)"},
      {"zaudio", kPluperfectSubjunctive,
       R"(zaud"ï+ssem/zaud"ï+ssës/zaud"ï+sset/zaudï+ss"ëmus/zaudï+ss"ëtis/zaud"ï+ssent/)"},
  });
}

// What a verb's own rules do.
TEST_F(Latin, OwnRules) {
  // Rules see the text as it stands at their step, marks included. For zaudo, 1g{d>t} gives zaut
  // before the endings, then 1z{at>et} turns zautat into zautet but misses zaut"ätis, where the
  // vowel is ä. For zdeleo, 3a{l>lë} makes zdelëu, and 3z{ëu>ëv} gives zdelëvï. In zdelë"uit the
  // stress mark stands between ë and u, so that rule does not match. A rule with nothing before
  // ">" adds a form instead of replacing one, as 0b{>zaudito} does.
  ExpectForms({
      // "1H": the forms of a second class beside the first.
      {"zamo", kPresent, R"(zamö/zamäs;zamës/zamat;zamet/zam"ämus;zam"ëmus/zam"ätis;zam"ëtis/zamant;zament/)"},
      {"zamo", kPresentSubjunctive,
       R"(zamem;zameam/zamës;zameäs/zamet;zameat/zam"ëmus;zame"ämus/zam"ëtis;zame"ätis/zament;zameant/)"},
      {"zamo", kPassivePresent,
       R"(zamor/zam"äris;zam"ëris/zam"ätur;zam"ëtur/zam"ämur;zam"ëmur/zam"äminï;zam"ëminï/zam"antur;zam"entur/)"},
      {"zamo", kPassivePresentSubjunctive,
       R"(zamer;zamear/zam"ëris;zame"äris/zam"ëtur;zame"ätur/zam"ëmur;zame"ämur/zam"ëminï;zame"äminï/)"
       R"(zam"ëntur;zame"äntur/)"},
      {"zamo", kImperfect,
       R"(zam"äbam;zam"ëbam/zam"äbäs;zam"ëbäs/zam"äbat;zam"ëbat/zamäb"ämus;zamëb"ämus/zamäb"ätis;zamëb"ätis/)"
       R"(zam"äbant;zam"ëbant/)"},
      {"zamo", kPassiveImperfect,
       R"(zam"äbar;zam"ëbar/zamäb"äris;zamëb"äris/zamäb"ätur;zamëb"ätur/zamäb"ämur;zamëb"ämur/)"
       R"(zamäb"äminï;zamëb"äminï/zamäb"antur;zamëb"antur/)"},
      {"zamo", kFuture,
       R"(zam"äbö;zam"ëbö/zam"äbis;zam"ëbis/zam"äbit;zam"ëbit/zam"äbimus;zam"ëbimus/zam"äbitis;zam"ëbitis/)"
       R"(zam"äbunt;zam"ëbunt/)"},
      {"zamo", kPassiveFuture,
       R"(zam"äbor;zam"ëbor/zam"äberis;zam"ëberis/zam"äbitur;zam"ëbitur/zam"äbimur;zam"ëbimur/)"
       R"(zamäb"iminï;zamëb"iminï/zamäb"untur;zamëb"untur/)"},
      {"zamo", kPerfect,
       R"(zam"ävï;zamuï/zamäv"istï;zamu"istï/zam"ävit;zam"uit/zam"ävimus;zam"uimus/zamäv"istis;zamu"istis/)"
       R"(zamäv"ërunt;zamu"ërunt/)"},
      {"zamo", kPassivePerfect,  // the passive perfect takes no second class
       R"(zam"ätus;z"amitus sum/zam"ätus;z"amitus es/zam"ätus;z"amitus est/zam"ätï;z"amitï sumus/)"
       R"(zam"ätï;z"amitï estis/zam"ätï;z"amitï sunt/)"},
      {"zamo", kInfinitive, R"(zam"äre;zam"ëre/)"},
      {"zamo", kPassiveInfinitive, R"(zam"ärï;zam"ërï/)"},
      {"zamo", kParticiple, R"(zamäns;zam"antis;zamëns;zam"entis/)"},
      {"zamo", kGerund, R"(zam"andum;zam"endum/)"},
      {"zamo", kGerundive, R"(zam"andus;zam"endus/)"},
      {"zamo", kImperative, R"(/zamä;zamë///zam"äte;zam"ëte//)"},
      // "1g" (the stem before the endings), "1z" (the present after them), "0b".
      {"zaudo", kPresent, "zautö/zautäs/zautet/zaut\"ämus/zaut\"ätis/zautant/"},
      {"zaudo", kImperfect, R"(zaut"äbam/zaut"äbäs/zaut"äbat/zautäb"ämus/zautäb"ätis/zaut"äbant/)"},
      {"zaudo", kParticiple, R"(zautäns;zaut"antis/)"},
      {"zaudo", kDictionaryForm, "zautö;zaudito/"},
      // "3h": the perfect with a respelling as a further alternative; "4b": a
      // second participle.
      {"zrego", kPerfect,
       R"(zre*xï;zre*ksï/zre*x"istï;zre*ks"istï/zre*xit;zre*ksit/zre*ximus;zre*ksimus/zre*x"istis;zre*ks"istis/)"
       R"(zre*x"ërunt;zre*ks"ërunt/)"},
      {"zrego", kPassivePerfect,
       "zrectus;zrexus sum/zrectus;zrexus es/zrectus;zrexus est/zrectï;zrexï sumus/zrectï;zrexï estis/"
       "zrectï;zrexï sunt/"},
      // "3r": further perfect forms of persons 1, 3, 4 and 6.
      {"zveho", kPerfect,
       R"(zve*xï;zve*xii/zve*x"istï/zve*xit;zve*xiit/zve*ximus;zve*xiimus/zve*x"istis/zve*x"ërunt;zve*xiërunt/)"},
      // "3a" and "3z" of a verb's own (on the perfect after its endings), "4a".
      {"zdeleo", kPerfect, R"(zdelëvï/zdelëv"istï/zdelë"uit/zdelë"uimus/zdelëv"istis/zdelëv"ërunt/)"},
      {"zdeleo", kPassivePerfect,
       R"(zd"elëtus sum/zd"elëtus es/zd"elëtus est/zd"elëtï sumus/zd"elëtï estis/zd"elëtï sunt/)"},
  });
}

// The limit applies to each cell and not to the list, so the closing slashes survive and SlashItem
// still finds the right person after a cut.
TEST_F(Latin, PresentCellsAreCutTo36Characters) {
  // The length has to agree with the long entry in kVerbs. If they differ, the verb is not found
  // there, its type is guessed from the ending, and without the rule "1H1" there is no second form
  // to push a cell past the limit.
  const std::string stem(29, 'a');
  const std::string forms = engine::InflectVerb(9, kPresent, stem + "o", false);
  // The first person of the present takes no second form, just as zamo has zamö alone, so this
  // cell stays below the limit and comes back whole.
  EXPECT_EQ(engine::SlashItem(forms, 1), stem + "ö");
  // "1H1" adds a second form after a semicolon, and the cut falls inside its stem. The kept part
  // therefore ends without the second ending, and the check needs to know nothing about that
  // ending.
  EXPECT_EQ(engine::SlashItem(forms, 2), (stem + "äs;" + stem).substr(0, 36));
  // The stress mark and the semicolon count towards the 36 as letters do, so the longer ending
  // leaves less room for the second form than in cell 2.
  EXPECT_EQ(engine::SlashItem(forms, 4), (stem + "\"ämus;" + stem).substr(0, 36));
}

// Faults of the rules as written, mended: each case shows the form built.
TEST_F(Latin, MendedForms) {
  // gaudeo depends on the order of steps. Its participle starts as gaudit, the mark goes in front
  // of the diphthong and gives g"audit, and then the type's rule finds "audit" unbroken and makes
  // g"ävïs of it. A mark between a and u would split the sequence and the rule would not match.
  ExpectForms({
      // The stress mark before a diphthong: gaudeo's participle gāvīsus comes
      // from g"auditus (the type's rule names "audit").
      {"gaudeo", kPassivePerfect, R"(g"ävïsus sum/g"ävïsus es/g"ävïsus est/g"ävïsï sumus/g"ävïsï estis/g"ävïsï sunt/)"},
      {"gaudeo", kInfinitive, R"(gaud"ëre/)"},
      // The u of qu is no vowel.
      {"sequor", kPassivePresent, R"(sequor/s"equeris/s"equitur/s"equimur/sequ"iminï/sequ"untur/)"},
      // eo: the third plural of the future imperative keeps its e (euntō).
      {"eo", kFutureImperative, R"(/"ïtö/"ïtö//ït"öte/*e"untö/)"},
      {"abeo", kFutureImperative, R"(/ab"ïtö/ab"ïtö//abït"öte/ab*e"untö/)"},
      // deleo: the type's "3z" respells the stem's ā, not the ending's (dēlēverās).
      {"deleo", kPluperfect, R"(del"ë*veram/del"ë*veräs/del"ë*verat/delë*ver"ämus/delë*ver"ätis/del"ë*verant/)"},
  });
}

// The subjunctive of eo: its stem's i becomes e in every cell, also in those
// whose ending holds a further i (eātis, eāris, eāminī).
TEST_F(Latin, SubjunctiveOfEo) {
  // The i of an ending has to survive the change: *e"ätis and *e"äminï keep theirs. abeo repeats
  // both tenses with a prefix, to show that the rule finds the stem's vowel when it is not at the
  // start of the word.
  ExpectForms({
      {"eo", kPresentSubjunctive, R"(*eam/*eäs/*eat/*e"ämus/*e"ätis/*eant/)"},
      {"eo", kPassivePresentSubjunctive, R"(*ear/*e"äris/*e"ätur/*e"ämur/*e"äminï/*e"äntur/)"},
      {"abeo", kPresentSubjunctive, R"(ab*eam/ab*eäs/ab*eat/ab*e"ämus/ab*e"ätis/ab*eant/)"},
      {"abeo", kPassivePresentSubjunctive, R"(ab*ear/ab*e"äris/ab*e"ätur/ab*e"ämur/ab*e"äminï/ab*e"äntur/)"},
  });
}

// The last argument of InflectVerb asks for the pronoun column in place of the forms. The column
// has the same six cells, so it can be set beside a form list person by person.
TEST_F(Latin, PronounColumnFollowsTheOption) {
  // With the option at 0, where SetUp has put it, the cells are empty but still there: six slashes
  // and not an empty string.
  EXPECT_EQ(engine::InflectVerb(9, kPresent, "amo", true), "//////");
  // Holds until TearDown resets it, so any check added below this line runs with the pronouns
  // switched on.
  engine::SetOption(engine::Option::OptLLat_pronoun, 1);
  EXPECT_EQ(engine::InflectVerb(9, kPresent, "amo", true), "ego/tü/is/nös/vös/iï/");
  // A deponent gets the same column as amo: the pronouns carry no "_" even though the present of
  // amor does.
  EXPECT_EQ(engine::InflectVerb(9, kPresent, "amor", true), "ego/tü/is/nös/vös/iï/");
}

}  // namespace latin_test
