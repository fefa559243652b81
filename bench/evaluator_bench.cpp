// The infinitive evaluator: one query (suffix searches and scoring) for Spanish
// word forms, as the conjugation library makes it for GetInfinitive, and the
// reading of a language's rules that its first query makes.
#include <benchmark/benchmark.h>

#include "evaluator/morpho.h"
#include "evaluator/rule_table.h"

namespace {

constexpr const char* kSpanishForms[] = {"cantamos", "comí", "vivieron", "hablaba", "tengo", "dijeron",
                                         "fuimos", "estuviésemos", "pongan", "salgáis", "cantar", "xyz"};

void BM_GetInfinitiveRaw(benchmark::State& state) {
  evaluator::Morpho morpho;
  morpho.SetLanguage(1);
  std::size_t i = 0;
  for (auto _ : state) {
    morpho.SetInflectedForm(kSpanishForms[i++ % std::size(kSpanishForms)]);
    benchmark::DoNotOptimize(morpho.GetInfinitiveRaw());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetInfinitiveRaw);

}  // namespace

// What the first query of a language costs the process once: the language's
// entries read from the rule strings, taken apart and their keys sorted. The
// counter "bytes" is what the language then holds for the life of the process.
void BM_ReadLanguage(benchmark::State& state, int langid) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    const evaluator::RuleTable table(evaluator::RuleDatabase());
    bytes = table.Language(langid)->Bytes();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(BM_ReadLanguage, esp, 1);
BENCHMARK_CAPTURE(BM_ReadLanguage, fra, 3);
BENCHMARK_CAPTURE(BM_ReadLanguage, lat, 9);
BENCHMARK_CAPTURE(BM_ReadLanguage, eng, 20);
BENCHMARK_CAPTURE(BM_ReadLanguage, ger, 22);
