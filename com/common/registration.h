// Registration of a server DLL, driven by its own type library.
//
// Every coclass of the embedded type library is registered under
// HKEY_CLASSES_ROOT with the data the type library holds: "CLSID\{clsid}" (the
// coclass's help string), its InprocServer32 (the DLL's path, the short form when
// the path holds a blank, and the threading model when there is one), ProgID
// (library name "." coclass name), Version (the library's, "%d.%d") and TypeLib
// (the library's GUID); and the ProgID key with the help string and its Clsid.
// The type library itself is registered first. Unregistration removes the same
// keys, deepest first, then the type library.
#pragma once

#include <windows.h>

namespace com {

// threadingModel: the value of ThreadingModel, or null for none (the
// single-threaded model). On failure nothing stays registered.
HRESULT RegisterServer(const wchar_t* threadingModel);
HRESULT UnregisterServer();

}  // namespace com
