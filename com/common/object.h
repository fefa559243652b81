// An automation object of a server: one dual interface served from the type
// library (Dispatch), error information for that interface (ISupportErrorInfo),
// a reference count, and a hold on the module while the object lives. A class
// derives from it, implements the interface's own members and is made with new
// (one reference).
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <atomic>

#include "com/common/dispatch.h"
#include "com/common/module.h"

namespace com {

template <typename Interface, const IID* Iid>
class AutomationObject : public Dispatch<Interface, Iid>, public ISupportErrorInfo {
 public:
  AutomationObject() { LockModule(); }
  virtual ~AutomationObject() { UnlockModule(); }
  AutomationObject(const AutomationObject&) = delete;
  AutomationObject& operator=(const AutomationObject&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (!out) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, *Iid)) {
      *out = static_cast<Interface*>(this);
    } else if (IsEqualIID(riid, IID_ISupportErrorInfo)) {
      *out = static_cast<ISupportErrorInfo*>(this);
    } else {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID riid) override {
    return IsEqualIID(riid, *Iid) ? S_OK : S_FALSE;
  }

 private:
  std::atomic<ULONG> refs_{1};
};

}  // namespace com
