// Turkish: the type guess and the alternation helper directly, every tense
// through the engine's entry point on a fixture database that lists only the
// verbs whose type the guess gets wrong, and the verb list of data/verbs.
#include "languages/other/turkish.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/listkit.h"
#include "engine/state.h"
#include "engine/verbdb.h"
#include "tests/languages/language_fixture.h"

namespace turkish_test {

using engine::VerbRecord;
using language_test::FixtureVerb;

constexpr std::uint8_t kTur = 31;

// 27 letters and "mak": the longest infinitive the engine keeps whole (30).
const std::string kLongVerb = std::string(24, 'd') + "yap" + "mak";

class Turkish : public language_test::LanguageTest<Turkish, kTur> {
 public:
  static const std::vector<FixtureVerb>& Verbs() {
    static const std::vector<FixtureVerb> verbs = {
        {kTur, "gitmek", 1, ""}, {kTur, "etmek", 2, ""}, {kTur, "oynamak", 32, ""}, {kTur, "söylemek", 33, ""}};
    return verbs;
  }

 protected:
  // Single cells: cell n of a tense.
  struct CellCase {
    const char* verb;
    int tense;
    int cell;
    const char* want;
  };
  static void ExpectCells(std::initializer_list<CellCase> cases) {
    for (const CellCase& c : cases)
      EXPECT_EQ(engine::SlashItem(Inflect(c.verb, c.tense), c.cell), c.want)
          << c.verb << ", tense " << c.tense << ", cell " << c.cell;
  }
};

TEST(TurkishHelpers, LastVowels) {
  const struct {
    std::string word;
    const char* want;
  } rows[] = {
      {"çalIS", "Ia"}, {"gel", "e "}, {"düSün", "üü"}, {"krm", ""}, {"", ""},
      // Only the first 30 letters are read.
      {"a" + std::string(29, 'k') + "e", "a "},
  };
  for (const auto& row : rows) EXPECT_EQ(taiv_tur::LastVowels(row.word).view(), row.want) << row.word;
}

TEST(TurkishHelpers, TypeGuessedFromTheStem) {
  const struct {
    const char* infinitive;
    int type;
  } rows[] = {
      // A vowel-final stem: its vowel.
      {"aramak", 20}, {"okImak", 21}, {"dokomak", 22}, {"okumak", 23},
      {"beklemek", 25}, {"dilimek", 26}, {"sömek", 27}, {"yürümek", 28},
      // The last vowel, whether it is the only one, the one before it and the last letter.
      {"yapmak", 10}, {"anlatmak", 11},
      {"çIkmak", 10}, {"çalISmak", 11}, {"kIrIlmak", 10},
      {"olmak", 13}, {"koSmak", 30}, {"yokolmak", 30},
      {"tutmak", 10}, {"bulmak", 13}, {"oturmak", 13},
      {"gelmek", 16}, {"vermek", 16}, {"sevmek", 15}, {"öGretmek", 16},
      {"bilmek", 16}, {"girmek", 15}, {"getirmek", 16},
      {"görmek", 18}, {"dönmek", 31}, {"ekörmek", 31},
      {"gülmek", 31}, {"düSünmek", 18},
      {"krmak", 0},
  };
  for (const auto& row : rows) {
    VerbRecord r;
    r.Stem = row.infinitive;
    EXPECT_EQ(taiv_tur::TurkishVerbType(r), row.type) << row.infinitive;
  }
}

TEST(TurkishHelpers, ExpandAlternation) {
  const struct {
    const char* cell;
    const char* want;
  } rows[] = {
      {"yapIyor(muSlar;-larmIS) mI?", "yapIyormuSlar mI?;yapIyorlarmIS mI?"},
      // Only the first pair is written out.
      {"a(b;-c)d(e;-f)g", "abd(e;-f)g;acd(e;-f)g"},
      // Optional letters and a pair out of order stay as they are.
      {"gelin(iz)", "gelin(iz)"},
      {"a;-b(c)", "a;-b(c)"},
      {"a(b)c;-d", "a(b)c;-d"},
  };
  for (const auto& row : rows) {
    engine::SStr<engine::kCellCap> cell(row.cell);
    taiv_tur::ExpandAlternation(cell);
    EXPECT_EQ(cell.view(), row.want) << row.cell;
  }
  // Two long forms are cut at the cell's 115 characters.
  const std::string x70(70, 'x');
  engine::SStr<engine::kCellCap> cell(x70);
  cell += "(a;-b)";
  taiv_tur::ExpandAlternation(cell);
  EXPECT_EQ(cell.view(), x70 + "a;" + std::string(43, 'x'));
}

TEST_F(Turkish, Analysis) {
  const struct {
    std::string infinitive;
    std::string stem;
    int type;
    int front;
  } rows[] = {
      {"gelmek", "gel", 16, 1},
      {"yapmak", "yap", 10, 0},
      {"gitmek", "git", 1, 1},  // the database's type
      // "almak", "armak" and "anmak" take 11 whatever the stem's vowels say.
      {"almak", "al", 11, 0},
      {"varmak", "var", 11, 0},
      {"yanmak", "yan", 11, 0},
      {kLongVerb, "ddddddddddddddddddddddddyap", 10, 0},
      // No verb: the word stays whole.
      {"mek", "mek", 0, 1},
      {"krmak", "krmak", 0, 0},
      {"gel", "gel", 0, 0},
      {"d" + kLongVerb, ("d" + kLongVerb).substr(0, 30), 0, 0},  // cut to 30: no "mak" left
  };
  for (const auto& row : rows) {
    const VerbRecord r = Analysed(row.infinitive);
    EXPECT_EQ(r.Stem.view(), row.stem) << row.infinitive;
    EXPECT_EQ(r.VerbType, row.type) << row.infinitive;
    if (row.type > 0) {
      EXPECT_EQ(r.ClassFlag, row.front) << row.infinitive;
    }
  }
}

TEST_F(Turkish, TheIssuesChecks) {
  ExpectForms({
      {"gelmek", 31, "gelirim/gelirsin/gelir/geliriz/gelirsiniz/gelirler/"},
      {"gelmek", 51, "/gel/gelsin//gelin(iz)/gelsinler/"},
      {"gelmek", 147, "gel/gel/gel/gel/gel/gel/"},
      {"gelmek", 20, "gelmek/"},
      {"gelmek", 30, "gelmek/"},
      {"mek", 31, ""},
      {"yapmak", 52, "//yapsIn mI?///yapsInlar mI?/"},
  });
  ExpectCells({
      {"gelmek", 39, 1, "geldim"},
      {"yapmak", 31, 1, "yaparIm"},
      {"yapmak", 39, 1, "yap+tIm"},
      {"yapmak", 43, 1, "yapacaGIm"},
      {"yapmak", 68, 6, "yapIyormuSlar mI?;yapIyorlarmIS mI?"},
      {"aramak", 35, 1, "ar+Iyorum"},
      {"aramak", 43, 1, "aray+acaGIm"},
      {"gitmek", 35, 1, "gi*diyorum"},
      {"gitmek", 39, 1, "git+tim"},
      {"gelmek", 68, 1, "geliyormuS muyum?"},
      {"aramak", 51, 5, "aray+In(Iz)"},
      {"gitmek", 51, 5, "gi*din(iz)"},
  });
}

// The four harmony classes (yapmak, gelmek, bulmak, görmek), a vowel-final stem
// and git-, in every variant of the first four groups and one tense of each
// other group.
TEST_F(Turkish, EveryGroup) {
  ExpectForms({
      {"gelmek", 31, "gelirim/gelirsin/gelir/geliriz/gelirsiniz/gelirler/"},
      {"yapmak", 32, "yapar mIyIm?/yapar mIsIn?/yapar mI?/yapar mIyIz?/yapar mIsInIz?/yaparlar mI?/"},
      {"bulmak", 33, "bulmam/bulmazsIn/bulmaz/bulmayIz/bulmazsInIz/bulmazlar/"},
      {"görmek", 34, "görmez miyim?/görmez misin?/görmez mi?/görmez miyiz?/görmez misiniz?/görmezler mi?/"},
      {"aramak", 35, "ar+Iyorum/ar+Iyorsun/ar+Iyor/ar+Iyoruz/ar+Iyorsunuz/ar+Iyorlar/"},
      {"gitmek", 36,
       "gi*diyor muyum?/gi*diyor musun?/gi*diyor mu?/gi*diyor muyuz?/gi*diyor musunuz?/gi*diyorlar mI?/"},
      {"görmek", 37, "görmüyorum/görmüyorsun/görmüyor/görmüyoruz/görmüyorsunuz/görmüyorlar/"},
      {"yapmak", 38,
       "yapmIyor muyum?/yapmIyor musun?/yapmIyor mu?/yapmIyor muyuz?/yapmIyor musunuz?/yapmIyorlar mI?/"},
      {"gitmek", 39, "git+tim/git+tin/git+ti/git+tik/git+tiniz/git+tiler/"},
      {"aramak", 40, "aradIm mI?/aradIn mI?/aradI mI?/aradIk mI?/aradInIz mI?/aradIlar mI?/"},
      {"gelmek", 41, "gelmedim/gelmedin/gelmedi/gelmedik/gelmediniz/gelmediler/"},
      {"bulmak", 42, "bulmadIm mI?/bulmadIn mI?/bulmadI mI?/bulmadIk mI?/bulmadInIz mI?/bulmadIlar mI?/"},
      {"aramak", 43, "aray+acaGIm/aray+acaksIn/aray+acak/aray+acaGIz/aray+acaksInIz/aray+acaklar/"},
      {"görmek", 44,
       "görecek miyim?/görecek misin?/görecek mi?/görecek miyiz?/görecek misiniz?/görecekler mi?/"},
      {"yapmak", 45, "yapmayacaGIm/yapmayacaksIn/yapmayacak/yapmayacaGIz/yapmayacaksInIz/yapmayacaklar/"},
      {"gelmek", 46,
       "gelmeyecek miyim?/gelmeyecek misin?/gelmeyecek mi?/gelmeyecek miyiz?/gelmeyecek misiniz?/"
       "gelmeyecekler mi?/"},
      {"yapmak", 47, "yapsam/yapsan/yapsa/yapsak/yapsanIz/yapsalar/"},
      {"gelmek", 53, "/gelme(yin)/gelmesin//gelmeyin(iz)/gelmesinler/"},
      {"bulmak", 55, "bulmuSum/bulmuSsun/bulmuS/bulmuSuz/bulmuSsunuz/bulmuSlar/"},
      {"görmek", 60, "görmeli miyim?/görmeli misin?/görmeli mi?/görmeli miyiz?/görmeli misiniz?/görmeliler mi?/"},
      {"aramak", 63, "aray+ayIm/aray+asIn/aray+a/aray+alIm/aray+asInIz/aray+alar/"},
      {"aramak", 71, "ar+Iyorsam/ar+Iyorsan/ar+Iyorsa/ar+Iyorsak/ar+IyorsanIz/ar+Iyorlarsa/"},
      {"gitmek", 79, "gi*dersem/gi*dersen/gi*derse/gi*dersek/gi*derseniz/gi*derseler;gi*derlerse/"},
      {"gelmek", 83, "geliyordum/geliyordun/geliyordu/geliyorduk/geliyordunuz/geliyordular;geliyorlardI/"},
      {"yapmak", 87, "yap+tIysam/yap+tIysan/yap+tIysa/yap+tIysak/yap+tIysanIz/yap+tIysalar/"},
      {"gelmek", 93, "gelmemiStim/gelmemiStin/gelmemiSti/gelmemiStik/gelmemiStiniz/gelmemiSlerdi/"},
      {"bulmak", 97,
       "bulmamISmISIm/bulmamISmISsIn/bulmamISmIS/bulmamISmISIz/bulmamISmISsInIz/bulmamISmISlar;bulmamISlarmIS/"},
      {"yapmak", 99, "yapmISsam/yapmISsan/yapmISsa/yapmISsak/yapmISsanIz/yapmISsalar;yapmISlarsa/"},
      {"görmek", 104,
       "görmüS olacak mIyIm?/görmüS olacak mIsIn?/görmüS olacak mI?/görmüS olacak mIyIz?/"
       "görmüS olacak mIsInIz?/görmüS olacaklar mI?/"},
      {"aramak", 107, "aray+acaktIm/aray+acaktIn/aray+acaktI/aray+acaktIk/aray+acaktInIz/aray+acaktIlar/"},
      {"gitmek", 111,
       "gi*decekmiSim/gi*decekmiSsin/gi*decekmiS/gi*decekmiSiz/gi*decekmiSsiniz/gi*decekmiSler;gi*deceklermiS/"},
      {"gelmek", 117,
       "gelmeyeceksem/gelmeyeceksen/gelmeyecekse/gelmeyeceksek/gelmeyecekseniz/gelmeyecekseler;gelmeyeceklerse/"},
      {"görmek", 121, "görmemeliydim/görmemeliydin/görmemeliydi/görmemeliydik/görmemeliydiniz/görmemeliydiler/"},
      {"bulmak", 124,
       "bulmalI mIymISIm?/bulmalI mIymISsIn?/bulmalI mIymIS?/bulmalI mIymISIz?/bulmalI mIymISsInIz?/"
       "bulmalI mIymISlar?/"},
      {"yapmak", 127, "yapmam gerek/yapman gerek/yapmasI gerek/yapmamIz gerek/yapmanIz gerek/yapmalarI gerek/"},
      {"gelmek", 131, "gelseydim/gelseydin/gelseydi/gelseydik/gelseydiniz/gelseydiler/"},
      {"aramak", 136,
       "arasa mIymISIm?/arasa mIymISsIn?/arasa mIymIS?/arasa mIymISIz?/arasa mIymISsInIz?/arasa mIymISlar?/"},
      {"aramak", 139, "aray+aydIm/aray+aydIn/aray+aydI/aray+aydIk/aray+aydInIz/aray+aydIlar/"},
      {"görmek", 143, "göreymiSim/göreymiSsin/göreymiS/göreymiSiz/göreymiSsiniz/göreymiSler/"},
  });
}

TEST_F(Turkish, EdgeCases) {
  ExpectForms({
      // Past the template list: the bare stem, six times.
      {"yapmak", 244, "yap/yap/yap/yap/yap/yap/"},
      {"yapmak", 20, "yapmak/"},
      // The interrogative imperative has a 3rd person only.
      {"bulmak", 54, "//bulmasIn mI?///bulmasInlar mI?/"},
      {"aramak", 51, "/ara/arasIn//aray+In(Iz)/arasInlar/"},
      {"gitmek", 51, "/git/gitsin//gi*din(iz)/gitsinler/"},
      // A type a verb gets from the guess although its present is wrong with it.
      {"tutmak", 31, "tutarIm/tutarsIn/tutar/tutarIz/tutarsInIz/tutarlar/"},
      {"tutmak", 35, "tutIyorum/tutIyorsun/tutIyor/tutIyoruz/tutIyorsunuz/tutIyorlar/"},
      // The longest stem the engine keeps.
      {kLongVerb.c_str(), 39, "ddddddddddddddddddddddddyap+tIm/ddddddddddddddddddddddddyap+tIn/"
                              "ddddddddddddddddddddddddyap+tI/ddddddddddddddddddddddddyap+tIk/"
                              "ddddddddddddddddddddddddyap+tInIz/ddddddddddddddddddddddddyap+tIlar/"},
  });
}

// "1" and "3" follow the vowel the form writes before them, a suffix's or the
// stem's last where the tense keeps it; the type's own letter stands right
// after a consonant-final stem and where the tense drops the stem's vowel.
TEST_F(Turkish, HarmonyFollowsTheVowelBeforeIt) {
  ExpectCells({
      // Types 30 and 31 (a a u, e e ü): the aorist's persons were koSarum, yüzerüm.
      {"koSmak", 31, 1, "koSarIm"},
      {"koSmak", 32, 2, "koSar mIsIn?"},
      {"koSmak", 35, 1, "koSuyorum"},
      {"koSmak", 39, 1, "koS+tum"},
      {"yüzmek", 31, 1, "yüzerim"},
      {"yüzmek", 55, 4, "yüzmüSüz"},
      // Types 32 and 33, a vowel-final stem after o or ö: oynadum, oyn+arum were written.
      {"oynamak", 31, 1, "oyn+arIm"},
      {"oynamak", 35, 3, "oyn+uyor"},
      {"oynamak", 37, 1, "oynamIyorum"},
      {"oynamak", 39, 1, "oynadIm"},
      {"oynamak", 43, 1, "oynay+acaGIm"},
      {"oynamak", 51, 3, "oynasIn"},
      {"oynamak", 51, 5, "oynay+In(Iz)"},
      {"söylemek", 35, 3, "söyl+üyor"},
      {"söylemek", 39, 1, "söyledim"},
      // The question after a rounded vowel: koSsun mI?, görsün mi? were written.
      {"koSmak", 52, 3, "koSsun mu?"},
      {"görmek", 52, 6, "görsünler mi?"},
      {"görmek", 52, 3, "görsün mü?"},
      // A stem in o keeps its type's o only where nothing comes before it: dokodom was written.
      {"dokomak", 39, 1, "dokodum"},
  });
}

// Templates that gave wrong forms, each shown by a cell it builds.
TEST_F(Turkish, MendedTemplates) {
  ExpectCells({
      {"yapmak", 52, 3, "yapsIn mI?"},  // 309, 310: the question stood in cell 4
      {"yapmak", 52, 4, ""},
      {"yapmak", 67, 6, "yapIyormuSlar;yapIyorlarmIS"},  // 402
      {"gelmek", 68, 5, "geliyormuS musunuz?"},  // 403-407
      {"gelmek", 68, 6, "geliyormuSlar mI?;geliyorlarmIS mI?"},  // 408
      {"bulmak", 75, 6, "bulurmuSlar;bulurlarmIS"},  // 450: both forms were the same
      {"bulmak", 76, 6, "bulurlarmIS mI?"},  // 456
      {"gelmek", 84, 4, "geliyor muyduk?"},  // 502
      {"gelmek", 84, 6, "geliyorlar mIydI?;geliyordular mI?"},  // 504
      {"yapmak", 91, 5, "yapmIStInIz"},  // 545
      {"bulmak", 92, 6, "bulmuSlar mIydI?"},  // 552
      {"bulmak", 95, 6, "bulmuSmuSlar;bulmuSlarmIS"},  // 570
      {"bulmak", 96, 6, "bulmuSmuSlar mI?;bulmuSlarmIS mI?"},  // 576
      {"bulmak", 101, 1, "bulmamISsam"},  // 601-612
      {"bulmak", 102, 6, "bulmamISsalar mI?;bulmamISlarsa mI?"},
      {"yapmak", 103, 6, "yapmIS olacaklar"},  // 618
      {"yapmak", 104, 6, "yapmIS olacaklar mI?"},  // 624
      {"yapmak", 105, 6, "yapmIS olmayacaklar"},  // 630
      {"yapmak", 106, 6, "yapmIS olmayacaklar mI?"},  // 636
      {"gelmek", 119, 2, "gelmeliydin"},  // 710
      {"gelmek", 144, 2, "gele miymiSsin?"},  // 860
      // Questions that lacked their "?".
      {"yapmak", 50, 5, "yapmasanIz mI?"},  // 299
      {"yapmak", 82, 5, "yapmazsanIz mI?"},  // 491
      {"bulmak", 102, 5, "bulmamISsanIz mI?"},  // 611
      {"yapmak", 118, 5, "yapmayacaksanIz mI?"},  // 707
      {"yapmak", 134, 5, "yapmasa mIydInIz?"},  // 803
  });
  ExpectForms({
      {"yapmak", 142, "yapmaya mIydIm?/yapmaya mIydIn?/yapmaya mIydI?/yapmaya mIydIk?/yapmaya mIydInIz?/"
                      "yapmaya mIydIlar?/"},  // 847-852
      {"görmek", 146, "görmeye miymiSim?/görmeye miymiSsin?/görmeye miymiS?/görmeye miymiSiz?/"
                      "görmeye miymiSsiniz?/görmeye miymiSler?/"},  // 871-876
  });
}

// Every tense the tense tree can offer, for a verb of each guessed type and of
// each type the database gives: six cells with every placeholder resolved.
TEST_F(Turkish, EveryTenseResolvesItsTemplates) {
  const char* const verbs[] = {"gitmek", "etmek", "yapmak", "anlatmak", "bulmak", "koSmak", "sevmek", "gelmek",
                               "görmek", "dönmek", "aramak", "okImak", "dokomak", "okumak", "beklemek", "dilimek",
                               "sömek", "yürümek"};
  for (const char* verb : verbs) {
    for (int tense = 31; tense <= 146; ++tense) {
      const std::string forms = Inflect(verb, tense);
      EXPECT_EQ(engine::SlashCount(forms), 6) << verb << ", tense " << tense;
      EXPECT_EQ(forms.find_first_of("{}0123456789"), std::string::npos) << verb << ", tense " << tense << ": " << forms;
      EXPECT_EQ(forms.find(";-"), std::string::npos) << verb << ", tense " << tense << ": " << forms;
    }
  }
}

// The verb list of data/verbs: every verb is one, and the types it gives mend
// the guess.
class TurkishVerbList : public language_test::BuiltVerbsTest<TurkishVerbList, kTur> {};

TEST_F(TurkishVerbList, ListedVerbsConjugate) {
  const int count = engine::DbVerbCount(kTur);
  EXPECT_GT(count, 20);
  for (int n = 1; n <= count; ++n) {
    const std::string verb = engine::DbVerbName(kTur, n);
    EXPECT_EQ(engine::SlashCount(Inflect(verb, 31)), 6) << verb;
  }
  ExpectForms({
      {"gitmek", 31, "gi*derim/gi*dersin/gi*der/gi*deriz/gi*dersiniz/gi*derler/"},
      {"etmek", 35, "e*diyorum/e*diyorsun/e*diyor/e*diyoruz/e*diyorsunuz/e*diyorlar/"},
      {"durmak", 31, "dururum/durursun/durur/dururuz/durursunuz/dururlar/"},
      {"vurmak", 31, "vururum/vurursun/vurur/vururuz/vurursunuz/vururlar/"},
      {"düSünmek", 31, "düSünürüm/düSünürsün/düSünür/düSünürüz/düSünürsünüz/düSünürler/"},
      // Listed u-stems go as koSmak: u where the stem ends in a consonant, the aorist's vowel after it.
      {"tutmak", 31, "tutarIm/tutarsIn/tutar/tutarIz/tutarsInIz/tutarlar/"},
      {"tutmak", 35, "tutuyorum/tutuyorsun/tutuyor/tutuyoruz/tutuyorsunuz/tutuyorlar/"},
  });
}

}  // namespace turkish_test
