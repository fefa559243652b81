// GetInfinitive natively, as the verb class answers it: the evaluator's query
// and the confirmation of the candidates by conjugating them again, with the
// verb database beside the program open.
//
// BM_GetInfinitive takes one Spanish word form per iteration, in turn.
// BM_GetInfinitiveOf/<lang> asks one form of each language again and again, and
// BM_GetInflectionW/<lang> conjugates one tense of that language through the
// same class, the call that GetInfinitive is weighed against. BM_QueryOf/<lang>
// is the evaluator's part of BM_GetInfinitiveOf/<lang>: the query alone, as the
// search asks it; the rest is the confirmation of the candidates.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "service/linked_morpho.h"
#include "service/verb.h"

namespace {

constexpr const char16_t* kSpanishForms[] = {u"cantamos", u"comí", u"vivieron", u"hablaba", u"tengo", u"dijeron",
                                             u"fuimos", u"estuviésemos", u"pongan", u"salgáis", u"cantar", u"xyz"};

service::Tverb& Verb(benchmark::State& state) {
  service::SetLibraryFolder(std::filesystem::canonical("/proc/self/exe").parent_path());
  service::SetMorphoFactory([] { return std::make_unique<service::LinkedMorpho>(); });
  static service::Tverb verb;
  if (!verb.DataBaseisopen()) state.SkipWithError("no verb.db beside the program");
  return verb;
}

void BM_GetInfinitive(benchmark::State& state) {
  service::Tverb& verb = Verb(state);
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(verb.GetInfinitive(kSpanishForms[i++ % std::size(kSpanishForms)], 1));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetInfinitive);

void BM_GetInfinitiveOf(benchmark::State& state, std::int32_t langid, const char16_t* form) {
  service::Tverb& verb = Verb(state);
  for (auto _ : state) benchmark::DoNotOptimize(verb.GetInfinitive(form, langid));
}
BENCHMARK_CAPTURE(BM_GetInfinitiveOf, esp, 1, u"cantásemos");
BENCHMARK_CAPTURE(BM_GetInfinitiveOf, fra, 3, u"finissions");
BENCHMARK_CAPTURE(BM_GetInfinitiveOf, eng, 20, u"thought");
BENCHMARK_CAPTURE(BM_GetInfinitiveOf, ger, 22, u"sahest");

void BM_QueryOf(benchmark::State& state, std::int32_t langid, const char* form) {
  service::LinkedMorpho morpho;
  std::string answer;  // kept from one query to the next, as the search keeps it
  for (auto _ : state) {
    morpho.QueryCodePage(langid, form, answer);
    benchmark::DoNotOptimize(answer.data());
  }
}
BENCHMARK_CAPTURE(BM_QueryOf, esp, 1, "cantásemos");
BENCHMARK_CAPTURE(BM_QueryOf, fra, 3, "finissions");
BENCHMARK_CAPTURE(BM_QueryOf, eng, 20, "thought");
BENCHMARK_CAPTURE(BM_QueryOf, ger, 22, "sahest");

void BM_GetInflectionW(benchmark::State& state, std::int32_t langid, const char16_t* verb, std::int32_t tenseid) {
  service::Tverb& v = Verb(state);
  for (auto _ : state) benchmark::DoNotOptimize(v.GetInflectionW(verb, langid, tenseid, 0));
}
BENCHMARK_CAPTURE(BM_GetInflectionW, esp, 1, u"cantar", 3);
BENCHMARK_CAPTURE(BM_GetInflectionW, fra, 3, u"finir", 1);
BENCHMARK_CAPTURE(BM_GetInflectionW, eng, 20, u"think", 2);
BENCHMARK_CAPTURE(BM_GetInflectionW, ger, 22, u"sehen", 2);

}  // namespace
