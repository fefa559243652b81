// Indo-European (langid 97): the root and every finite sub-tense through the
// engine's entry point on a fixture database, and the verb list of data/verbs.
#include "languages/ancient/indo_european.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/listkit.h"
#include "engine/verbdb.h"
#include "tests/languages/language_fixture.h"

namespace indo_european_test {

using language_test::FixtureVerb;

constexpr std::uint8_t kPie = 97;

class IndoEuropean : public language_test::LanguageTest<IndoEuropean, kPie> {
 public:
  static const std::vector<FixtureVerb>& Verbs() {
    static const std::vector<FixtureVerb> verbs = {
        {kPie, "bher", 10, ""},
        {kPie, "peet", 10, ""},
        {kPie, "stu", 1, ""},
        {kPie, "uid", 2, ""},
        // The root's own pair (its "-" shown as ":") and its further form.
        {kPie, "gwhen", 10, "0a{en>-en}/0b{>gwhn-}"},
        // Respelled after the long vowels are written.
        {kPie, "seed", 10, "0x{E>e}"},
    };
    return verbs;
  }
};

TEST_F(IndoEuropean, EachSubTenseTakesItsSetAndItsChangedPersons) {
  ExpectForms({
      {"bher", 101, "bhér:mi/bhér:si/bhér:ti/bher:més/bher:th1é/bher:énti/"},
      {"bher", 102, "bhér:m/bhér:s/bhér:t/bher:mé/bher:té/bher:(e)nt/"},
      {"bher", 103, "bher:mh2/bher:sth2ó/bher:tó/bher:me(s)Dh2/bher:(t)Due/bher:ntro/"},
      // The boundaries inside the optative's endings are written ":" too.
      {"bher", 104, "bher:iéh1:m/bher:iéh1:s/bher:iéh1:t/bher:ih1:mé/bher:ih1:té/bhér:ih1:nt/"},
      // The root changes before the ending goes on: bhér:eh1i, not bher:éh1i.
      {"bher", 111, "bhér:oH/bhér:eh1i/bhér:e/bhér:omom/bhér:eth1e/bhér:o/"},
      {"bher", 112, "bhér:om/bhér:es/bhér:et/bhér:omo/bhér:ete/bhér:ont/"},
      {"bher", 113, "bhér:omh2/bhér:esth2o/bhér:eto/bhér:ome(s)Dh2/bhér:etDue/bhér:ontro/"},
      {"bher", 114, "bhér:oih1:m/bhér:oih1:s/bhér:oih1:t/bhér:oih1:me/bhér:oih1:te/bhér:oih1:ent/"},
      {"bher", 121, "bher:h2/bher:th2ó/bher:ó/bher:mé(s)Dh2/bher:Dué/bher:ró/"},
      {"bher", 122, "bhér:h2e/bhér:th2e/bhér:e/bher:mé/bher:(h1)é/bher:(E)r/"},
      // Type 1's full grade in place of the last u.
      {"stu", 101, "st+éu:mi/st+éu:si/st+éu:ti/stu:més/stu:th1é/stu:énti/"},
      {"stu", 111, "st+éu:oH/st+éu:eh1i/st+éu:e/st+éu:omom/st+éu:eth1e/st+éu:o/"},
      {"uid", 122, "+uóid:h2e/+uóid:th2e/+uóid:e/uid:mé/uid:(h1)é/uid:(E)r/"},
      {"uid", 121, "uid:h2/uid:th2ó/uid:ó/uid:mé(s)Dh2/uid:Dué/uid:ró/"},
      // A long vowel is no e: the accent finds nothing to change.
      {"peet", 101, "pEt:mi/pEt:si/pEt:ti/pEt:més/pEt:th1é/pEt:énti/"},
  });
}

TEST_F(IndoEuropean, SubTensesWithoutASetGiveTheRootAndTheBoundary) {
  const char* bare = "bher:/bher:/bher:/bher:/bher:/bher:/";
  ExpectForms({
      {"bher", 105, bare},
      {"bher", 99, bare},
      {"bher", 100, bare},
      {"bher", 110, bare},
      {"bher", 123, bare},
      {"bher", 33, bare},
      {"bher", 244, bare},
  });
}

TEST_F(IndoEuropean, TheRoot) {
  ExpectForms({
      {"bher", 20, "bher/"},
      {"bher", 30, "bher/"},
      {"peet", 20, "pEt/"},
      {"gwhen", 20, "gwh:en;gwhn:/"},
      {"seed", 20, "sed/"},
      // Only the tense tree's numbers answer.
      {"bher", 0, ""},
      {"bher", 8, ""},
  });
}

TEST_F(IndoEuropean, ARootTheDatabaseLacksIsNoVerb) {
  ExpectForms({{"dheh1", 20, ""}, {"dheh1", 101, ""}, {"dheh1", 105, ""}, {"bheer", 20, ""}});
}

class IndoEuropeanVerbList : public language_test::BuiltVerbsTest<IndoEuropeanVerbList, kPie> {};

TEST_F(IndoEuropeanVerbList, ListedRootsConjugate) {
  const int count = engine::DbVerbCount(kPie);
  EXPECT_GT(count, 5);
  for (int n = 1; n <= count; ++n) {
    const std::string root = engine::DbVerbName(kPie, n);
    EXPECT_EQ(engine::SlashCount(Inflect(root, 20)), 1) << root;
    EXPECT_EQ(engine::SlashCount(Inflect(root, 101)), 6) << root;
  }
  ExpectForms({
      {"bher", 101, "bhér:mi/bhér:si/bhér:ti/bher:més/bher:th1é/bher:énti/"},
      {"bher", 111, "bhér:oH/bhér:eh1i/bhér:e/bhér:omom/bhér:eth1e/bhér:o/"},
      {"bher", 105, "bher:/bher:/bher:/bher:/bher:/bher:/"},
      {"peet", 20, "pEt/"},
      {"stu", 101, "st+éu:mi/st+éu:si/st+éu:ti/stu:més/stu:th1é/stu:énti/"},
      {"uid", 122, "+uóid:h2e/+uóid:th2e/+uóid:e/uid:mé/uid:(h1)é/uid:(E)r/"},
  });
}

}  // namespace indo_european_test
