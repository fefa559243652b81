// What a conjugation table costs: every verb of a language's shipped lists (the
// verb.db beside the program), each in the simple tenses its tense-name tree
// offers (the compound ones left out), one verb after the other with its tenses
// in tree order, as a client filling a table asks for them. Reported as form-list
// cells per second, on one thread.
//
// "Table/Fra/InflectVerb" calls the engine; "Table/Fra/GetInflectionW" makes the
// same calls through the verb class (the call lock, the text conversions in and
// out, ToUnicode), which is what a client pays.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/tense_ids.h"
#include "engine/listkit.h"
#include "engine/module.h"
#include "engine/pipeline.h"
#include "engine/verbdb.h"
#include "service/codepage.h"
#include "service/tense_names.h"
#include "service/verb.h"

namespace {

// The languages measured, as their langids.
constexpr std::uint8_t kLanguages[] = {3, 1, 22, 24, 20};

// The compound tenses of the generic numbering.
bool Compound(std::uint16_t t) { return (t >= 10 && t <= 17) || t == 19 || (t >= 30 && t <= 33); }

struct Table {
  std::uint8_t langid;
  std::vector<std::uint16_t> tenses;
  std::vector<std::string> verbs;
  std::vector<std::u16string> wideVerbs;
  std::int64_t cells = 0;  // of one pass over every verb and tense
};

Table TableOf(std::uint8_t langid) {
  Table t{langid, {}, {}, {}};
  for (std::uint16_t id : bench::TenseIds(service::TTenseNames::TenseTree(langid)))
    if (!Compound(id)) t.tenses.push_back(id);
  const int count = engine::DbVerbCount(langid);
  for (int n = 1; n <= count; ++n) t.verbs.push_back(engine::DbVerbName(langid, n));
  for (const std::string& verb : t.verbs) {
    t.wideVerbs.push_back(service::Cp1252ToWide(verb));
    for (std::uint16_t id : t.tenses) t.cells += engine::SlashCount(engine::InflectVerb(langid, id, verb, false));
  }
  return t;
}

void Report(benchmark::State& state, const Table& t, std::int64_t passes) {
  state.counters["cells"] = benchmark::Counter(static_cast<double>(passes * t.cells), benchmark::Counter::kIsRate);
  state.SetLabel(std::to_string(t.verbs.size()) + " verbs x " + std::to_string(t.tenses.size()) + " tenses");
}

void Inflect(benchmark::State& state, const Table* t) {
  std::int64_t passes = 0;
  for (auto _ : state) {
    for (const std::string& verb : t->verbs)
      for (std::uint16_t id : t->tenses) benchmark::DoNotOptimize(engine::InflectVerb(t->langid, id, verb, false));
    ++passes;
  }
  Report(state, *t, passes);
}

service::Tverb* g_verb = nullptr;  // keeps verb.db open

void Service(benchmark::State& state, const Table* t) {
  std::int64_t passes = 0;
  for (auto _ : state) {
    for (const std::u16string& verb : t->wideVerbs)
      for (std::uint16_t id : t->tenses) benchmark::DoNotOptimize(g_verb->GetInflectionW(verb, t->langid, id, 0));
    ++passes;
  }
  Report(state, *t, passes);
}

}  // namespace

int main(int argc, char** argv) {
  service::SetLibraryFolder(std::filesystem::path(argv[0]).parent_path());
  service::Tverb verb;
  g_verb = &verb;
  std::vector<Table> tables;
  tables.reserve(std::size(kLanguages));
  for (std::uint8_t langid : kLanguages) tables.push_back(TableOf(langid));
  for (const Table& t : tables) {
    const std::string code(engine::LanguageCode(t.langid));
    benchmark::RegisterBenchmark(("Table/" + code + "/InflectVerb").c_str(), Inflect, &t)->UseRealTime();
    benchmark::RegisterBenchmark(("Table/" + code + "/GetInflectionW").c_str(), Service, &t)->UseRealTime();
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
