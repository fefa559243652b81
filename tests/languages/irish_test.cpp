// Irish: the mutation directly, every tense through the engine's entry point on
// a small fixture database (most words by their guessed type), the verb list of
// data/verbs, and the autonomous cell and pronoun column as a client of the verb
// class sees them.
#include "languages/celtic/irish.h"

#include <gtest/gtest.h>

#include "tests/languages/language_fixture.h"

namespace irish_test {

using engine::testing::FixtureVerb;

constexpr std::uint8_t kIre = 30;

TEST(IrishPastMutation, ByTheFirstLetter) {
  const struct {
    const char* word;
    const char* want;
  } cases[] = {
      {"ól", "d'ól"},    {"éist", "d'éist"}, {"imigh", "d'imigh"}, {"fan", "d'fhan"},
      {"glan", "ghlan"}, {"bris", "bhris"},  {"tóg", "thóg"},      {"sábháil", "shábháil"},
      {"las", "las"},    {"rith", "rith"},   {"nigh", "nigh"},     {"Ól", "Ól"},  // a capital stays
      {"scríobh", "scríobh"}, {"stad", "stad"}, {"smaoinigh", "smaoinigh"}, {"spreag", "spreag"},  // sc, st, sm, sp
      {"s", "sh"},       {"sleamhnaigh", "shleamhnaigh"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(taiv_ire::PastMutation(c.word), c.want) << c.word;
}

const std::vector<FixtureVerb> kVerbs = {
    {30, "bí", 30, "0x{bí>tá}"},
    // Own rules of every kind the builders read.
    {30, "dún", 1, "1m{dún>/aír/}/1n{ann>/////aid/}/1q{dún>//anns/}"},
    {30, "fág", 1, "2m{fág>/as/}/2n{amar>///eamar/}/4m{fág>///faimíd/}/4n{faidh>//fidh/}"},
    {30, "rith", 2, "6b{ith>/uith/}"},
    {30, "feic", 16, "0a{>feic}/0b{>faic}"},
    {30, "scríobh", 1, "7a{>scríobh}/7b{>scríobhadh}/8a{>scríofa}/8b{>scríobhtha}"},
};

class Irish : public language_test::LanguageTest<Irish, kIre> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return kVerbs; }
};

TEST_F(Irish, GuessedTypesInEveryTense) {
  ExpectForms({
      {"glan", 0, "glanaim/glanann tú/glanann sé/glanaimid/glanann sibh/glanann siad/glantar/"},
      // The past mutates the persons, not the autonomous form.
      {"glan", 4, "ghlan+ mé/ghlan+ tú/ghlan+ sé/ghlan+amar/ghlan+ sibh/ghlan+ siad/glanadh/"},
      // The imperfect and the conditional mutate all seven.
      {"glan", 2, "ghlan+ainn/ghlan+tá/ghlan+adh sé/ghlan+aimis/ghlan+adh sibh/ghlan+aidís/ghlan+taí/"},
      {"glan", 5, "glanfaidh mé/glanfaidh tú/glanfaidh sé/glanfaimid/glanfaidh sibh/glanfaidh siad/glanfar/"},
      {"glan", 7, "ghlan+fainn/ghlan+fá/ghlan+fadh sé/ghlan+faimis/ghlan+fadh sibh/ghlan+faidís/ghlan+faí/"},
      {"glan", 8, "/glan///glanaigí///"},
      {"glan", 20, "glan/"},
      {"glan", 21, "glanadh/"},
      {"glan", 22, "glanta/"},
      // Tenses 1 and 3 repeat 0 and 2; the others are none of Irish.
      {"glan", 1, "glanaim/glanann tú/glanann sé/glanaimid/glanann sibh/glanann siad/glantar/"},
      {"glan", 3, "ghlan+ainn/ghlan+tá/ghlan+adh sé/ghlan+aimis/ghlan+adh sibh/ghlan+aidís/ghlan+taí/"},
      {"glan", 6, ""},
      {"glan", 9, ""},
      {"glan", 10, ""},
      {"glan", 15, ""},
      {"glan", 23, ""},
      {"ól", 4, "d'ól+ mé/d'ól+ tú/d'ól+ sé/d'ól+amar/d'ól+ sibh/d'ól+ siad/óladh/"},
      {"las", 4, "las+ mé/las+ tú/las+ sé/las+amar/las+ sibh/las+ siad/lasadh/"},
      {"bris", 4, "bhris+ mé/bhris+ tú/bhris+ sé/bhris+eamar/bhris+ sibh/bhris+ siad/briseadh/"},
      // cuir's type writes its verbal noun, and fits no other verb of its type.
      {"cuir", 21, "cu+r/"},
      {"ceannaigh", 0, "ceannaím/ceannaíonn tú/ceannaíonn sé/ceannaímid/ceannaíonn sibh/ceannaíonn siad/ceannaítear/"},
      {"ceannaigh", 21, "ceanna+ch/"},
  });
}

TEST_F(Irish, AWordInAVowelIsNoVerbUnlessListed) {
  ExpectForms({{"cóta", 0, ""}, {"cóta", 20, ""}});
  EXPECT_EQ(engine::VerbTypeOf(kIre, "cóta"), 0);
  // bí is listed, and goes as tá: its dictionary form is the 2sg imperative.
  ExpectForms({{"bí", 0, "táim/tá tú/tá sé/táimid/tá sibh/tá siad/táthar/"}, {"bí", 20, "bí*/"}});
}

TEST_F(Irish, VerbalAdjectiveEndingFollowsTheStem) {
  ExpectForms({
      {"ceannaigh", 22, "ceannaithe/"},  // -igh first, aigh included
      {"bailigh", 22, "bailithe/"},
      {"bris", 22, "briste/"},  // slender after l, n, s, ch, d
      {"séid", 22, "séidte/"},
      {"rith", 22, "rite/"},     // slender th
      {"cuir", 22, "cuirthe/"},  // slender, any other letter
      {"loisc", 22, "loiscthe/"},
      {"glan", 22, "glanta/"},  // broad after l, n, s, ch, d
      {"stad", 22, "stadta/"},
      {"fág", 22, "fágtha/"},    // broad, any other letter
      {"dóigh", 22, "dói+te/"},  // the type's ending in place of the chosen one
  });
}

TEST_F(Irish, OwnRulesAddOrChangeTheListedPersons) {
  ExpectForms({
      // The pronoun after the last form of a cell; "1q" forms come after it.
      {"dún", 0, "dúnaim/dúnann;dúnaír tú/dúnann sé;dúnanns/dúnaimid/dúnann sibh/dúnaid siad/dúntar/"},
      {"fág", 4, "d'fhág+ mé/d'fhág+;fágas tú/d'fhág+ sé/d'fhág+eamar/d'fhág+ sibh/d'fhág+ siad/fágadh/"},
      {"fág", 5, "fágfaidh mé/fágfaidh tú/fágfidh sé/fágfaimid;fágfaimíd/fágfaidh sibh/fágfaidh siad/fágfar/"},
      // The dictionary form is the whole 2sg imperative, or the own "0a".
      {"rith", 8, "/rith;ruith///rithigí///"},
      {"rith", 20, "rith;ruith/"},
      {"feic", 20, "feic;faic/"},
      {"scríobh", 21, "scríobh;scríobhadh/"},
      {"scríobh", 22, "scríofa;scríobhtha/"},
  });
}

TEST_F(Irish, VerbsInAisGoAsTheVerbsInAir) {
  // A word in -ais: the guess gives type 43, which has no rules of its own.
  ExpectForms({{"preabais", 0,
                "preabaisim/preabaiseann tú/preabaiseann sé/preabaisimid/preabaiseann sibh/preabaiseann siad/"
                "preabaistear/"}});
  EXPECT_EQ(engine::VerbTypeOf(kIre, "preabais"), 43);
}

// The verb list of data/verbs: the irregular verbs conjugate as their types say,
// with the own rules that mend their types.
class IrishVerbList : public language_test::BuiltVerbsTest<IrishVerbList, kIre> {};

TEST_F(IrishVerbList, IrregularVerbsConjugate) {
  ExpectForms({
      {"tá", 2, "bh*+ínn/bh*+íteá/bh*+íodh sé/bh*+ímis/bh*+íodh sibh/bh*+ídís/bh*+ítí/"},
      {"tá", 5, "be*i+dh mé/be*i+dh tú/be*i+dh sé/be*i+mid/be*i+dh sibh/be*i+dh siad/be*ifear/"},
      {"tá", 7, "bhe*i++nn/bhe*i+feá/bhe*adh sé/bhe*i++mis/bhe*adh sibh/bhe*i++dís/bhe*i+fí/"},
      {"tá", 21, "*bheith/"},
      {"tá", 22, "_tátha/"},
      {"bí", 20, "bí*/"},
      {"beir", 4, "r*ug+ mé/r*ug+ tú/r*ug+ sé/r*ug+amar/r*ug+ sibh/r*ug+ siad/r*ugadh/"},
      {"clois", 4, "chua*la+ mé/chua*la+ tú/chua*la+ sé/chua*l+amar/chua*la+ sibh/chua*la+ siad/c*hualathas/"},
      {"déan", 4, "r*inne mé/r*inne tú/r*inne sé/r*inneamar/r*inne sibh/r*inne siad/r*inneadh/"},
      {"abair", 21, "*rá/"},
      {"faigh", 5,
       "gh*eobh+aidh mé/gh*eobh+aidh tú/gh*eobh+aidh sé/gh*eobh+aimid/gh*eobh+aidh sibh/gh*eobh+aidh siad/"
       "gh*eofar/"},
      {"ith", 2, "d'ith+inn/d'i+teá/d'ith+eadh sé/d'ith+imis/d'ith+eadh sibh/d'ith+idís/d'i+tí/"},
      {"tabhair", 21, "tabhairt/"},
      {"tar", 4, "tháinig*+ mé/tháinig*+ tú/tháinig*+ sé/tháng*+amar/tháinig*+ sibh/tháinig*+ siad/t*hángthas/"},
      // téigh: its type is cut short; the list gives the verbal noun and chuamar.
      {"téigh", 4, "chua*igh+ mé/chua*igh+ tú/chua*igh+ sé/chua*+mar/chua*igh+ sibh/chua*igh+ siad/*chuathas/"},
      {"téigh", 21, "*dul/"},
      {"suigh", 2, "shu++ínn/shu++iteá/shu++íodh sé/shu++ímis/shu++íodh sibh/shu++ídís/shu++ití/"},
      {"oscail", 0, "osc*laím/osc*laíonn tú/osc*laíonn sé/osc*laímid/osc*laíonn sibh/osc*laíonn siad/osc*laítear/"},
  });
}

// Forms a speaker would reject, and the forms that replaced them.
TEST_F(IrishVerbList, VerbsConjugateAsSpeakersSayThem) {
  ExpectMended({
      // An ending in t takes the place of a final th.
      {"ith", 0, 7, "ithtear", "i+tear"},
      {"caith", 0, 7, "caithtear", "cai+tear"},
      {"caith", 2, 2, "chaithteá", "chai+teá"},
      // The short verbs in -igh shorten their í before a t.
      {"suigh", 0, 7, "suítear", "suitear"},
      {"suigh", 2, 2, "shuíteá", "shu++iteá"},
      {"nigh", 2, 7, "nítí", "n++ití"},
      {"abair", 0, 1, "abairim", "deirim"},
      {"abair", 0, 7, "abairthar", "deirtear"},
      {"cuir", 22, 0, "cuirthe/", "curtha/"},
      {"tabhair", 8, 5, "tugaidí", "t*ugaigí"},
      {"oscail", 8, 5, "osclaigí", "oscla*ígí"},
  });
}

// Through the verb class, over a database of its own beside the library.
class IrishThroughTheService : public language_test::VerbClassTest<IrishThroughTheService> {
 public:
  static const std::vector<FixtureVerb>& Verbs() {
    static const std::vector<FixtureVerb> verbs = {{30, "tá", 30, "3n{i>/í/////í/}"}};
    return verbs;
  }
};

TEST_F(IrishThroughTheService, AutonomousCellAndPronouns) {
  service::Tverb v;
  EXPECT_EQ(v.GetInflectionW(u"glan", kIre, 0, 7), u"glantar");
  EXPECT_EQ(v.GetInflectionW(u"t\u00E1", kIre, 2, 7), u"bh*+\u00EDt\u00ED");
  EXPECT_EQ(v.GetInflectionW(u"glan", kIre, 0, 8), u"");
  EXPECT_EQ(v.GetPronoun(u"glan", kIre, 0, 7), u"Pass.");
  EXPECT_EQ(v.GetPronoun(u"glan", kIre, 4, 0), u"1 sg./2 sg./3 sg./1 pl./2 pl./3 pl./Pass./");
  EXPECT_EQ(v.GetPronoun(u"glan", kIre, 21, 0), u"/");
}

}  // namespace irish_test
