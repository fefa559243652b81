// What a C++ client pays for one call of the verb class: GetInflectionW,
// GetVerbType and DataBaseisopen through the method table (early-bound) and
// through IDispatch, each call asking GetIDsOfNames for the name and then
// Invoke (late-bound, as a script host calls), and GetInfinitive beside them.
// Windows build; run it under Wine from the folder of conjugator.dll and
// verb.db:
//
//   wine verb_calls_bench.exe [calls]
//
// The class is taken from conjugator.dll's own class factory, so nothing needs
// to be registered but radicor.dll for GetInfinitive (regsvr32 radicor.dll);
// without it GetInfinitive is not measured. Each line is the best and the
// median of five runs of `calls` calls (default 100,000; a tenth of them for
// GetInfinitive), in microseconds per call.
#include <windows.h>
#include <oaidl.h>
#include <oleauto.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "bench/best_of_five.h"
#include "com/conjugator/iverb.h"

namespace {

// args: the arguments last first, as IDispatch takes them.
HRESULT LateGet(IDispatch* d, const wchar_t* name, VARIANT* args, UINT count, VARIANT* result) {
  DISPID id = 0;
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  HRESULT hr = d->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(hr)) return hr;
  DISPPARAMS params{args, nullptr, count, 0};
  return d->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &params, result, nullptr, nullptr);
}

VARIANT Long(LONG n) {
  VARIANT v;
  V_VT(&v) = VT_I4;
  V_I4(&v) = n;
  return v;
}

template <typename Call>
void Measure(const char* label, int calls, Call&& call) {
  MeasureBestOfFive(label, 36, "call", "calls", calls, [&](int) { return call(); });
}

}  // namespace

int main(int argc, char** argv) {
  const int calls = argc > 1 ? std::atoi(argv[1]) : 100000;
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
  const HMODULE dll = LoadLibraryW(L"conjugator.dll");
  const auto getClassObject = reinterpret_cast<HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**)>(
      reinterpret_cast<void*>(GetProcAddress(dll, "DllGetClassObject")));
  IClassFactory* factory = nullptr;
  Iverb* verb = nullptr;
  if (!getClassObject || FAILED(getClassObject(CLSID_verb, IID_IClassFactory, reinterpret_cast<void**>(&factory))) ||
      FAILED(factory->CreateInstance(nullptr, IID_Iverb, reinterpret_cast<void**>(&verb)))) {
    std::printf("conjugator.dll not found or not usable here\n");
    return 1;
  }
  VARIANT_BOOL open = VARIANT_FALSE;
  verb->get_DataBaseisopen(&open);
  std::printf("verb.db %s\n", open ? "open" : "missing");

  const BSTR cantar = SysAllocString(L"cantar");
  Measure("early GetInflectionW(cantar,1,0,1)", calls, [&] {
    BSTR s = nullptr;
    const HRESULT hr = verb->get_GetInflectionW(cantar, 1, 0, 1, &s);
    SysFreeString(s);
    return hr;
  });
  Measure("early GetVerbType(cantar,1)", calls, [&] {
    LONG type = 0;
    return verb->get_GetVerbType(cantar, 1, &type);
  });
  Measure("early DataBaseisopen", calls, [&] {
    VARIANT_BOOL b = VARIANT_FALSE;
    return verb->get_DataBaseisopen(&b);
  });

  Measure("late GetInflectionW(cantar,1,0,1)", calls, [&] {
    VARIANT text;
    V_VT(&text) = VT_BSTR;
    V_BSTR(&text) = cantar;
    VARIANT args[] = {Long(1), Long(0), Long(1), text};
    VARIANT result;
    VariantInit(&result);
    const HRESULT hr = LateGet(verb, L"GetInflectionW", args, 4, &result);
    VariantClear(&result);
    return hr;
  });
  Measure("late GetVerbType(cantar,1)", calls, [&] {
    VARIANT text;
    V_VT(&text) = VT_BSTR;
    V_BSTR(&text) = cantar;
    VARIANT args[] = {Long(1), text};
    VARIANT result;
    VariantInit(&result);
    return LateGet(verb, L"GetVerbType", args, 2, &result);
  });
  Measure("late DataBaseisopen", calls, [&] {
    VARIANT result;
    VariantInit(&result);
    return LateGet(verb, L"DataBaseisopen", nullptr, 0, &result);
  });

  VARIANT_BOOL morphology = VARIANT_FALSE;
  verb->get_MorphologyExists(&morphology);
  if (!morphology) {
    std::printf("radicor.dll not registered: GetInfinitive not measured\n");
  } else {
    const BSTR thought = SysAllocString(L"thought");
    const BSTR cantamos = SysAllocString(L"cantamos");
    for (const auto& [label, form, langid] : {std::tuple{"early GetInfinitive(thought,20)", thought, 20},
                                             std::tuple{"early GetInfinitive(cantamos,1)", cantamos, 1}}) {
      Measure(label, calls / 10, [&, form = form, langid = langid] {
        BSTR s = nullptr;
        const HRESULT hr = verb->get_GetInfinitive(form, langid, &s);
        SysFreeString(s);
        return hr;
      });
    }
    Measure("late GetInfinitive(thought,20)", calls / 10, [&] {
      VARIANT text;
      V_VT(&text) = VT_BSTR;
      V_BSTR(&text) = thought;
      VARIANT args[] = {Long(20), text};
      VARIANT result;
      VariantInit(&result);
      const HRESULT hr = LateGet(verb, L"GetInfinitive", args, 2, &result);
      VariantClear(&result);
      return hr;
    });
    SysFreeString(thought);
    SysFreeString(cantamos);
  }

  SysFreeString(cantar);
  verb->Release();
  factory->Release();
  CoUninitialize();
  return 0;
}
