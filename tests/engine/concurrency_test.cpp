// Eight threads in the engine at once, against the verb.db the build makes: the
// work buffers are per thread and the database reader keeps no file position,
// so every answer equals the answer of the same call made alone, for every
// language module that is built, also where the answer is left in place.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "engine/module.h"
#include "engine/pipeline.h"
#include "engine/state.h"
#include "engine/verbdb.h"
#include "tests/support/concurrent_calls.h"
#include "tests/support/program_folder.h"

namespace engine {
namespace {

using kolvane_test::Call;

constexpr int kVerbsPerLanguage = 6;
constexpr int kLastTense = 40;

std::vector<Call> EngineCalls() {
  std::vector<Call> calls;
  for (int l = 0; l <= 255; ++l) {
    const auto langid = static_cast<std::uint8_t>(l);
    if (!HasLanguageModule(langid)) continue;
    const int count = DbVerbCount(langid);
    for (int k = 0; k < kVerbsPerLanguage && k < count; ++k) {
      const std::string verb = DbVerbName(langid, 1 + k * count / kVerbsPerLanguage);
      const std::string tag = std::to_string(l) + " " + verb;
      for (int t = 0; t <= kLastTense; ++t) {
        const auto tense = static_cast<std::uint16_t>(t);
        calls.push_back({"forms " + tag + " " + std::to_string(t),
                         [=] { return InflectVerb(langid, tense, verb, false); }});
        calls.push_back({"pronouns " + tag + " " + std::to_string(t),
                         [=] { return InflectVerb(langid, tense, verb, true); }});
        // An answer left in place is made in the storage of one read before.
        calls.push_back({"in place " + tag + " " + std::to_string(t),
                         [=] { return std::string(InflectVerbText(langid, tense, verb, false)); }});
      }
      calls.push_back({"type " + tag, [=] { return std::to_string(VerbTypeOf(langid, verb)); }});
      calls.push_back({"footnote " + tag, [=] { return std::to_string(FootnoteOf(langid, verb)); }});
      calls.push_back({"exists " + tag, [=] { return std::to_string(DbVerbExists(langid, verb)); }});
      calls.push_back({"nearest " + tag, [=] { return DbNearestVerb(langid, verb + "a"); }});
      // A word that is no verb of the database: its type comes from its ending.
      calls.push_back({"guessed " + tag, [=] { return InflectVerb(langid, 1, verb + "ar", false); }});
    }
  }
  // Languages without a module answer empty, also in the crowd.
  for (const std::uint8_t none : {0, 19, 255}) {
    calls.push_back({"no module " + std::to_string(none), [=] { return InflectVerb(none, 1, "hablar", false); }});
  }
  return calls;
}

TEST(EngineConcurrency, EightThreadsGiveTheAnswersOfOneThread) {
  ASSERT_EQ(OpenVerbDatabase((kolvane_test::ProgramFolder() / "verb.db").string()), 0);
  ResetOptions();
  std::vector<Call> calls = EngineCalls();
  kolvane_test::RecordAnswers(calls);

  // Option puts go on meanwhile; each stores the value the option already has.
  const auto put = [](std::mt19937& rng) {
    const auto o = static_cast<Option>(rng() % kOptionCount);
    SetOption(o, GlobalOption(o));
  };
  const auto r = kolvane_test::RunConcurrently(calls, 8, std::chrono::milliseconds(1500), put, 16);
  CloseVerbDatabase();

  std::printf("%zu calls, %ld made by 8 threads, %ld option puts\n", calls.size(), r.calls, r.sideCalls);
  EXPECT_GE(r.calls, 8 * static_cast<long>(calls.size()));
  EXPECT_GT(r.sideCalls, 0);
  EXPECT_EQ(r.mismatches, 0) << "for instance: " << ::testing::PrintToString(r.examples);
}

}  // namespace
}  // namespace engine
