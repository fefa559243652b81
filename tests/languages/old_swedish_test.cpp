#include "languages/germanic/old_swedish.h"

#include <gtest/gtest.h>

#include "engine/toolkit.h"
#include "tests/languages/language_fixture.h"

namespace old_swedish_test {

using language_test::FixtureVerb;

constexpr std::uint8_t kOsw = 18;

// The verb list of data/verbs; a verb it lacks is none. Long vowels are written
// ä ë ï ö ü and :æ (ā ē ī ō ū ǣ in the Unicode answer).
class OldSwedish : public language_test::BuiltVerbsTest<OldSwedish, kOsw> {};

TEST_F(OldSwedish, WeakVerbInEveryTense) {
  ExpectForms({
      // Optional letters come out long form first: a(r) gives ar;a.
      {"kalla", 0, "kallar;kalla/kallar;kalla/kallar;kalla/kallom/kallin/kalla/"},
      {"kalla", 1, "kalle/kalle/kalle/kallom/kallin/kallin/"},
      {"kalla", 2, "kallaþe/kallaþe/kallaþe/kallaþom/kallaþin/kallaþo/"},
      {"kalla", 3, "kallaþe/kallaþe/kallaþe/kallaþom/kallaþin/kallaþin/"},
      // The 1sg present, expanded, without its last letter; persons 2, 4, 5.
      {"kalla", 8, "/kalla//kallom/kallin//"},
      {"kalla", 20, "kalla/"},
      // 22 is the past participle, 23 the present participle, whatever the
      // tree calls them.
      {"kalla", 22, "kallaþer/"},
      {"kalla", 23, "kallande/"},
  });
  for (int tense : {10, 11, 12, 13, 30, 32, 21, 4, 5, 9, 18})
    EXPECT_EQ(Inflect("kalla", tense), "") << "tense " << tense;
}

TEST_F(OldSwedish, StrongPastsAndWholeParadigms) {
  ExpectForms({
      {"bita", 2, "b*ët/b*ëtt/b*ët/b+itum/b+itin/b+itu/"},
      {"bita", 3, "b+iti/b+iti/b+iti/b+itum/b+itin/b+itin;b+iti/"},
      // "2i{/tt/////>/st/////}" respells the 2sg only.
      {"æta", 2, "*at/*ast/*at/+ätom/+ätin/+äto/"},
      // "3i" adds forms built from the analysed stem (nim: n*öme).
      {"nima", 3, "n*äme;n*öme/n*äme;n*öme/n*äme;n*öme/n*ämom;n*ömom/n*ämin;n*ömin/n*ämin;n*ömin/"},
      // "3f{aþ>t/t/t/t/t/t/}": each cell respelled as a further form.
      {"kasta", 2, "kastaþe;kastte/kastaþe;kastte/kastaþe;kastte/kastaþom;kasttom/kastaþin;kasttin/kastaþo;kastto/"},
      // A whole paradigm: the from-part and each item taken whole.
      {"vara", 0, "æ*m;ær*/æ*st/æ*r/æ*rum/æ*rin/æ*ru;*æra;**aru/"},
      {"vara", 1,
       "*së;*sëi;*sï;v*æri;*æri/*së;*sëi;*sï;v*æri;*æri/*së;*sëi;sï*;v*æri;*æri/*sëin;*varin;*værin/"
       "*sën;*vari;*værin/*së/"},
      {"göra", 0, "g:ør/g:ør/g:ør/g:ørom/g:ørin/g:øra/"},
  });
}

// A per-person key acts on the persons whose item differs from its from-part.
TEST_F(OldSwedish, PerPersonKeys) {
  ExpectForms({
      // "1f{a>a/a/a/o/o/o/}": the plural only.
      {"agha", 0, "*ä/*ä/*ä/aghom;oghom/aghin;oghin/agha;agho/"},
      {"agha", 1, "aghe;oghe/aghe;oghe/aghe;oghe/aghom;oghom/aghin;oghin/aghin;oghin/"},
      // "1c{f>+v/+v/+v//+v//}": an empty item leaves the person alone.
      {"kræfia", 0, "kræ+ver/kræ+ver/kræ+ver/kræfiom/kræ+vin/kræfia/"},
      {"kræfia", 1, "kræ+vi/kræ+vi/kræ+vi/kræfiom/kræ+vin/kræ+vin;kræ+vi/"},
      {"kræfia", 8, "/kræ+f//kræfiom/kræ+vin//"},
      // "0z{>ia}" gave the stem kræf; the infinitive and the present
      // participle put the ending back.
      {"kræfia", 20, "kræfia/"},
      {"kræfia", 23, "kræfiande/"},
  });
}

TEST_F(OldSwedish, ImperativeAndParticiple) {
  ExpectForms({
      // Without "5g" the 2sg is the 1sg cut by a letter; "5g{er>}" cuts the
      // ending; the verb's own "5g" names the form.
      {"bita", 8, "/bïte//bïtom/bïtin//"},
      {"hælpa", 8, "/hælp//hælpom/hælpin//"},
      {"vara", 8, "/var//æ*rum/æ*rin//"},
      // "4b{o>u}" respells the participle "4a" made.
      {"bæra", 22, "b+or*in;b+ur*in/"},
      {"vilia", 22, "villit;vilit/"},
  });
}

TEST_F(OldSwedish, VerbTheListLacksIsNone) {
  EXPECT_EQ(engine::VerbTypeOf(kOsw, "sïa"), 0);
  for (int tense : {0, 1, 2, 3, 8, 20, 22, 23}) EXPECT_EQ(Inflect("sïa", tense), "") << "tense " << tense;
}

// Verbs of the test's own, for what the list does not show.
const std::vector<FixtureVerb> kVerbs = {
    {18, "dæma", 104, ""},
    {18, "hæta", 100, "0x{æ>ë}/1f{ët>ïter/ïter/ïter/}/3i{ët>ætte/ætte/ætte/ættom/ættin/ættin/}"},
    {18, "sæta", 100, "0a{>sætia}/0b{>sæta}/4a{>sattan}/4b{>sat}/2i{//þe///>//þi///}"},
};

class OldSwedishOwnRules : public language_test::LanguageTest<OldSwedishOwnRules, kOsw> {
 public:
  static const std::vector<FixtureVerb>& Verbs() { return kVerbs; }
};

TEST_F(OldSwedishOwnRules, KeysOfTheTypeAndOfTheVerb) {
  ExpectForms({
      // "3f{aþ>//////}": an empty item deletes the from-part.
      {"dæma", 2, "dæmaþe;dæme/dæmaþe;dæme/dæmaþe;dæme/dæmaþom;dæmom/dæmaþin;dæmin/dæmaþo;dæmo/"},
      {"dæma", 0, "dæmar;dæma;dæmir;dæmi/dæmar;dæma;dæmir;dæmi/dæmar;dæma;dæmir;dæmi/dæmom/dæmin/dæma/"},
      // The verb's own "1f" and "3i" build their forms from the analysed stem.
      {"hæta", 0, "hëtar;hëta;hïter/hëtar;hëta;hïter/hëtar;hëta;hïter/hëtom/hëtin/hëta/"},
      {"hæta", 3, "hëtaþe;hætte/hëtaþe;hætte/hëtaþe;hætte/hëtaþom;hættom/hëtaþin;hættin/hëtaþin;hættin/"},
      {"sæta", 20, "sætia;sæta/"},
      {"sæta", 22, "sattan;sat/"},
      {"sæta", 2, "sætaþe/sætaþe/sætaþi/sætaþom/sætaþin/sætaþo/"},
  });
}

}  // namespace old_swedish_test
