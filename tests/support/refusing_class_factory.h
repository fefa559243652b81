// A class factory that makes nothing, for a test's stack (its references are
// not counted): every CreateInstance answers the refusal it was made with, and
// notes the thread it ran on.
#pragma once

#include <windows.h>
#include <unknwn.h>

namespace kolvane_test {

class RefusingClassFactory final : public IClassFactory {
 public:
  explicit RefusingClassFactory(HRESULT refusal) : refusal_(refusal) {}

  DWORD calledOn = 0;  // the thread of the last CreateInstance

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IClassFactory)) {
      *out = static_cast<IClassFactory*>(this);
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown*, REFIID, void** out) override {
    calledOn = GetCurrentThreadId();
    *out = nullptr;
    return refusal_;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

 private:
  HRESULT refusal_;
};

}  // namespace kolvane_test
