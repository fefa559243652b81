// The exports of a server DLL with one class. A Server object holds the class's
// one factory; KOLVANE_SERVER_EXPORTS defines the DLL's entry points over it:
// DllMain records the module, DllGetClassObject hands out the factory (after a
// preparation step, once per call, when the server has one), DllCanUnloadNow
// asks the module's count, and DllRegisterServer / DllUnregisterServer register
// from the type library, with the class's threading model (none: the
// single-threaded model).
#pragma once

#include <windows.h>
#include <olectl.h>

#include "com/common/factory.h"
#include "com/common/module.h"
#include "com/common/registration.h"

namespace com {

template <typename Object>
class Server {
 public:
  Server(const CLSID& clsid, const wchar_t* threadingModel, void (*prepare)() = nullptr)
      : clsid_(clsid), threadingModel_(threadingModel), prepare_(prepare) {}

  BOOL Main(HINSTANCE instance, DWORD reason) {
    if (reason == DLL_PROCESS_ATTACH) {
      SetModule(instance);
      DisableThreadLibraryCalls(instance);
    }
    return TRUE;
  }

  HRESULT GetClassObject(REFCLSID clsid, REFIID riid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!IsEqualCLSID(clsid, clsid_)) return CLASS_E_CLASSNOTAVAILABLE;
    if (prepare_) prepare_();
    return factory_.QueryInterface(riid, out);
  }

  HRESULT Register() { return RegisterServer(threadingModel_); }

 private:
  const CLSID& clsid_;
  const wchar_t* threadingModel_;
  void (*prepare_)();
  ClassFactory<Object> factory_;
};

}  // namespace com

#define KOLVANE_SERVER_EXPORTS(server)                                                                    \
  extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {                              \
    return (server).Main(instance, reason);                                                               \
  }                                                                                                       \
  STDAPI DllGetClassObject(REFCLSID clsid, REFIID riid, LPVOID* out) {                                    \
    return (server).GetClassObject(clsid, riid, out);                                                    \
  }                                                                                                       \
  STDAPI DllCanUnloadNow() { return com::CanUnloadNow(); }                                                \
  STDAPI DllRegisterServer() { return (server).Register(); }                                              \
  STDAPI DllUnregisterServer() { return com::UnregisterServer(); }
