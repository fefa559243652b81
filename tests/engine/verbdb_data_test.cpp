// The verb.db that the build makes from data/verbs and puts beside the programs.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/module.h"
#include "engine/verbdb.h"
#include "tests/engine/verbdb_fixture.h"

namespace engine {
namespace {

using testing::ProgramFolder;

TEST(BuiltVerbDatabase, NamesEveryLanguageWithAModule) {
  const std::filesystem::path file = ProgramFolder() / "verb.db";
  ASSERT_EQ(OpenVerbDatabase(file.c_str()), 0);  // a wide path on Windows
  for (int langid = 1; langid <= 124; ++langid) {
    const auto id = static_cast<std::uint8_t>(langid);
    EXPECT_EQ(DbLanguageName(langid), HasLanguageModule(id) ? LanguageName(id) : "") << langid;
    for (int n = 2; n <= DbVerbCount(langid); ++n) {
      EXPECT_LT(DbVerbName(langid, n - 1), DbVerbName(langid, n)) << langid;
    }
  }
  CloseVerbDatabase();
}

}  // namespace
}  // namespace engine
