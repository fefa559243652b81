// Norwegian: every tense through the engine's entry point on a fixture database
// (the auxiliaries, a few verbs with own rules, the rest typed by the guess),
// the verb list of data/verbs, and the person-list endings of the steps shared
// with Danish and Nynorsk.
#include "languages/germanic/norwegian.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "languages/germanic/norwegian_common.h"
#include "tests/languages/language_fixture.h"

namespace norwegian_test {

using language_test::FixtureVerb;

constexpr std::uint8_t kNor = 25;

const std::vector<FixtureVerb> kVerbs = {
    {kNor, "ha", 2, ""},
    {kNor, "være", 1, ""},
    {kNor, "bli", 17, "E"},
    {kNor, "prøve", 7, "2"},
    {kNor, "lyse", 3, ""},
    {kNor, "kjøpe", 6, ""},
    {kNor, "kjenne", 11, ""},
    {kNor, "be", 78, "1f{>der}"},
    {kNor, "vite", 29, "1q{*et>*eit}"},
    {kNor, "grave", 80, "3f{>de}/3g{>et}"},
    {kNor, "skjelve", 94, "3q{>et}"},
    {kNor, "sove", 65, "4b{>sovnet}"},
    {kNor, "hete", 52, "4a{>hett}"},
    {kNor, "heite", 5, "0a{>hete}"},
    {kNor, "kløyve", 6, "0b{>kløve}"},
    {kNor, "syngja", 5, "0x{ja>e}"},
    // 25 letters of stem: the forms made from the entry stem need all of them.
    {kNor, "etterforskningsdokumentere", 5, "3g{>te}"},
};

class Norwegian : public language_test::LanguageTest<Norwegian, kNor> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return kVerbs; }
};

// The verb list of data/verbs.
class NorwegianVerbList : public language_test::BuiltVerbsTest<NorwegianVerbList, kNor> {};

// kaste and komme are typed 5 by the guess, gå 4 (the list has gå as 31).
TEST_F(Norwegian, GuessedVerbInEveryTense) {
  ExpectForms({
      {"kaste", 20, "kaste/"},
      {"kaste", 22, "kastet/"},
      {"kaste", 0, "kaster/kaster/kaster/kaster/kaster/kaster/"},
      {"kaste", 2, "kastet/kastet/kastet/kastet/kastet/kastet/"},
      {"kaste", 5, "vil kaste/vil kaste/vil kaste/vil kaste/vil kaste/vil kaste/"},
      {"kaste", 7, "ville kaste/ville kaste/ville kaste/ville kaste/ville kaste/ville kaste/"},
      {"kaste", 8, "/kast/////"},
      {"kaste", 10, "har kastet/har kastet/har kastet/har kastet/har kastet/har kastet/"},
      {"kaste", 12, "hadde kastet/hadde kastet/hadde kastet/hadde kastet/hadde kastet/hadde kastet/"},
      {"kaste", 15, "vil ha kastet/vil ha kastet/vil ha kastet/vil ha kastet/vil ha kastet/vil ha kastet/"},
      {"kaste", 17,
       "ville ha kastet/ville ha kastet/ville ha kastet/ville ha kastet/ville ha kastet/ville ha kastet/"},
      {"kaste", 30, "ha kastet/"},
      {"gå", 0, "går/går/går/går/går/går/"},
      {"gå", 2, "gå+dde/gå+dde/gå+dde/gå+dde/gå+dde/gå+dde/"},
      {"gå", 22, "gå+dd/"},
      // The final "e" off, then the last "m" of "mm" marked.
      {"komme", 8, "/kom+/////"},
  });
  EXPECT_EQ(InflectCell("kaste", 10, 1), "har kastet");
  // The present participle the tense tree offers, the subjunctives and the
  // tenses the language lacks have no forms.
  for (int tense : {21, 31, 1, 3, 6, 11, 13, 16, 4, 9, 23})
    EXPECT_EQ(Inflect("kaste", tense), "") << "tense " << tense;
  for (const char* word : {"kast", "hopp"})
    EXPECT_EQ(Inflect(word, 0), "") << word;
}

TEST_F(Norwegian, Auxiliaries) {
  ExpectForms({
      {"ha", 0, "har/har/har/har/har/har/"},
      {"ha", 2, "ha+dde/ha+dde/ha+dde/ha+dde/ha+dde/ha+dde/"},
      {"ha", 22, "ha+tt/"},
      {"være", 0, "*er/*er/*er/*er/*er/*er/"},
      {"være", 2, "v*ar/v*ar/v*ar/v*ar/v*ar/v*ar/"},
      {"være", 22, "vær+t/"},
      // An own "E" takes være; "2" allows both, and ha is the one taken.
      {"bli", 10, "er blitt/er blitt/er blitt/er blitt/er blitt/er blitt/"},
      {"bli", 17, "ville være blitt/ville være blitt/ville være blitt/ville være blitt/ville være blitt/"
                  "ville være blitt/"},
      {"prøve", 10, "har prøvd/har prøvd/har prøvd/har prøvd/har prøvd/har prøvd/"},
  });
  EXPECT_EQ(Analysed("bli").AuxChoice, 2);
  EXPECT_EQ(Analysed("prøve").AuxChoice, 3);
  EXPECT_EQ(Analysed("kaste").AuxChoice, 1);
}

// A verb cited in its s-form: "s" for the "r" of the present, "edes" for the
// past's "et" and "s" behind any other past, "es" for the participle's "et" or
// last letter; the auxiliary of the compound tenses stays plain.
TEST_F(Norwegian, SForms) {
  ExpectForms({
      {"kastes", 20, "kastes/"},
      {"kastes", 0, "kastes/kastes/kastes/kastes/kastes/kastes/"},
      {"kastes", 2, "kastedes/kastedes/kastedes/kastedes/kastedes/kastedes/"},
      {"kastes", 22, "kastes/"},
      {"kastes", 8, "/kastes/////"},
      {"kastes", 5, "vil kastes/vil kastes/vil kastes/vil kastes/vil kastes/vil kastes/"},
      {"kastes", 10, "har kastes/har kastes/har kastes/har kastes/har kastes/har kastes/"},
      {"kastes", 15, "vil ha kastes/vil ha kastes/vil ha kastes/vil ha kastes/vil ha kastes/vil ha kastes/"},
      {"kastes", 30, "ha kastes/"},
      // The type's second past takes the s-form too.
      {"lyses", 2, "lysedes;lys+tes/lysedes;lys+tes/lysedes;lys+tes/lysedes;lys+tes/lysedes;lys+tes/"
                   "lysedes;lys+tes/"},
      {"kjøpes", 2, "kjøptes/kjøptes/kjøptes/kjøptes/kjøptes/kjøptes/"},
      {"kjøpes", 22, "kjøp+es/"},
      // "4r{>}": the participle made anew from the stem (kjenn), not from kjen+.
      {"kjennes", 22, "kjennes/"},
  });
  const engine::VerbRecord r = Analysed("kastes");
  EXPECT_EQ(r.ClassFlag, 1);
  EXPECT_EQ(r.Stem.view(), "kast");
}

// " seg" comes off: the forms are the plain verb's, the pronouns reflexive.
TEST_F(Norwegian, ReflexiveVerb) {
  ExpectForms({
      {"kaste seg", 0, "kaster/kaster/kaster/kaster/kaster/kaster/"},
      {"kaste seg", 20, "kaste/"},
      {"kaste seg", 10, "har kastet/har kastet/har kastet/har kastet/har kastet/har kastet/"},
  });
  EXPECT_EQ(Analysed("kaste seg").Reflexive, 1);
  EXPECT_EQ(Inflect("kaste seg", 0, /*pronoun=*/true), "meg/deg/seg/oss/dere/seg/");
}

TEST_F(Norwegian, OwnRules) {
  ExpectForms({
      // "1f": a further present from the entry stem; "1q" changes the cell last.
      {"be", 0, "ber;beder/ber;beder/ber;beder/ber;beder/ber;beder/ber;beder/"},
      {"vite", 0, "v*eit/v*eit/v*eit/v*eit/v*eit/v*eit/"},
      // "3f" and then "3g" add pasts from the entry stem; "3q" replaces the past.
      {"grave", 2, "gr*ov;gravde;gravet/gr*ov;gravde;gravet/gr*ov;gravde;gravet/gr*ov;gravde;gravet/"
                   "gr*ov;gravde;gravet/gr*ov;gravde;gravet/"},
      {"skjelve", 2, "skjelvet/skjelvet/skjelvet/skjelvet/skjelvet/skjelvet/"},
      // The own "4b" is the second participle, the own "4a" the whole one.
      {"sove", 22, "sovet;sovnet/"},
      {"hete", 22, "hett/"},
      // The own "0a" is the whole infinitive; the future and the imperative
      // start from it.
      {"heite", 20, "hete/"},
      {"heite", 8, "/het/////"},
      {"heite", 0, "heiter/heiter/heiter/heiter/heiter/heiter/"},
      // "vil " stands before the whole infinitive cell, its "0b" included.
      {"kløyve", 20, "kløyve;kløve/"},
      {"kløyve", 5, "vil kløyve;kløve/vil kløyve;kløve/vil kløyve;kløve/vil kløyve;kløve/vil kløyve;kløve/"
                    "vil kløyve;kløve/"},
      {"kløyve", 8, "/kløyve;kløv/////"},
      // "0x" respells before the type's "0a" cuts: syngja, synge, syng.
      {"syngja", 0, "synger/synger/synger/synger/synger/synger/"},
      {"syngja", 20, "synge/"},
  });
}

// The forms made from the entry stem take the whole stem, not its first 20
// letters.
TEST_F(Norwegian, LongStemKeepsItsLetters) {
  EXPECT_EQ(InflectCell("etterforskningsdokumentere", 2, 1),
            "etterforskningsdokumenteret;etterforskningsdokumenterte");
}

TEST_F(NorwegianVerbList, VerbsOfTheList) {
  const struct {
    const char* verb;
    const char* present;
    const char* past;
    const char* participle;
    const char* imperative;
  } rows[] = {
      {"ha", "har", "ha+dde", "ha+tt", "ha"},
      {"være", "*er", "v*ar", "vær+t", "vær"},
      {"gå", "går", "g*ikk", "gå*tt", "gå"},
      {"komme", "kommer", "kom*", "kommet", "kom+"},
      {"kunne", "k*an", "kunne", "kunnet", ""},
      {"vite", "v*et", "vi*sste", "vi*sst", "vit"},
      {"gjøre", "gjør", "gj*orde", "gj*ort", "gjør"},
      {"si", "sier", "s*a", "s*agt", "si"},
      {"se", "ser", "s*å", "s*ett", "se"},
      {"stå", "står", "st*o+d", "stå+tt", "stå"},
      {"ta", "tar", "t*ok", "ta+tt", "ta"},
      {"skrive", "skriver", "skr*ev", "skr*evet", "skriv"},
      {"finne", "finner", "f*an+t", "f*unnet", "finn"},
      {"bryte", "bryter", "br*øt", "br*ut+t", "bryt"},
      {"kjøpe", "kjøper", "kjøpte", "kjøp+t", "kjøp"},
      {"prøve", "prøver", "prøvde", "prøv+d", "prøv"},
      {"glemme", "glemmer", "glem+te", "glem+t", "glem+"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(InflectCell(row.verb, 0, 1), row.present) << row.verb;
    EXPECT_EQ(InflectCell(row.verb, 2, 1), row.past) << row.verb;
    EXPECT_EQ(Inflect(row.verb, 22), std::string(row.participle) + "/") << row.verb;
    EXPECT_EQ(InflectCell(row.verb, 8, 2), row.imperative) << row.verb;
  }
}

// A type's person list stands in place of its ending set, item i for person i.
TEST(NorwegianCommon, PersonListInPlaceOfTheEndingSet) {
  constexpr norwegian_common::Language kLanguage{{kNor, ""}, " seg", "s"};
  rule_ops::Cells c;
  rule_ops::FillCells(c, "kan");
  norwegian_common::AddEndings(c, kLanguage, '1', rule_ops::RuleKeys("1p1/1s{n>n/nst/n/nne/nne/nne/}"));
  EXPECT_EQ(rule_ops::JoinCells(c), "kan/kanst/kan/kanne/kanne/kanne/");
  rule_ops::FillCells(c, "kast");
  norwegian_common::AddEndings(c, kLanguage, '3', rule_ops::RuleKeys("3p0"));
  EXPECT_EQ(rule_ops::JoinCells(c), "kaster/kaster/kaster/kaster/kaster/kaster/");
}

// Forms a speaker rejects, and what stands in their place: a verb of one
// syllable keeps its vowel in the imperative, a modal verb has none.
TEST_F(NorwegianVerbList, VerbsConjugateAsSpeakersSayThem) {
  ExpectMended({
      {"se", 8, 2, "s", "se"},
      {"be", 8, 2, "b", "be"},
      {"le", 8, 0, "/l/////", "/le/////"},
      {"kunne", 8, 0, "/kunn/////", ""},
      {"burde", 8, 0, "/burd/////", ""},
  });
}

}  // namespace norwegian_test
