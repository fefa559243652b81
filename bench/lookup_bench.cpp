// LookupVerbType against a database of 10,000 verbs of one language: the lookup
// runs once for every conjugation.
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
    engine::OpenVerbDatabase(file.string());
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

void LookupAll(benchmark::State& state, const std::vector<std::string>& words) {
  engine::SStr<engine::kRulesCap> rules;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::LookupVerbType(1, words[i], "se", rules));
    if (++i == words.size()) i = 0;
  }
}

// A verb of the database.
void BM_LookupVerbTypeFound(benchmark::State& state) { LookupAll(state, TheFixture().verbs); }
BENCHMARK(BM_LookupVerbTypeFound);

// A verb the database lacks: the full search, then the guess by ending.
void BM_LookupVerbTypeAbsent(benchmark::State& state) { LookupAll(state, TheFixture().absent); }
BENCHMARK(BM_LookupVerbTypeAbsent);

// Four threads at once: the database is shared, the lookups do not wait on each other.
void BM_LookupVerbTypeFoundThreads(benchmark::State& state) { LookupAll(state, TheFixture().verbs); }
BENCHMARK(BM_LookupVerbTypeFoundThreads)->Threads(4);

}  // namespace

BENCHMARK_MAIN();
