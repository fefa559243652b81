// What the C++ clients of the COM servers share: registering a server of the
// program's folder for the run, BSTRs and late-bound calls by name.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace com_test {

// A function exported by a DLL; null when it has none.
template <typename Function>
Function Export(HMODULE dll, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(dll, name)));
}

using ServerFunction = HRESULT(STDAPICALLTYPE*)();

// Registers the server DLLs of the program's folder for the run (in the test
// thread's single-threaded apartment) and unregisters them at the end.
class Registration : public ::testing::Environment {
 public:
  explicit Registration(std::vector<const wchar_t*> dlls) : names_(std::move(dlls)) {}
  void SetUp() override {
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    for (const wchar_t* name : names_) {
      const HMODULE dll = LoadLibraryW(name);
      ASSERT_NE(dll, nullptr);
      modules_.push_back(dll);
      ASSERT_EQ(Export<ServerFunction>(dll, "DllRegisterServer")(), S_OK);
    }
  }
  void TearDown() override {
    for (const HMODULE dll : modules_) EXPECT_EQ(Export<ServerFunction>(dll, "DllUnregisterServer")(), S_OK);
    CoUninitialize();
  }

 private:
  std::vector<const wchar_t*> names_;
  std::vector<HMODULE> modules_;
};

class Bstr {
 public:
  Bstr() = default;
  explicit Bstr(const std::wstring& s) : b_(SysAllocStringLen(s.data(), static_cast<UINT>(s.size()))) {}
  ~Bstr() { SysFreeString(b_); }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  BSTR get() const { return b_; }
  BSTR* put() {
    SysFreeString(b_);
    b_ = nullptr;
    return &b_;
  }
  std::wstring str() const { return b_ ? std::wstring(b_, SysStringLen(b_)) : std::wstring(); }

 private:
  BSTR b_ = nullptr;
};

// The dispatch id of a member name; -1 when the name is unknown.
inline DISPID IdOf(IDispatch* d, const wchar_t* name) {
  DISPID id = -1;
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  return SUCCEEDED(d->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id)) ? id : -1;
}

inline VARIANT Long(LONG n) {
  VARIANT v;
  VariantInit(&v);
  V_VT(&v) = VT_I4;
  V_I4(&v) = n;
  return v;
}

inline VARIANT String(const std::wstring& s) {
  VARIANT v;
  VariantInit(&v);
  V_VT(&v) = VT_BSTR;
  V_BSTR(&v) = SysAllocStringLen(s.data(), static_cast<UINT>(s.size()));
  return v;
}

// A late-bound call: member `name` by name, kind DISPATCH_PROPERTYPUT or
// DISPATCH_PROPERTYGET, the arguments in their order. Returns the HRESULT; a
// string result lands in text.
inline HRESULT CallByName(IDispatch* d, const wchar_t* name, WORD kind, std::vector<VARIANT> args,
                          std::wstring* text = nullptr) {
  const DISPID id = IdOf(d, name);
  HRESULT hr = DISP_E_UNKNOWNNAME;
  if (id != -1) {
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());  // IDispatch takes the last argument first
    DISPID put = DISPID_PROPERTYPUT;
    const bool isPut = kind == DISPATCH_PROPERTYPUT;
    DISPPARAMS params{reversed.data(), isPut ? &put : nullptr, static_cast<UINT>(reversed.size()), isPut ? 1u : 0u};
    VARIANT result;
    VariantInit(&result);
    hr = d->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &params, &result, nullptr, nullptr);
    if (text && V_VT(&result) == VT_BSTR) text->assign(V_BSTR(&result), SysStringLen(V_BSTR(&result)));
    VariantClear(&result);
  }
  for (VARIANT& v : args) VariantClear(&v);
  return hr;
}

}  // namespace com_test
