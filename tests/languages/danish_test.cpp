// Danish: every tense through the engine's entry point on a fixture database
// (the auxiliaries, a few verbs with own rules, the rest typed by the guess),
// and the verb list of data/verbs.
#include "languages/germanic/danish.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/languages/language_fixture.h"

namespace danish_test {

using language_test::FixtureVerb;

constexpr std::uint8_t kDan = 26;

const std::vector<FixtureVerb> kVerbs = {
    {kDan, "have", 2, ""},
    {kDan, "være", 1, ""},
    {kDan, "komme", 51, "E"},
    {kDan, "tage", 16, "0b{>ta}"},
    {kDan, "bede", 55, "0a{bede>be}"},
    {kDan, "lyse", 72, "3f{>de}/3g{>ed}"},
    {kDan, "æde", 65, "4a{æ>å}"},
    {kDan, "sove", 55, "4b{>sovnet}"},
    {kDan, "true", 17, ""},
    // 25 letters of stem: the forms made from the entry stem need all of them.
    {kDan, "efterforskningsdokumentere", 3, "3g{>te}"},
};

class Danish : public language_test::LanguageTest<Danish, kDan> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return kVerbs; }
};

// The verb list of data/verbs.
class DanishVerbList : public language_test::BuiltVerbsTest<DanishVerbList, kDan> {};

// kaste, vaske and se are typed 3 by the guess.
TEST_F(Danish, GuessedVerbInEveryTense) {
  ExpectForms({
      {"kaste", 20, "kaste/"},
      {"kaste", 22, "kastet/"},
      {"kaste", 0, "kaster/kaster/kaster/kaster/kaster/kaster/"},
      {"kaste", 2, "kastede/kastede/kastede/kastede/kastede/kastede/"},
      {"kaste", 5, "vil kaste/vil kaste/vil kaste/vil kaste/vil kaste/vil kaste/"},
      {"kaste", 7, "ville kaste/ville kaste/ville kaste/ville kaste/ville kaste/ville kaste/"},
      {"kaste", 8, "/kast/////"},
      {"kaste", 10, "har kastet/har kastet/har kastet/har kastet/har kastet/har kastet/"},
      {"kaste", 12, "havde kastet/havde kastet/havde kastet/havde kastet/havde kastet/havde kastet/"},
      {"kaste", 15, "vil have kastet/vil have kastet/vil have kastet/vil have kastet/vil have kastet/"
                    "vil have kastet/"},
      {"kaste", 30, "have kastet/"},
  });
  for (int tense : {21, 31, 1, 3, 6, 11, 13, 16, 4, 9, 23})
    EXPECT_EQ(Inflect("kaste", tense), "") << "tense " << tense;
  for (const char* word : {"kast", "hopp"}) EXPECT_EQ(Inflect(word, 0), "") << word;
}

TEST_F(Danish, Auxiliaries) {
  ExpectForms({
      {"have", 0, "ha*r/ha*r/ha*r/ha*r/ha*r/ha*r/"},
      {"have", 2, "havde/havde/havde/havde/havde/havde/"},
      {"have", 22, "ha*f+t/"},
      {"være", 0, "*er/*er/*er/*er/*er/*er/"},
      {"være", 22, "været/"},
      // "E": være.
      {"komme", 10, "er kommet/er kommet/er kommet/er kommet/er kommet/er kommet/"},
      {"komme", 12, "var kommet/var kommet/var kommet/var kommet/var kommet/var kommet/"},
      {"komme", 30, "være kommet/"},
  });
}

// " sig" and the "s" of an s-form show in the infinitive and the future alone,
// never on the auxiliary, which keeps the main verb's record.
TEST_F(Danish, ReflexiveAndSForms) {
  ExpectForms({
      {"vaske sig", 20, "vaske sig/"},
      {"vaske sig", 5, "vil vaske sig/vil vaske sig/vil vaske sig/vil vaske sig/vil vaske sig/vil vaske sig/"},
      {"vaske sig", 0, "vasker/vasker/vasker/vasker/vasker/vasker/"},
      {"vaske sig", 30, "have vasket/"},
      {"vaske sig", 15, "vil have vasket/vil have vasket/vil have vasket/vil have vasket/vil have vasket/"
                        "vil have vasket/"},
      // Behind every alternative of the infinitive.
      {"tage sig", 20, "tage sig;ta sig/"},
      {"tage sig", 7, "ville tage sig;ta sig/ville tage sig;ta sig/ville tage sig;ta sig/ville tage sig;ta sig/"
                      "ville tage sig;ta sig/ville tage sig;ta sig/"},
      {"kastes", 20, "kastes/"},
      {"kastes", 5, "vil kastes/vil kastes/vil kastes/vil kastes/vil kastes/vil kastes/"},
      {"kastes", 0, "kaster/kaster/kaster/kaster/kaster/kaster/"},
      {"kastes", 2, "kastede/kastede/kastede/kastede/kastede/kastede/"},
      {"kastes", 22, "kastet/"},
      {"kastes", 30, "have kastet/"},
      {"kastes", 15, "vil have kastet/vil have kastet/vil have kastet/vil have kastet/vil have kastet/"
                     "vil have kastet/"},
  });
  EXPECT_EQ(Analysed("vaske sig").Reflexive, 1);
}

// Only the 2nd singular: the stem, a doubled last letter written once with
// "+"; a verb of one syllable keeps its vowel (se: the type cuts the e).
TEST_F(Danish, Imperative) {
  ExpectForms({
      {"komme", 8, "/kom+/////"},
      {"sætte", 8, "/sæt+/////"},
      {"kaste", 8, "/kast/////"},
      {"se", 8, "/se/////"},
      {"gå", 8, "/gå/////"},
  });
}

TEST_F(Danish, OwnRules) {
  ExpectForms({
      // The own "0a" changes the infinitive, "0b" adds a second one.
      {"bede", 20, "be/"},
      {"tage", 20, "tage;ta/"},
      {"tage", 5, "vil tage;ta/vil tage;ta/vil tage;ta/vil tage;ta/vil tage;ta/vil tage;ta/"},
      // Own "3f", the type's "3f", then own "3g", each from the entry stem.
      {"lyse", 2, "lysede;lysde;lys+te;lysed/lysede;lysde;lys+te;lysed/lysede;lysde;lys+te;lysed/"
                  "lysede;lysde;lys+te;lysed/lysede;lysde;lys+te;lysed/lysede;lysde;lys+te;lysed/"},
      // The own "4a" before the type's; the own "4b", else the type's, a second
      // participle.
      {"æde", 22, "åd+t/"},
      {"sove", 22, "sovet;sovnet/"},
      {"true", 22, "tru+dd;truet/"},
  });
}

// The forms made from the entry stem take the whole stem, not its first 20
// letters.
TEST_F(Danish, LongStemKeepsItsLetters) {
  EXPECT_EQ(InflectCell("efterforskningsdokumentere", 2, 1),
            "efterforskningsdokumenterede;efterforskningsdokumenterte");
}

TEST_F(DanishVerbList, VerbsOfTheList) {
  const struct {
    const char* verb;
    const char* present;
    const char* past;
    const char* participle;
    const char* imperative;
  } rows[] = {
      {"have", "ha*r", "havde", "ha*f+t", "hav"},
      {"være", "*er", "v*ar", "været", "vær"},
      {"gå", "går", "g*ik", "gået", "gå"},
      {"komme", "kommer", "kom*", "kommet", "kom+"},
      {"blive", "bliver", "bl*ev", "bl*evet", "bliv"},
      {"gøre", "gør", "g*jorde", "g*jort", "gør"},
      {"sige", "siger", "s*agde", "s*agt", "sig"},
      {"se", "ser", "så*", "se+t", "se"},
      {"give", "giver", "g*av", "givet", "giv"},
      {"sætte", "sætter", "s*atte", "s*at+", "sæt+"},
      {"drikke", "drikker", "dr*ak", "dr*ukket", "drik+"},
      {"ligge", "ligger", "lå*", "ligget", "lig+"},
      {"købe", "køber", "købte", "køb+t", "køb"},
      {"glemme", "glemmer", "glem+te", "glem++t", "glem+"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(InflectCell(row.verb, 0, 1), row.present) << row.verb;
    EXPECT_EQ(InflectCell(row.verb, 2, 1), row.past) << row.verb;
    EXPECT_EQ(Inflect(row.verb, 22), std::string(row.participle) + "/") << row.verb;
    EXPECT_EQ(InflectCell(row.verb, 8, 2), row.imperative) << row.verb;
  }
  EXPECT_EQ(InflectCell("gå", 10, 1), "er gået");
  EXPECT_EQ(InflectCell("blive", 10, 1), "er blevet");
}

// Forms a speaker rejects, and what stands in their place: a modal verb has
// no imperative.
TEST_F(DanishVerbList, VerbsConjugateAsSpeakersSayThem) {
  ExpectMended({
      {"kunne", 8, 0, "/kun+/////", ""},
      {"ville", 8, 0, "/vil+/////", ""},
      {"burde", 8, 0, "/burd/////", ""},
  });
}

}  // namespace danish_test
