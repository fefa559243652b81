// Swedish: the type guess directly, every tense through the engine's entry
// point against the verb list of data/verbs with the options set row by row,
// and a fixture database for what only the database decides (the auxiliary's
// second lookup, a verb's own past and supine).
#include "languages/germanic/swedish.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pipeline.h"
#include "engine/state.h"
#include "tests/languages/language_fixture.h"

namespace swedish_test {

using engine::Option;
using language_test::FixtureVerb;
using language_test::ScopedOptions;

constexpr std::uint8_t kSve = 21;

// The verb list of data/verbs.
class Swedish : public language_test::BuiltVerbsTest<Swedish, kSve> {
 protected:
  // A tense asked with OptLSve_archaism, OptLSve_conjunctive and
  // OptLAll_archaism as the row gives them; every option is 0 again after.
  struct Row {
    const char* verb;
    int tense;
    int archaism;
    int conjunctive;
    int keepArchaic;
    const char* want;
  };
  static void ExpectRows(std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
      const ScopedOptions options({{Option::OptLSve_archaism, row.archaism},
                                   {Option::OptLSve_conjunctive, row.conjunctive},
                                   {Option::OptLAll_archaism, row.keepArchaic}});
      EXPECT_EQ(Inflect(row.verb, row.tense), row.want)
          << row.verb << ", tense " << row.tense << ", archaism " << row.archaism << ", conjunctive "
          << row.conjunctive << ", all archaism " << row.keepArchaic;
    }
  }
};

TEST(SwedishGuess, TypeFromTheLastLetters) {
  const struct {
    std::string_view verb;
    int type;
  } rows[] = {
      {"hoppa", 1}, {"höra", 8}, {"betyda", 9}, {"möta", 10}, {"sända", 11}, {"ringa", 2},
      {"känna", 13}, {"lysa", 3}, {"läsa", 3}, {"köpa", 3}, {"glömma", 12},
      {"ställa", 2}, {"tycka", 3}, {"skicka", 1}, {"äcka", 3}, {"väcka", 3}, {"leha", 0},
      {"tro", 4}, {"gå", 4}, {"dö", 0}, {"klä", 0}, {"sy", 4}, {"a", 0}, {"", 0},
      // Not a verb unless the database lists it.
      {"hoppi", 0}, {"hopp", 0},
      // Three letters have no fourth from the end: the letter before the word
      // (here the first of the text it is cut from) is none, and no test reads it.
      {std::string_view("ämma").substr(1), 1}, {"ämma", 12},
      {std::string_view("änna").substr(1), 1}, {"änna", 13},
      {std::string_view("ycka").substr(1), 1}, {"ycka", 3},
  };
  for (const auto& row : rows) EXPECT_EQ(conj_sve::GuessSwedishVerbType(row.verb), row.type) << row.verb;
}

TEST_F(Swedish, VerbTypes) {
  const struct {
    const char* verb;
    int type;
  } rows[] = {
      {"glömma", 12}, {"känna", 13}, {"hoppas", 1},
      // The list: the deponent found under its "s", the auxiliary under hava.
      {"minnas", 13}, {"ha", 14}, {"vara", 37},
      {"hoppi", 0},
  };
  for (const auto& row : rows) EXPECT_EQ(engine::VerbTypeOf(kSve, row.verb), row.type) << row.verb;
  for (int tense : {0, 1, 2, 3, 5, 7, 8, 10, 11, 12, 13, 15, 17, 20, 21, 22, 30, 31})
    EXPECT_EQ(Inflect("hoppi", tense), "") << "tense " << tense;
}

// A deponent keeps its "s" through the paradigm; the compound tenses put it on
// the supine, the auxiliary stays plain.
TEST_F(Swedish, DeponentInEveryTense) {
  ExpectForms({
      {"hoppas", 0, "hoppas/hoppas/hoppas/hoppas/hoppas/hoppas/"},
      {"hoppas", 1, "må hoppas/må hoppas/må hoppas/må hoppas/må hoppas/må hoppas/"},
      {"hoppas", 2, "hoppades/hoppades/hoppades/hoppades/hoppades/hoppades/"},
      {"hoppas", 3, "skulle hoppas/skulle hoppas/skulle hoppas/skulle hoppas/skulle hoppas/skulle hoppas/"},
      {"hoppas", 5, "skall hoppas/skall hoppas/skall hoppas/skall hoppas/skall hoppas/skall hoppas/"},
      {"hoppas", 7, "skulle hoppas/skulle hoppas/skulle hoppas/skulle hoppas/skulle hoppas/skulle hoppas/"},
      {"hoppas", 8, "/hoppas//Låt oss hoppas/hoppas//"},
      {"hoppas", 10, "har hoppats/har hoppats/har hoppats/har hoppats/har hoppats/har hoppats/"},
      {"hoppas", 12, "hade hoppats/hade hoppats/hade hoppats/hade hoppats/hade hoppats/hade hoppats/"},
      {"hoppas", 15,
       "skall ha hoppats/skall ha hoppats/skall ha hoppats/skall ha hoppats/skall ha hoppats/skall ha hoppats/"},
      {"hoppas", 20, "hoppas/"},
      {"hoppas", 21, "hoppande/"},
      {"hoppas", 22, "hoppats/"},
      {"hoppas", 30, "ha hoppats/"},
      {"hoppas", 31, "havande hoppats/"},
      // Class 2 drops the "e" of -er with the "r" and the "a" in the imperative.
      {"minnas", 0, "minns/minns/minns/minns/minns/minns/"},
      {"minnas", 8, "/minns//Låt oss minnas/minns//"},
      {"minnas", 22, "min+ts/"},
      {"finnas", 2, "f*anns/f*anns/f*anns/f*anns/f*anns/f*anns/"},
      {"synas", 0, "syns/syns/syns/syns/syns/syns/"},
      {"läsas", 0, "läse+s/läse+s/läse+s/läse+s/läse+s/läse+s/"},
      {"göras", 0, "gör+s/gör+s/gör+s/gör+s/gör+s/gör+s/"},
  });
}

// The tenses the language lacks answer "".
TEST_F(Swedish, TensesWithoutForms) {
  for (int tense : {4, 6, 9, 14, 16, 18, 19, 23, 24, 25, 26, 27, 28, 29, 32, 33})
    EXPECT_EQ(Inflect("kasta", tense), "") << "tense " << tense;
}

// One verb of each kind of the list, read in the present, past, supine and
// imperative (cell 2).
TEST_F(Swedish, VerbsOfTheList) {
  const struct {
    const char* verb;
    const char* present;
    const char* past;
    const char* supine;
    const char* imperative;
  } rows[] = {
      {"kasta", "kastar", "kastade", "kastat", "kasta"},
      {"köpa", "köper", "köp+te", "köpt", "köp"},
      {"ringa", "ringer", "ringde", "ringt", "ring"},
      {"höra", "hör+", "hörde", "hört", "hör"},
      {"glömma", "glömmer", "glöm+de", "glöm+t", "glöm+"},
      {"bo", "bor", "bo+dde", "bo+tt", "bo"},
      {"vara", "*är", "var*", "var*it", "var"},
      {"gå", "går", "g*ick", "gå*tt", "gå"},
      {"komma", "kommer", "ko*m", "komm*it", "kom*"},
      {"göra", "gör+", "g*jorde", "g*jort", "gör"},
      {"kunna", "k*an", "kun*de", "kunnat", ""},
      {"skola", "skal*l", "sk*ul*le", "skolat", ""},
      {"vilja", "vil*l", "vil*le", "v*elat", ""},
      {"skriva", "skriver", "skr*ev", "skriv*it", "skriv"},
      {"skjuta", "skjuter", "sk*öt", "skjut*it", "skjut"},
      {"finna", "finner", "f*ann", "f*unn*it", "finn"},
      {"stå", "står", "st*od", "stå+tt", "stå"},
      {"slå", "slår", "sl*og", "sl*ag*it", "slå"},
      {"ligga", "ligger", "l*åg", "leg*at", "ligg"},
      {"se", "ser", "s*åg", "se*tt", "se"},
      {"lägga", "lägger", "l*ade", "l*agt", "lägg"},
      {"veta", "vet+", "v*isste", "vetat", "vet"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(InflectCell(row.verb, 0, 1), row.present) << row.verb;
    EXPECT_EQ(InflectCell(row.verb, 2, 1), row.past) << row.verb;
    EXPECT_EQ(Inflect(row.verb, 22), std::string(row.supine) + "/") << row.verb;
    EXPECT_EQ(InflectCell(row.verb, 8, 2), row.imperative) << row.verb;
  }
  ExpectForms({{"bo", 21, "bo+ende/"}, {"kasta", 21, "kastande/"}});
}

TEST_F(Swedish, ArchaicPlurals) {
  ExpectRows({
      {"kasta", 0, 1, 0, 0, "kastar/kastar/kastar/kasta/kasta/kasta/"},
      {"kasta", 5, 1, 0, 0, "skall kasta/skall kasta/skall kasta/skola kasta/skola kasta/skola kasta/"},
      {"kasta", 0, 2, 0, 0, "kastar/kastar/kastar/kasta/kasten/kasta/"},
      {"kasta", 2, 2, 0, 0, "kastade/kastade/kastade/kastade/kastaden/kastade/"},
      {"kasta", 5, 2, 0, 0, "skall kasta/skall kasta/skall kasta/skola kasta/skolen kasta/skola kasta/"},
      {"kasta", 7, 2, 0, 0, "skulle kasta/skulle kasta/skulle kasta/skulle kasta/skullen kasta/skulle kasta/"},
      {"kasta", 8, 2, 0, 0, "/kasta//kastom/kasten//"},
      {"gå", 0, 2, 0, 0, "går/går/går/gå/gån/gå/"},
      {"vara", 0, 1, 0, 0, "*är/*är/*är/äro*/vara/äro*/"},
      {"vara", 0, 2, 0, 0, "*är/*är/*är/äro*/ären*/äro*/"},
      // The strong past: the old plural, its 2nd person in -en at level 2.
      {"skriva", 2, 1, 0, 0, "skr*ev/skr*ev/skr*ev/skr*evo/skr*evo/skr*evo/"},
      {"skriva", 2, 2, 0, 0, "skr*ev/skr*ev/skr*ev/skr*evo/skr*even/skr*evo/"},
      {"finna", 2, 1, 0, 0, "f*ann/f*ann/f*ann/f**unno/f**unno/f**unno/"},
      {"gå", 2, 1, 0, 0, "g*ick/g*ick/g*ick/g*ingo/g*ingo/g*ingo/"},
      // A deponent's old plural is its infinitive where the present differs.
      {"minnas", 0, 1, 0, 0, "minns/minns/minns/minnas/minnas/minnas/"},
      {"hoppas", 0, 1, 0, 0, "hoppas/hoppas/hoppas/hoppas/hoppas/hoppas/"},
      // The old 2nd singular and plurals of the imperative named by the type.
      {"ha", 8, 2, 0, 0, "/hav//havom/haven//"},
      // A level above 2 acts as 1, the future and imperative included.
      {"kasta", 0, 3, 0, 0, "kastar/kastar/kastar/kasta/kasta/kasta/"},
      {"kasta", 5, 3, 0, 0, "skall kasta/skall kasta/skall kasta/skola kasta/skola kasta/skola kasta/"},
      {"kasta", 7, 3, 0, 0, "skulle kasta/skulle kasta/skulle kasta/skulle kasta/skulle kasta/skulle kasta/"},
      {"kasta", 8, 3, 0, 0, "/kasta//Låt oss kasta/kasta//"},
      {"kasta", 1, 3, 0, 0, "må kasta/må kasta/må kasta/må kasta/må kasta/må kasta/"},
  });
  // The pronoun column writes "I" for level 2 only.
  const struct {
    int level;
    const char* want;
  } pronouns[] = {{0, "jag/du/han/vi/ni/de/"}, {2, "jag/du/han/vi/I/de/"}, {3, "jag/du/han/vi/ni/de/"}};
  for (const auto& row : pronouns) {
    const ScopedOptions options({{Option::OptLSve_archaism, row.level}});
    EXPECT_EQ(Inflect("kasta", 0, true), row.want) << "level " << row.level;
  }
}

TEST_F(Swedish, Subjunctives) {
  ExpectRows({
      {"kasta", 1, 0, 0, 0, "må kasta/må kasta/må kasta/må kasta/må kasta/må kasta/"},
      {"kasta", 1, 2, 0, 0, "må kasta/må kasta/må kasta/må kasta/mån kasta/må kasta/"},
      // The synthetic present needs an archaic level as well.
      {"kasta", 1, 0, 1, 0, "må kasta/må kasta/må kasta/må kasta/må kasta/må kasta/"},
      {"kasta", 1, 1, 1, 0, "kaste/kaste/kaste/kaste/kaste/kaste/"},
      {"kasta", 1, 2, 1, 0, "kaste/kaste/kaste/kaste/kasten/kaste/"},
      {"vara", 1, 1, 1, 0, "vare/vare/vare/vare/vare/vare/"},
      {"minnas", 1, 1, 1, 0, "minnes/minnes/minnes/minnes/minnes/minnes/"},
      // The past: "skulle" and the infinitive, vara's vore, or the past itself
      // with the option (the old plural with "e" for the strong verbs).
      {"kasta", 3, 0, 0, 0, "skulle kasta/skulle kasta/skulle kasta/skulle kasta/skulle kasta/skulle kasta/"},
      {"vara", 3, 0, 0, 0, "*vore/*vore/*vore/*vore/*vore/*vore/"},
      {"vara", 3, 1, 0, 0, "skulle vara/skulle vara/skulle vara/skulle vara/skulle vara/skulle vara/"},
      {"vara", 3, 2, 0, 0, "skulle vara/skulle vara/skulle vara/skulle vara/skullen vara/skulle vara/"},
      {"kasta", 3, 0, 1, 0, "kastade/kastade/kastade/kastade/kastade/kastade/"},
      {"vara", 3, 1, 1, 0, "v*or*e/v*or*e/v*or*e/v*or*e/v*or*e/v*or*e/"},
      {"skriva", 3, 2, 1, 0, "skr*eve/skr*eve/skr*eve/skr*eve/skr*even/skr*eve/"},
      {"hoppas", 3, 0, 1, 0, "hoppades/hoppades/hoppades/hoppades/hoppades/hoppades/"},
      // The compound subjunctives are archaic: the perfect with the option, the
      // pluperfect always.
      {"hoppa", 11, 0, 0, 0, "må ha hoppat/må ha hoppat/må ha hoppat/må ha hoppat/må ha hoppat/må ha hoppat/"},
      {"hoppa", 11, 1, 1, 0, "//////"},
      {"hoppa", 13, 0, 0, 0, "//////"},
      {"hoppa", 13, 0, 0, 1,
       "½skulle ha hoppat/½skulle ha hoppat/½skulle ha hoppat/½skulle ha hoppat/½skulle ha hoppat/"
       "½skulle ha hoppat/"},
  });
}

// ha is hava's modern infinitive: only its modern forms reach the compound
// tenses, whatever OptLAll_archaism says.
TEST_F(Swedish, TheAuxiliary) {
  ExpectRows({
      {"ha", 20, 0, 0, 0, "ha/"},
      {"ha", 20, 0, 0, 1, "ha;½hava/"},
      {"ha", 0, 0, 0, 0, "har/har/har/har/har/har/"},
      {"ha", 0, 0, 0, 1, "har;hav½er/har;hav½er/har;hav½er/har;hav½er/har;hav½er/har;hav½er/"},
      {"ha", 2, 0, 0, 0, "ha+de/ha+de/ha+de/ha+de/ha+de/ha+de/"},
      {"ha", 22, 0, 0, 0, "ha*ft/"},
      {"ha", 21, 0, 0, 0, "havande/"},
      // The imperative is hava's without its "a" beside ha.
      {"ha", 8, 0, 0, 0, "/ha;hav//Låt oss ha/ha;hav//"},
      {"hoppa", 10, 0, 0, 0, "har hoppat/har hoppat/har hoppat/har hoppat/har hoppat/har hoppat/"},
      {"hoppa", 10, 0, 0, 1, "har hoppat/har hoppat/har hoppat/har hoppat/har hoppat/har hoppat/"},
      {"hoppa", 10, 1, 0, 0, "har hoppat/har hoppat/har hoppat/ha hoppat/ha hoppat/ha hoppat/"},
      {"hoppa", 15, 0, 0, 1,
       "skall ha hoppat/skall ha hoppat/skall ha hoppat/skall ha hoppat/skall ha hoppat/skall ha hoppat/"},
      // The present subjunctive leaves hava out in the modern language only.
      {"ha", 1, 0, 0, 0, "må ha/må ha/må ha/må ha/må ha/må ha/"},
      {"ha", 1, 1, 0, 0, "må ha;hava/må ha;hava/må ha;hava/må ha;hava/må ha;hava/må ha;hava/"},
      // The future and the imperative's 1st plural drop the archaic
      // alternative before the marks go, unless OptLAll_archaism keeps it.
      {"ha", 5, 0, 0, 0, "skall ha/skall ha/skall ha/skall ha/skall ha/skall ha/"},
      {"ha", 5, 0, 0, 1, "skall ha;hava/skall ha;hava/skall ha;hava/skall ha;hava/skall ha;hava/skall ha;hava/"},
      {"ha", 7, 0, 0, 0, "skulle ha/skulle ha/skulle ha/skulle ha/skulle ha/skulle ha/"},
      {"ha", 8, 0, 0, 1, "/ha;hav//Låt oss ha;hava/ha;hav//"},
  });
}

TEST_F(Swedish, FaultsMended) {
  ExpectRows({
      // The compound infinitive took the auxiliary's whole infinitive, which the
      // composition stripped to "ha;hava hoppat".
      {"hoppa", 30, 0, 0, 0, "ha hoppat/"},
      {"hoppa", 30, 0, 0, 1, "ha hoppat/"},
      {"hoppa", 11, 1, 0, 0, "må ha hoppat/må ha hoppat/må ha hoppat/må ha hoppat/må ha hoppat/må ha hoppat/"},
      // A supine built on the whole infinitive lost the last letter of the
      // compound tenses' infinitive, which has no deponent "s" (har n+tts).
      {"nås", 22, 0, 0, 0, "nå+tts/"},
      {"nås", 10, 0, 0, 0, "har nåtts/har nåtts/har nåtts/har nåtts/har nåtts/har nåtts/"},
      {"förstås", 30, 0, 0, 0, "ha förståtts/"},
      // A deponent present without an ending turned the stem's "r" into "s" (hös+).
      {"höras", 0, 0, 0, 0, "hör+s/hör+s/hör+s/hör+s/hör+s/hör+s/"},
      {"bäras", 0, 0, 0, 0, "bär+s/bär+s/bär+s/bär+s/bär+s/bär+s/"},
      {"vetas", 0, 0, 0, 0, "vet+s/vet+s/vet+s/vet+s/vet+s/vet+s/"},
      // The old 2nd plural changed ha's own present har to han, in ha and in
      // every perfect.
      {"ha", 0, 2, 0, 0, "har/har/har/ha/har/ha/"},
      {"ha", 0, 2, 0, 1, "har;hav½er/har;hav½er/har;hav½er/ha;½hava/har;hav½en/ha;½hava/"},
      {"hoppa", 10, 2, 0, 0, "har hoppat/har hoppat/har hoppat/ha hoppat/har hoppat/ha hoppat/"},
  });
}

// A fixture database: what only the database gives.
class SwedishDatabase : public language_test::LanguageTest<SwedishDatabase, kSve> {
 public:
  static const std::vector<FixtureVerb>& Verbs() {
    static const std::vector<FixtureVerb> verbs = {
        // ha without hava: its second lookup finds nothing.
        {kSve, "ha", 14, "0x{ha>hava}"},
        // An old strong past and supine beside the weak ones, the weak put first.
        {kSve, "hjälpa", 3, "2a{>½*halp}/2x/4b{>½*hulpit}"},
        // The infinitive's alternatives exchanged.
        {kSve, "bliva", 5, "0b{bliva>bli}/0z"},
    };
    return verbs;
  }
};

TEST_F(SwedishDatabase, AuxiliaryWithoutItsSecondEntry) {
  EXPECT_EQ(engine::VerbTypeOf(kSve, "ha"), 0);
  ExpectForms({
      {"ha", 0, ""},
      {"hoppa", 0, "hoppar/hoppar/hoppar/hoppar/hoppar/hoppar/"},
      {"hoppa", 22, "hoppat/"},
  });
  for (int tense : {10, 11, 12, 13, 15, 17, 30, 31}) EXPECT_EQ(Inflect("hoppa", tense), "") << "tense " << tense;
}

TEST_F(SwedishDatabase, OwnRules) {
  ExpectForms({
      {"hjälpa", 2, "hjälp+te/hjälp+te/hjälp+te/hjälp+te/hjälp+te/hjälp+te/"},
      {"hjälpa", 22, "hjälpt/"},
      {"bliva", 20, "bliva;bli/"},
  });
  const ScopedOptions keep({{Option::OptLAll_archaism, 1}});
  ExpectForms({
      {"hjälpa", 2,
       "hjälp+te;½*halp/hjälp+te;½*halp/hjälp+te;½*halp/hjälp+te;½*halp/hjälp+te;½*halp/hjälp+te;½*halp/"},
      {"hjälpa", 22, "hjälpt;½*hulpit/"},
  });
}

// Forms a speaker rejects, and what stands in their place.
TEST_F(Swedish, VerbsConjugateAsSpeakersSayThem) {
  ExpectMended({
      {"göra", 2, 1, "g*orde", "g*jorde"},
      {"göra", 22, 0, "g*ort/", "g*jort/"},
      {"bjuda", 2, 1, "b*öd", "bj*öd"},
      {"ljuga", 2, 4, "l*ög", "lj*ög"},
      // skjuta's past has no j, though its supine and old plural do.
      {"skjuta", 2, 1, "skj*öt", "sk*öt"},
      // The imperative drops what the present drops; a modal verb has none.
      {"glädja", 8, 2, "glädj", "gläd*"},
      {"stjäla", 8, 2, "stjäla", "stjäl"},
      {"veta", 8, 2, "veta", "vet"},
      // A stem in mm writes one m at the end, as in the past and supine.
      {"glömma", 8, 2, "glömm", "glöm+"},
      {"gömma", 8, 2, "gömm", "göm+"},
      {"skola", 8, 0, "/skola//Låt oss skola/skola//", ""},
  });
}

// The modern short forms of strong verbs, as they are written today beside the
// long ones (taga, bliva, giva), which keep their forms.
TEST_F(Swedish, ShortFormsOfTheStrongVerbs) {
  const struct {
    const char* verb;
    const char* infinitive;
    const char* present;
    const char* past;
    const char* supine;
    const char* imperative;
  } rows[] = {
      {"ta", "ta/", "tar", "t*og", "t*agit/", "ta"},
      {"dra", "dra/", "drar", "dr*og", "dr*agit/", "dra"},
      {"bli", "bli/", "blir", "bl*ev", "bl*iv*it/", "bli"},
      {"ge", "ge/", "ger", "g*av", "ge*tt;g*ivit/", "ge"},
      {"be", "be/", "ber", "b*ad", "be*tt/", "be"},
      {"taga", "taga/", "tager", "t*og", "tag*it/", "tag"},
      {"bliva", "bliva/", "bliver", "bl*ev", "bliv*it/", "bliv"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(Inflect(row.verb, 20), row.infinitive) << row.verb;
    EXPECT_EQ(InflectCell(row.verb, 0, 1), row.present) << row.verb;
    EXPECT_EQ(InflectCell(row.verb, 2, 1), row.past) << row.verb;
    EXPECT_EQ(Inflect(row.verb, 22), row.supine) << row.verb;
    EXPECT_EQ(InflectCell(row.verb, 8, 2), row.imperative) << row.verb;
  }
  ExpectForms({{"ta", 21, "t*agande/"},
               {"bli", 21, "bli*vande/"},
               {"ge", 21, "g*ivande/"},
               {"be", 21, "b*edjande/"},
               {"taga", 21, "tagande/"}});
  // The old plurals of the past are the long verbs' (togo, blevo, gåvo, bådo).
  const ScopedOptions options({{Option::OptLSve_archaism, 1}});
  for (const auto& [verb, plural] : {std::pair{"ta", "t*ogo"}, {"bli", "bl*evo"}, {"ge", "g**åvo"}, {"be", "b*ådo"}})
    EXPECT_EQ(InflectCell(verb, 2, 4), plural) << verb;
}

// The old plural forms: the imperative's on the stem, and "en" on a present
// without an ending.
TEST_F(Swedish, OldPluralsAsSpeakersSaidThem) {
  const ScopedOptions options({{Option::OptLSve_archaism, 2}});
  ExpectMended({
      {"vara", 8, 0, "/var//vrom/vren//", "/var//varom/varen//"},
      {"göra", 0, 5, "gön+", "gören"},
      {"bära", 0, 5, "bär+", "bären"},
      {"skjuta", 2, 4, "skj*öto", "sk*juto"},
  });
}

}  // namespace swedish_test
