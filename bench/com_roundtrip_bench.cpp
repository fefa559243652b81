// The cost of one evaluator query through COM, as the conjugation library pays
// it for GetInfinitive: language through the method table, inflectedform by
// name through IDispatch (GetIDsOfNames and Invoke), getinfinitiveraw through
// the method table; and the same query wholly late-bound, as a script client
// makes it. Spanish forms in turn, whose answers hold about twenty candidates,
// and "thought" (English) and "finissions" (French), whose answers hold about a
// hundred: there the answer's conversion and its string weigh. Windows build;
// run it under Wine from the folder of radicor.dll:
//
//   wine com_roundtrip_bench.exe [queries]
//
// Each line is the best and the median of five runs of `queries` queries
// (default 20,000), in microseconds per query. The class is taken from
// radicor.dll's own class factory, so nothing needs to be registered.
#include <windows.h>
#include <oaidl.h>
#include <oleauto.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "bench/best_of_five.h"
#include "com/radicor/imorpho.h"

namespace {

constexpr const wchar_t* kForms[] = {L"cantamos", L"comí", L"vivieron", L"hablaba", L"tengo", L"dijeron",
                                     L"fuimos", L"estuviésemos", L"pongan", L"salgáis", L"cantar", L"xyz"};

HRESULT PutByName(IDispatch* d, const wchar_t* name, VARIANT value) {
  DISPID id = 0;
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  HRESULT hr = d->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(hr)) return hr;
  DISPID put = DISPID_PROPERTYPUT;
  DISPPARAMS params{&value, &put, 1, 1};
  return d->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr);
}

HRESULT GetByName(IDispatch* d, const wchar_t* name, VARIANT* result) {
  DISPID id = 0;
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  HRESULT hr = d->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(hr)) return hr;
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  return d->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, result, nullptr, nullptr);
}

template <typename Query>
void Measure(const char* label, int queries, Query&& query) {
  MeasureBestOfFive(label, 48, "query", "queries", queries, [&](int i) { return query(1, kForms[i % std::size(kForms)]); });
}

}  // namespace

int main(int argc, char** argv) {
  const int queries = argc > 1 ? std::atoi(argv[1]) : 20000;
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
  const HMODULE dll = LoadLibraryW(L"radicor.dll");
  const auto getClassObject = reinterpret_cast<HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**)>(
      reinterpret_cast<void*>(GetProcAddress(dll, "DllGetClassObject")));
  IClassFactory* factory = nullptr;
  Imorpho* morpho = nullptr;
  if (!getClassObject || FAILED(getClassObject(CLSID_morpho, IID_IClassFactory, reinterpret_cast<void**>(&factory))) ||
      FAILED(factory->CreateInstance(nullptr, IID_Imorpho, reinterpret_cast<void**>(&morpho)))) {
    std::printf("radicor.dll not found or not usable here\n");
    return 1;
  }

  // The query as the conjugation library makes it: language and answer through
  // the method table, the form by name; and through the method table alone.
  const auto formByName = [&](LONG langid, const wchar_t* form) {
    HRESULT hr = morpho->put_language(langid);
    VARIANT value;
    V_VT(&value) = VT_BSTR;
    V_BSTR(&value) = SysAllocString(form);
    if (SUCCEEDED(hr)) hr = PutByName(morpho, L"inflectedform", value);
    VariantClear(&value);
    BSTR answer = nullptr;
    if (SUCCEEDED(hr)) hr = morpho->get_getinfinitiveraw(&answer);
    SysFreeString(answer);
    return hr;
  };
  const auto formByMethod = [&](LONG langid, const wchar_t* form) {
    HRESULT hr = morpho->put_language(langid);
    BSTR value = SysAllocString(form);
    if (SUCCEEDED(hr)) hr = morpho->put_inflectedform(value);
    SysFreeString(value);
    BSTR answer = nullptr;
    if (SUCCEEDED(hr)) hr = morpho->get_getinfinitiveraw(&answer);
    SysFreeString(answer);
    return hr;
  };

  Measure("method table, inflectedform by name", queries, formByName);
  Measure("method table only", queries, formByMethod);

  // A hundred candidates.
  for (const auto& [label, byName, langid, form] :
       {std::tuple{"method table, inflectedform by name: thought", true, 20, L"thought"},
        std::tuple{"method table only: thought", false, 20, L"thought"},
        std::tuple{"method table, inflectedform by name: finissions", true, 3, L"finissions"}}) {
    Measure(label, queries, [&, byName = byName, langid = langid, form = form](LONG, const wchar_t*) {
      return byName ? formByName(langid, form) : formByMethod(langid, form);
    });
  }

  Measure("late-bound by name", queries, [&](LONG language, const wchar_t* form) {
    VARIANT langid;
    V_VT(&langid) = VT_I4;
    V_I4(&langid) = language;
    HRESULT hr = PutByName(morpho, L"language", langid);
    VARIANT value;
    V_VT(&value) = VT_BSTR;
    V_BSTR(&value) = SysAllocString(form);
    if (SUCCEEDED(hr)) hr = PutByName(morpho, L"inflectedform", value);
    VariantClear(&value);
    VARIANT answer;
    VariantInit(&answer);
    if (SUCCEEDED(hr)) hr = GetByName(morpho, L"getinfinitiveraw", &answer);
    VariantClear(&answer);
    return hr;
  });

  // The boundary alone: an empty form answers without reading the database.
  Measure("method table, empty form (no lookup)", queries, [&](LONG, const wchar_t*) { return formByMethod(1, L""); });
  Measure("inflectedform by name, empty form", queries, [&](LONG, const wchar_t*) { return formByName(1, L""); });

  morpho->Release();
  factory->Release();
  CoUninitialize();
  return 0;
}
