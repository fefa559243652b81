// LookupVerbType against a database of 10,000 verbs of one language and against
// the verb.db the build ships beside this program: the lookup runs once for
// every conjugation. And the opening of the shipped verb.db.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/lookup.h"
#include "engine/verbdb.h"
#include "tests/support/program_folder.h"
#include "tools/verbdb/writer.h"

namespace {

constexpr int kVerbs = 10000;

// Made-up infinitives of 4 to 12 letters in "ar", "er" and "ir", some with own rules.
struct Fixture {
  std::vector<std::string> verbs;
  std::vector<std::string> absent;
  std::filesystem::path file;

  Fixture() {
    std::mt19937 random(7);
    std::set<std::string> names;
    const auto word = [&] {
      std::string w;
      const int letters = 2 + static_cast<int>(random() % 9);
      for (int i = 0; i < letters; ++i) w += static_cast<char>('a' + random() % 26);
      return w + (random() % 3 == 0 ? "er" : random() % 2 ? "ar" : "ir");
    };
    while (static_cast<int>(names.size()) < kVerbs) names.insert(word());
    while (absent.size() < 1000) {
      std::string w = word();
      if (!names.count(w)) absent.push_back(w);
    }
    verbdb::Source source;
    source.languages.push_back({1, "Spanish", ""});
    int i = 0;
    for (const std::string& n : names) {
      verbs.push_back(n);
      source.verbs.push_back({1, n, 1 + i % 90, i % 4 == 0 ? "1c2/2b{e>ie}/F" + std::to_string(i % 30) : "", ""});
      ++i;
    }
    std::shuffle(verbs.begin(), verbs.end(), random);
    std::string image;
    std::vector<std::string> errors;
    verbdb::BuildDatabase(source, 0, image, errors);
    file = std::filesystem::temp_directory_path() /
           ("kolvane-bench-" + std::to_string(std::random_device()()) + ".db");
    std::ofstream(file, std::ios::binary).write(image.data(), static_cast<std::streamsize>(image.size()));
  }
  ~Fixture() {
    engine::CloseVerbDatabase();
    std::filesystem::remove(file);
  }
};

const Fixture& TheFixture() {
  static const Fixture fixture;
  return fixture;
}

// The shipped verb.db: the verbs of the largest lists, and made-up words they lack.
struct RealFile {
  std::filesystem::path file = kolvane_test::ProgramFolder() / "verb.db";
  std::vector<std::string> verbs[3];
  std::vector<std::string> absent[3];

  RealFile() {
    engine::OpenVerbDatabase(file.string());
    std::mt19937 random(11);
    for (const int langid : {1, 2}) {
      for (int n = 1; n <= engine::DbVerbCount(langid); ++n) verbs[langid].push_back(engine::DbVerbName(langid, n));
      std::shuffle(verbs[langid].begin(), verbs[langid].end(), random);
      for (const std::string& v : verbs[langid]) {
        if (absent[langid].size() == 1000) break;
        if (!engine::DbVerbExists(langid, "x" + v)) absent[langid].push_back("x" + v);
      }
    }
    engine::CloseVerbDatabase();
  }
};

const RealFile& TheRealFile() {
  static const RealFile real;
  return real;
}

void OpenFixture(const benchmark::State&) { engine::OpenVerbDatabase(TheFixture().file.string()); }
void OpenRealFile(const benchmark::State&) { engine::OpenVerbDatabase(TheRealFile().file.string()); }
void Close(const benchmark::State&) { engine::CloseVerbDatabase(); }

void LookupAll(benchmark::State& state, int langid, const std::vector<std::string>& words) {
  if (words.empty()) state.SkipWithError("no verbs");
  const char* affix = langid == 2 ? "-se" : "se";
  engine::SStr<engine::kRulesCap> rules;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::LookupVerbType(langid, words[i], affix, rules));
    if (++i == words.size()) i = 0;
  }
}

// A verb of the database.
void BM_LookupVerbTypeFound(benchmark::State& state) { LookupAll(state, 1, TheFixture().verbs); }
BENCHMARK(BM_LookupVerbTypeFound)->Setup(OpenFixture)->Teardown(Close);

// A verb the database lacks: the full search, then the guess by ending.
void BM_LookupVerbTypeAbsent(benchmark::State& state) { LookupAll(state, 1, TheFixture().absent); }
BENCHMARK(BM_LookupVerbTypeAbsent)->Setup(OpenFixture)->Teardown(Close);

// Four threads at once: the database is shared, the lookups do not wait on each other.
void BM_LookupVerbTypeFoundThreads(benchmark::State& state) { LookupAll(state, 1, TheFixture().verbs); }
BENCHMARK(BM_LookupVerbTypeFoundThreads)->Threads(4)->Setup(OpenFixture)->Teardown(Close);

// The shipped verb.db, Spanish (1) and Portuguese (2).
void BM_ShippedLookupFound(benchmark::State& state) {
  const auto langid = static_cast<int>(state.range(0));
  LookupAll(state, langid, TheRealFile().verbs[langid]);
}
BENCHMARK(BM_ShippedLookupFound)->Arg(1)->Arg(2)->Setup(OpenRealFile)->Teardown(Close);

void BM_ShippedLookupAbsent(benchmark::State& state) {
  const auto langid = static_cast<int>(state.range(0));
  LookupAll(state, langid, TheRealFile().absent[langid]);
}
BENCHMARK(BM_ShippedLookupAbsent)->Arg(1)->Arg(2)->Setup(OpenRealFile)->Teardown(Close);

// Opening the shipped verb.db (and closing it again), as the first object does.
void BM_OpenShippedDatabase(benchmark::State& state) {
  const std::string file = TheRealFile().file.string();
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::OpenVerbDatabase(file));
    engine::CloseVerbDatabase();
  }
}
BENCHMARK(BM_OpenShippedDatabase);

}  // namespace

BENCHMARK_MAIN();
