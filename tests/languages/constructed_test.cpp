// The constructed languages of langids 70 (Ido), 72, 73, 74 and 119 through the
// engine's entry point, on a fixture database for the two that look their
// verbs up (73 and 74), and their verb lists of data/verbs.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/listkit.h"
#include "engine/pipeline.h"
#include "engine/verbdb.h"
#include "tests/languages/language_fixture.h"

namespace constructed_test {

using language_test::FixtureVerb;

struct LangCase {
  std::uint8_t langid;
  const char* verb;
  int tense;
  std::string want;
};

std::string InflectIn(std::uint8_t langid, std::string_view verb, int tense, bool pronoun = false) {
  return engine::InflectVerb(langid, static_cast<std::uint16_t>(tense), verb, pronoun);
}

void ExpectLangForms(std::initializer_list<LangCase> cases) {
  for (const LangCase& c : cases)
    EXPECT_EQ(InflectIn(c.langid, c.verb, c.tense), c.want) << "langid " << int(c.langid) << ", " << c.verb
                                                           << ", tense " << c.tense;
}

// The same form in all six cells.
std::string Six(const std::string& form) {
  std::string list;
  for (int p = 1; p <= 6; ++p) list += form + "/";
  return list;
}

// Types 5 to 8 of langid 73 and type 2 of langid 74 come only from the
// database; the other verbs the tests name are absent.
class Constructed : public language_test::LanguageTest<Constructed, 70> {
 public:
  static const std::vector<FixtureVerb>& Verbs() {
    static const std::vector<FixtureVerb> verbs = {
        {73, "es", 5, ""},
        {73, "pove", 7, ""},
        {73, "povi", 8, ""},
        {74, "esa", 2, ""},
    };
    return verbs;
  }
};

TEST_F(Constructed, Ido) {
  ExpectLangForms({
      {70, "amar", 20, "amar/"},
      {70, "amar", 0, Six("amas")},
      {70, "amar", 1, Six("amabas")},
      {70, "amar", 10, Six("esas aminta")},
      {70, "amar", 2, Six("amis")},
      {70, "amar", 3, Six("amabis")},
      {70, "amar", 12, Six("esis aminta")},
      {70, "amar", 5, Six("amos")},
      {70, "amar", 6, Six("amabos")},
      {70, "amar", 15, Six("esos aminta")},
      {70, "amar", 7, Six("amus")},
      {70, "amar", 8, "/amez/amez/amez/amez/amez/"},
      // The three participles of each voice, and an empty fourth cell.
      {70, "amar", 22, "amanta/aminta/amonta//"},
      {70, "amar", 32, "amata/amita/amota//"},
      // Words that are no verbs: no -ar, a capital, a letter outside a to z.
      {70, "Amar", 0, ""},
      {70, "ama", 0, ""},
      {70, "amér", 0, ""},
  });
}

TEST_F(Constructed, Langid72) {
  ExpectLangForms({
      {72, "ama", 20, "amare/"},
      {72, "ama", 0, Six("ama")},
      {72, "ama", 2, Six("e ama")},
      {72, "ama", 5, Six("i ama;va ama;vol ama")},
      {72, "ama", 8, "/ama/ama/ama/ama/ama/"},
      {72, "ama", 23, "amante/"},
      {72, "ama", 22, "amato/"},
      {72, "Ama", 0, ""},
      {72, "awa", 0, ""},
  });
}

TEST_F(Constructed, Langid73) {
  ExpectLangForms({
      // ama, vide and audi take types 1 to 3 from their last letter.
      {73, "ama", 20, "ama/"},
      {73, "ama", 0, Six("ama")},
      {73, "ama", 10, Six("ha ama")},
      {73, "ama", 2, Six("amad;did ama")},
      {73, "ama", 12, Six("had ama;did ha ama")},
      {73, "ama", 5, Six("sal ama;ve ama")},
      {73, "ama", 15, Six("sal ha ama;ve ha ama")},
      {73, "ama", 7, Six("vud ama")},
      {73, "ama", 17, Six("vud ha ama")},
      {73, "ama", 8, "/ama/ama/ama/ama/ama/"},
      {73, "ama", 22, "amat(i)/"},
      {73, "ama", 23, "amant(i)/"},
      {73, "vide", 2, Six("vided;did vide")},
      {73, "vide", 23, "vident(i)/"},
      {73, "audi", 23, "audient(i)/"},
      // Types of the database: the past in -ed, the conditional formed on the stem.
      {73, "es", 2, Six("esed;did es")},
      {73, "es", 7, Six("vud es;es*ud")},
      {73, "es", 17, Six("vud ha es")},
      {73, "pove", 7, Six("vud pove;pov*ud")},
      {73, "povi", 7, Six("vud povi;pov*ud")},
      // Neither listed nor guessable.
      {73, "parl", 0, ""},
  });
}

TEST_F(Constructed, Langid74) {
  ExpectLangForms({
      // Absent from the database: type 1.
      {74, "ama", 20, "ama/"},
      {74, "ama", 0, Six("ama")},
      {74, "ama", 10, Six("hab ame")},
      {74, "ama", 2, Six("ame")},
      {74, "ama", 12, Six("habe ame")},
      {74, "ama", 5, Six("vel ama")},
      {74, "ama", 15, Six("vel haba ame")},
      {74, "ama", 8, "/ama/ama/ama/ama/ama/"},
      {74, "ama", 23, "ami/"},
      // Type 2: the bare stem, the past in -i.
      {74, "esa", 0, Six("es")},
      {74, "esa", 2, Six("esi")},
      {74, "amo", 0, ""},
  });
}

TEST_F(Constructed, Langid119) {
  ExpectLangForms({
      {119, "ami", 20, "amir/"},
      {119, "ami", 0, Six("ami")},
      {119, "ami", 2, Six("amiv")},
      {119, "ami", 5, Six("amira")},
      {119, "ami", 7, Six("amiria")},
      {119, "ami", 8, "/amiu/////"},
      {119, "ami", 22, "amieda/"},
      {119, "ami", 23, "amienta/"},
      {119, "ami", 10, Six("hav amieda")},
      {119, "ami", 12, Six("havav amieda")},
      {119, "vide", 20, "vidar/"},
      {119, "vide", 2, Six("vidav")},
      {119, "vide", 8, "/vidu/////"},
      {119, "vide", 22, "videda/"},
      {119, "parl", 20, "parlar/"},
      {119, "parl", 5, Six("parlara")},
      {119, "parl", 23, "parlenta/"},
  });
  // A verb in " se" is the verb without it, with the reflexive pronouns.
  for (int tense : {0, 2, 5, 7, 8, 10, 20, 22, 23})
    EXPECT_EQ(InflectIn(119, "lav se", tense), InflectIn(119, "lav", tense)) << tense;
  EXPECT_EQ(InflectIn(119, "lav se", 0, true), "me/tu/se/nos/vos/se/");
  EXPECT_EQ(InflectIn(119, "lav", 0, true), "me/tu/he;she;it/nos/vos/los/");
}

// The ids that no tree of langids 72, 73, 74 and 119 offers reach builders that
// do not read Mood (nor, in 72, Compound): they repeat the simple forms.
TEST_F(Constructed, IdsWithoutTheirOwnBuilderRepeatTheSimpleForms) {
  const struct {
    int tense;
    int same;
  } repeats[] = {{1, 0}, {3, 2}, {6, 5}, {11, 10}, {13, 12}, {16, 15}};
  for (std::uint8_t langid : {72, 73, 74, 119}) {
    const char* verb = langid == 119 ? "ami" : "ama";
    for (const auto& r : repeats)
      EXPECT_EQ(InflectIn(langid, verb, r.tense), InflectIn(langid, verb, r.same))
          << "langid " << int(langid) << ", tense " << r.tense;
  }
  for (int tense : {10, 12, 15}) EXPECT_EQ(InflectIn(72, "ama", tense), InflectIn(72, "ama", tense - 10)) << tense;
}

class ConstructedVerbLists : public language_test::BuiltVerbsTest<ConstructedVerbLists, 70> {};

// Every listed verb is taken by its module: its infinitive and its present.
TEST_F(ConstructedVerbLists, ListedVerbsConjugate) {
  for (std::uint8_t langid : {70, 72, 73, 74, 119}) {
    const int count = engine::DbVerbCount(langid);
    EXPECT_GE(count, 6) << int(langid);
    for (int n = 1; n <= count; ++n) {
      const std::string verb = engine::DbVerbName(langid, n);
      EXPECT_EQ(engine::SlashCount(InflectIn(langid, verb, 20)), 1) << int(langid) << " " << verb;
      EXPECT_EQ(engine::SlashCount(InflectIn(langid, verb, 0)), 6) << int(langid) << " " << verb;
    }
  }
  // The listed types of langids 73 and 74.
  ExpectLangForms({
      {73, "es", 2, Six("esed;did es")},
      {73, "deve", 7, Six("vud deve;dev*ud")},
      {74, "esa", 2, Six("esi")},
  });
}

}  // namespace constructed_test
