// The particle languages (langids 33 to 41 and 86): every module's tenses
// through the engine's entry point on a fixture database, the forms of
// langid 39's own builders directly, and the verb lists of data/verbs.
#include "languages/particle/pcc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/pipeline.h"
#include "engine/toolkit.h"
#include "engine/verbdb.h"
#include "tests/languages/language_fixture.h"

namespace particle_test {

using language_test::FixtureVerb;

// Langid 39's perfect and gerund, with keys no type of the table holds today.
TEST(ParticleKit, PerfectParticleAndGerundEnding) {
  // Each row runs one rules string through both builders on the same stem, so a key that moves
  // only one of them shows up. In the "2a" row, "1a" would already have turned "fala" into "fale",
  // where "la" no longer occurs. "far" can therefore only come from the plain stem. "3a" changes
  // neither form.
  const struct {
    const char* rules;
    // The particle is part of the expected text, since the builder decides whether "ti " is put in
    // front.
    const char* perfect;
    // One bare form without the closing slash, because the builders are called directly and no
    // cells are joined.
    const char* gerund;
  } cases[] = {
      {"", "ti fala", "falan"},
      {"3a{a>o}", "ti fala", "falan"},
      {"1a{a>e}", "ti fale", "falen"},
      {"1a{a>e}/2a{la>r}", "ti far", "falen"},  // 2a replaces 1a, from the plain stem
      {"2p1", "fala", "falan"},                 // above 0: no particle
      {"2p0", "ti fala", "falan"},
      {"1a{a>e}/6a{>*m}", "ti fale", "fala*m"},  // 6a replaces 1a and the n
  };
  // A failing row is named by its rules string; for the first row that label is empty.
  for (const auto& c : cases) {
    EXPECT_EQ(taiv_pcc::PerfectForm("fala", c.rules).view(), c.perfect) << c.rules;
    EXPECT_EQ(taiv_pcc::GerundForm("fala", c.rules).view(), c.gerund) << c.rules;
  }
}

// --- the modules through the engine ----------------------------------------------------

// A verb list for every module; verbs the tests name without listing them take
// the default type of their last letter.
class Particle : public language_test::LanguageTest<Particle, 33> {
 public:
  // The rows carry their own langid, so one list serves ten languages although the fixture is
  // declared for 33.
  static const std::vector<FixtureVerb>& Verbs() {
    // The list is built once, on the first call, by a lambda run on the spot: it needs a loop to
    // fill it and can still be const afterwards.
    static const std::vector<FixtureVerb> verbs = [] {
      // Langid, infinitive, type and own rules. A verb has to be listed when its last letter would
      // give the wrong type: "sé" and "manjé" end alike in langid 34, yet only "sé" takes a form
      // in place of "ka".
      std::vector<FixtureVerb> v = {
        {33, "konn", 1, "0b{>konnen}"},
        {34, "sé", 2, ""},
        {34, "ni", 3, ""},
        {35, "ni", 3, ""},
        {37, "sta", 2, ""},
        {38, "sabê", 3, ""},
        {39, "va", 10, ""},
        {39, "teng", 12, ""},
        {39, "vem", 13, ""},
        {39, "podi", 14, ""},
        {86, "nyam", 1, ""},
      };
      // The own "0x", in every language that may read it.
      for (int langid : {33, 34, 35, 36, 37, 38, 39, 40, 41, 86}) v.push_back({langid, "kanta", 1, "0x{nt>nd}"});
      return v;
    }();
    return verbs;
  }

 protected:
  // Rows are filled by position, so the order of the fields matters.
  struct LangCase {
    std::uint8_t langid;
    const char* verb;
    int tense;
    // The whole answer, compared exactly. "" means no answer at all, while "//////" is an answer
    // of six empty cells.
    const char* want;
  };
  // Calls the engine with the langid of each row, as the rows of ExpectForms have no place for
  // one. A mismatch doesn't stop the remaining rows.
  static void ExpectLangForms(std::initializer_list<LangCase> cases) {
    // The langid is widened to int for the message, because a std::uint8_t would be printed as a
    // character.
    for (const LangCase& c : cases)
      EXPECT_EQ(engine::InflectVerb(c.langid, static_cast<std::uint16_t>(c.tense), c.verb, false), c.want)
          << "langid " << int(c.langid) << ", " << c.verb << ", tense " << c.tense;
  }
};

// The fifth of the six cells is the 2pl, hence the double slash before the 3pl. The imperative
// fills only the 1sg, 2sg and 1pl. "fè" is neither listed nor given a type by its last letter, so
// even the present is "".
TEST_F(Particle, Langid33LeavesTheSecondPluralEmpty) {
  ExpectLangForms({
      {33, "manje", 20, "manje/"},
      {33, "manje", 0, "manje/manje/manje/manje//manje/"},
      {33, "manje", 1, "ap manje/ap manje/ap manje/ap manje//ap manje/"},
      {33, "manje", 10, "tè manje/tè manje/tè manje/tè manje//tè manje/"},
      {33, "manje", 11, ""},
      {33, "manje", 2, "kon manje/kon manje/kon manje/kon manje//kon manje/"},
      {33, "manje", 4, "manje/manje/manje/manje//manje/"},
      {33, "manje", 5, "a manje/a manje/a manje/a manje//a manje/"},
      {33, "manje", 15, "pral manje/pral manje/pral manje/pral manje//pral manje/"},
      {33, "manje", 7, "ta manje/ta manje/ta manje/ta manje//ta manje/"},
      {33, "manje", 8, "Kitè m manje/manje!//Annou manje!///"},
      {33, "konn", 20, "konn;konnen/"},
      {33, "fè", 0, ""},
  });
}

// A type's key replaces the particle only in the tenses it names: "ni" in langid 34 is "ni*" in
// tense 0 but falls back to "té ni" in tense 2, where "sé" has "sété*". The default letters differ
// by language too: "bwè" is no verb in 34 and conjugates in 35.
TEST_F(Particle, Langids34And35ReplaceTheParticleByTheTypesKey) {
  ExpectLangForms({
      {34, "manjé", 0, "ka manjé/ka manjé/ka manjé/ka manjé/ka manjé/ka manjé/"},
      {34, "manjé", 2, "té manjé/té manjé/té manjé/té manjé/té manjé/té manjé/"},
      {34, "manjé", 5, "kay manjé/kay manjé/kay manjé/kay manjé/kay manjé/kay manjé/"},
      {34, "manjé", 7, "té kay manjé/té kay manjé/té kay manjé/té kay manjé/té kay manjé/té kay manjé/"},
      {34, "manjé", 8, "/manjé//anou manjé/ni pou manjé//"},
      {34, "sé", 0, "sé*/sé*/sé*/sé*/sé*/sé*/"},
      {34, "sé", 2, "sété*/sété*/sété*/sété*/sété*/sété*/"},
      {34, "ni", 0, "ni*/ni*/ni*/ni*/ni*/ni*/"},
      {34, "ni", 2, "té ni/té ni/té ni/té ni/té ni/té ni/"},
      {34, "bwè", 0, ""},
      {35, "bwè", 0, "ka bwè/ka bwè/ka bwè/ka bwè/ka bwè/ka bwè/"},
      {35, "bwè", 10, "bwè/bwè/bwè/bwè/bwè/bwè/"},
      {35, "bwè", 2, "té ka bwè/té ka bwè/té ka bwè/té ka bwè/té ka bwè/té ka bwè/"},
      {35, "bwè", 12, "ka bwè/ka bwè/ka bwè/ka bwè/ka bwè/ka bwè/"},
      {35, "bwè", 5, "ay bwè/ay bwè/ay bwè/ay bwè/ay bwè/ay bwè/"},
      {35, "bwè", 7, "ké bwè/ké bwè/ké bwè/ké bwè/ké bwè/ké bwè/"},
      {35, "bwè", 8, "/bwè!/////"},
      {35, "ni", 0, "ni*/ni*/ni*/ni*/ni*/ni*/"},
      {35, "ni", 10, "ni*/ni*/ni*/ni*/ni*/ni*/"},
  });
}

// Tense 0 of langid 36 is "" although the verb is known, as its infinitive shows. Langid 37 also
// puts words behind the verb: "já kume se" has one on either side. The starred forms of "sta" and
// "sabê" stay in tense 0; with a particle the verb is plain again.
TEST_F(Particle, Langids36To38PutTheParticleBeforeThePlainVerb) {
  ExpectLangForms({
      {36, "kome", 20, "kome/"},
      {36, "kome", 0, ""},
      {36, "kome", 10, "ta kome/ta kome/ta kome/ta kome/ta kome/ta kome/"},
      {36, "kome", 2, "a kome/a kome/a kome/a kome/a kome/a kome/"},
      {36, "kome", 12, "tabata kome/tabata kome/tabata kome/tabata kome/tabata kome/tabata kome/"},
      {36, "kome", 5, "lo kome/lo kome/lo kome/lo kome/lo kome/lo kome/"},
      {36, "kome", 8, "/kome!/////"},
      {36, "tin", 10, "ta tin/ta tin/ta tin/ta tin/ta tin/ta tin/"},  // type 2 by its consonant
      {37, "kume", 22, "kume-tu/"},
      {37, "kume", 0, "kume/kume/kume/kume/kume/kume/"},
      {37, "kume", 1, "kume se/kume se/kume se/kume se/kume se/kume se/"},
      {37, "kume", 10, "ta kume/ta kume/ta kume/ta kume/ta kume/ta kume/"},
      {37, "kume", 2, "já kume/já kume/já kume/já kume/já kume/já kume/"},
      {37, "kume", 3, "já kume se/já kume se/já kume se/já kume se/já kume se/já kume se/"},
      {37, "kume", 4, "jn-ka kume/jn-ka kume/jn-ka kume/jn-ka kume/jn-ka kume/jn-ka kume/"},
      {37, "kume", 5, "logo kume/logo kume/logo kume/logo kume/logo kume/logo kume/"},
      {37, "kume", 7, "lo-cá kume/lo-cá kume/lo-cá kume/lo-cá kume/lo-cá kume/lo-cá kume/"},
      {37, "kume", 8, "/kume!/////"},
      {37, "sta", 0, "sta*/sta*/sta*/sta*/sta*/sta*/"},
      {37, "sta", 1, "sta se/sta se/sta se/sta se/sta se/sta se/"},
      {37, "sta", 10, "ta sta/ta sta/ta sta/ta sta/ta sta/ta sta/"},
      {38, "falá", 21, "tá falá/"},
      {38, "falá", 31, "num ta falá/"},
      {38, "falá", 0, "falá/falá/falá/falá/falá/falá/"},
      {38, "falá", 10, "num falá/num falá/num falá/num falá/num falá/num falá/"},
      {38, "falá", 2, "já falá/já falá/já falá/já falá/já falá/já falá/"},
      {38, "falá", 12, "ungca falá/ungca falá/ungca falá/ungca falá/ungca falá/ungca falá/"},
      {38, "falá", 5, "logo falá/logo falá/logo falá/logo falá/logo falá/logo falá/"},
      {38, "falá", 15, "nádi falá/nádi falá/nádi falá/nádi falá/nádi falá/nádi falá/"},
      {38, "falá", 7, "logo falá/logo falá/logo falá/logo falá/logo falá/logo falá/"},
      {38, "falá", 8, "/falá!/////"},
      {38, "sabê", 0, "sabê*/sabê*/sabê*/sabê*/sabê*/sabê*/"},
      {38, "sabê", 10, "num sabê/num sabê/num sabê/num sabê/num sabê/num sabê/"},
  });
}

// Tense 4 keeps "já" and changes the verb after it: "fala" gives "falo", "kume" gives "kumeu".
// "va" ends like "fala", but its listed type gives "*fo". The gerund normally adds n, as in "van";
// the types of "teng", "vem" and "podi" form it their own way. "ko" gets no type, so even its
// infinitive is "".
TEST_F(Particle, Langid39RespellsTheVerbByItsType) {
  ExpectLangForms({
      {39, "fala", 20, "fala/"},
      {39, "fala", 21, "falan/"},
      {39, "fala", 0, "fala/fala/fala/fala/fala/fala/"},
      {39, "fala", 2, "ti fala/ti fala/ti fala/ti fala/ti fala/ti fala/"},
      {39, "fala", 4, "já falo/já falo/já falo/já falo/já falo/já falo/"},
      {39, "fala", 5, "la fala/la fala/la fala/la fala/la fala/la fala/"},
      {39, "fala", 7, "la fala/la fala/la fala/la fala/la fala/la fala/"},
      {39, "fala", 8, "/fala!/////"},
      {39, "kume", 4, "já kumeu/já kumeu/já kumeu/já kumeu/já kumeu/já kumeu/"},
      {39, "durmi", 4, "já durmiu/já durmiu/já durmiu/já durmiu/já durmiu/já durmiu/"},
      {39, "va", 4, "já *fo/já *fo/já *fo/já *fo/já *fo/já *fo/"},
      {39, "va", 21, "van/"},
      {39, "teng", 4, "já t*i/já t*i/já t*i/já t*i/já t*i/já t*i/"},
      {39, "teng", 21, "ten*/"},
      {39, "vem", 21, "ve*n/"},
      {39, "podi", 4, "já pod*e/já pod*e/já pod*e/já pod*e/já pod*e/já pod*e/"},
      {39, "podi", 21, "podi*m/"},
      {39, "ko", 20, ""},
  });
}

// Tense 16 of langid 41 answers with six empty cells, unlike the "" of a verb without a type.
// Default letters are compared with their accent: langid 40 takes "manje" and refuses "manjé".
TEST_F(Particle, Langids40And41And86) {
  ExpectLangForms({
      {40, "manje", 0, "manje/manje/manje/manje/manje/manje/"},
      {40, "manje", 10, "apé manje/apé manje/apé manje/apé manje/apé manje/apé manje/"},
      {40, "manje", 2, "t'ape manje/t'ape manje/t'ape manje/t'ape manje/t'ape manje/t'ape manje/"},
      {40, "manje", 4, "manje/manje/manje/manje/manje/manje/"},
      {40, "manje", 14, "tè manje/tè manje/tè manje/tè manje/tè manje/tè manje/"},
      {40, "manje", 5, "a manje/a manje/a manje/a manje/a manje/a manje/"},
      {40, "manje", 15, "ale manje/ale manje/ale manje/ale manje/ale manje/ale manje/"},
      {40, "manje", 7, "sé manje/sé manje/sé manje/sé manje/sé manje/sé manje/"},
      {40, "manje", 8, "/manje!//annou manje!///"},
      {40, "manjé", 0, ""},
      {41, "waka", 0, "e waka/e waka/e waka/e waka/e waka/e waka/"},
      {41, "waka", 2, "waka/waka/waka/waka/waka/waka/"},
      {41, "waka", 12, "ben waka/ben waka/ben waka/ben waka/ben waka/ben waka/"},
      {41, "waka", 5, "o waka/o waka/o waka/o waka/o waka/o waka/"},
      {41, "waka", 6, "sa waka/sa waka/sa waka/sa waka/sa waka/sa waka/"},
      {41, "waka", 15, "e go waka/e go waka/e go waka/e go waka/e go waka/e go waka/"},
      {41, "waka", 16, "//////"},
      {41, "waka", 7, "ben sa waka/ben sa waka/ben sa waka/ben sa waka/ben sa waka/ben sa waka/"},
      {41, "waka", 8, "/waka!/////"},
      {41, "nyan", 0, "e nyan/e nyan/e nyan/e nyan/e nyan/e nyan/"},
      {41, "sing", 0, ""},
      {86, "manje", 0, ""},
      {86, "nyam", 20, "nyam/"},
      {86, "nyam", 0, "nyam/nyam/nyam/nyam/nyam/nyam/"},
      {86, "nyam", 1, "a nyam/a nyam/a nyam/a nyam/a nyam/a nyam/"},
      {86, "nyam", 2, "en nyam/en nyam/en nyam/en nyam/en nyam/en nyam/"},
      {86, "nyam", 3, "ena nyam/ena nyam/ena nyam/ena nyam/ena nyam/ena nyam/"},
      {86, "nyam", 8, "/nyam!/////"},
  });
}

TEST_F(Particle, OwnRespellingWhereTheLanguageReadsIt) {
  // These langids must match the loop in Verbs(): without its row there, "kanta" would have no
  // rule of its own to read.
  for (int langid : {33, 34, 35, 36, 37, 38, 39, 40, 41, 86}) {
    // All ten rows hold the same rule, so the answer depends on the language alone: 33, 40, 41 and
    // 86 leave it unread.
    const bool respells = langid >= 34 && langid <= 39;
    // The infinitive shows the stem with no particle around it.
    EXPECT_EQ(engine::InflectVerb(static_cast<std::uint8_t>(langid), 20, "kanta", false),
              respells ? "kanda/" : "kanta/")
        << langid;
  }
}

// --- the verb lists ----------------------------------------------------------------------

class ParticleVerbLists : public language_test::BuiltVerbsTest<ParticleVerbLists, 39> {};

// Runs over the real lists, so a verb added to data/verbs is checked here without a new row.
TEST_F(ParticleVerbLists, ListedVerbsConjugate) {
  for (int langid : {33, 34, 35, 36, 37, 38, 39, 40, 41, 86}) {
    const auto l = static_cast<std::uint8_t>(langid);
    const int count = engine::DbVerbCount(l);
    // Guards the loop below, which would pass without checking anything on an empty list. The
    // number is a floor, not the size of a list.
    EXPECT_GT(count, 15) << langid;
    // Verbs are numbered from 1, and the last number is the count itself.
    for (int n = 1; n <= count; ++n) {
      const std::string verb = engine::DbVerbName(l, n);
      // The infinitive must come back as listed, so a verb whose own rules respell it or add a
      // second one, as "konn;konnen/" in the fixture, would fail here.
      EXPECT_EQ(engine::InflectVerb(l, 20, verb, false), verb + "/") << langid << " " << verb;
      // Each of the six persons closes its cell with a slash, empty cells included, so langid 33
      // passes with its missing 2pl. A refused verb gives "" and counts 0.
      EXPECT_EQ(engine::SlashCount(engine::InflectVerb(l, 2, verb, false)), 6) << langid << " " << verb;
    }
  }
  // Langid 39's list holds a verb of each irregular type.
  ExpectForms({
      {"teng", 4, "já t*i/já t*i/já t*i/já t*i/já t*i/já t*i/"},
      {"sai", 4, "já saiu/já saiu/já saiu/já saiu/já saiu/já saiu/"},
  });
}

}  // namespace particle_test
