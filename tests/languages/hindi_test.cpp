#include "languages/south_asian/hindi.h"

#include <gtest/gtest.h>

#include "engine/toolkit.h"
#include "tests/languages/language_fixture.h"

namespace hindi_test {

constexpr std::uint8_t kHindi = 47;

// Each cell of a form list behind the series marker, empty cells too.
std::string Marked(std::string_view list) {
  std::string r;
  for (int p = 1; p <= engine::SlashCount(list); ++p) r.append("\\\\").append(engine::SlashItemView(list, p)).append("/");
  return r;
}

// The verb list of data/verbs.
class Hindi : public language_test::BuiltVerbsTest<Hindi, kHindi> {};

// A regular verb in all 26 tenses.
TEST_F(Hindi, RegularVerbInEveryTense) {
  ExpectForms({
      {"bolnaa", 20, "bolnaa/"},
      {"bolnaa", 41, "//////"},  // only honaa has a simple present
      {"bolnaa", 42, "boltaa huuN/boltaa hai/boltaa hai/bolte haiN/bolte ho/bolte haiN/"},
      {"bolnaa", 43, "boltaa Taa/boltaa Taa/boltaa Taa/bolte Te/bolte Te/bolte Te/"},
      {"bolnaa", 44, "bol rahaa Taa/bol rahaa Taa/bol rahaa Taa/bol rahe Te/bol rahe Te/bol rahe Te/"},
      {"bolnaa", 45, "bolaa huaa/bolaa huaa/bolaa huaa/bole hue/bole hue/bole hue/"},
      {"bolnaa", 46, "bolaa huuN/bolaa hai/bolaa hai/bole haiN/bole ho/bole haiN/"},
      {"bolnaa", 47, "bolaa Taa/bolaa Taa/bolaa Taa/bole Te/bole Te/bole Te/"},
      {"bolnaa", 48, "boluuNgaa/bolegaa/bolegaa/boleNge/bologe/boleNge/"},
      {"bolnaa", 49,
       "bolne vaalaa huuN/bolne vaalaa hai/bolne vaalaa hai/bolne vaale haiN/bolne vaale ho/bolne vaale haiN/"},
      {"bolnaa", 50,
       "bolne vaalaa Taa/bolne vaalaa Taa/bolne vaalaa Taa/bolne vaale Te/bolne vaale Te/bolne vaale Te/"},
      {"bolnaa", 51, "/bol///bolo//"},
      {"bolnaa", 52, "/bolie///boliyo//"},
      {"bolnaa", 53, "/boliegaa/////"},
      {"bolnaa", 54, "boluuN/bole/bole/boleN/bolo/boleN/"},
      {"bolnaa", 55, "boltaa huuN/boltaa ho/boltaa ho/bolte hoN/bolte ho/bolte hoN/"},
      {"bolnaa", 56, "bol rahaa huuN/bol rahaa ho/bol rahaa ho/bol rahe hoN/bol rahe ho/bol rahe hoN/"},
      {"bolnaa", 57, "bolaa huuN/bolaa ho/bolaa ho/bole hoN/bole ho/bole hoN/"},
      {"bolnaa", 58,
       "bolne vaalaa huuN/bolne vaalaa ho/bolne vaalaa ho/bolne vaale hoN/bolne vaale ho/bolne vaale hoN/"},
      {"bolnaa", 59, "boltaa/boltaa/boltaa/bolte/bolte/bolte/"},
      {"bolnaa", 60, "boltaa hotaa/boltaa hotaa/boltaa hotaa/bolte hote/bolte hote/bolte hote/"},
      {"bolnaa", 61,
       "bol rahaa hotaa/bol rahaa hotaa/bol rahaa hotaa/bol rahe hote/bol rahe hote/bol rahe hote/"},
      {"bolnaa", 62, "bolaa hotaa/bolaa hotaa/bolaa hotaa/bole hote/bole hote/bole hote/"},
      {"bolnaa", 63, "//////"},
      {"bolnaa", 64, "boltaa huuNgaa/boltaa hogaa/boltaa hogaa/bolte hoNge/bolte hoge/bolte hoNge/"},
      {"bolnaa", 65,
       "bol rahaa huuNgaa/bol rahaa hogaa/bol rahaa hogaa/bol rahe hoNge/bol rahe hoge/bol rahe hoNge/"},
      {"bolnaa", 66, "bolaa huuNgaa/bolaa hogaa/bolaa hogaa/bole hoNge/bole hoge/bole hoNge/"},
  });
}

// The tenses where a type's stem rule, honaa's fixed forms or the seam of a
// vowel stem change the forms.
struct Forms {
  const char* verb;
  int tense;
  const char* want;
};
constexpr Forms kStemRules[] = {
    // honaa (type 10).
    {"honaa", 41, "*huuN/*hai/*hai/*haiN/*ho/*haiN/"},
    {"honaa", 45, "*huaa/*huaa/*huaa/*hue/*hue/*hue/"},
    {"honaa", 46, "*huaa huuN/*huaa hai/*huaa hai/*hue haiN/*hue ho/*hue haiN/"},
    {"honaa", 48, "*huuNgaa/*hogaa/*hogaa/*hoNge/*hoge/*hoNge/"},
    {"honaa", 51, "/ho///hoo//"},
    {"honaa", 52, "/*huujie///*huujiyo//"},
    {"honaa", 54, "*huuN/*ho/*ho/*hoN;*hoveeN/*ho;*hoo/*hoN;*hoveeN/"},
    {"honaa", 63, "*huuNgaa/*hogaa/*hogaa/*hoNge/*hoge/*hoNge/"},
    // karnaa (11): *ki takes the glide before aa.
    {"karnaa", 47, "+*kiyaa Taa/+*kiyaa Taa/+*kiyaa Taa/*kie Te/*kie Te/*kie Te/"},
    {"karnaa", 52, "/*kiijie///*kiijiyo//"},
    // jaanaa (12): "5a{jaa>ga}" only.
    {"jaanaa", 47, "+*gayaa Taa/+*gayaa Taa/+*gayaa Taa/*gae Te/*gae Te/*gae Te/"},
    {"jaanaa", 48, "jaauuNgaa/jaaegaa/jaaegaa/jaaeNge/jaaoge/jaaeNge/"},
    // lenaa (13): every stem rule.
    {"lenaa", 45, "+*liyaa huaa/+*liyaa huaa/+*liyaa huaa/*lie hue/*lie hue/*lie hue/"},
    {"lenaa", 48, "*luuNgaa/*legaa/*legaa/*leNge/*loge/*leNge/"},
    {"lenaa", 51, "/le///*lo//"},
    {"lenaa", 52, "/*liijie///*liijiyo//"},
    {"lenaa", 53, "/*liijiegaa/////"},
    {"lenaa", 54, "*luuN/*le/*le/*leN/*lo/*leN/"},
    // piinaa (14): the long ii shortens or glides.
    {"piinaa", 46, "++piyaa huuN/++piyaa hai/++piyaa hai/+pie haiN/+pie ho/+pie haiN/"},
    {"piinaa", 52, "/*piijie///*piijiyo//"},
    {"piinaa", 54, "+piyuuN/+piye/+piye/+piyeN/+piyo/+piyeN/"},
    // Vowel stems of type 1.
    {"sonaa", 46, "+soyaa huuN/+soyaa hai/+soyaa hai/soe haiN/soe ho/soe haiN/"},
    {"sonaa", 48, "souuNgaa/soegaa/soegaa/soeNge/+soyoge/soeNge/"},
    {"aanaa", 47, "+aayaa Taa/+aayaa Taa/+aayaa Taa/aae Te/aae Te/aae Te/"},
};

TEST_F(Hindi, StemRulesFixedFormsAndVowelStems) {
  for (const auto& c : kStemRules) EXPECT_EQ(Inflect(c.verb, c.tense), c.want) << c.verb << ", tense " << c.tense;
}

// Tenses 141 to 166: the same forms, every cell behind the marker.
TEST_F(Hindi, NativeSeriesIsTheRomanisedSeriesMarked) {
  for (const auto& c : kStemRules)
    EXPECT_EQ(Inflect(c.verb, c.tense + 100), Marked(c.want)) << c.verb << ", tense " << c.tense + 100;
  for (int t = 41; t <= 66; ++t) EXPECT_EQ(Inflect("bolnaa", t + 100), Marked(Inflect("bolnaa", t))) << t;
  EXPECT_EQ(Inflect("bolnaa", 141), "\\\\/\\\\/\\\\/\\\\/\\\\/\\\\/");
}

TEST_F(Hindi, MendedForms) {
  struct Case {
    const char* verb;
    int tense;
    int person;
    const char* want;
  };
  const Case cases[] = {
      // vaalaa has a long vowel (was "bolne valaa huuN").
      {"bolnaa", 49, 1, "bolne vaalaa huuN"},
      {"bolnaa", 50, 4, "bolne vaale Te"},
      {"bolnaa", 58, 6, "bolne vaale hoN"},
      // hotaa is written as ho is (was "boltaa hootaa").
      {"bolnaa", 60, 1, "boltaa hotaa"},
      {"bolnaa", 61, 4, "bol rahe hote"},
      // The plain stem is the tuu form, "11a" the tum form (was cell 2 *lo,
      // cell 5 leo).
      {"lenaa", 51, 2, "le"},
      {"lenaa", 51, 5, "*lo"},
      // The perfect participle of the subjunctive, conditional and presumptive
      // is that of the other perfects (was jaaaa huuN, karaa hootaa, leaa huuNgaa).
      {"jaanaa", 57, 1, "+*gayaa huuN"},
      {"jaanaa", 57, 4, "*gae hoN"},
      {"karnaa", 62, 1, "+*kiyaa hotaa"},
      {"lenaa", 66, 1, "+*liyaa huuNgaa"},
      {"honaa", 57, 1, "*huaa huuN"},
      // The subjunctive glides as the future does (was leuuN, lee, piiuuN).
      {"lenaa", 54, 1, "*luuN"},
      {"lenaa", 54, 2, "*le"},
      {"piinaa", 54, 1, "+piyuuN"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InflectCell(c.verb, c.tense, c.person), c.want) << c.verb << ", tense " << c.tense << ", person " << c.person;
}

// Ids beyond the 26 sub-tenses reach the generator too: six empty cells, or six
// markers above 100. 30 never reaches the module.
TEST_F(Hindi, IdsOutsideTheSubTenses) {
  for (int t : {33, 40, 67, 99, 100}) EXPECT_EQ(Inflect("bolnaa", t), "//////") << t;
  for (int t : {101, 140, 167, 244}) EXPECT_EQ(Inflect("bolnaa", t), "\\\\/\\\\/\\\\/\\\\/\\\\/\\\\/") << t;
  for (int t : {30, 0, 8, 21, 22, 245}) EXPECT_EQ(Inflect("bolnaa", t), "") << t;
}

// The pronoun column shows a pronoun where the tense has a form, marked in the
// native series.
TEST_F(Hindi, PronounsWhereTheFormsAre) {
  EXPECT_EQ(Inflect("bolnaa", 42, true), "maiN/tuu/vah;yah/ham/tum/ve;ye;aap/");
  EXPECT_EQ(Inflect("lenaa", 51, true), "/tuu///tum//");
  EXPECT_EQ(Inflect("lenaa", 151, true), "/\\\\tuu///\\\\tum//");
  EXPECT_EQ(Inflect("bolnaa", 142, true), "\\\\maiN/\\\\tuu/\\\\vah;yah/\\\\ham/\\\\tum/\\\\ve;ye;aap/");
  EXPECT_EQ(Inflect("bolnaa", 141, true), "//////");
  EXPECT_EQ(Inflect("bolnaa", 20, true), "/");
}

TEST(HindiSeam, EndingsMeetTheStem) {
  struct Case {
    const char* stem;
    const char* ending;
    const char* joined;
    const char* glided;
  };
  const Case cases[] = {
      {"bol", "aa", "bolaa", "bolaa"},
      {"so", "aa", "+soyaa", "soaa"},     // a glide between a vowel and a
      {"*ga", "aa", "+*gayaa", "+*gayaa"},
      {"*ga", "e", "*gae", "*gae"},
      {"pii", "aa", "++piyaa", "+piyaa"},  // the glide and the shortened ii
      {"pii", "uuN", "+piuuN", "+piyuuN"},
      {"pii", "e", "+pie", "+piye"},
      {"le", "e", "+leye", "+leye"},       // two e and two i take a glide
      {"si", "ii", "+siyii", "siii"},
      {"cuu", "aa", "+cuaa", "+cuyaa"},    // the long uu shortens, or glides
      {"so", "o", "soo", "+soyo"},         // two o glide only before the subjunctive's endings
      {"", "aa", "aa", "aa"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(taiv_hin::AddEnding(c.stem, c.ending), c.joined) << c.stem << " + " << c.ending;
    EXPECT_EQ(taiv_hin::AddEndingGlide(c.stem, c.ending), c.glided) << c.stem << " + " << c.ending;
  }
}

TEST(HindiSeam, StemRulesOfTheTypeOnly) {
  EXPECT_EQ(taiv_hin::ApplyStemRule("jaa", 5, 12), "*ga");
  EXPECT_EQ(taiv_hin::ApplyStemRule("le", 12, 13), "*liij");
  EXPECT_EQ(taiv_hin::ApplyStemRule("le", 12, 14), "*lej");
  EXPECT_EQ(taiv_hin::ApplyStemRule("bol", 5, 1), "bol");   // no key: the stem unmarked
  EXPECT_EQ(taiv_hin::ApplyStemRule("le", 15, 13), "le");   // 5 is not 15
  EXPECT_EQ(taiv_hin::ApplyStemRule("jaa", 5, 99), "jaa");  // a type without an entry
}

// Verbs of a list of this test's own: the analysis and the verb's own rules.
class HindiAnalysis : public language_test::LanguageTest<HindiAnalysis, kHindi> {
 public:
  static const std::vector<language_test::FixtureVerb>& Verbs() {
    static const std::vector<language_test::FixtureVerb> verbs{
        {kHindi, "ab", 1, ""},           // shorter than its "naa"
        {kHindi, "Kelnaa", 0, ""},       // stored without a type
        {kHindi, "parhnaa", 1, "0x{rh>Rw}/0b{>paRnaa}"},
    };
    return verbs;
  }
};

TEST_F(HindiAnalysis, StemTypeAndOwnRules) {
  ExpectForms({
      {"ab", 42, "abtaa huuN/abtaa hai/abtaa hai/abte haiN/abte ho/abte haiN/"},
      {"Kelnaa", 59, "Keltaa/Keltaa/Keltaa/Kelte/Kelte/Kelte/"},
      // A verb the list lacks is type 1 when it ends in "naa"; "naa" alone
      // leaves an empty stem.
      {"dauRnaa", 59, "dauRtaa/dauRtaa/dauRtaa/dauRte/dauRte/dauRte/"},
      {"naa", 59, "taa/taa/taa/te/te/te/"},
      {"naa", 20, "naa/"},
      // Any other word is no verb.
      {"bol", 42, ""},
      {"bol", 142, ""},
      {"bol", 20, ""},
      // The own "0x" respells the stem, "0b" adds an infinitive.
      {"parhnaa", 20, "paRwnaa;paRnaa/"},
      {"parhnaa", 59, "paRwtaa/paRwtaa/paRwtaa/paRwte/paRwte/paRwte/"},
  });
  EXPECT_EQ(Analysed("dauRnaa").VerbType, 1);
  EXPECT_EQ(Analysed("bol").VerbType, 0);
}

}  // namespace hindi_test
