// Eight threads calling the verb class at once, each with objects of its own,
// against the data files the build puts beside the program and the evaluator
// linked in: conjugations, pronouns, database questions, translations, tense
// trees and infinitive searches, with option puts and objects coming and going
// meanwhile. Every answer equals the answer of the same call made alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>
#include <thread>

#include "service/codepage.h"
#include "service/linked_morpho.h"
#include "service/morpho.h"
#include "service/verb.h"
#include "tests/support/concurrent_calls.h"
#include "tests/support/program_folder.h"

namespace service {
namespace {

using kolvane_test::Call;

std::string Bytes(const std::u16string& s) {
  return std::string(reinterpret_cast<const char*>(s.data()), s.size() * sizeof(char16_t));
}

// The calls, made through an object of the calling thread.
std::vector<Call> ServiceCalls(Tverb& probe, Tverb* (*object)()) {
  std::vector<Call> calls;
  const auto add = [&](std::string name, std::function<std::string(Tverb&)> f) {
    calls.emplace_back(std::move(name), [object, f] { return f(*object()); });
  };
  for (std::int32_t l = 1; l <= 124; ++l) {
    const int count = probe.GetVerbCount(l);
    add("language " + std::to_string(l), [=](Tverb& v) {
      return Bytes(v.GetLanguageName(l)) + Bytes(v.GetTenseNames(l)) + std::to_string(v.GetVerbCount(l));
    });
    for (int k = 0; k < 4 && k < count; ++k) {
      const int n = 1 + k * count / 4;
      const std::u16string verb = probe.GetVerb(l, n);
      const std::string tag = std::to_string(l) + " " + std::to_string(n);
      for (std::int32_t t = 0; t <= 30; t += 3) {
        add("inflection " + tag + " " + std::to_string(t), [=](Tverb& v) {
          return Bytes(v.GetInflectionW(verb, l, t, 0)) + Bytes(v.GetInflection(verb, l, t, 2)) +
                 Bytes(v.GetPronoun(verb, l, t, 0));
        });
      }
      add("entry " + tag, [=](Tverb& v) {
        return Bytes(v.GetVerb(l, n)) + std::to_string(v.VerbExists(verb, l)) +
               std::to_string(v.GetVerbType(verb, l)) + std::to_string(v.GetFootnote(verb, l)) +
               Bytes(v.GetVerbsofsametype(l, v.GetVerbType(verb, l), 3));
      });
      // The infinitive search, from a form of the verb.
      const std::u16string form = probe.GetInflection(verb, l, 1, 1);
      add("infinitive " + tag, [=](Tverb& v) { return Bytes(v.GetInfinitive(form, l)); });
    }
  }
  // Translations of a few Spanish verbs into every language of the table, and
  // back from the first translation.
  for (const std::u16string verb : {u"hablar", u"ir", u"ser", u"cantar", u"amar", u"nada"}) {
    for (const std::int32_t to : {1, 2, 3, 4, 20, 21, 22, 24, 125}) {
      const std::string tag = service::WideToCp1252(verb) + " " + std::to_string(to);
      add("translation " + tag, [=](Tverb& v) { return Bytes(v.GetTranslation(1, to, verb)); });
      const std::u16string there = probe.GetTranslation(1, to, verb);
      const std::u16string back = there.substr(0, there.find(u'/'));
      add("translation back " + tag, [=](Tverb& v) { return Bytes(v.GetTranslation(to, 1, back)); });
    }
  }
  add("flags", [](Tverb& v) { return std::to_string(v.DataBaseisopen()) + std::to_string(v.MorphologyExists()); });
  return calls;
}

// Each thread's object, made on first use in that thread.
Tverb* ThreadObject() {
  thread_local std::unique_ptr<Tverb> object = std::make_unique<Tverb>();
  return object.get();
}

TEST(ServiceConcurrency, EightThreadsGiveTheAnswersOfOneThread) {
  engine::ResetOptions();
  SetLibraryFolder(kolvane_test::ProgramFolder());
  SetMorphoFactory([] { return std::make_unique<LinkedMorpho>(); });
  {
    Tverb main;  // keeps the database and the evaluator client for the whole run
    ASSERT_TRUE(main.DataBaseisopen());
    ASSERT_TRUE(main.MorphologyExists());
    std::vector<Call> calls = ServiceCalls(main, &ThreadObject);
    // On a thread of its own, whose object goes with it.
    std::thread([&] { kolvane_test::RecordAnswers(calls); }).join();

    // Option puts (each storing the value the option has) and short-lived
    // objects, which count the live objects up and down.
    const auto side = [](std::mt19937& rng) {
      Tverb passing;
      const auto o = static_cast<engine::Option>(rng() % engine::kOptionCount);
      passing.PutOption(o, engine::GlobalOption(o));
    };
    const auto r = kolvane_test::RunConcurrently(calls, 8, std::chrono::milliseconds(1500), side, 8);
    std::printf("%zu calls, %ld made by 8 threads, %ld option puts\n", calls.size(), r.calls, r.sideCalls);
    EXPECT_GE(r.calls, 8 * static_cast<long>(calls.size()));
    EXPECT_GT(r.sideCalls, 0);
    EXPECT_EQ(r.mismatches, 0) << "for instance: " << ::testing::PrintToString(r.examples);
    EXPECT_TRUE(main.DataBaseisopen());
  }
  SetMorphoFactory(nullptr);
}

}  // namespace
}  // namespace service
