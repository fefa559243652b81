// Swahili (langid 45) through the engine's entry point, on a fixture database
// and on the verb list of data/verbs.
#include "languages/african/swahili.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/toolkit.h"
#include "engine/verbdb.h"
#include "tests/languages/language_fixture.h"

namespace swahili_test {

using language_test::FixtureVerb;

constexpr std::uint8_t kSwa = 45;

// Verbs the tests name without listing them take the type of their last letter.
class Swahili : public language_test::LanguageTest<Swahili, kSwa> {
 public:
  static const std::vector<FixtureVerb>& Verbs() {
    static const std::vector<FixtureVerb> verbs = {
        {kSwa, "leta", 3, ""},
        {kSwa, "kuja", 4, "0a{ku>}"},
        {kSwa, "kwenda", 5, "0a{ku>}"},
    };
    return verbs;
  }
};

TEST_F(Swahili, EveryTenseOfSoma) {
  ExpectForms({
      {"soma", 20, "kusoma/"},
      {"soma", 0, "ninasoma/unasoma/anasoma/tunasoma/mnasoma/wanasoma/"},
      {"soma", 10, "nimesoma/umesoma/amesoma/tumesoma/mmesoma/wamesoma/"},
      {"soma", 2, "nilisoma/ulisoma/alisoma/tulisoma/mlisoma/walisoma/"},
      {"soma", 12,
       "nilikuwa nimesoma/ulikuwa umesoma/alikuwa amesoma/tulikuwa tumesoma/mlikuwa mmesoma/walikuwa wamesoma/"},
      {"soma", 3,
       "nilikuwa ninasoma/ulikuwa unasoma/alikuwa anasoma/tulikuwa tunasoma/mlikuwa mnasoma/walikuwa wanasoma/"},
      {"soma", 13,
       "nilikuwa nikisoma/ulikuwa ukisoma/alikuwa akisoma/tulikuwa tukisoma/mlikuwa mkisoma/walikuwa wakisoma/"},
      {"soma", 5, "nitasoma/utasoma/atasoma/tutasoma/mtasoma/watasoma/"},
      {"soma", 15,
       "nitakuwa nimesoma/utakuwa umesoma/atakuwa amesoma/tutakuwa tumesoma/mtakuwa mmesoma/watakuwa wamesoma/"},
      {"soma", 6,
       "nitakuwa ninasoma/utakuwa unasoma/atakuwa anasoma/tutakuwa tunasoma/mtakuwa mnasoma/watakuwa wanasoma/"},
      {"soma", 16,
       "nitakuwa nikisoma/utakuwa ukisoma/atakuwa akisoma/tutakuwa tukisoma/mtakuwa mkisoma/watakuwa wakisoma/"},
      // The subjunctive present is the bare verb.
      {"soma", 1, "soma/soma/soma/soma/soma/soma/"},
      {"soma", 11, "soma/soma/soma/soma/soma/soma/"},
      // Type 1's "5b": the plural takes someni, the polite forms keep soma.
      {"soma", 8, "/soma!;usoma///someni;msoma//"},
      {"-soma", 0, "ninasoma/unasoma/anasoma/tunasoma/mnasoma/wanasoma/"},
  });
  EXPECT_EQ(InflectCell("soma", 12, 1), "nilikuwa nimesoma");
  EXPECT_EQ(InflectCell("soma", 6, 1), "nitakuwa ninasoma");
}

TEST_F(Swahili, TypesByLastLetterAndTheIrregularImperatives) {
  ExpectForms({
      // Type 2 has no "5b": jibuni.
      {"jibu", 8, "/jibu!;ujibu///jibuni;mjibu//"},
      {"jibu", 2, "nilijibu/ulijibu/alijibu/tulijibu/mlijibu/walijibu/"},
      {"ndiyo!", 0, ""},
      // The pair of type 3 names the verb with its "ku", which the stem lacks.
      {"leta", 8, "/*lete!;u*lete///*leteni;m*lete//"},
      {"leta", 20, "kuleta/"},
      // kuja is listed with its "ku"; its own "0a" takes it off the infinitive.
      {"kuja", 20, "kuja/"},
      {"kuja", 0, "ninakuja/unakuja/anakuja/tunakuja/mnakuja/wanakuja/"},
      {"kuja", 8, "/*njoo!;u*njoo///*njooni;m*njoo//"},
      {"kwenda", 8, "/*nenda!;u*nenda///*nendeni;m*nenda//"},
      {"kwenda", 5, "nitakwenda/utakwenda/atakwenda/tutakwenda/mtakwenda/watakwenda/"},
      // Its own "0a" reads the infinitive with its ku and takes that ku off.
      {"kwenda", 20, "kwenda/"},
  });
}

// The pair is read on "ku" + stem only where the stem itself lacks it and it
// takes the "ku" with it.
TEST(SwahiliImperative, StemOfTheFifthKey) {
  const struct {
    const char* stem;
    const char* rules;
    const char* want;
  } cases[] = {
      {"leta", "5a{kuleta>*lete}", "*lete"},
      {"pleta", "5a{kuleta>*lete}", "pleta"},
      {"kwenda", "5a{kw>*n}/5b{a>e}", "*nenda"},
  };
  for (const auto& c : cases) EXPECT_EQ(taiv_swa::ImperativeStem(c.stem, c.rules).view(), c.want) << c.stem;
}

class SwahiliVerbList : public language_test::BuiltVerbsTest<SwahiliVerbList, kSwa> {};

TEST_F(SwahiliVerbList, ListedVerbsConjugate) {
  const int count = engine::DbVerbCount(kSwa);
  EXPECT_GT(count, 20);
  for (int n = 1; n <= count; ++n) {
    const std::string verb = engine::DbVerbName(kSwa, n);
    EXPECT_EQ(engine::SlashCount(Inflect(verb, 0)), 6) << verb;
    EXPECT_EQ(engine::SlashCount(Inflect(verb, 8)), 6) << verb;
  }
  ExpectForms({
      {"leta", 8, "/*lete!;u*lete///*leteni;m*lete//"},
      {"kuja", 20, "kuja/"},
      {"kula", 20, "kula/"},
      {"kula", 0, "ninakula/unakula/anakula/tunakula/mnakula/wanakula/"},
      {"kula", 8, "/kula!;ukula///kuleni;mkula//"},
      {"samehe", 8, "/samehe!;usamehe///sameheni;msamehe//"},
  });
}

// Forms a speaker would reject, and the forms that replaced them.
TEST_F(SwahiliVerbList, VerbsConjugateAsSpeakersSayThem) {
  ExpectMended({
      {"kwenda", 20, 0, "kukwenda/", "kwenda/"},
  });
}

}  // namespace swahili_test
