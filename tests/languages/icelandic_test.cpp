#include "languages/germanic/icelandic.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/languages/language_fixture.h"

namespace icelandic_test {

using engine::testing::FixtureVerb;

constexpr std::uint8_t kIce = 28;

// The verb list of data/verbs.
class Icelandic : public language_test::BuiltVerbsTest<Icelandic, kIce> {};

TEST_F(Icelandic, EveryTenseOfTheTree) {
  ExpectForms({
      {"kalla", 0, "kalla/kallar/kallar/k+öllum/kallið/kalla/"},
      {"kalla", 1, "kalli/kallir/kalli/k+öllum/kallið/kalli/"},
      {"kalla", 2, "kallaði/kallaðir/kallaði/k+ölluðum/k+ölluðuð/k+ölluðu/"},
      {"kalla", 3, "kallaði/kallaðir/kallaði/k+ölluðum/k+ölluðuð/k+ölluðu/"},
      {"kalla", 8, "/kalla//k+öllum/kallið//"},
      {"kalla", 20, "kalla/"},
      {"kalla", 21, "kallandi/"},
      {"kalla", 22, "kallað/"},
      {"kalla", 5, "mun kalla/munt kalla/mun kalla/munum kalla/munuð kalla/munu kalla/"},
      {"kalla", 7, "mundi kalla/mundir kalla/mundi kalla/mundum kalla/munduð kalla/mundu kalla/"},
      {"kalla", 10, "hef kallað/hefur kallað/hefur kallað/höfum kallað/hafið kallað/hafa kallað/"},
      {"kalla", 12, "hafði kallað/hafðir kallað/hafði kallað/höfðum kallað/höfðuð kallað/höfðu kallað/"},
      {"kalla", 15, "mun hafa kallað/munt hafa kallað/mun hafa kallað/munum hafa kallað/munuð hafa kallað/"
                    "munu hafa kallað/"},
      {"kalla", 30, "hafa kallað/"},
      // Whole forms: an empty item leaves the from-text alone.
      {"vera", 0, "er*/er*t/er*/er*um/er*uð/er*u/"},
      {"vera", 8, "/ver//verum/verið//"},
      // "3j" sends the 2sg ending through the seam; the other persons take
      // theirs as it is.
      {"bíta", 2, "b*eit/b*ei+st/b*eit/b*itum/b*ituð/b*itu/"},
      {"finna", 2, "f*ann/f*annst/f*ann/f*undum/f*unduð/f*undu/"},
      // "3i" only where cell 1 ends in its from-text (f*and: f*ann).
      {"binda", 2, "b*att/b*a+st/b*att/b*undum/b*unduð/b*undu/"},
      // "3m" further forms from the stem; the own "4a".
      {"stíga", 2, "st*eig;st*é/st*eigst;st*ést/st*eig;st*é/st*igum/st*iguð/st*igu/"},
      {"vinna", 22, "*unnið/"},
      // The optional letter of type 41 reaches the client as it stands.
      {"yrkja", 22, "*or(k)t/"},
  });
}

// The middle voice: "st" on every finite form and the participle through the
// seam, in the compound tenses on the participle only.
TEST_F(Icelandic, MiddleVoice) {
  ExpectForms({
      {"kallast", 0, "kallast/kalla+st/kalla+st/k+öllumst/kalli+st/kallast/"},
      {"kallast", 2, "kallaðist/kallaði+st/kallaðist/k+ölluðumst/k+ölluðu+st/k+ölluðust/"},
      {"kallast", 20, "kallast/"},
      {"kallast", 21, "kalla_ndi/"},
      {"kallast", 22, "kalla+st/"},
      {"kallast", 5, "mun kallast/munt kallast/mun kallast/munum kallast/munuð kallast/munu kallast/"},
      {"kallast", 10, "hef kallast/hefur kallast/hefur kallast/höfum kallast/hafið kallast/hafa kallast/"},
      // The auxiliary's record carries the verb's middle voice, but its forms
      // are the auxiliary's own (not hafast kallast, hafa_ndi kallast).
      {"kallast", 30, "hafa kallast/"},
      {"kallast", 31, "hafandi kallast/"},
      {"kallast", 15, "mun hafa kallast/munt hafa kallast/mun hafa kallast/munum hafa kallast/"
                      "munuð hafa kallast/munu hafa kallast/"},
      {"kallast", 17, "mundi hafa kallast/mundir hafa kallast/mundi hafa kallast/mundum hafa kallast/"
                      "munduð hafa kallast/mundu hafa kallast/"},
  });
}

TEST_F(Icelandic, TensesWithoutAnAnswer) {
  for (int tense : {4, 6, 9, 14, 16, 18, 19, 23, 24, 29, 32})
    EXPECT_EQ(Inflect("kalla", tense), "") << "tense " << tense;
}

TEST(IcelandicSeam, AddEnding) {
  struct Case {
    const char* stem;
    const char* ending;
    const char* want;
  };
  const Case cases[] = {
      {"kallar", "st", "kalla+st"},
      {"kallið", "st", "kalli+st"},
      {"köllum", "st", "köllumst"},
      {"hitt", "st", "hi+st"},  // "tt" goes whole, not one t
      {"brest", "st", "bre+st"},
      {"gefur", "st", "gef+st"},
      {"verð", "i", "ve+i"},
      {"kallað", "st", "kalla+st"},
      {"b*eis", "st", "b*ei+st"},
      {"", "st", "st"},
      {"kalla", "stuvwxyzæ", "kallastuvwxyz"},  // the ending read to 8 letters
  };
  for (const Case& c : cases) EXPECT_EQ(taiv_ice::AddEnding(c.stem, c.ending), c.want) << c.stem;
  // The stem read to 30 characters and the result cut to 30.
  EXPECT_EQ(taiv_ice::AddEnding(std::string(29, 'a') + "rð", "st"), std::string(29, 'a') + "+");
  EXPECT_EQ(taiv_ice::AddEnding(std::string(40, 'a'), "st"), std::string(30, 'a'));
  // Every alternative of a cell.
  EXPECT_EQ(taiv_ice::AddMiddleVoice("kallar;kallir"), "kalla+st;kalli+st");
}

// A list of the test's own: the guess answers for every verb but the
// auxiliary, whose present has a further form.
class IcelandicGuess : public language_test::LanguageTest<IcelandicGuess, kIce> {
 public:
  static const std::vector<FixtureVerb>& Verbs() {
    static const std::vector<FixtureVerb> verbs{
        {kIce, "hafa", 159, "1m{hef>ur/////}"},
        {kIce, "gleðjast", 6, ""},
        {kIce, "hafna", 66, "0x{a>e}"},
    };
    return verbs;
  }
};

TEST_F(IcelandicGuess, TypesByTheEnding) {
  for (const auto& [verb, type] : {std::pair{"kalla", 65}, {"vinna", 66}, {"telja", 4}, {"setja", 21}})
    EXPECT_EQ(Analysed(verb).VerbType, type) << verb;
  ExpectForms({
      {"telja", 2, "t*aldi/t*aldir/t*aldi/t*+öldum/t*+ölduð/t*+öldu/"},
      {"setja", 22, "sett/"},
      {"kallast", 0, "kallast/kalla+st/kalla+st/k+öllumst/kalli+st/kallast/"},
  });
  EXPECT_EQ(Inflect("xyz", 0), "");
}

// The auxiliary takes its first form alone in the compound tenses.
TEST_F(IcelandicGuess, AuxiliaryGivesItsFirstFormOnly) {
  ExpectForms({
      {"hafa", 0, "h*ef;hefur/h*efur/h*efur/h+öfum/hafið/hafa/"},
      {"kalla", 10, "hef kallað/hefur kallað/hefur kallað/höfum kallað/hafið kallað/hafa kallað/"},
  });
}

// The list knows a verb with its "st" (it is looked up as it stands and with
// the affix "s"); the type's "0x" cuts before the verb's own respells (hafna:
// hafn, hefn; the other way round the "a" of the ending would go).
TEST_F(IcelandicGuess, TheListsOwnEntries) {
  const engine::VerbRecord r = Analysed("gleðjast");
  EXPECT_EQ(r.VerbType, 6);
  EXPECT_EQ(r.Reflexive, 1);
  EXPECT_EQ(Analysed("hafna").Stem.view(), "hefn");
  ExpectForms({{"gleðjast", 20, "gleðjast/"}, {"hafna", 20, "hefna/"}});
}

// Forms a speaker rejects, and what stands in their place.
TEST_F(Icelandic, VerbsConjugateAsSpeakersSayThem) {
  ExpectMended({
      // A stem in s takes no -ur.
      {"rísa", 0, 2, "rísur", "rís"},
      {"lesa", 0, 3, "lesur", "les"},
      // The plural present of kjósa, ausa, blása; the imperative made from it.
      {"kjósa", 0, 0, "k*ýs/k*ýst/k*ýs/kjósum/kjósuð/kjósu/",
       "k*ýs/k*ýs;k*ýst/k*ýs/kjósum/kjósið/kjósa/"},
      {"ausa", 0, 6, "ausu", "ausa"},
      {"blása", 8, 5, "blásuð", "blásið"},
      {"skulu", 2, 1, "skuldi", "sk*yldi"},
      // After g and k no j before i or e; leggja's past subjunctive has one g.
      {"leggja", 0, 5, "leggjið", "legg+ið"},
      {"þekja", 1, 1, "þekji", "þek+i"},
      {"leggja", 3, 1, "leggði", "leg+ði"},
      {"halda", 2, 0, "h*éld/h*él+st/h*éld/h*éldum/h*élduð/h*éldu/",
       "h*élt/h*él+st/h*élt/h*éldum/h*élduð/h*éldu/"},
  });
}

}  // namespace icelandic_test
