// English: the doubling test and the spelling-norm filter directly, every form
// through the engine's entry point on a fixture database that gives the
// irregular verbs their types (and a few verbs their own rules).
#include "languages/germanic/english.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/state.h"
#include "tests/languages/language_fixture.h"

namespace english_test {

using engine::Option;
using language_test::FixtureVerb;
using language_test::ScopedOptions;

// Each row gives the language id 20, the infinitive, its type number and the verb's own rule
// string. The function-local static is built once, on the first call, so the returned reference
// stays valid for the whole run.
const std::vector<FixtureVerb>& FixtureVerbs() {
  static const std::vector<FixtureVerb> verbs = {
      {20, "have", 8, ""},    {20, "be", 7, ""},      {20, "do", 37, ""},    {20, "swim", 15, ""},
      {20, "put", 25, ""},    {20, "learn", 27, ""},  {20, "get", 46, ""},   {20, "go", 47, ""},
      {20, "thrive", 75, ""}, {20, "can", 70, ""},    {20, "travel", 99, ""}, {20, "quiz", 101, ""},
      {20, "ski", 2, ""},     {20, "admit", 10, ""},  {20, "catch", 30, ""}, {20, "canoe", 49, ""},
      // Own rules: the weak past first, a second participle, a further past.
      {20, "dream", 27, "2x/3x"}, {20, "melt", 2, "4b{>m*olten}"}, {20, "dive", 1, "2e{>;d*ove(U)}"},
  };
  return verbs;
}

class English : public language_test::LanguageTest<English, 20> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return FixtureVerbs(); }

 protected:
  // Puts the options back after each test of this fixture, so a norm or archaism value set in one
  // cannot change the forms expected in the next.
  void TearDown() override { engine::ResetOptions(); }
};

// The answer depends on the final letters: one vowel before the last consonant gives true (put,
// swim), while two vowels (eat, look), two consonants (learn) or a final vowel (go) give false. It
// is not the last word on spelling: travel is false here, yet its type 99 still yields
// "traveling;travel+ling". Empty and one-letter words must give false.
TEST(EnglishDoubling, LastConsonantBeforeIng) {
  struct Row {
    const char* word;
    bool doubles;
  };
  const Row rows[] = {
      {"up", true},     {"go", false},     {"put", true},    {"eat", false},  {"swim", true},
      {"play", false},  {"look", false},   {"begin", true},  {"permit", true}, {"open", true},
      {"learn", false}, {"visit", true},   {"travel", false}, {"a", false},    {"", false},
  };
  for (const Row& row : rows) EXPECT_EQ(conj_eng::DoublesFinalConsonant(row.word), row.doubles) << row.word;
}

TEST(EnglishNorm, OrdersLabelsAndDrops) {
  struct Row {
    int norm;
    const char* forms;
    const char* want;
  };
  // Norm 0 drops the forms labelled U and norm 3 those labelled E. Norm 1 orders E, unlabelled, U,
  // and norm 2 the reverse, so "c;a(U);b(E)/" becomes "b (E);c;a (U)/" under 1 and "a (U);c;b
  // (E)/" under 2. A kept label gains a space before its bracket, and cells that are empty in the
  // input stay, so later cells keep their position.
  const Row rows[] = {
      {0, "g*ot;g*otten(U)/", "g*ot/"},
      {1, "g*ot;g*otten(U)/", "g*ot;g*otten (U)/"},
      {2, "g*ot;g*otten(U)/", "g*otten (U);g*ot/"},
      {3, "g*ot;g*otten(U)/", "g*otten (U);g*ot/"},
      {0, "a(U);b(E)/", "b (E)/"},
      {1, "c;a(U);b(E)/", "b (E);c;a (U)/"},
      {2, "c;a(U);b(E)/", "a (U);c;b (E)/"},
      {3, "c;a(U);b(E)/", "a (U);c/"},
      {7, "c;a(U);b(E)/", "a (U);c/"},  // any value above 3 is 3
      {3, "x(E)/y;z/", "/y;z/"},        // a cell whose forms all go is empty
      {0, "walk/walks//", "walk/walks//"},
      {0, "1/2/3/4/5/6/7/8/9/", "1/2/3/4/5/6/7/8/"},  // eight cells at most
  };
  for (const Row& row : rows) {
    // The norm is set before the request scope opens, and both objects live for one row only, so
    // each row is filtered under its own value.
    ScopedOptions options{{Option::OptLEng_norm, row.norm}};
    engine::RequestScope request;
    EXPECT_EQ(conj_eng::ApplyEnglishNorm(row.forms), row.want) << row.norm << " " << row.forms;
  }
}

TEST_F(English, TheIssuesChecks) {
  // The index is the norm. Entries 2 and 3 are equal because "get" has no form labelled E for norm
  // 3 to drop.
  const char* participles[] = {"g*ot/", "g*ot;g*otten (U)/", "g*otten (U);g*ot/", "g*otten (U);g*ot/"};
  for (int norm = 0; norm <= 3; ++norm) {
    ScopedOptions options{{Option::OptLEng_norm, norm}};
    EXPECT_EQ(Inflect("get", 22), participles[norm]) << norm;
  }
  // Six cells, one per person, each closed by a slash: the 1st, 3rd and 6th are empty, and the 4th
  // holds the "Let´s" form. The comparison is exact, so the accent character in "Let´s" matters.
  EXPECT_EQ(Inflect("walk", 8), "/walk//Let´s walk/walk//");
  // The arguments are verb, tense and cell, counted from 1. The "+" and "*" marks belong to the
  // engine's output and have to be matched too.
  EXPECT_EQ(InflectCell("stop", 2, 1), "stop+ped");
  EXPECT_EQ(Inflect("swim", 21), "swim+ming/");
  EXPECT_EQ(InflectCell("be", 1, 2), "be");
  EXPECT_EQ(InflectCell("be", 3, 2), "*were");
  // Stays in force to the end of the test, so the two checks without archaic forms have to come
  // before it. With the option on, the same cells gain a second form after ";", marked with "½".
  ScopedOptions archaic{{Option::OptLAll_archaism, 1}};
  EXPECT_EQ(InflectCell("be", 1, 2), "be;½*beest");
  EXPECT_EQ(InflectCell("be", 3, 2), "*were;*wer½*t");
}

TEST_F(English, RegularVerbs) {
  // The marks show which spellings changed: "walked" has none, while "mak+ing" loses its e,
  // "cr+ies" turns y into ies, "d+ying" turns ie into y and "stop+ping" doubles its consonant.
  ExpectForms({
      {"walk", 0, "walk/walk/walks/walk/walk/walk/"},
      {"walk", 1, "walk/walk/walk/walk/walk/walk/"},
      {"walk", 2, "walked/walked/walked/walked/walked/walked/"},
      {"walk", 5, "will walk/will walk/will walk/will walk/will walk/will walk/"},
      {"walk", 7, "would walk/would walk/would walk/would walk/would walk/would walk/"},
      {"walk", 20, "to walk/"},
      {"walk", 21, "walking/"},
      {"walk", 22, "walked/"},
      {"make", 21, "mak+ing/"},
      {"cry", 0, "cry/cry/cr+ies/cry/cry/cry/"},
      {"cry", 22, "cr+ied/"},
      {"die", 21, "d+ying/"},
      {"stop", 21, "stop+ping/"},
      {"watch", 0, "watch/watch/watch+es/watch/watch/watch/"},
  });
  // A tense without forms gives the empty string, not a list of empty cells.
  for (int tense : {4, 6, 9, 14, 16, 18, 19, 23, 32}) EXPECT_EQ(Inflect("walk", tense), "") << tense;
}

TEST_F(English, IrregularVerbs) {
  // "*" stands before the irregular letters. Where a verb has two forms, ";" separates them inside
  // the cell and their order counts: type 27 puts "learn*t" before "learned".
  ExpectForms({
      {"be", 0, "*am/*are/*is/*are/*are/*are/"},
      {"be", 2, "*was/*were/*was/*were/*were/*were/"},
      {"be", 21, "b++eing/"},
      {"be", 22, "be*en/"},
      {"have", 0, "have/have/ha*s/have/have/have/"},
      {"do", 0, "do/do/do*es/do/do/do/"},
      {"go", 2, "*went/*went/*went/*went/*went/*went/"},
      {"go", 22, "go*ne/"},
      {"can", 0, "can/can/can*/can/can/can/"},  // no "s"
      {"can", 2, "c*ould/c*ould/c*ould/c*ould/c*ould/c*ould/"},
      {"put", 2, "put*/put*/put*/put*/put*/put*/"},
      {"put", 21, "put+ting/"},
      {"learn", 2, "learn*t;learned/learn*t;learned/learn*t;learned/learn*t;learned/learn*t;learned/learn*t;learned/"},
      {"learn", 21, "learning/"},  // its type doubles only where the word asks for it
      {"catch", 0, "catch/catch/catch+es/catch/catch/catch/"},
      {"catch", 2, "ca*ught/ca*ught/ca*ught/ca*ught/ca*ught/ca*ught/"},
      {"quiz", 0, "quiz/quiz/quiz+z+es/quiz/quiz/quiz/"},
      {"quiz", 22, "quiz+zed/"},
      {"travel", 2, "traveled;travel+led/traveled;travel+led/traveled;travel+led/traveled;travel+led/"
                    "traveled;travel+led/traveled;travel+led/"},
      {"travel", 21, "traveling;travel+ling/"},
      {"travel", 22, "traveled;travel+led/"},
      {"thrive", 2, "thr*ove (E)/thr*ove (E)/thr*ove (E)/thr*ove (E)/thr*ove (E)/thr*ove (E)/"},
      // Listed because the ending guess gets them wrong.
      {"ski", 2, "skied/skied/skied/skied/skied/skied/"},
      {"ski", 21, "skiing/"},
      {"admit", 2, "admit+ted/admit+ted/admit+ted/admit+ted/admit+ted/admit+ted/"},
  });
}

TEST_F(English, OwnRules) {
  // "dream" has the same type 27 as "learn", but its own rule reverses the order to
  // "dreamed;dream*t". The rule of "melt" leaves the regular participle first and adds "m*olten"
  // after it.
  ExpectForms({
      {"dream", 2, "dreamed;dream*t/dreamed;dream*t/dreamed;dream*t/dreamed;dream*t/dreamed;dream*t/dreamed;dream*t/"},
      {"dream", 22, "dreamed;dream*t/"},
      {"melt", 22, "melted;m*olten/"},
      {"dive", 3, "dived/dived/dived/dived/dived/dived/"},  // the American form goes with norm 0
  });
  // Under norm 2 the U form is kept and moved to the front, so the form added by the rule of
  // "dive" comes before "dived".
  ScopedOptions american{{Option::OptLEng_norm, 2}};
  EXPECT_EQ(InflectCell("dive", 2, 1), "d*ove (U);dived");
}

TEST_F(English, PresentParticipleKeepsTheEOfOe) {
  // A final e is dropped in "lov+ing" but stays after o, e or y. Of these verbs only "canoe" is in
  // the fixture list, so the others also test the guessed type.
  ExpectForms({
      {"hoe", 21, "hoeing/"},
      {"shoe", 21, "shoeing/"},
      {"toe", 21, "toeing/"},
      {"canoe", 21, "canoeing/"},
      {"see", 21, "seeing/"},
      {"dye", 21, "dyeing/"},
      {"love", 21, "lov+ing/"},
  });
}

TEST_F(English, CompoundTensesWithHave) {
  // Each form joins a form of "have" to the past participle, and the marks of the parts are gone:
  // "ha*s" gives "has", "go*ne" gives "gone" and "be*en" gives "been".
  ExpectForms({
      {"walk", 10, "have walked/have walked/has walked/have walked/have walked/have walked/"},
      {"go", 12, "had gone/had gone/had gone/had gone/had gone/had gone/"},
      {"be", 15, "will have been/will have been/will have been/will have been/will have been/will have been/"},
      {"walk", 30, "to have walked/"},
      {"walk", 31, "having walked/"},
  });
}

TEST_F(English, OnlyAWordEndingInALetterAToZIsAVerb) {
  // The last character has to be a lowercase a to z, so "walK" fails although "Walk" passes below.
  // "a" fails for being a single letter.
  for (const char* word : {"walK", "walké", "walk1", "walk.", "a"})
    for (int tense : {0, 2, 8, 20, 21, 22}) EXPECT_EQ(Inflect(word, tense), "") << word << " " << tense;
  // Capitals elsewhere do not matter, and an unlisted word takes the guessed type.
  EXPECT_EQ(Inflect("Walk", 0), "Walk/Walk/Walks/Walk/Walk/Walk/");
  EXPECT_EQ(Inflect("blorf", 2), "blorfed/blorfed/blorfed/blorfed/blorfed/blorfed/");
}

// The verb list of data/verbs: the auxiliaries and the verbs whose type the
// ending guess gets wrong.
class EnglishVerbList : public language_test::BuiltVerbsTest<EnglishVerbList, 20> {};

// Several of these verbs are also in FixtureVerbs with types written by hand. Here the type comes
// from the built list, so a wrong entry there fails this test even while the fixture tests pass.
TEST_F(EnglishVerbList, ListedTypes) {
  ExpectForms({
      {"have", 0, "have/have/ha*s/have/have/have/"},
      {"be", 10, "have been/have been/has been/have been/have been/have been/"},
      {"ski", 2, "skied/skied/skied/skied/skied/skied/"},
      {"quiz", 2, "quiz+zed/quiz+zed/quiz+zed/quiz+zed/quiz+zed/quiz+zed/"},
      {"admit", 21, "admit+ting/"},
      {"go", 0, "go/go/go*es/go/go/go/"},
      {"catch", 22, "ca*ught/"},
      // The types of teach and fly lacked the 3rd singular's respelling (teachs, flys).
      {"teach", 0, "teach/teach/teach+es/teach/teach/teach/"},
      {"fly", 0, "fly/fly/fl+ies/fly/fly/fly/"},
  });
}

// Forms a speaker rejects, and what stands in their place: a modal verb has
// only its present and its past, so no infinitive, participle, future,
// conditional or imperative, and no compound tense.
TEST_F(EnglishVerbList, VerbsConjugateAsSpeakersSayThem) {
  // The third value selects the cell, and 0 means the whole list: {"may", 8, 2} looks at one
  // person, {"shall", 8, 0} at the full string. The last column is the expected result, here empty
  // throughout.
  ExpectMended({
      {"must", 21, 0, "musting/", ""},
      {"can", 21, 0, "can+ning/", ""},
      {"will", 21, 0, "willing/", ""},
      {"shall", 8, 0, "/shall//Let´s shall/shall//", ""},
      {"may", 8, 2, "may", ""},
      {"must", 20, 0, "to must/", ""},
      {"can", 22, 0, "c*ould/", ""},
      {"will", 5, 1, "will will", ""},
      {"shall", 7, 3, "would shall", ""},
      {"can", 10, 3, "has could", ""},
      {"may", 12, 1, "had might", ""},
      {"must", 15, 6, "will have must", ""},
      {"will", 17, 2, "would have would", ""},
      {"shall", 30, 0, "to have should/", ""},
      {"may", 31, 0, "having might/", ""},
  });
}

}  // namespace english_test
