// Jiwarli (langid 46): the class by verbaliser, the root and the clause
// inflections through the engine's entry point on a fixture database, with
// the hyphen and clitic options, and the verb list of data/verbs.
#include "languages/other/jiwarli.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/listkit.h"
#include "engine/state.h"
#include "engine/verbdb.h"
#include "tests/languages/language_fixture.h"

namespace jiwarli_test {

using engine::Option;
using language_test::FixtureVerb;
using language_test::ScopedOptions;

constexpr std::uint8_t kJiw = 46;

class Jiwarli : public language_test::LanguageTest<Jiwarli, kJiw> {
 public:
  static const std::vector<FixtureVerb>& Verbs() {
    static const std::vector<FixtureVerb> verbs = {
        {kJiw, "yana", 1, ""},
        // Type 11 describes the verbaliser -arri and holds no "1p".
        {kJiw, "kartarri", 11, ""},
        // The root's own pair and further form; the stem's own respelling.
        {kJiw, "parnti", 3, "0a{ti>-ti}/0b{>parnt}"},
        {kJiw, "wanka", 2, "0x{nk>ngk}"},
    };
    return verbs;
  }
};

TEST(JiwarliVerbalisers, TheFirstMatchGivesTheClass) {
  const struct {
    const char* verb;
    int cls;
  } cases[] = {
      {"kartharri", 5}, {"walparri", 4}, {"wararri", 4}, {"wirri", 4}, {"warni", 1},
      {"wantama", 1},   {"wantami", 1},  {"yana", 0},    {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(taiv_jiw::ClassByVerbaliser(c.verb), c.cls) << c.verb;
}

TEST_F(Jiwarli, MainAndDependentClauseInflections) {
  ExpectForms({
      {"kartharri-", 0, "kartharriartu/kartharrinyja/kartharria/kartharrira/kartharrima/kartharrimararni/"},
      {"wantama", 0, "wantamalaartu/wantamarninyja/wantamanha/wantamalka/wantamanma/wantamanmararni/"},
      // Item 61 of the list (the fourth dependent inflection of class 1) is
      // written rninyjaparnti, as its neighbours are.
      {"wantama", 1,
       "wantamarnu/wantamaniya/wantamarninyjalu/wantamarninyjaparnti/wantamaru/wantamalpuka/"
       "wantamalkarri(ngu)/wantamalkangu/"},
      {"wanka", 1,
       "wangkarnu/wangkaniya/wangkarninyjalu/wangkarninyjaparnti/wangkarru/wangkarrpuka/"
       "wangkarrkari(ngu)/wangkarrkangu/"},
      {"parnti", 0, "parntiartu/parntinyja/parntiinha/parntiira/parntima/parntimararni/"},
      {"yana", 0, "yanalaartu/yanarninyja/yananha/yanalka/yananma/yananmararni/"},
      // A type without a class takes no endings (its class byte is 255, not -1).
      {"kartarri", 0, "kartarri/kartarri/kartarri/kartarri/kartarri/kartarri/"},
      {"kartarri", 1, "kartarri/kartarri/kartarri/kartarri/kartarri/kartarri/kartarri/kartarri/"},
  });
  EXPECT_EQ(Analysed("kartarri").ConjClass, 255);
}

TEST_F(Jiwarli, RootsAndTensesWithoutAnAnswer) {
  ExpectForms({
      {"kartharri-", 20, "kartharri/"},
      {"wantama", 20, "wantama/"},
      {"parnti", 20, "parn-ti;parnt/"},
      {"wanka", 20, "wangka/"},
      {"kartharri-", 10, ""},
      {"kartharri-", 11, ""},
      {"kartharri-", 30, ""},
      {"kartharri-", 2, ""},
      {"kartharri-", 8, ""},
      // No verbaliser and not listed: no verb.
      {"jurlu", 0, ""},
      {"jurlu", 20, ""},
  });
}

TEST_F(Jiwarli, HyphensMarkTheVerbaliserEndingsAndRoot) {
  const ScopedOptions options{{Option::OptLJiw_hyphen, 1}};
  ExpectForms({
      {"kartharri-", 20, "kar-tharri-/"},
      {"wantama", 20, "wanta-ma-/"},
      {"wantama", 0,
       "wanta-ma-laartu/wanta-ma-rninyja/wanta-ma-nha/wanta-ma-lka/wanta-ma-nma/wanta-ma-nmararni/"},
      // -lparri is found before -arri.
      {"walparri", 20, "wa-lparri-/"},
      // A listed verb without a verbaliser has no hyphen inside.
      {"yana", 0, "yana-laartu/yana-rninyja/yana-nha/yana-lka/yana-nma/yana-nmararni/"},
      {"kartarri", 0, "kart-arri-/kart-arri-/kart-arri-/kart-arri-/kart-arri-/kart-arri-/"},
  });
}

TEST_F(Jiwarli, CliticsOfTheSuffixOption) {
  struct Row {
    int hyphen;
    int suffix;
    const char* want;
  };
  const Row rows[] = {
      {0, 1, "wantamalaarturni/wantamarninyjarni/wantamanharni/wantamalkarni/wantamanmarni/wantamanmararnirni/"},
      {1, 2,
       "wanta-ma-laartu-rru/wanta-ma-rninyja-rru/wanta-ma-nha-rru/wanta-ma-lka-rru/wanta-ma-nma-rru/"
       "wanta-ma-nmararni-rru/"},
      {0, 3,
       "wantamalaartumanta/wantamarninyjamanta/wantamanhamanta/wantamalkamanta/wantamanmamanta/"
       "wantamanmararnimanta/"},
      // The option stores any byte; past the three clitics nothing is added.
      {0, 4, "wantamalaartu/wantamarninyja/wantamanha/wantamalka/wantamanma/wantamanmararni/"},
      {0, 255, "wantamalaartu/wantamarninyja/wantamanha/wantamalka/wantamanma/wantamanmararni/"},
  };
  for (const Row& row : rows) {
    const ScopedOptions options{{Option::OptLJiw_hyphen, row.hyphen}, {Option::OptLJiw_suffix, row.suffix}};
    EXPECT_EQ(Inflect("wantama", 0), row.want) << "hyphen " << row.hyphen << ", suffix " << row.suffix;
  }
  // The dependent inflections take it too; the root does not.
  const ScopedOptions options{{Option::OptLJiw_suffix, 3}};
  EXPECT_EQ(InflectCell("wantama", 1, 8), "wantamalkangumanta");
  EXPECT_EQ(Inflect("wantama", 20), "wantama/");
}

class JiwarliVerbList : public language_test::BuiltVerbsTest<JiwarliVerbList, kJiw> {};

TEST_F(JiwarliVerbList, ListedVerbsConjugate) {
  const int count = engine::DbVerbCount(kJiw);
  EXPECT_GT(count, 0);
  for (int n = 1; n <= count; ++n) {
    const std::string verb = engine::DbVerbName(kJiw, n);
    EXPECT_EQ(Inflect(verb, 20), verb + "/") << verb;
    EXPECT_EQ(engine::SlashCount(Inflect(verb, 0)), 6) << verb;
    EXPECT_EQ(engine::SlashCount(Inflect(verb, 1)), 8) << verb;
  }
  ExpectForms({
      {"kartharri-", 0, "kartharriartu/kartharrinyja/kartharria/kartharrira/kartharrima/kartharrimararni/"},
      {"kartharri-", 10, ""},
  });
  EXPECT_EQ(InflectCell("wantama", 1, 4), "wantamarninyjaparnti");
  const ScopedOptions options{{Option::OptLJiw_hyphen, 1}};
  EXPECT_EQ(Inflect("kartharri-", 20), "kar-tharri-/");
}

}  // namespace jiwarli_test
