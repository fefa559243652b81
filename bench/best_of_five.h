// Timing for the benchmarks that run under Wine, where Google Benchmark is
// not built: `count` calls, five times over, reported per call as the best
// run and the median. A failed call ends the program.
#pragma once

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

// Calls call(i) for i = 0 .. count - 1 in each run; `one` and `many` name the
// calls in the report ("call", "calls"), `width` is the label's column. Returns
// the median, in microseconds per call.
template <typename Call>
double MeasureBestOfFive(const char* label, int width, const char* one, const char* many, int count, Call&& call) {
  std::vector<double> runs;
  for (int r = 0; r < 5; ++r) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
      if (FAILED(call(i))) {
        std::printf("%s: a %s failed\n", label, one);
        std::exit(1);
      }
    }
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    runs.push_back(spent.count() / count);
  }
  std::sort(runs.begin(), runs.end());
  std::printf("%-*s %8.2f us per %s (median %.2f, %d %s x 5)\n", width, label, runs[0], one, runs[2], count, many);
  return runs[2];
}
