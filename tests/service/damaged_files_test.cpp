// Damaged data files beside the library: a verb.db or translation file that is
// cut short, garbled or not a file at all never brings a member down. A verb.db
// that cannot be read answers every member as no verb.db does; one that can be
// read answers from what it holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/state.h"
#include "service/morpho.h"
#include "service/verb.h"
#include "tests/service/temp_folder.h"
#include "tests/support/damaged_files.h"
#include "tests/support/program_folder.h"

namespace service {
namespace {

using testing::TempFolder;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The three data files as the build makes them.
struct DataFiles {
  std::string db, key, txt;
  static const DataFiles& Built() {
    static const DataFiles files{ReadFile(kolvane_test::ProgramFolder() / "verb.db"),
                                 ReadFile(kolvane_test::ProgramFolder() / "trans.key"),
                                 ReadFile(kolvane_test::ProgramFolder() / "trans.txt")};
    return files;
  }
};

// Every member over a few languages, verbs and tenses, as one text.
std::u16string AskEverything(Tverb& v) {
  std::u16string all;
  const auto line = [&](const std::u16string& s) { all += s + u"|"; };
  const auto number = [&](std::int64_t n) { line(std::u16string(u"#") + static_cast<char16_t>(u'0' + n % 10)); };
  for (const std::int32_t l : {1, 3, 5, 20, 125}) {
    line(v.GetLanguageName(l));
    number(v.GetVerbCount(l));
    line(v.GetTenseNames(l));
    for (const std::int32_t n : {0, 1, 2, 200, 32767, -1}) line(v.GetVerb(l, n));
    for (const std::int32_t type : {0, 1, 5, 9}) line(v.GetVerbsofsametype(l, type, 0));
    for (const std::u16string verb : {u"hablar", u"ser", u"parler", u"cânta", u"zzz", u""}) {
      number(v.VerbExists(verb, l));
      number(v.GetVerbType(verb, l));
      number(v.GetFootnote(verb, l));
      for (const std::int32_t t : {0, 4, 21}) {
        line(v.GetInflectionW(verb, l, t, 0));
        line(v.GetPronoun(verb, l, t, 2));
        line(v.GetInflection(verb, l, t, 3));
      }
      line(v.GetTranslation(l, 20, verb));
    }
  }
  number(v.DataBaseisopen());
  return all;
}

// The answers with the files of folder beside the library.
std::u16string AnswersWith(const TempFolder& folder, bool* databaseOpen = nullptr) {
  SetLibraryFolder(folder.path());
  Tverb v;
  if (databaseOpen) *databaseOpen = v.DataBaseisopen();
  return AskEverything(v);
}

class DamagedFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetOptions();
    SetMorphoFactory(nullptr);
    ASSERT_FALSE(DataFiles::Built().db.empty());
    ASSERT_FALSE(DataFiles::Built().key.empty());
  }
};

TEST_F(DamagedFiles, AnUnreadableVerbDatabaseAnswersAsNoneAndADamagedOneStillAnswers) {
  const TempFolder none;
  bool open = true;
  const std::u16string withoutDatabase = AnswersWith(none, &open);
  ASSERT_FALSE(open);
  for (const kolvane_test::DatabaseDamage& d : kolvane_test::DatabaseDamages()) {
    SCOPED_TRACE(d.name);
    const TempFolder folder;
    std::string db = DataFiles::Built().db;
    d.apply(db);
    folder.Write("verb.db", db);
    const std::u16string answers = AnswersWith(folder, &open);
    EXPECT_EQ(open, d.opens);
    if (!d.opens) {
      EXPECT_EQ(answers, withoutDatabase);
    }
  }
  // A folder named verb.db is no database either.
  const TempFolder folder;
  std::filesystem::create_directory(folder / "verb.db");
  EXPECT_EQ(AnswersWith(folder, &open), withoutDatabase);
  EXPECT_FALSE(open);
}

TEST_F(DamagedFiles, DamagedTranslationFilesGiveTextsOrNothing) {
  for (const kolvane_test::TranslationDamage& d : kolvane_test::TranslationDamages()) {
    SCOPED_TRACE(d.name);
    const TempFolder folder;
    std::string key = DataFiles::Built().key, txt = DataFiles::Built().txt;
    d.apply(key, txt);
    folder.Write("trans.key", key);
    folder.Write("trans.txt", txt);
    SetLibraryFolder(folder.path());
    Tverb v;
    for (const std::int32_t from : {1, 20, 22, 65535}) {
      for (const std::u16string verb : {u"hablar", u"speak", u"sprechen", u"", u"zzzz"}) {
        for (const std::int32_t to : {1, 20, -1}) {
          const std::u16string text = v.GetTranslation(from, to, verb);
          EXPECT_TRUE(text.empty() || text.back() == u'/');
          EXPECT_LE(text.size(), 254u);
        }
      }
    }
  }
  // Folders in the place of the files: no translation files.
  const TempFolder folder;
  std::filesystem::create_directory(folder / "trans.key");
  folder.Write("trans.txt", DataFiles::Built().txt);
  SetLibraryFolder(folder.path());
  Tverb v;
  EXPECT_EQ(v.GetTranslation(1, 20, u"hablar"), u"");
}

}  // namespace
}  // namespace service
