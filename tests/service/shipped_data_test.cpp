// The verb.db and translation files that the build puts beside the library, as
// a user meets them: the languages' verbs, not a sample, the translations of the
// dictionaries beside the hand-made ones, and the forms GetInfinitive leads back
// to their verbs through the suffix rules derived from those verbs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/state.h"
#include "service/linked_morpho.h"
#include "service/morpho.h"
#include "service/utf.h"
#include "service/verb.h"
#include "tests/service/temp_folder.h"
#include "tests/support/program_folder.h"

namespace service {
namespace {

// The lines of an answer, without their CR LF.
std::vector<std::u16string> Lines(const std::u16string& answer) {
  std::vector<std::u16string> lines;
  for (std::size_t start = 0, end; (end = answer.find(u"\r\n", start)) != std::u16string::npos; start = end + 2)
    lines.push_back(answer.substr(start, end - start));
  return lines;
}

int CertainLines(const std::vector<std::u16string>& lines) {
  int n = 0;
  for (const auto& line : lines) n += line.ends_with(u"[100%]") ? 1 : 0;
  return n;
}

class ShippedData : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetOptions();
    SetLibraryFolder(kolvane_test::ProgramFolder());
    SetMorphoFactory([] { return std::make_unique<LinkedMorpho>(); });
    verb_ = std::make_unique<Tverb>();
    ASSERT_TRUE(verb_->DataBaseisopen());
  }
  void TearDown() override {
    verb_.reset();
    SetMorphoFactory(nullptr);
  }
  Tverb& v() { return *verb_; }

 private:
  std::unique_ptr<Tverb> verb_;
};

TEST_F(ShippedData, HoldsALearnersDictionaryOfVerbs) {
  const struct {
    std::int32_t langid, least;
  } sizes[] = {{1, 4000}, {2, 4000}, {3, 4000}, {4, 4000}, {5, 2000}, {6, 2000}, {7, 2000}};
  for (const auto& s : sizes) EXPECT_GE(v().GetVerbCount(s.langid), s.least) << s.langid;
  EXPECT_TRUE(v().VerbExists(u"caminar", 1));
  // A form of a listed verb finds it, not the nearest verb of the database.
  const std::u16string found = v().GetInfinitive(u"caminaban", 1);
  EXPECT_EQ(found.substr(0, found.find(u"\r\n")), u"caminar[100%]");
}

TEST_F(ShippedData, HoldsTheGeneratedListsOfTheLaterLanguages) {
  const struct {
    std::int32_t langid, least;
  } sizes[] = {{14, 10000}, {20, 8000}, {22, 3000}, {24, 4000}};
  for (const auto& s : sizes) EXPECT_GE(v().GetVerbCount(s.langid), s.least) << s.langid;
  EXPECT_TRUE(v().VerbExists(u"reparieren", 22));
  EXPECT_TRUE(v().VerbExists(u"aboni", 14));
  EXPECT_TRUE(v().VerbExists(u"fietsen", 24));
  // A past plural that conjugates like its infinitive is a form, not a verb.
  EXPECT_FALSE(v().VerbExists(u"antwoordden", 24));
}

TEST_F(ShippedData, CompoundsGoAsTheirBase) {
  const struct {
    const char16_t *compound, *base;
    std::int32_t langid;
  } pairs[] = {{u"contener", u"tener", 1}, {u"prévenir", u"venir", 3}, {u"ritenere", u"tenere", 4},
               {u"disdire", u"dire", 4}};
  for (const auto& p : pairs) {
    EXPECT_NE(v().GetVerbType(p.base, p.langid), 0);
    EXPECT_EQ(v().GetVerbType(p.compound, p.langid), v().GetVerbType(p.base, p.langid));
  }
  EXPECT_EQ(v().GetInflectionW(u"contener", 1, 4, 1), u"*contuve");
}

// A client may pass back any verb the database names: no verb of the shipped
// lists holds a character that makes a text name no verb (apostrophes, blanks,
// hyphens and "·" do occur and are verb text).
TEST_F(ShippedData, EveryVerbItNamesIsAVerbItKnows) {
  int verbs = 0;
  for (std::int32_t langid = 1; langid <= 124; ++langid) {
    const std::int32_t count = v().GetVerbCount(langid);
    for (std::int32_t n = 1; n <= count; ++n, ++verbs) {
      const std::u16string verb = v().GetVerb(langid, n);
      EXPECT_TRUE(v().VerbExists(verb, langid)) << langid << " " << Utf16ToUtf8(verb);
    }
  }
  EXPECT_GE(verbs, 100000);
}

TEST_F(ShippedData, TranslatesFromTheDictionariesAndKeepsTheHandMadeMeanings) {
  EXPECT_NE(v().GetTranslation(3, 1, u"marcher"), u"");
  // cantar of the hand-made table: the dictionaries add nothing to it.
  EXPECT_EQ(v().GetTranslation(1, 3, u"cantar"), u"chanter/");
}

TEST_F(ShippedData, TranslatesWithEnglishBesideTheRomanceLanguagesAndThroughIt) {
  struct Case {
    int from, to;
    const char16_t* verb;
    const char16_t* part;  // a translation the text must hold
  };
  const Case cases[] = {
      {22, 20, u"helfen", u"help/"},   // the dictionary's "jdm. helfen" -> "help sb."
      {20, 22, u"explain", u"erklären/"},
      {20, 25, u"laugh", u"le/"},      // Norwegian, under another code in the dictionary
      {26, 1, u"svømme", u"nadar/"},   // no Danish-Spanish dictionary: through English
      {14, 22, u"ridi", u"lachen/"},   // nor an Esperanto-German one
  };
  for (const Case& c : cases) {
    const std::u16string text = v().GetTranslation(c.from, c.to, c.verb);
    EXPECT_NE(text.find(c.part), std::u16string::npos) << "case " << (&c - cases);
  }
  // English now translates directly, and its hand-made meanings still win.
  EXPECT_EQ(v().GetTranslation(20, 22, u"sing"), u"singen/");
}

// Through English one English verb stands for many meanings: "take" led
// comprar to acceptere, "perform" spielen to gøre, "accommodate" helpi to
// beherbergen. The commonest verbs go by the hand-made rows; a pair with a
// dictionary of its own keeps the dictionary's entries (dejar has no
// "partir" in French, though the row of "leave" pairs them).
TEST_F(ShippedData, TranslatesTheCommonVerbsThroughEnglishByTheirMeaning) {
  struct Case {
    int from, to;
    const char16_t* verb;
    const char16_t* right;  // a translation the text must hold ("" none)
    const char16_t* wrong;  // one it must not hold
  };
  const Case cases[] = {
      {1, 26, u"comprar", u"købe/", u"acceptere/"},
      {22, 26, u"warten", u"vente/", u"håbe/"},
      {22, 26, u"spielen", u"spille/", u"gøre/"},
      {14, 22, u"helpi", u"helfen/", u"beherbergen/"},
      {1, 3, u"dejar", u"laisser/", u"partir/"},
      // eng-tur writes "(ate, eaten) yemek": the note must not split the sense.
      {20, 31, u"eat", u"yemek/", u"eaten) yemek/"},
      {1, 31, u"comer", u"yemek/", u"comer/"},
      {3, 31, u"parler", u"konuSmak/", u"parler/"},
  };
  for (const Case& c : cases) {
    const std::u16string text = v().GetTranslation(c.from, c.to, c.verb);
    EXPECT_NE(text.find(c.right), std::u16string::npos) << Utf16ToUtf8(c.verb) << ": " << Utf16ToUtf8(text);
    EXPECT_EQ(text.find(c.wrong), std::u16string::npos) << Utf16ToUtf8(c.verb) << ": " << Utf16ToUtf8(text);
  }
}

// Verbs that answered with another verb's forms or a spelling of the past:
// syna found the line of synas, tempen went as temmen (tem, getemd), and the
// participles of schreien and speien kept the e their stem ends in. Common
// Norwegian verbs the database lacked or typed by a colliding noun (holdet)
// went by the ending guess: svømmet, sendet, troe; Danish verbs in -se went
// as compounds of se (danså) and græde took the noun gråd for its past;
// Swedish blåsa and äga went as verbs in -ar and rengöra as a weak verb;
// Nynorsk drikke and bite as verbs in -a (drikka, bita), and so did the
// verbs in -e with a present in -er (kjennar, tenkjar), those in -je (leggjar)
// or written without the j (planleggar), kome (komar) and vite (vitar); the
// short verbs (tru) and those in -ere (studera) were missing, and a compound's participle must keep its
// prefix (opplevd, not levd); the imperative of dømme kept both m (dømm).
// Swedish klä was no
// verb, and kläda, tåla and smörja went as verbs in -ar. Turkish yemek and
// demek kept their e before y (yeyeceğim), tutmak and kızdırmak took the back
// unrounded vowels (tutıyorum, kızdırar), dolmak and uymak the -ur aorist of
// olmak and uyumak, and compounds of etmek and olmak the aorist of a stem of
// more syllables (emretir, mahvolar); the aorist's persons of koşmak and
// yüzmek took the stem's rounded vowel (koşarum, yüzerüm), and a stem such as
// oyna- or söyle- wrote ı and i where the stem's vowel drops (oynıyor). A
// generated verb goes as the verb it ends in only behind a prefix (afpasse as
// passe, anse as se, avholde as holde); vide and forlade have forms no lexicon
// can choose.
TEST_F(ShippedData, ListedVerbsAnswerWithTheirOwnForms) {
  const struct {
    const char16_t* verb;
    std::int32_t langid, tense, person;
    const char16_t* cell;
  } cases[] = {
      {u"syna", 21, 0, 3, u"synar"},
      {u"syna", 21, 2, 1, u"synade"},
      {u"synas", 21, 0, 3, u"syns"},
      {u"synas", 21, 2, 1, u"syn+tes"},
      {u"schreien", 22, 22, 1, u"geschrie*n"},
      {u"speien", 22, 22, 1, u"gespie*n"},
      {u"ausspeien", 22, 22, 1, u"ausgespie*n"},
      {u"tempen", 24, 0, 3, u"tempt"},
      {u"tempen", 24, 2, 1, u"tempte"},
      {u"tempen", 24, 22, 1, u"getempt"},
      {u"svømme", 25, 2, 1, u"svøm+te"},
      {u"svømme", 25, 22, 1, u"svøm+t"},
      {u"sende", 25, 2, 1, u"sendte"},
      {u"begynne", 25, 22, 1, u"begyn+t"},
      {u"tro", 25, 20, 1, u"tro"},
      {u"tro", 25, 0, 3, u"tror"},
      {u"tro", 25, 2, 1, u"tro+dde"},
      {u"holde", 25, 2, 1, u"hold+t"},
      {u"falle", 25, 22, 1, u"fal++t"},
      {u"følge", 25, 2, 1, u"f*ulgte"},
      {u"hate", 25, 2, 1, u"hatet"},
      {u"forlate", 25, 2, 1, u"forl*ot"},
      {u"danse", 26, 2, 1, u"dansede"},
      {u"danse", 26, 22, 1, u"danset"},
      {u"græde", 26, 2, 1, u"græd"},
      {u"gemme", 26, 2, 1, u"gem+te"},
      {u"afpasse", 26, 2, 1, u"afpassede"},
      {u"anse", 26, 2, 1, u"anså*"},
      {u"vide", 26, 0, 1, u"v*ed"},
      {u"vide", 26, 2, 1, u"vid*ste"},
      {u"vide", 26, 22, 1, u"vid*st"},
      {u"forlade", 26, 22, 1, u"forlad+t"},
      {u"avholde", 25, 22, 1, u"avhold+t"},
      {u"blåsa", 21, 2, 1, u"blås+te"},
      {u"äga", 21, 0, 3, u"äger"},
      {u"rengöra", 21, 22, 1, u"reng*jort"},
      {u"växa", 21, 2, 1, u"väx+te"},
      {u"klä", 21, 20, 1, u"klä"},
      {u"klä", 21, 0, 3, u"klär"},
      {u"klä", 21, 21, 1, u"klä*dande"},
      {u"kläda", 21, 2, 1, u"klädde"},
      {u"tåla", 21, 0, 3, u"tål+"},
      {u"smörja", 21, 2, 1, u"sm*orde"},
      {u"drikke", 77, 2, 1, u"dr*akk"},
      {u"bite", 77, 22, 1, u"bit*e"},
      {u"kjenne", 77, 2, 1, u"kjen+de"},
      {u"tenkje", 77, 0, 3, u"tenkjer"},
      {u"leggje", 77, 2, 1, u"l*a"},
      {u"dømme", 77, 8, 2, u"døm+"},
      {u"kome", 77, 0, 3, u"k*jem"},
      {u"tru", 77, 0, 3, u"trur"},
      {u"oppleve", 77, 22, 1, u"opplevd"},
      {u"vite", 77, 0, 3, u"v*eit"},
      {u"planlegge", 77, 2, 1, u"planl*a"},
      {u"studere", 77, 2, 1, u"studerte"},
      {u"yemek", 31, 43, 1, u"y*iy+eceğim"},
      {u"yemek", 31, 35, 1, u"y+iyorum"},
      {u"demek", 31, 63, 4, u"d*iy+elim"},
      {u"demek", 31, 45, 1, u"demeyeceğim"},
      {u"tatmak", 31, 35, 1, u"ta*dıyorum"},
      {u"tutmak", 31, 39, 1, u"tut+tum"},
      {u"kIzdIrmak", 31, 31, 3, u"kızdırır"},
      {u"dolmak", 31, 31, 3, u"dolar"},
      {u"uymak", 31, 31, 3, u"uyar"},
      {u"emretmek", 31, 35, 3, u"emre*diyor"},
      {u"mahvolmak", 31, 31, 3, u"mahvolur"},
      {u"koSmak", 31, 31, 1, u"koşarım"},
      {u"yüzmek", 31, 31, 1, u"yüzerim"},
      {u"tutmak", 31, 35, 3, u"tutuyor"},
      {u"gütmek", 31, 31, 4, u"gü*deriz"},
      {u"oynamak", 31, 39, 1, u"oynadım"},
      {u"oynamak", 31, 31, 1, u"oyn+arım"},
      {u"oynamak", 31, 35, 3, u"oyn+uyor"},
      {u"söylemek", 31, 35, 3, u"söyl+üyor"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(v().GetInflectionW(c.verb, c.langid, c.tense, c.person), c.cell) << Utf16ToUtf8(c.verb) << " " << c.tense;
}

TEST_F(ShippedData, FindsTheFormsOfEveryTenseTheLibraryWrites) {
  struct Case {
    const char16_t* form;
    std::int32_t langid;
    const char16_t* line;  // the verb's line
    bool first;            // ... and it comes first
  } cases[] = {
      {u"cant\u00E1semos", 1, u"cantar[100%]", true},  // the subjunctive in -se, outside the tree
      {u"estuviese", 1, u"estar[100%]", true},
      {u"gidiniz", 31, u"gitmek[100%]", false},        // "gi*din(iz)"
      {u"gidin", 31, u"gitmek[100%]", false},
      {u"gitmelidir", 31, u"gitmek[100%]", false},     // "gitmeli(dir)"
      {u"sahest", 22, u"sehen[100%]", false},           // "s*ah(e)st"
      {u"sahst", 22, u"sehen[100%]", false},
      {u"thought", 20, u"think[100%]", true},
      {u"hemos", 2, u"haver[100%]", false},              // its own present
  };
  for (const Case& c : cases) {
    const auto lines = Lines(v().GetInfinitive(c.form, c.langid));
    ASSERT_FALSE(lines.empty()) << Utf16ToUtf8(c.form);
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << Utf16ToUtf8(c.form);
    if (c.first) {
      EXPECT_EQ(lines.front(), c.line) << Utf16ToUtf8(c.form);
    }
  }
}

// "hemos;havemos cantado": the auxiliaries of a compound tense are forms of the
// auxiliary verb, not of every verb conjugated with it.
TEST_F(ShippedData, AnAuxiliaryOfACompoundTenseNamesItsOwnVerb) {
  struct Case {
    const char16_t* form;
    std::int32_t langid;
  } cases[] = {{u"hemos", 2}, {u"heis", 2}, {u"hauria", 7}};
  for (const Case& c : cases) {
    const auto lines = Lines(v().GetInfinitive(c.form, c.langid));
    EXPECT_LE(CertainLines(lines), 3) << Utf16ToUtf8(c.form);
    EXPECT_NE(std::find(lines.begin(), lines.end(), u"haver[100%]"), lines.end()) << Utf16ToUtf8(c.form);
  }
}

TEST(InfinitiveSearchWithoutDatabase, AnswersTheNearestVerbLineNamingNone) {
  engine::ResetOptions();
  const testing::TempFolder empty;
  SetLibraryFolder(empty.path());
  SetMorphoFactory([] { return std::make_unique<LinkedMorpho>(); });
  {
    Tverb v;
    ASSERT_FALSE(v.DataBaseisopen());
    EXPECT_EQ(v.GetInfinitive(u"xyzq", 1), u"[-->100%]\r\n");
    // A confirmed candidate is no verb of a database: the line goes before it.
    EXPECT_EQ(Lines(v.GetInfinitive(u"cantamos", 1)).front(), u"[-->100%]");
  }
  SetMorphoFactory(nullptr);
}

}  // namespace
}  // namespace service
