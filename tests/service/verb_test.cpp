#include "service/verb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "service/error.h"
#include "service/morpho.h"
#include "tests/engine/verbdb_fixture.h"
#include "tests/service/fakes.h"
#include "tests/service/temp_folder.h"
#include "tests/support/bad_texts.h"
#include "tools/transfiles/writer.h"

namespace service {
namespace {

using testing::FakeEngine;
using testing::FakeMorpho;
using testing::TempFolder;

// A member's answer as text, so that members of every result type fit in one
// table.
std::u16string AsText(bool b) { return b ? u"true" : u"false"; }
std::u16string AsText(std::int32_t n) {
  const std::string digits = std::to_string(n);
  return {digits.begin(), digits.end()};
}

// Every test starts with the options at 0, no evaluator, and a folder of its own
// as the library's folder.
class ServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetOptions();
    FakeMorpho::Reset();
    SetMorphoFactory(nullptr);
    SetLibraryFolder(folder_.path());
  }
  void TearDown() override {
    SetMorphoFactory(nullptr);
    engine::ResetOptions();
  }

  TempFolder folder_;
};

class VerbTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    FakeEngine::forms[{1, "cantar", 0}] = "canto/cantas/canta/cantamos/cantáis/cantan/";
    FakeEngine::forms[{5, "sta", 0}] = "Sta/Ste/";
    FakeEngine::forms[{1, "€", 0}] = "€/";
  }

  FakeEngine engine_;
};

TEST_F(VerbTest, PersonZeroOrLessGivesTheWholeListAndBeyondTheLastCellNothing) {
  Tverb v;
  const std::u16string whole = u"canto/cantas/canta/cantamos/cant\u00E1is/cantan/";
  EXPECT_EQ(v.GetInflectionW(u"cantar", 1, 0, 0), whole);
  EXPECT_EQ(v.GetInflectionW(u"cantar", 1, 0, -3), whole);
  EXPECT_EQ(v.GetInflectionW(u"cantar", 1, 0, 5), u"cant\u00E1is");
  EXPECT_EQ(v.GetInflectionW(u"cantar", 1, 0, 6), u"cantan");
  EXPECT_EQ(v.GetInflectionW(u"cantar", 1, 0, 7), u"");
  EXPECT_EQ(v.GetInflection(u"cantar", 1, 0, 1), u"canto");
  EXPECT_EQ(v.GetInflectionW(u"nada", 1, 0, 0), u"");
}

TEST_F(VerbTest, UnicodeOutputOnlyFromGetInflectionWAndGetPronoun) {
  Tverb v;
  EXPECT_EQ(v.GetInflectionW(u"sta", 5, 0, 1), u"\u015Fta");
  EXPECT_EQ(v.GetInflection(u"sta", 5, 0, 1), u"Sta");
  EXPECT_EQ(v.GetPronoun(u"sta", 5, 0, 0), u"P:\u015Fta/\u015Fte/");
  // Text that went through code page 1252 comes back as it went in.
  EXPECT_EQ(v.GetInflection(u"\u20AC", 1, 0, 0), u"\u20AC/");
  EXPECT_EQ(v.GetInflectionW(u"\u20AC", 1, 0, 0), u"\u20AC/");
}

TEST_F(VerbTest, EngineKeepsTheLowByteOfTheLangidAndTheLow16BitsOfTheTense) {
  Tverb v;
  EXPECT_EQ(v.GetInflectionW(u"cantar", 257, 65536, 1), u"canto");
  EXPECT_EQ(FakeEngine::lastLangid, 1);
  EXPECT_EQ(FakeEngine::lastTenseid, 0);
  EXPECT_EQ(v.GetVerbType(u"cantar", 257), 7);
  EXPECT_EQ(v.GetFootnote(u"cantar", 257), 12);
  EXPECT_EQ(v.GetVerbType(u"cantar", 2), 0);
}

TEST_F(VerbTest, OptionsAreStoredByKindAndSharedByEveryObject) {
  Tverb a;
  a.PutOption(engine::Option::optLEsp_voseo, 258);
  a.PutOption(engine::Option::optLEsp_archaic, 258);
  a.PutOption(engine::Option::OptLSuo_3inf, -1);
  EXPECT_EQ(engine::GlobalOption(engine::Option::optLEsp_voseo), 2);
  EXPECT_EQ(engine::GlobalOption(engine::Option::optLEsp_archaic), 1);
  EXPECT_EQ(engine::GlobalOption(engine::Option::OptLSuo_3inf), 255);
  EXPECT_EQ(engine::GlobalOption(engine::Option::OptLSuo_2inf), 0);
  Tverb b;
  b.PutOption(engine::Option::optLEsp_voseo, 0);
  EXPECT_EQ(engine::GlobalOption(engine::Option::optLEsp_voseo), 0);
  // No property sets the internal byte.
  a.PutOption(engine::Option::EspPastSubjunctiveVariant, 3);
  EXPECT_EQ(engine::GlobalOption(engine::Option::EspPastSubjunctiveVariant), 0);
}

TEST_F(VerbTest, NoEvaluatorMeansNoMorphologyAndNoAnswer) {
  FakeMorpho::answers[u"canto"] = u"cantar{0.1}90/";
  {
    Tverb v;
    EXPECT_FALSE(v.MorphologyExists());
    EXPECT_EQ(v.GetInfinitive(u"canto", 1), u"");
  }
  SetMorphoFactory([]() -> std::unique_ptr<Tmorpho> { throw Error(u"class not registered", 0x80040154); });
  Tverb v;
  EXPECT_FALSE(v.MorphologyExists());
  EXPECT_EQ(v.GetInfinitive(u"canto", 1), u"");
}

TEST_F(VerbTest, OneEvaluatorClientServesEveryObjectUntilTheLastIsGone) {
  SetMorphoFactory(&FakeMorpho::Make);
  {
    auto first = std::make_unique<Tverb>();
    EXPECT_EQ(FakeMorpho::made, 0);  // not before an object needs it
    EXPECT_TRUE(first->MorphologyExists());
    EXPECT_EQ(FakeMorpho::lastLanguage, 1);  // connected with langid 1
    Tverb second;
    first.reset();
    EXPECT_TRUE(second.MorphologyExists());
    EXPECT_EQ(FakeMorpho::made, 1);
    EXPECT_EQ(FakeMorpho::live, 1);
  }
  EXPECT_EQ(FakeMorpho::live, 0);
  Tverb again;
  EXPECT_TRUE(again.MorphologyExists());
  EXPECT_EQ(FakeMorpho::made, 2);
}

TEST_F(VerbTest, AnObjectAsksForTheEvaluatorOnceAndKeepsWhatItFound) {
  FakeEngine::forms[{1, "cantar", 0}] = "canto/cantas/canta/cantamos/cantáis/cantan/";
  FakeMorpho::answers[u"canto"] = u"cantar{0.1}90/";
  Tverb without;
  EXPECT_FALSE(without.MorphologyExists());  // no evaluator to be had
  SetMorphoFactory(&FakeMorpho::Make);
  Tverb with;
  EXPECT_NE(with.GetInfinitive(u"canto", 1).find(u"cantar[90%]\r\n"), std::u16string::npos);
  EXPECT_FALSE(without.MorphologyExists());
  EXPECT_EQ(without.GetInfinitive(u"canto", 1), u"");
  EXPECT_EQ(FakeMorpho::made, 1);
}

TEST_F(VerbTest, InfinitiveSearchConfirmsCandidatesByConjugatingThemAgain) {
  FakeEngine::forms[{1, "amar", 2}] = "amaba/amabas/amaba/*amábamos/amabais/amaban/";
  FakeEngine::forms[{1, "amarse", 2}] = "me amaba/te amabas/se amaba/nos amábamos/os amabais/se amaban/";
  FakeEngine::forms[{1, "amor", 2}] = "amorba/amorbas/amorba/+amábamos;amorbamos/amorbais/amorban/";
  FakeMorpho::answers[u"am\u00E1bamos"] = u"amar{2.4}40/amarse{2.4}20/Amar{2.4}10/amor{2.4}7/amar{2.5}3/am{2}1/";
  SetMorphoFactory(&FakeMorpho::Make);
  Tverb v;
  // amarse's cell holds "nos amábamos", a candidate in another case names no
  // verb the engine knows, amar{2.5} names another person, "am{2}" no person.
  EXPECT_THROW(v.GetInfinitive(u"am\u00E1bamos", 1), Error);
  FakeMorpho::answers[u"am\u00E1bamos"] = u"amar{2.4}40/amarse{2.4}20/Amar{2.4}10/amor{2.4}7/amar{2.5}3/";
  // No verb database: the nearest-verb line names none.
  EXPECT_EQ(v.GetInfinitive(u"am\u00E1bamos", 1), u"[-->100%]\r\namar[40%]\r\namor[7%]\r\n");
  EXPECT_EQ(FakeMorpho::lastLanguage, 1);
  // A number with a sign, leading zeros or more than nine digits counts as its
  // value: the same cells as above.
  FakeMorpho::answers[u"am\u00E1bamos"] = u"amar{+2.0000000004}40/amarse{02.4}20/amor{0000000002.+4}7/";
  EXPECT_EQ(v.GetInfinitive(u"am\u00E1bamos", 1), u"[-->100%]\r\namar[40%]\r\namor[7%]\r\n");
}

// A cell is read as the notation is read: the auxiliaries of a compound tense
// are no forms of their own, optional letters give each spelling.
TEST_F(VerbTest, ACandidateIsConfirmedByTheFormsItsCellWrites) {
  FakeEngine::forms[{2, "haver", 10}] = "hei havido/hás havido/há havido/hemos;havemos havido/heis;haveis havido/";
  FakeEngine::forms[{31, "gitmek", 51}] = "/git/gitsin//gi*din(iz)/gitsinler/";
  FakeMorpho::answers[u"hemos"] = u"haver{10.4}50/";
  FakeMorpho::answers[u"hemos havido"] = u"haver{10.4}50/";
  FakeMorpho::answers[u"gidiniz"] = u"gitmek{51.5}50/";
  FakeMorpho::answers[u"gidin"] = u"gitmek{51.5}50/";
  FakeMorpho::answers[u"gidin(iz)"] = u"gitmek{51.5}50/";
  SetMorphoFactory(&FakeMorpho::Make);
  Tverb v;
  EXPECT_EQ(v.GetInfinitive(u"hemos", 2), u"[-->100%]\r\n");
  EXPECT_EQ(v.GetInfinitive(u"hemos havido", 2), u"[-->100%]\r\nhaver[50%]\r\n");
  EXPECT_EQ(v.GetInfinitive(u"gidiniz", 31), u"[-->100%]\r\ngitmek[50%]\r\n");
  EXPECT_EQ(v.GetInfinitive(u"gidin", 31), u"[-->100%]\r\ngitmek[50%]\r\n");
  EXPECT_EQ(v.GetInfinitive(u"gidin(iz)", 31), u"[-->100%]\r\n");
}

TEST_F(VerbTest, CandidateWithANonIntegerTenseOrPersonFailsTheSearch) {
  SetMorphoFactory(&FakeMorpho::Make);
  Tverb v;
  struct Case {
    std::u16string answer;
    std::u16string message;
  };
  const Case cases[] = {
      {u"amar{x.4}40/", u"'x' is not a valid integer value"},
      {u"amar{2.}40/", u"'' is not a valid integer value"},
      {u"amar{2}40/", u"'' is not a valid integer value"},
      {u"amar{2.4 }40/", u"'4 ' is not a valid integer value"},
      {u"amar{99999999999.4}40/", u"'99999999999' is not a valid integer value"},
  };
  for (const Case& c : cases) {
    FakeMorpho::answers[u"amaba"] = c.answer;
    try {
      v.GetInfinitive(u"amaba", 1);
      ADD_FAILURE() << "no error for " << Utf16ToUtf8(c.answer);
    } catch (const Error& e) {
      EXPECT_EQ(e.code(), kUnexpected);
      EXPECT_EQ(e.message(), c.message);
    }
  }
  // An item without "{" (a candidate that the evaluator's cut robbed of its
  // code) names no infinitive and is read for its numbers from its start.
  FakeMorpho::answers[u"amaba"] = u"amar40/";
  try {
    v.GetInfinitive(u"amaba", 1);
    ADD_FAILURE() << "no error for an item without braces";
  } catch (const Error& e) {
    EXPECT_EQ(e.message(), u"'' is not a valid integer value");
  }
  FakeMorpho::answers[u"amaba"] = u"2.3}40/";
  EXPECT_EQ(v.GetInfinitive(u"amaba", 1), u"[-->100%]\r\n");  // no verb named, none confirmed
}

TEST_F(VerbTest, EvaluatorFailureKeepsItsCodeAndMessage) {
  SetMorphoFactory(&FakeMorpho::Make);
  Tverb v;
  FakeMorpho::failCode = static_cast<std::int32_t>(0x80020009);
  try {
    v.GetInfinitive(u"amaba", 1);
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.code(), static_cast<std::int32_t>(0x80020009));
    EXPECT_EQ(e.message(), u"evaluator out of order");
  }
}

TEST_F(VerbTest, TranslationsComeFromTheLibraryFolder) {
  Tverb v;
  EXPECT_EQ(v.GetTranslation(1, 20, u"cantar"), u"");  // no files
  transfiles::WriteTranslationFiles({{1, "cantar", 20, "sing/"}, {20, "sing", 1, "cantar/"}, {22, "schließen", 20, "close/shut/"}},
                                    folder_ / "trans.key", folder_ / "trans.txt");
  EXPECT_EQ(v.GetTranslation(1, 20, u"cantar"), u"sing/");
  EXPECT_EQ(v.GetTranslation(20, 1, u"sing"), u"cantar/");
  EXPECT_EQ(v.GetTranslation(22, 20, u"schlie\u00DFen"), u"close/shut/");
  EXPECT_EQ(v.GetTranslation(1, 21, u"cantar"), u"");
}

TEST_F(VerbTest, CallsFromManyThreadsNeverOverlap) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([] {
      Tverb v;
      for (int i = 0; i < 2000; ++i) {
        v.GetInflectionW(u"cantar", 1, 0, i % 7);
        v.PutOption(engine::Option::OptLAll_archaism, i);
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_FALSE(FakeEngine::overlapped);
}

// The database beside the library: opened with the first object, closed with
// the last; the real Spanish module conjugates.
class VerbDbTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    WriteDb({{1, "amar", 5, ""}, {1, "beber", 6, ""}, {1, "cantar", 5, ""}, {1, "haber", 3, ""},
             {1, "lavar", -5, ""}, {1, "zurcir", 0, "F3"}, {2, "andar", 5, ""}, {5, "Sti", 63, ""}},
            {{1, "Spanish", ""}, {2, "Portuguese", ""}});
  }

  void WriteDb(const std::vector<engine::testing::FixtureVerb>& verbs, std::vector<verbdb::Language> languages = {}) {
    folder_.Write("verb.db", engine::testing::BuildImage(verbs, std::move(languages)));
  }

  // GetInfinitive of word with the evaluator answering candidates.
  std::u16string Infinitives(std::u16string_view word, std::u16string candidates) {
    FakeMorpho::answers[std::u16string(word)] = std::move(candidates);
    SetMorphoFactory(&FakeMorpho::Make);
    Tverb v;
    return v.GetInfinitive(word, 1);
  }
};

TEST_F(VerbDbTest, DatabaseQuestions) {
  Tverb v;
  EXPECT_TRUE(v.DataBaseisopen());
  EXPECT_EQ(v.GetVerbCount(1), 6);
  EXPECT_EQ(v.GetVerbCount(65537), 0);  // the whole langid counts
  EXPECT_EQ(v.GetVerbCount(125), 0);
  EXPECT_EQ(v.GetLanguageName(1), u"Spanish");
  EXPECT_EQ(v.GetLanguageName(65537), u"Spanish");  // its low 16 bits
  EXPECT_EQ(v.GetVerb(1, 1), u"amar");
  EXPECT_EQ(v.GetVerb(1, 65537), u"amar");
  EXPECT_EQ(v.GetVerb(1, 0), u"");
  EXPECT_EQ(v.GetVerb(1, 7), u"");
  EXPECT_TRUE(v.VerbExists(u"cantar", 1));
  EXPECT_FALSE(v.VerbExists(u"Cantar", 1));
  EXPECT_FALSE(v.VerbExists(u"cantar", 65537));
  EXPECT_FALSE(v.VerbExists(u"", 1));
  EXPECT_EQ(v.GetVerbType(u"haber", 1), 3);
  EXPECT_EQ(v.GetFootnote(u"zurcir", 1), 3);
  EXPECT_EQ(v.GetInflectionW(u"cantar", 1, 0, 5), u"cant\u00E1is");
}

// Every member that takes a verb or a form answers a text that can name none
// as it answers a verb it does not know, and the next call as ever.
TEST_F(VerbDbTest, TextsThatCanNameNoVerbAreAnsweredAsUnknownVerbs) {
  transfiles::WriteTranslationFiles({{1, "cantar", 20, "sing/"}}, folder_ / "trans.key", folder_ / "trans.txt");
  FakeMorpho::answers[u"cantamos"] = u"cantar{0.4}60/";
  SetMorphoFactory(&FakeMorpho::Make);
  Tverb v;
  struct Member {
    const char* name;
    std::function<std::u16string(std::u16string_view)> call;
    std::u16string unknown;    // the answer for a verb the library does not know
    std::u16string_view verb;  // a text that names one
    std::u16string answer;     // and its answer
  };
  const Member members[] = {
      {"GetInflectionW", [&](auto t) { return v.GetInflectionW(t, 1, 0, 0); }, u"", u"cantar",
       u"canto/cantas/canta/cantamos/cant\u00E1is/cantan/"},
      {"GetInflection", [&](auto t) { return v.GetInflection(t, 1, 4, 3); }, u"", u"cantar", u"cant\u00F3"},
      {"GetPronoun", [&](auto t) { return v.GetPronoun(t, 1, 0, 0); }, u"", u"cantar", u"//////"},
      {"VerbExists", [&](auto t) { return AsText(v.VerbExists(t, 1)); }, u"false", u"cantar", u"true"},
      {"GetVerbType", [&](auto t) { return AsText(v.GetVerbType(t, 1)); }, u"0", u"cantar", u"5"},
      {"GetFootnote", [&](auto t) { return AsText(v.GetFootnote(t, 1)); }, u"0", u"zurcir", u"3"},
      {"GetInfinitive", [&](auto t) { return v.GetInfinitive(t, 1); }, u"", u"cantamos", u"cantar[100%]\r\n"},
      {"GetTranslation", [&](auto t) { return v.GetTranslation(1, 20, t); }, u"", u"cantar", u"sing/"},
  };
  for (const Member& m : members) {
    for (const std::u16string_view bad : kolvane_test::kBadTexts) {
      SCOPED_TRACE(std::string(m.name) + " " + Utf16ToUtf8(bad));
      EXPECT_EQ(m.call(bad), m.unknown);
      EXPECT_EQ(m.call(m.verb), m.answer);
    }
  }
}

TEST_F(VerbDbTest, PlaceholderLettersBecomeTheirCharactersOnlyInTheUnicodeAnswer) {
  Tverb v;
  EXPECT_EQ(v.GetInflection(u"Sti", 5, 0, 4), u"Stim");
  EXPECT_EQ(v.GetInflectionW(u"Sti", 5, 0, 4), u"\u015Ftim");
  EXPECT_EQ(v.GetInflectionW(u"Sti", 5, 0, 0), u"\u015F*tiu/\u015F*tii/\u015F*tie/\u015Ftim/\u015Fti\u0163i/\u015F*tiu/");
}

TEST_F(VerbDbTest, AnOptionSetOnOneObjectChangesTheConjugationsOfAnother) {
  Tverb a, b;
  EXPECT_EQ(b.GetInflectionW(u"cantar", 1, 4, 2), u"cantaste");
  a.PutOption(engine::Option::optLEsp_voseo, 257);
  EXPECT_EQ(b.GetInflectionW(u"cantar", 1, 4, 2), u"cantastes");
  a.PutOption(engine::Option::optLEsp_pronoun, 1);
  EXPECT_EQ(b.GetPronoun(u"cantar", 1, 0, 2), u"vos");
}

TEST_F(VerbDbTest, VerbsOfOneType) {
  Tverb v;
  EXPECT_EQ(v.GetVerbsofsametype(1, 5, 0), u"amar;cantar;lavar");  // lavar is stored as -5
  EXPECT_EQ(v.GetVerbsofsametype(1, 5, 2), u"amar;cantar");
  EXPECT_EQ(v.GetVerbsofsametype(1, 5, -1), u"amar;cantar;lavar");
  EXPECT_EQ(v.GetVerbsofsametype(1, 0, 0), u"zurcir");
  EXPECT_EQ(v.GetVerbsofsametype(1, -5, 0), u"");
  EXPECT_EQ(v.GetVerbsofsametype(1, 9, 0), u"");
  EXPECT_EQ(v.GetVerbsofsametype(65537, 5, 0), u"");
}

TEST_F(VerbDbTest, WithoutTheFileTheDatabaseIsClosedAndConjugationStillWorks) {
  std::filesystem::remove(folder_ / "verb.db");
  Tverb v;
  EXPECT_FALSE(v.DataBaseisopen());
  EXPECT_EQ(v.GetVerbCount(1), 0);
  EXPECT_EQ(v.GetVerb(1, 1), u"");
  EXPECT_FALSE(v.VerbExists(u"cantar", 1));
  EXPECT_EQ(v.GetLanguageName(1), u"");
  EXPECT_EQ(v.GetInflectionW(u"cantar", 1, 0, 1), u"canto");
}

TEST_F(VerbDbTest, DatabaseStaysOpenWhileAnyObjectLivesAndIsReadAgainAfterTheLast) {
  auto first = std::make_unique<Tverb>();
  Tverb second;
  first.reset();
  EXPECT_TRUE(second.VerbExists(u"beber", 1));
  EXPECT_TRUE(second.DataBaseisopen());
}

// A database that could not be opened (here a folder stands where the file
// should be) is tried again by the next object made, not by member calls.
TEST_F(VerbDbTest, ADatabaseThatCouldNotBeOpenedIsTriedAgainByTheNextObject) {
  const std::string image = engine::testing::BuildImage({{1, "cantar", 5, ""}, {1, "haber", 3, ""}});
  std::filesystem::remove(folder_ / "verb.db");
  std::filesystem::create_directory(folder_ / "verb.db");
  Tverb first;
  EXPECT_FALSE(first.DataBaseisopen());
  std::filesystem::remove(folder_ / "verb.db");
  folder_.Write("verb.db", image);
  EXPECT_EQ(first.GetVerbCount(1), 0);
  EXPECT_EQ(first.GetVerbType(u"haber", 1), 6);  // its ending's type
  Tverb second;
  EXPECT_TRUE(second.DataBaseisopen());
  EXPECT_EQ(second.GetVerbCount(1), 2);
  EXPECT_EQ(second.GetVerbType(u"haber", 1), 3);
  // The database is the process's: the first object answers from it too, but
  // still says what it found when it was made.
  EXPECT_EQ(first.GetVerbType(u"haber", 1), 3);
  EXPECT_FALSE(first.DataBaseisopen());
}

TEST_F(VerbDbTest, LastObjectClosesTheDatabase) {
  { Tverb v; }
  WriteDb({{1, "vivir", 7, ""}});
  Tverb v;
  EXPECT_TRUE(v.VerbExists(u"vivir", 1));
  EXPECT_FALSE(v.VerbExists(u"amar", 1));
}

TEST_F(VerbDbTest, DatabaseVerbsPushTheOtherCandidatesOut) {
  // amado is amar's participle and, marks removed, amarse's too.
  EXPECT_EQ(Infinitives(u"amado", u"amar{22.1}40/amarse{22.1}20/"), u"amar[100%]\r\n");
  // Two rules of one database verb give one line.
  EXPECT_EQ(Infinitives(u"amamos", u"amar{0.4}50/amar{4.4}30/"), u"amar[100%]\r\n");
}

TEST_F(VerbDbTest, WithoutADatabaseVerbTheNearestOneGoesFirst) {
  // cantamos is not in the database; neither is cantar's rule, which names the
  // same present and preterite form twice.
  WriteDb({{1, "amar", 5, ""}, {1, "beber", 6, ""}, {1, "zurcir", 7, ""}});
  EXPECT_EQ(Infinitives(u"cantamos", u"cantar{0.4}60/cantar{4.4}30/cantar{1.4}10/"),
            u"zurcir[-->100%]\r\ncantar[30%]\r\ncantar[60%]\r\n");
  // Nothing confirmed: the nearest verb alone.
  EXPECT_EQ(Infinitives(u"cantamos", u"cantar{1.4}60/"), u"zurcir[-->100%]\r\n");
  // No verb sorts after the word: the line names none.
  EXPECT_EQ(Infinitives(u"zzz", u""), u"[-->100%]\r\n");
  EXPECT_EQ(Infinitives(u"zzz", u"zzzar{0.3}40/"), u"[-->100%]\r\n");
  EXPECT_EQ(Infinitives(u"", u""), u"");
}

TEST_F(VerbDbTest, EachTenseOfACandidateIsConjugatedOnceAndAVerbUpToItsFirstConfirmingCell) {
  FakeEngine engine;
  FakeEngine::forms[{1, "amar", 2}] = "amaba/amabas/amaba/*amábamos/amabais/amaban/";
  FakeEngine::forms[{1, "amar", 0}] = "amo/amas/ama/amamos/amáis/aman/";
  FakeEngine::forms[{1, "amor", 2}] = "/////amábamos/";
  // The persons of one tense of amar, then another tense after the confirming
  // cell; amor needs no check once amar, a verb of the database, is confirmed.
  EXPECT_EQ(Infinitives(u"am\u00E1bamos", u"amar{2.1}30/amar{2.3}30/amar{2.4}30/amar{2.5}30/amar{0.4}30/amor{2.6}10/"),
            u"amar[100%]\r\n");
  EXPECT_EQ(FakeEngine::conjugations, 1);
  // Without a database verb every candidate is checked, each tense once.
  FakeEngine::conjugations = 0;
  EXPECT_EQ(Infinitives(u"am\u00E1bamos", u"amor{2.1}30/amor{2.6}20/amor{0.4}10/amor{2.6}5/"),
            u"beber[-->100%]\r\namor[20%]\r\namor[5%]\r\n");
  EXPECT_EQ(FakeEngine::conjugations, 2);
}

// The candidates are looked up in the database in byte order, one search
// answering for those before the verb it finds.
TEST_F(VerbDbTest, EveryCandidateThatIsADatabaseVerbIsFoundAmongOthers) {
  FakeEngine engine;
  for (const char* verb : {"amar", "amarse", "b", "beber", "bebera", "cantar", "zurcir", "zz", ""})
    FakeEngine::forms[{1, verb, 0}] = "x/";
  EXPECT_EQ(Infinitives(u"x", u"zz{0.1}1/bebera{0.1}2/amarse{0.1}3/b{0.1}4/{0.1}5/beber{0.1}6/amar{0.1}7/"
                              u"zurcir{0.1}8/cantar{0.1}9/"),
            u"amar[100%]\r\nbeber[100%]\r\ncantar[100%]\r\nzurcir[100%]\r\n");
  // Beside them stands a confirmed candidate whose percentage reads 100, and
  // no other.
  EXPECT_EQ(Infinitives(u"x", u"zz{0.1}100/amar{0.1}7/bebera{0.1}10/"), u"amar[100%]\r\nzz[100%]\r\n");
}

// Candidates of one word share long beginnings; each that is a verb of the
// database is found, however many of its first bytes the others share.
TEST_F(VerbDbTest, CandidatesSharingALongBeginningAreEachFound) {
  WriteDb({{1, "contrarrestar", 5, ""}, {1, "contrarrestarse", 5, ""}, {1, "internacionalizar", 5, ""},
           {1, "internacionalizarse", 5, ""}});
  FakeEngine engine;
  for (const char* verb : {"contrarrestaba", "contrarrestar", "contrarrestarse", "internacionalizaba",
                           "internacionalizar", "internacionalizarse"})
    FakeEngine::forms[{1, verb, 0}] = "x/";
  EXPECT_EQ(Infinitives(u"x", u"internacionalizarse{0.1}1/contrarrestarse{0.1}2/internacionalizaba{0.1}3/"
                              u"contrarrestaba{0.1}4/internacionalizar{0.1}5/contrarrestar{0.1}6/"),
            u"contrarrestar[100%]\r\ncontrarrestarse[100%]\r\ninternacionalizar[100%]\r\n"
            u"internacionalizarse[100%]\r\n");
}

// A long answer: items crossing every 64-byte boundary, each infinitive coming
// back once per person among others of its length that differ from it in
// their last letter only.
TEST_F(VerbDbTest, EveryItemOfALongAnswerNamesItsOwnInfinitive) {
  FakeEngine engine;
  const std::pair<const char*, int> verbs[] = {{"amor", 7},          {"amos", 6},
                                               {"contrarrestar", 5}, {"contrarrestor", 4},
                                               {"internacionalizar", 3}, {"internacionalizas", 2}};
  std::u16string answer;
  for (const int tense : {0, 12})
    for (int person = 1; person <= 6; ++person)
      for (const auto& [verb, percentage] : verbs)
        answer += Utf8ToUtf16(std::string(verb) + "{" + std::to_string(tense) + "." + std::to_string(person) + "}" +
                              std::to_string(percentage) + "/");
  FakeEngine::forms[{1, "amor", 0}] = "x/x/x/x/x/x/";
  FakeEngine::forms[{1, "amos", 0}] = "y/y/y/y/y/y/";
  FakeEngine::forms[{1, "contrarrestar", 12}] = "x/x/x/x/x/x/";
  FakeEngine::forms[{1, "contrarrestor", 12}] = "y/y/y/y/y/y/";
  FakeEngine::forms[{1, "internacionalizar", 0}] = "x/x/x/x/x/x/";
  FakeEngine::forms[{1, "internacionalizas", 0}] = "y/y/y/y/y/y/";
  EXPECT_EQ(Infinitives(u"x", answer),
            u"zurcir[-->100%]\r\namor[7%]\r\ncontrarrestar[5%]\r\ninternacionalizar[3%]\r\n");
  EXPECT_EQ(FakeEngine::conjugations, 12);  // each infinitive in each tense once
}

TEST_F(VerbDbTest, WordThatIsADatabaseVerbLeadsTheList) {
  FakeEngine engine;
  FakeEngine::forms[{1, "amor", 20}] = "amar/";
  FakeEngine::forms[{1, "Amor", 20}] = "amar/";
  // Amor and amor differ only in case: one line.
  EXPECT_EQ(Infinitives(u"amar", u"amor{20.1}30/Amor{20.1}30/"),
            u"amar[-->100%]\r\namar[100%]\r\namor[30%]\r\n");
}

}  // namespace
}  // namespace service
