// Many threads making the same calls at once: each answer must equal the answer
// the call gave when it ran alone.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <utility>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace kolvane_test {

// A call with an answer; expected is filled by RecordAnswers.
struct Call {
  Call(std::string n, std::function<std::string()> r) : name(std::move(n)), run(std::move(r)) {}
  std::string name;
  std::function<std::string()> run;
  std::string expected;
};

// Runs every call once, alone, and keeps its answer.
inline void RecordAnswers(std::vector<Call>& calls) {
  for (Call& c : calls) c.expected = c.run();
}

struct RaceResult {
  long calls = 0;           // answers compared
  long sideCalls = 0;       // calls without an answer (option puts)
  long mismatches = 0;
  std::vector<std::string> examples;  // the first few mismatching calls
};

// threads threads go through all calls in an order of their own, over and over,
// for about duration (each finishes at least one pass). Every sideEvery calls a
// thread also makes side(rng), whose effect must not change any answer.
inline RaceResult RunConcurrently(const std::vector<Call>& calls, int threads, std::chrono::milliseconds duration,
                                  const std::function<void(std::mt19937&)>& side = {}, int sideEvery = 0) {
  RaceResult result;
  std::mutex m;
  std::atomic<bool> go{false};
  const auto deadline = std::chrono::steady_clock::now() + duration;
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&, t] {
      std::mt19937 rng(static_cast<unsigned>(t) * 7919u + 1u);
      std::vector<std::size_t> order(calls.size());
      for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
      long done = 0, sideDone = 0, bad = 0;
      std::vector<std::string> examples;
      while (!go.load()) std::this_thread::yield();
      int passes = 0;
      do {
        std::shuffle(order.begin(), order.end(), rng);
        for (const std::size_t i : order) {
          const Call& c = calls[i];
          if (c.run() != c.expected) {
            ++bad;
            if (examples.size() < 5) examples.push_back(c.name);
          }
          ++done;
          if (side && sideEvery > 0 && done % sideEvery == 0) {
            side(rng);
            ++sideDone;
          }
          if (passes > 0 && std::chrono::steady_clock::now() >= deadline) break;
        }
        ++passes;
      } while (std::chrono::steady_clock::now() < deadline);
      std::lock_guard lock(m);
      result.calls += done;
      result.sideCalls += sideDone;
      result.mismatches += bad;
      for (auto& e : examples) {
        if (result.examples.size() < 10) result.examples.push_back(std::move(e));
      }
    });
  }
  go = true;
  for (auto& th : pool) th.join();
  return result;
}

}  // namespace kolvane_test
