// Nynorsk: every tense through the engine's entry point on a fixture database
// (ha, a few verbs with own rules, the rest typed by their last letter), and
// the verb list of data/verbs.
#include "languages/germanic/nynorsk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/languages/language_fixture.h"

namespace nynorsk_test {

using language_test::FixtureVerb;

constexpr std::uint8_t kNyn = 77;

const std::vector<FixtureVerb> kVerbs = {
    {kNyn, "ha", 87, ""},
    {kNyn, "vere", 10, "1a{ver>*er}/3a{ver>*var}/4a{>vore}"},
    {kNyn, "syna", 9, ""},
    {kNyn, "lære", 3, ""},
    {kNyn, "bu", 85, ""},
    {kNyn, "meine", 1, "1f{>er/er/er/er/er/er/}"},
    // 24 letters of stem: the forms made from the entry stem need all of them.
    {kNyn, "etterforskingsdokumentere", 1, "3q{>te}"},
};

class Nynorsk : public language_test::LanguageTest<Nynorsk, kNyn> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return kVerbs; }
};

// The verb list of data/verbs.
class NynorskVerbList : public language_test::BuiltVerbsTest<NynorskVerbList, kNyn> {};

// kaste is typed 1 by its "e": set 1 "ar", past set 2 "a", participle "4a{>a}".
TEST_F(Nynorsk, DefaultTypeInEveryTense) {
  ExpectForms({
      {"kaste", 20, "kaste/"},
      {"kaste", 22, "kasta/"},
      {"kaste", 0, "kastar/kastar/kastar/kastar/kastar/kastar/"},
      {"kaste", 2, "kasta/kasta/kasta/kasta/kasta/kasta/"},
      {"kaste", 5, "vil kaste/vil kaste/vil kaste/vil kaste/vil kaste/vil kaste/"},
      {"kaste", 7, "ville kaste/ville kaste/ville kaste/ville kaste/ville kaste/ville kaste/"},
      {"kaste", 8, "/kast/////"},
      // The perfects are the module's own.
      {"kaste", 10, "har kasta/har kasta/har kasta/har kasta/har kasta/har kasta/"},
      {"kaste", 12, "hadde kasta/hadde kasta/hadde kasta/hadde kasta/hadde kasta/hadde kasta/"},
      {"kaste", 15, "vil ha kasta/vil ha kasta/vil ha kasta/vil ha kasta/vil ha kasta/vil ha kasta/"},
      {"kaste", 17, "ville ha kasta/ville ha kasta/ville ha kasta/ville ha kasta/ville ha kasta/ville ha kasta/"},
      {"kaste", 30, "kaste/"},
      // An -a infinitive takes type 2.
      {"kasta", 0, "kastar/kastar/kastar/kastar/kastar/kastar/"},
      {"kasta", 20, "kasta/"},
  });
  // The subjunctive ids answer the indicative.
  for (int tense : {0, 2, 5, 10, 12, 15}) EXPECT_EQ(Inflect("kaste", tense + 1), Inflect("kaste", tense)) << tense;
  for (int tense : {21, 23, 31, 32, 4, 9, 14, 18, 19, 24})
    EXPECT_EQ(Inflect("kaste", tense), "") << "tense " << tense;
  // Neither "e" nor "a", nor a listed verb: none.
  EXPECT_EQ(Inflect("kast", 0), "");
}

// An s-form gives back its "st" in the infinitive and the future; its present
// and past take "s". One whose plain verb is not listed is no verb.
TEST_F(Nynorsk, SForms) {
  ExpectForms({
      {"synast", 20, "synast/"},
      {"synast", 5, "vil synast/vil synast/vil synast/vil synast/vil synast/vil synast/"},
      {"synast", 0, "synes/synes/synes/synes/synes/synes/"},
      {"synast", 2, "syntes/syntes/syntes/syntes/syntes/syntes/"},
      {"synast", 22, "synt/"},
      {"synast", 30, "syna/"},
      {"synast", 15, "vil ha synt/vil ha synt/vil ha synt/vil ha synt/vil ha synt/vil ha synt/"},
      {"kastast", 0, ""},
      {"kastast", 20, ""},
  });
}

TEST_F(Nynorsk, ReflexiveVerb) {
  ExpectForms({
      {"kaste seg", 0, "kastar/kastar/kastar/kastar/kastar/kastar/"},
      {"kaste seg", 20, "kaste/"},
  });
  EXPECT_EQ(Analysed("kaste seg").Reflexive, 1);
  EXPECT_EQ(Inflect("kaste seg", 0, /*pronoun=*/true), "meg/deg/seg/oss/dykk/seg/");
}

TEST_F(Nynorsk, TypesAndOwnRules) {
  ExpectForms({
      {"ha", 0, "har/har/har/har/har/har/"},
      {"ha", 2, "hadde/hadde/hadde/hadde/hadde/hadde/"},
      {"ha", 10, "har hatt/har hatt/har hatt/har hatt/har hatt/har hatt/"},
      {"vere", 0, "*er/*er/*er/*er/*er/*er/"},
      {"vere", 2, "*var/*var/*var/*var/*var/*var/"},
      {"vere", 22, "vore/"},
      // The perfects take the participle without its marks.
      {"vere", 12, "hadde vore/hadde vore/hadde vore/hadde vore/hadde vore/hadde vore/"},
      // "3f{>te/te/te/te/te/te/}": each past cell gets the entry stem + "te".
      {"lære", 2, "lærde;lærte/lærde;lærte/lærde;lærte/lærde;lærte/lærde;lærte/lærde;lærte/"},
      // The type's "4b": a second participle made from the first.
      {"bu", 22, "budd;butt/"},
      // The own "1f" adds item i of its list to the entry stem.
      {"meine", 0, "meinar;meiner/meinar;meiner/meinar;meiner/meinar;meiner/meinar;meiner/meinar;meiner/"},
  });
}

// The forms made from the entry stem take the whole stem, not its first 20
// letters.
TEST_F(Nynorsk, LongStemKeepsItsLetters) {
  EXPECT_EQ(InflectCell("etterforskingsdokumentere", 2, 1), "etterforskingsdokumenterte");
}

TEST_F(NynorskVerbList, VerbsOfTheList) {
  const struct {
    const char* verb;
    const char* present;
    const char* past;
    const char* participle;
  } rows[] = {
      {"ha", "har", "hadde", "hatt"},
      {"vere", "*er", "*var", "vore"},
      {"gå", "går", "g*jekk", "gått"},
      {"sjå", "ser", "s*åg", "s*ett"},
      {"kunne", "k*an", "kunne", "kunna"},
      {"vita", "v*eit", "v*isste", "v*isst"},
      {"koma", "k*jem", "kom", "kome*"},
      {"skrive", "skriv", "skr*eiv", "skriv*e"},
      {"ride", "rid;rir", "r*eid", "rid*e"},
      {"finne", "finn", "f*ann", "f*unne"},
      {"halde", "h*eld", "h*eldt", "hald*e"},
      {"kjøpe", "kjøper", "kjøpte", "kjøpt"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(InflectCell(row.verb, 0, 1), row.present) << row.verb;
    EXPECT_EQ(InflectCell(row.verb, 2, 1), row.past) << row.verb;
    EXPECT_EQ(Inflect(row.verb, 22), std::string(row.participle) + "/") << row.verb;
  }
  EXPECT_EQ(InflectCell("gå", 10, 1), "har gått");
}

// Forms a speaker rejects, and what stands in their place: a verb of one
// syllable keeps its vowel in the imperative, a modal verb has none.
TEST_F(NynorskVerbList, VerbsConjugateAsSpeakersSayThem) {
  ExpectMended({
      {"sjå", 8, 2, "s", "sjå"},
      {"kunne", 8, 0, "/kunn/////", ""},
      {"skula", 8, 0, "/skul/////", ""},
  });
}

}  // namespace nynorsk_test
