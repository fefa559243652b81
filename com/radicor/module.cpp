// The exports of radicor.dll.
#include <windows.h>
#include <olectl.h>

#include "com/common/factory.h"
#include "com/common/module.h"
#include "com/common/registration.h"
#include "com/radicor/imorpho.h"
#include "com/radicor/morpho_object.h"

namespace {

com::ClassFactory<radicor::MorphoObject> g_factory;

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    com::SetModule(instance);
    DisableThreadLibraryCalls(instance);
  }
  return TRUE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID riid, LPVOID* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!IsEqualCLSID(clsid, CLSID_morpho)) return CLASS_E_CLASSNOTAVAILABLE;
  return g_factory.QueryInterface(riid, out);
}

STDAPI DllCanUnloadNow() { return com::CanUnloadNow(); }

// No threading model: COM runs morpho objects in the single-threaded apartment.
STDAPI DllRegisterServer() { return com::RegisterServer(nullptr); }

STDAPI DllUnregisterServer() { return com::UnregisterServer(); }
