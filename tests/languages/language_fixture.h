// A language's module conjugated end to end (InflectVerb) against a small verb
// database of the test's own, open for the life of the test suite.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/module.h"
#include "engine/pipeline.h"
#include "tests/engine/verbdb_fixture.h"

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

 private:
  static inline std::unique_ptr<engine::testing::FixtureDb> db_;
};

}  // namespace language_test
