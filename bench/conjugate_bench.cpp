// Conjugation throughput: every tense id of a language's tense tree for a list
// of its verbs, on one thread and on eight, reported as form-list cells per
// second. Every language whose module is built is measured, one benchmark per
// language ("Conjugate/esp"), with the verb database beside the program open.
//
// "Service/esp" makes the same conjugations through the verb class
// (Tverb::GetInflectionW: the call lock, the text conversions in and out), on
// one thread, since the class serves one call at a time: the difference to
// Conjugate/esp on one thread is what the service layer adds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bench/tense_ids.h"
#include "engine/module.h"
#include "engine/pipeline.h"
#include "engine/toolkit.h"
#include "engine/verbdb.h"
#include "service/codepage.h"
#include "service/tense_names.h"
#include "service/verb.h"

namespace {

// Verbs for a language whose verb database lists none yet.
std::vector<std::string_view> SampleVerbs(std::uint8_t langid) {
  switch (langid) {
    case 1:
      return {"cantar", "comer", "vivir", "ser",    "estar",  "haber",   "tener", "ir",
              "hacer",  "decir", "poner", "venir",  "lavarse", "reír",   "leer",  "seguir",
              "pensar", "volver", "pedir", "conocer", "buscar", "llegar", "dormir", "oír"};
    default:
      return {};
  }
}

// Verbs to conjugate: up to 48 verbs spread over the language's list in the
// verb database, else a sample.
std::vector<std::string> VerbsOf(std::uint8_t langid) {
  std::vector<std::string> verbs;
  const int count = engine::DbVerbCount(langid);
  const int take = std::min(count, 48);
  for (int i = 0; i < take; ++i) verbs.push_back(engine::DbVerbName(langid, 1 + i * count / take));
  if (verbs.empty())
    for (std::string_view v : SampleVerbs(langid)) verbs.emplace_back(v);
  return verbs;
}

struct Workload {
  std::uint8_t langid;
  std::vector<std::uint16_t> tenses;
  std::vector<std::string> verbs;
  std::int64_t cells = 0;  // cells of one pass over every verb and tense
  std::vector<std::u16string> wideVerbs{};  // the verbs as a COM client passes them
};

void Count(benchmark::State& state, const Workload* w, std::int64_t passes) {
  state.counters["cells"] = benchmark::Counter(static_cast<double>(passes * w->cells), benchmark::Counter::kIsRate);
  state.counters["tenses"] = benchmark::Counter(
      static_cast<double>(passes * static_cast<std::int64_t>(w->verbs.size() * w->tenses.size())),
      benchmark::Counter::kIsRate);
}

void Conjugate(benchmark::State& state, const Workload* w) {
  std::int64_t passes = 0;
  for (auto _ : state) {
    for (const std::string& verb : w->verbs)
      for (std::uint16_t t : w->tenses) benchmark::DoNotOptimize(engine::InflectVerb(w->langid, t, verb, false));
    ++passes;
  }
  Count(state, w, passes);
}

service::Tverb* g_verb = nullptr;  // the object of the Service benchmarks; it keeps verb.db open

void Service(benchmark::State& state, const Workload* w) {
  std::int64_t passes = 0;
  for (auto _ : state) {
    for (const std::u16string& verb : w->wideVerbs)
      for (std::uint16_t t : w->tenses) benchmark::DoNotOptimize(g_verb->GetInflectionW(verb, w->langid, t, 0));
    ++passes;
  }
  Count(state, w, passes);
}

std::vector<Workload>& Workloads() {
  static std::vector<Workload> all;
  return all;
}

}  // namespace

int main(int argc, char** argv) {
  // The verb database beside the program, opened by the verb class as beside the library.
  service::SetLibraryFolder(std::filesystem::path(argv[0]).parent_path());
  service::Tverb verb;
  g_verb = &verb;
  for (int langid = 1; langid < 256; ++langid) {
    const auto l = static_cast<std::uint8_t>(langid);
    if (engine::ModuleFor(l) == nullptr) continue;
    Workload w{l, bench::TenseIds(service::TTenseNames::TenseTree(l)), VerbsOf(l)};
    if (w.tenses.empty() || w.verbs.empty()) continue;
    for (const std::string& verb : w.verbs) w.wideVerbs.push_back(service::Cp1252ToWide(verb));
    for (const std::string& verb : w.verbs)
      for (std::uint16_t t : w.tenses) w.cells += engine::SlashCount(engine::InflectVerb(l, t, verb, false));
    Workloads().push_back(std::move(w));
  }
  for (const Workload& w : Workloads()) {
    const std::string name = "Conjugate/" + std::string(engine::LanguageCode(w.langid));
    benchmark::RegisterBenchmark(name.c_str(), Conjugate, &w)->Threads(1)->Threads(8)->UseRealTime();
  }
  for (const Workload& w : Workloads()) {
    const std::string name = "Service/" + std::string(engine::LanguageCode(w.langid));
    benchmark::RegisterBenchmark(name.c_str(), Service, &w)->UseRealTime();
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
