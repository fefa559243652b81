// The infinitive evaluator: one query (index, suffix searches, scoring) for
// Spanish word forms, as the conjugation library makes it for GetInfinitive.
#include <benchmark/benchmark.h>

#include "evaluator/morpho.h"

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
