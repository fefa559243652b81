// What a C++ client pays for one call of the verb class: GetInflectionW,
// GetVerbType and DataBaseisopen through the method table (early-bound) and
// through IDispatch, each call asking GetIDsOfNames for the name and then
// Invoke (late-bound, as a script host calls), and GetInfinitive of one form of
// four languages, each beside a GetInflectionW of its language, with the ratio.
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
double Measure(const char* label, int calls, Call&& call) {
  return MeasureBestOfFive(label, 36, "call", "calls", calls, [&](int) { return call(); });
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
    // One form of each language beside a conjugation of one tense of a verb of
    // that language (the whole form list), early- and late-bound: the last
    // column is what a reverse lookup costs in conjugations, for this client.
    struct Lookup {
      const char* language;
      LONG langid;
      const wchar_t* form;
      const wchar_t* verb;
      LONG tenseid;
    };
    for (const Lookup& l : {Lookup{"esp", 1, L"cantásemos", L"cantar", 3}, Lookup{"fra", 3, L"finissions", L"finir", 1},
                            Lookup{"eng", 20, L"thought", L"think", 2}, Lookup{"ger", 22, L"sahest", L"sehen", 2}}) {
      const BSTR form = SysAllocString(l.form);
      const BSTR verbName = SysAllocString(l.verb);
      char label[64];
      std::snprintf(label, sizeof label, "early GetInflectionW %s", l.language);
      const double earlyInflection = Measure(label, calls, [&] {
        BSTR s = nullptr;
        const HRESULT hr = verb->get_GetInflectionW(verbName, l.langid, l.tenseid, 0, &s);
        SysFreeString(s);
        return hr;
      });
      std::snprintf(label, sizeof label, "early GetInfinitive %s", l.language);
      const double earlyLookup = Measure(label, calls / 10, [&] {
        BSTR s = nullptr;
        const HRESULT hr = verb->get_GetInfinitive(form, l.langid, &s);
        SysFreeString(s);
        return hr;
      });
      std::snprintf(label, sizeof label, "late GetInflectionW %s", l.language);
      const double lateInflection = Measure(label, calls, [&] {
        VARIANT text;
        V_VT(&text) = VT_BSTR;
        V_BSTR(&text) = verbName;
        VARIANT args[] = {Long(0), Long(l.tenseid), Long(l.langid), text};
        VARIANT result;
        VariantInit(&result);
        const HRESULT hr = LateGet(verb, L"GetInflectionW", args, 4, &result);
        VariantClear(&result);
        return hr;
      });
      std::snprintf(label, sizeof label, "late GetInfinitive %s", l.language);
      const double lateLookup = Measure(label, calls / 10, [&] {
        VARIANT text;
        V_VT(&text) = VT_BSTR;
        V_BSTR(&text) = form;
        VARIANT args[] = {Long(l.langid), text};
        VARIANT result;
        VariantInit(&result);
        const HRESULT hr = LateGet(verb, L"GetInfinitive", args, 2, &result);
        VariantClear(&result);
        return hr;
      });
      std::printf("%s: GetInfinitive / GetInflectionW, medians: early %.1f, late %.1f\n", l.language,
                  earlyLookup / earlyInflection, lateLookup / lateInflection);
      SysFreeString(form);
      SysFreeString(verbName);
    }
  }

  SysFreeString(cantar);
  verb->Release();
  factory->Release();
  CoUninitialize();
  return 0;
}
