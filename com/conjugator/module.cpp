// The exports of conjugator.dll.
#include <windows.h>
#include <olectl.h>

#include "com/common/factory.h"
#include "com/common/module.h"
#include "com/common/registration.h"
#include "com/conjugator/iverb.h"
#include "com/conjugator/verb_object.h"

namespace {

com::ClassFactory<conjugator::VerbObject> g_factory;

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
  if (!IsEqualCLSID(clsid, CLSID_verb)) return CLASS_E_CLASSNOTAVAILABLE;
  conjugator::SetUpService();
  return g_factory.QueryInterface(riid, out);
}

STDAPI DllCanUnloadNow() { return com::CanUnloadNow(); }

STDAPI DllRegisterServer() { return com::RegisterServer(L"Apartment"); }

STDAPI DllUnregisterServer() { return com::UnregisterServer(); }
