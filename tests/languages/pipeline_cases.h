// Helpers of the language tests that go through the engine's entry point.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/pipeline.h"
#include "engine/state.h"

namespace language_testing {

// One form list of one verb: InflectVerb(langid, tense, verb) should be want.
struct FormCase {
  const char* verb;
  int tense;
  const char* want;
};

inline void ExpectForms(int langid, std::initializer_list<FormCase> cases) {
  for (const FormCase& c : cases)
    EXPECT_EQ(engine::InflectVerb(static_cast<std::uint8_t>(langid), static_cast<std::uint16_t>(c.tense), c.verb,
                                  false),
              c.want)
        << c.verb << " tense " << c.tense;
}

// The record the engine's identification makes of an infinitive.
inline engine::VerbRecord Analysed(int langid, std::string_view infinitive) {
  engine::VerbRecord r = engine::FreshRecord(static_cast<std::uint8_t>(langid), infinitive);
  engine::IdentifyVerb(r.Stem, r);
  return r;
}

// Every test starts and ends with the option block as at load.
class OptionsAtLoad : public ::testing::Test {
 protected:
  void SetUp() override { engine::ResetOptions(); }
  void TearDown() override { engine::ResetOptions(); }
};

}  // namespace language_testing
