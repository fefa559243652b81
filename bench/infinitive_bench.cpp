// GetInfinitive natively, as the verb class answers it: the evaluator's query
// and the confirmation of every candidate by conjugating it again, with the
// verb database beside the program open. One Spanish word form per iteration.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "service/linked_morpho.h"
#include "service/verb.h"

namespace {

constexpr const char16_t* kSpanishForms[] = {u"cantamos", u"comí", u"vivieron", u"hablaba", u"tengo", u"dijeron",
                                             u"fuimos", u"estuviésemos", u"pongan", u"salgáis", u"cantar", u"xyz"};

void BM_GetInfinitive(benchmark::State& state) {
  service::SetLibraryFolder(std::filesystem::canonical("/proc/self/exe").parent_path());
  service::SetMorphoFactory([] { return std::make_unique<service::LinkedMorpho>(); });
  service::Tverb verb;
  if (!verb.DataBaseisopen()) state.SkipWithError("no verb.db beside the program");
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(verb.GetInfinitive(kSpanishForms[i++ % std::size(kSpanishForms)], 1));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetInfinitive);

}  // namespace
