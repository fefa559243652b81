// Langid 65: the verb list of data/verbs through the engine's entry point,
// invented verbs with own rules on a fixture database, and the letters the
// service writes for the placeholders.
#include "languages/other/rmy.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/listkit.h"
#include "service/verb.h"
#include "tests/languages/language_fixture.h"

namespace rmy_test {

using language_test::FixtureVerb;

constexpr std::uint8_t kRmy = 65;

class Rmy : public language_test::BuiltVerbsTest<Rmy, kRmy> {};

TEST_F(Rmy, VerbsOfTheList) {
  EXPECT_EQ(Analysed("kerel").VerbType, 2);  // by its ending
  EXPECT_EQ(Analysed("xyzal").VerbType, 1);
  EXPECT_EQ(Analysed("xyz").VerbType, 0);
  ExpectForms({
      {"kerel", 0, "kerav/keres/kerel/keras/keren/keren/"},
      {"kerel", 20, "kerel/"},
      {"kerel", 22, "kerdo/"},
      // The passive present and both pasts start from the participle stem.
      {"kerel", 1, "kerdo~vav/kerdo~(ve)s/kerdo~(ve)l/kerdo~vas/kerdo~(ve)n/kerdo~(ve)n/"},
      {"kerel", 2, "kerdo~m/kerda~n/kerda~s(s)/kerda~s/kerde~n/kerde~/"},
      {"kerel", 3, "kerdilo~m/kerdila~n/kerdilo/kerdila~m/kerdile~n/kerdile/"},
      {"dikhel", 22, "dikhlo/"},
      {"dikhel", 2, "dikhlo~m/dikhla~n/dikhla~s(s)/dikhla~s/dikhle~n/dikhle~/"},
      // Type 1 has no participle "4a": the verb's own keeps the l.
      {"xal", 0, "xav/xas/xal/xas/xan/xan/"},
      {"xal", 22, "xalo/"},
      {"xal", 2, "xalo~m/xala~n/xalo/xala~s/xale~n/xale/"},
      {"xyz", 0, ""},
  });
}

// The citation form is the 3sg active present; the builders read no Compound,
// so 10 to 13 and 30 repeat the simple forms; the language has no other tense.
TEST_F(Rmy, TenseIds) {
  for (const char* verb : {"kerel", "dikhel", "xal", "kamel", "phenel"})
    EXPECT_EQ(Inflect(verb, 20), engine::SlashItem(Inflect(verb, 0), 3) + "/") << verb;
  for (const auto& [compound, simple] : {std::pair{10, 0}, {11, 1}, {12, 2}, {13, 3}, {30, 20}})
    EXPECT_EQ(Inflect("kerel", compound), Inflect("kerel", simple)) << compound;
  for (int tense : {4, 5, 7, 8, 9, 21, 23}) EXPECT_EQ(Inflect("kerel", tense), "") << tense;
}

class RmyOwnRules : public language_test::LanguageTest<RmyOwnRules, kRmy> {
 public:
  static const std::vector<FixtureVerb>& Verbs() {
    static const std::vector<FixtureVerb> verbs{
        {kRmy, "zerel", 2, "4a{>l}"},
        {kRmy, "zamel", 2, "4a{m>*n}"},
        {kRmy, "zolel", 2, "0x{o>a}/4b{>zolino}"},
    };
    return verbs;
  }
};

TEST_F(RmyOwnRules, OwnRules) {
  ExpectForms({
      // The own "4a" before the type's {>d}.
      {"zerel", 22, "zerlo/"},
      {"zerel", 3, "zerlilo~m/zerlila~n/zerlilo/zerlila~m/zerlile~n/zerlile/"},
      // The participle keeps its marks; the tenses built on its stem do not.
      {"zamel", 22, "za*no/"},
      {"zamel", 2, "zano~m/zana~n/zana~s(s)/zana~s/zane~n/zane~/"},
      {"zamel", 1, "zano~vav/zano~(ve)s/zano~(ve)l/zano~vas/zano~(ve)n/zano~(ve)n/"},
      // "0x" respells the citation form before the type cuts it; "4b" adds a
      // participle.
      {"zolel", 0, "zalav/zales/zalel/zalas/zalen/zalen/"},
      {"zolel", 20, "zalel/"},
      {"zolel", 22, "zaldo;zolino/"},
  });
}

// GetInflectionW writes the language's letters for the placeholders.
class RmyThroughTheService : public language_test::VerbClassTest<RmyThroughTheService> {
 public:
  static const std::vector<FixtureVerb>& Verbs() {
    static const std::vector<FixtureVerb> verbs{{kRmy, "kerel", 2, ""}};
    return verbs;
  }
};

TEST_F(RmyThroughTheService, PlaceholderLetters) {
  service::Tverb v;
  EXPECT_EQ(v.GetInflectionW(u"kerel", kRmy, 3, 0),
            u"kerdil\u014Fm/kerdil\u0103n/kerdilo/kerdil\u0103m/kerdil\u0115n/kerdile/");
  EXPECT_EQ(v.GetInflectionW(u"kerel", kRmy, 2, 6), u"kerd\u0115");
}

}  // namespace rmy_test
