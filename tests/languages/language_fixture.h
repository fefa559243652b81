// A language's module conjugated end to end (InflectVerb) against a small verb
// database of the test's own, open for the life of the test suite; or asked
// through the verb class, as a client asks it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/listkit.h"
#include "engine/module.h"
#include "engine/pipeline.h"
#include "engine/state.h"
#include "engine/verbdb.h"
#include "service/verb.h"
#include "tests/engine/verbdb_fixture.h"
#include "tests/service/temp_folder.h"

namespace language_test {

using engine::testing::FixtureVerb;

// Derived supplies `static const std::vector<FixtureVerb>& Verbs()`.
template <class Derived, std::uint8_t kLangId>
class LanguageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { db_ = std::make_unique<engine::testing::FixtureDb>(Derived::Verbs()); }
  static void TearDownTestSuite() { db_.reset(); }

  // The raw engine answer: the form list of a tense, or its pronoun column.
  static std::string Inflect(std::string_view verb, int tense, bool pronoun = false) {
    return engine::InflectVerb(kLangId, static_cast<std::uint16_t>(tense), verb, pronoun);
  }

  // Cell n of a tense's form list, as a client asks for personid n.
  static std::string InflectCell(std::string_view verb, int tense, int person) {
    return engine::SlashItem(Inflect(verb, tense), person);
  }

  // The record the module's analysis makes of a verb.
  static engine::VerbRecord Analysed(std::string_view verb) {
    engine::VerbRecord r = engine::FreshRecord(kLangId, verb);
    engine::ModuleFor(kLangId)->AnalyseVerb(kLangId, verb, r);
    return r;
  }

  struct Case {
    const char* verb;
    int tense;
    const char* want;
  };
  static void ExpectForms(std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(Inflect(c.verb, c.tense), c.want) << c.verb << ", tense " << c.tense;
  }

  // A form a speaker rejects and the one that stands in its place: cell person
  // of the tense (0: the whole list) is right, and so no longer wrong.
  struct Mended {
    const char* verb;
    int tense;
    int person;
    const char* wrong;
    const char* right;
  };
  static void ExpectMended(std::initializer_list<Mended> cases) {
    for (const Mended& c : cases) {
      const std::string got = c.person > 0 ? InflectCell(c.verb, c.tense, c.person) : Inflect(c.verb, c.tense);
      EXPECT_EQ(got, c.right) << c.verb << ", tense " << c.tense << ", person " << c.person << ", was " << c.wrong;
    }
  }

 private:
  static inline std::unique_ptr<engine::testing::FixtureDb> db_;
};

// The same against the verb.db the build makes from data/verbs (Derived needs no
// verbs of its own).
template <class Derived, std::uint8_t kLangId>
class BuiltVerbsTest : public LanguageTest<Derived, kLangId> {
 protected:
  static void SetUpTestSuite() {
    const std::filesystem::path file = engine::testing::ProgramFolder() / "verb.db";
    opened_ = engine::OpenVerbDatabase(file.c_str());
  }
  static void TearDownTestSuite() { engine::CloseVerbDatabase(); }
  void SetUp() override { ASSERT_EQ(opened_, 0); }

 private:
  static inline int opened_ = -1;
};

// The verb class over a verb database of the test's own, in a folder of its own
// that is the library's folder (Derived supplies Verbs() as above). Each test
// makes its objects: the first opens the database, the last closes it.
template <class Derived>
class VerbClassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("verb.db", engine::testing::BuildImage(Derived::Verbs()));
    service::SetLibraryFolder(folder_.path());
  }

 private:
  service::testing::TempFolder folder_;
};

// Option values for the length of one scope; every option is back to 0 after.
class ScopedOptions {
 public:
  ScopedOptions(std::initializer_list<std::pair<engine::Option, int>> values) {
    for (const auto& [option, value] : values) engine::SetOption(option, value);
  }
  ~ScopedOptions() { engine::ResetOptions(); }
  ScopedOptions(const ScopedOptions&) = delete;
  ScopedOptions& operator=(const ScopedOptions&) = delete;
};

}  // namespace language_test
