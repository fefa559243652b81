#include "languages/germanic/old_english.h"

#include <gtest/gtest.h>

#include "engine/toolkit.h"
#include "tests/languages/language_fixture.h"

namespace old_english_test {

using language_test::FixtureVerb;

constexpr std::uint8_t kOen = 23;

// The verb list of data/verbs; verbs it lacks take the type of their ending.
// Long vowels are written ä ë ï ö ü and :æ (ā ē ī ō ū ǣ in the Unicode answer).
class OldEnglish : public language_test::BuiltVerbsTest<OldEnglish, kOen> {};

TEST_F(OldEnglish, ModelVerbInEveryTense) {
  ExpectForms({
      // Optional letters come out short form first: s(t) gives s;st.
      {"habban", 0, "h*æbbe/h*afas;h*afast;h*æfst/h*afaþ;h*æfþ/habbaþ/habbaþ/habbaþ/"},
      {"habban", 1, "h*æbbe/h*æbbe/h*æbbe/h*æbben/h*æbben/h*æbben/"},
      {"habban", 2, "h*æf+de/h*æf+des;h*æf+dest/h*æf+de/h*æf+don/h*æf+don/h*æf+don/"},
      {"habban", 3, "h*æf+de/h*æf+de/h*æf+de/h*æf+den/h*æf+den/h*æf+den/"},
      // Only the 2sg and the 2pl have an imperative.
      {"habban", 8, "/ha*fa///habbaþ//"},
      {"habban", 20, "habban/"},
      // 22 is the past participle, 23 the present participle.
      {"habban", 22, "geh*æfd/"},
      {"habban", 23, "h+æbbende/"},
  });
  // 21 is offered by the tree but has no builder; no compound tenses.
  for (int tense : {21, 10, 11, 12, 13, 30, 32, 4, 5, 9, 18})
    EXPECT_EQ(Inflect("habban", tense), "") << "tense " << tense;
}

// "1o" gives the infinitive, the present, the imperative and the present
// participle a class vowel: 1 o, 2 ä, 3 ö.
TEST_F(OldEnglish, ClassVowel) {
  ExpectForms({
      {"gan", 0, "gä/g*:æst/g*:æþ/gäþ/gäþ/gäþ/"},
      // The subjunctive's singular takes the 1sg.
      {"gan", 1, "gä/gä/gä/gän/gän/gän/"},
      {"gan", 8, "/g+ä///gäþ//"},
      {"gan", 20, "gän/"},
      {"gan", 22, "geg*än/"},
      {"gan", 23, "gände/"},
      {"don", 0, "dö/d*ëst/d*ëþ/döþ/döþ/döþ/"},
      {"don", 2, "d*y+de/d*y+des;d*y+dest/d*y+de/d*y+don/d*y+don/d*y+don/"},
      {"don", 23, "dönde/"},
      {"seon", 8, "/së+oh///sëoþ//"},
      {"seon", 20, "sëon/"},
  });
}

// The bare "1k" drops the stem's last letter for "+" in the present 2sg and
// 3sg and in the whole past; the participle loses the letter. "2k" does it in
// the past only.
TEST_F(OldEnglish, BareKeysShortenTheStem) {
  ExpectForms({
      {"nerian", 0, "nerie/ner+s;ner+st/ner+eþ/neriaþ/neriaþ/neriaþ/"},
      {"nerian", 1, "nerie/nerie/nerie/nerien/nerien/nerien/"},
      {"nerian", 2, "ner+ede/ner+edes;ner+edest/ner+ede/ner+edon/ner+edon/ner+edon/"},
      {"nerian", 22, "genered/"},
      {"lufian", 0, "lufie/luf+as;luf+ast/luf+aþ/lufiaþ/lufiaþ/lufiaþ/"},
      {"lufian", 22, "gelufod/"},
      {"sendan", 0, "sende/sendest/sendþ;sendeþ/sendaþ/sendaþ/sendaþ/"},
      {"sendan", 2, "sen++de/sen++des;sen++dest/sen++de/sen++don/sen++don/sen++don/"},
  });
}

// The past's grades: "2c" in cells 1 and 3, "2d" in 2 and the plural and in
// the whole subjunctive; forms added by "2e", "2f", "2g" and "2h".
TEST_F(OldEnglish, StrongAndIrregularPasts) {
  ExpectForms({
      {"beran", 2, "b*ær/b*:ære/b*ær/b*:æron/b*:æron/b*:æron/"},
      {"beran", 3, "b*:ære/b*:ære/b*:ære/b*:æren/b*:æren/b*:æren/"},
      {"ridan", 2, "r*äd/r+ide/r*äd/r+idon/r+idon/r+idon/"},
      {"singan", 2, "s*ang;s*ong/s*unge/s*ang;s*ong/s*ungon/s*ungon/s*ungon/"},
      {"cuman", 2, "c*öm;c*wöm/c*öme;c*wöme/c*öm;c*wöm/c*ömon;c*wömon/c*ömon;c*wömon/c*ömon;c*wömon/"},
      {"seon", 2, "s*eah/s*:æge/s*eah/s*:ægon;s*äwon/s*:ægon;s*äwon/s*:ægon;s*äwon/"},
      {"tæcan", 3, "t:æ*h+te;tä*h+te/t:æ*h+te;tä*h+te/t:æ*h+te;tä*h+te/t:æ*h+ten;tä*h+ten/t:æ*h+ten;tä*h+ten/"
                   "t:æ*h+ten;tä*h+ten/"},
      {"gan", 2, "*ëo+de/*ëo+des;*ëo+dest/*ëo+de/*ëo+don/*ëo+don/*ëo+don/"},
  });
}

TEST_F(OldEnglish, PastParticiple) {
  ExpectForms({
      // An inseparable prefix the verb names takes the place of ge-, and "4c"
      // respells the stem without it (not forforb*oren).
      {"forberan", 22, "forb*oren/"},
      {"beran", 22, "geb*oren/"},
      // Type 23 writes its "4c" as "4ac{ü>+u}"; read as "4c", the "4a{>*en}"
      // behind it applies (not gebrüc).
      {"brucan", 22, "gebr+uc*en/"},
      {"bugan", 22, "geb+ug*en/"},
      // Short form first: gegier(w)ed.
      {"gierwan", 22, "gegiered;gegierwed/"},
  });
}

// The guess by ending for verbs the list lacks; a word that ends in none of
// them is no verb.
TEST_F(OldEnglish, VerbsTheListLacks) {
  struct Case {
    const char* verb;
    int type;
  };
  const Case cases[] = {{"spillan", 9}, {"wendan", 9}, {"hwettan", 10}, {"styrian", 1}, {"hælan", 5}, {"fot", 0}};
  for (const Case& c : cases) EXPECT_EQ(engine::VerbTypeOf(kOen, c.verb), c.type) << c.verb;
  ExpectForms({
      {"styrian", 0, "styrie/styr+s;styr+st/styr+eþ/styriaþ/styriaþ/styriaþ/"},
      {"hwettan", 2, "hwet++te/hwet++tes;hwet++test/hwet++te/hwet++ton/hwet++ton/hwet++ton/"},
  });
  for (int tense : {0, 2, 8, 20, 22, 23}) EXPECT_EQ(Inflect("fot", tense), "") << "tense " << tense;
}

// Verbs of the test's own, for what the list does not show.
const std::vector<FixtureVerb> kVerbs = {
    {23, "tëon", 8, ""},
    {23, "scrifan", 12, "0x{i>y}"},
    {23, "bregdan", 34, "0b{>brëdan}"},
    {23, "drincan", 26, "4a{>en}/4b{>gedruncnen}"},
    {23, "fremman", 5, "2v{mm>m}"},
};

class OldEnglishOwnRules : public language_test::LanguageTest<OldEnglishOwnRules, kOen> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return kVerbs; }
};

TEST_F(OldEnglishOwnRules, KeysOfTheTypeAndOfTheVerb) {
  ExpectForms({
      // A "0z" type cuts only the last letter and puts back an n.
      {"tëon", 20, "tëon/"},
      {"tëon", 0, "tëoe/tëoest/tëoþ;tëoeþ/tëoaþ/tëoaþ/tëoaþ/"},
      {"tëon", 22, "getëo+d/"},
      {"tëon", 23, "tëo+nde/"},
      // The verb's own "0x" comes before the type's, which then finds no i.
      {"scrifan", 20, "scryfan/"},
      {"bregdan", 20, "bregdan;brëdan/"},
      {"drincan", 22, "gedr*uncen;gedruncnen/"},
      {"fremman", 2, "frem+de/frem+des;frem+dest/frem+de/frem+don/frem+don/frem+don/"},
  });
}

// Forms a speaker rejects, and what stands in their place: seon has tēon's
// contracted present, and keeps its own past and participle.
TEST_F(OldEnglish, VerbsConjugateAsSpeakersSayThem) {
  ExpectMended({
      {"seon", 0, 0, "sëo/sëst/së;sët/sëoþ/sëoþ/sëoþ/", "sëo/s*ïeh+st/s*ïeh+þ/sëoþ/sëoþ/sëoþ/"},
  });
  EXPECT_EQ(InflectCell("seon", 2, 1), "s*eah");
  EXPECT_EQ(Inflect("seon", 22), "gesewen/");
}

}  // namespace old_english_test
