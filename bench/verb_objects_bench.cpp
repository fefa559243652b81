// What a C++ client pays to make an object of the verb class and release it:
// with no other object alive (the database is opened and closed each time),
// with one kept alive beside it, and with a first question for the evaluator
// on each object; and what a GetInfinitive costs on an object of another
// single-threaded apartment than the evaluator's. Windows build; run it under
// Wine from the folder of conjugator.dll, radicor.dll and verb.db:
//
//   wine verb_objects_bench.exe [cycles]
//
// The class is taken from conjugator.dll's own class factory; radicor.dll is
// registered for the run, as the evaluator is reached by its class id. Each
// line is the best and the median of five runs of `cycles` cycles or calls
// (default 500), in milliseconds each, and how much the process's working set
// grew per cycle over the five runs.
#include <windows.h>
#include <oleauto.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "com/conjugator/iverb.h"

namespace {

using ServerFunction = HRESULT(STDAPICALLTYPE*)();

SIZE_T WorkingSet() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof(counters);
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
  return counters.WorkingSetSize;
}

template <typename Cycle>
void Measure(const char* label, int cycles, Cycle&& cycle) {
  for (int i = 0; i < cycles / 10; ++i) cycle();  // first-use costs settle
  const SIZE_T before = WorkingSet();
  std::vector<double> runs;
  for (int r = 0; r < 5; ++r) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < cycles; ++i) {
      if (FAILED(cycle())) {
        std::printf("%s: a call failed\n", label);
        std::exit(1);
      }
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    runs.push_back(spent.count() / cycles);
  }
  const double grown = (static_cast<double>(WorkingSet()) - static_cast<double>(before)) / (5.0 * cycles);
  std::sort(runs.begin(), runs.end());
  std::printf("%-44s %7.3f ms per cycle (median %.3f, %d cycles x 5), working set %+.0f bytes per cycle\n", label,
              runs[0], runs[2], cycles, grown);
}

}  // namespace

int main(int argc, char** argv) {
  const int cycles = argc > 1 ? std::atoi(argv[1]) : 500;
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
  const HMODULE dll = LoadLibraryW(L"conjugator.dll");
  const HMODULE radicor = LoadLibraryW(L"radicor.dll");
  const auto getClassObject = reinterpret_cast<HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**)>(
      reinterpret_cast<void*>(GetProcAddress(dll, "DllGetClassObject")));
  const auto registerEvaluator =
      reinterpret_cast<ServerFunction>(reinterpret_cast<void*>(GetProcAddress(radicor, "DllRegisterServer")));
  const auto unregisterEvaluator =
      reinterpret_cast<ServerFunction>(reinterpret_cast<void*>(GetProcAddress(radicor, "DllUnregisterServer")));
  IClassFactory* factory = nullptr;
  if (!getClassObject || !registerEvaluator || !unregisterEvaluator || FAILED(registerEvaluator()) ||
      FAILED(getClassObject(CLSID_verb, IID_IClassFactory, reinterpret_cast<void**>(&factory)))) {
    std::printf("conjugator.dll or radicor.dll not found or not usable here\n");
    return 1;
  }
  const BSTR cantamos = SysAllocString(L"cantamos");
  // One object made and released; then what the object was asked, if anything.
  const auto cycle = [&](HRESULT (*ask)(Iverb*, BSTR)) {
    Iverb* verb = nullptr;
    HRESULT hr = factory->CreateInstance(nullptr, IID_Iverb, reinterpret_cast<void**>(&verb));
    if (FAILED(hr)) return hr;
    if (ask) hr = ask(verb, cantamos);
    verb->Release();
    return hr;
  };

  Measure("make and release, no other object", cycles, [&] { return cycle(nullptr); });
  Measure("make, MorphologyExists, release", cycles, [&] {
    return cycle([](Iverb* v, BSTR) {
      VARIANT_BOOL b = VARIANT_FALSE;
      const HRESULT hr = v->get_MorphologyExists(&b);
      return SUCCEEDED(hr) && b != VARIANT_TRUE ? E_FAIL : hr;
    });
  });
  Measure("make, GetInfinitive(cantamos,1), release", cycles, [&] {
    return cycle([](Iverb* v, BSTR word) {
      BSTR s = nullptr;
      const HRESULT hr = v->get_GetInfinitive(word, 1, &s);
      SysFreeString(s);
      return hr;
    });
  });
  Iverb* keeper = nullptr;
  factory->CreateInstance(nullptr, IID_Iverb, reinterpret_cast<void**>(&keeper));
  Measure("make and release, one other object alive", cycles, [&] { return cycle(nullptr); });

  // The evaluator connected from this apartment; the queries come from another,
  // whose object this thread serves while it waits.
  VARIANT_BOOL connected = VARIANT_FALSE;
  keeper->get_MorphologyExists(&connected);
  const HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::thread other([&] {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    Iverb* verb = nullptr;
    factory->CreateInstance(nullptr, IID_Iverb, reinterpret_cast<void**>(&verb));
    Measure("GetInfinitive(cantamos,1) from another apartment", cycles, [&] {
      BSTR s = nullptr;
      const HRESULT hr = verb->get_GetInfinitive(cantamos, 1, &s);
      SysFreeString(s);
      return hr;
    });
    verb->Release();
    CoUninitialize();
    SetEvent(done);
  });
  while (MsgWaitForMultipleObjects(1, &done, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
  }
  other.join();
  CloseHandle(done);
  keeper->Release();

  SysFreeString(cantamos);
  factory->Release();
  unregisterEvaluator();
  CoUninitialize();
  return 0;
}
