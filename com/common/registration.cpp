/*
 * Turns the module's type library into a flat list of registry values that both directions share.
 * RegisterServer writes the list front to back and undoes it if a write fails; UnregisterServer
 * builds it again from the library and deletes its keys back to front. The order in which
 * EntriesOf adds entries is therefore also what makes removal work.
 */
#include "com/common/registration.h"

#include <oaidl.h>
#include <oleauto.h>
#include <olectl.h>

#include <string>
#include <vector>

#include "com/common/dispatch.h"
#include "com/common/module.h"

namespace com {
namespace {

// One value to write: key under HKEY_CLASSES_ROOT, value name (empty: the
// default value) and data.
struct Entry {
  std::wstring key;
  std::wstring name;
  std::wstring value;
};

std::wstring GuidText(const GUID& g) {
  wchar_t buf[40];
  StringFromGUID2(g, buf, 40);
  return buf;
}

// The short form is a preference, not a requirement: if GetShortPathNameW fails (0) or its result
// would not fit in a buffer as long as the full path, the full path is returned, blanks included.
std::wstring ServerPath() {
  const std::wstring path = ModulePath();
  if (path.find(L' ') == std::wstring::npos) return path;
  std::vector<wchar_t> buf(path.size() + 1);
  const DWORD n = GetShortPathNameW(path.c_str(), buf.data(), static_cast<DWORD>(buf.size()));
  return (n > 0 && n < buf.size()) ? std::wstring(buf.data(), n) : path;
}

std::wstring Name(BSTR b) { return b ? std::wstring(b, SysStringLen(b)) : std::wstring(); }

// The values to write for every coclass of the library, parents before their
// keys' children.
std::vector<Entry> EntriesOf(ITypeLib* lib, const wchar_t* threadingModel) {
  std::vector<Entry> entries;
  TLIBATTR* libAttr = nullptr;
  if (FAILED(lib->GetLibAttr(&libAttr))) return entries;
  BSTR libName = nullptr;
  lib->GetDocumentation(-1, &libName, nullptr, nullptr, nullptr);
  wchar_t version[32];
  wsprintfW(version, L"%d.%d", libAttr->wMajorVerNum, libAttr->wMinorVerNum);
  const std::wstring libid = GuidText(libAttr->guid);
  for (UINT i = 0; i < lib->GetTypeInfoCount(); ++i) {
    TYPEKIND kind;
    if (FAILED(lib->GetTypeInfoType(i, &kind)) || kind != TKIND_COCLASS) continue;
    ITypeInfo* info = nullptr;
    if (FAILED(lib->GetTypeInfo(i, &info))) continue;
    TYPEATTR* attr = nullptr;
    BSTR className = nullptr, help = nullptr;
    if (SUCCEEDED(info->GetTypeAttr(&attr)) && SUCCEEDED(info->GetDocumentation(MEMBERID_NIL, &className, &help, nullptr, nullptr))) {
      const std::wstring clsidKey = L"CLSID\\" + GuidText(attr->guid);
      const std::wstring progId = Name(libName) + L"." + Name(className);
      entries.push_back({clsidKey, L"", Name(help)});
      entries.push_back({clsidKey + L"\\InprocServer32", L"", ServerPath()});
      // A second value under the key of the entry before it, so a coclass yields eight entries
      // with a threading model and seven without.
      if (threadingModel) entries.push_back({clsidKey + L"\\InprocServer32", L"ThreadingModel", threadingModel});
      entries.push_back({clsidKey + L"\\ProgID", L"", progId});
      entries.push_back({clsidKey + L"\\Version", L"", version});
      entries.push_back({clsidKey + L"\\TypeLib", L"", libid});
      entries.push_back({progId, L"", Name(help)});
      entries.push_back({progId + L"\\Clsid", L"", GuidText(attr->guid)});
    }
    SysFreeString(className);
    SysFreeString(help);
    // attr is set when GetTypeAttr succeeded but GetDocumentation did not, so it is released
    // outside the block above; it is null when GetTypeAttr itself failed.
    if (attr) info->ReleaseTypeAttr(attr);
    info->Release();
  }
  SysFreeString(libName);
  lib->ReleaseTLibAttr(libAttr);
  return entries;
}

bool Write(const Entry& e) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CLASSES_ROOT, e.key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  // A null name addresses the key's default value. The size is in bytes and counts the terminating
  // null, as REG_SZ requires: "1.0" is stored as (3 + 1) * 2 = 8 bytes.
  const LONG rc = RegSetValueExW(key, e.name.empty() ? nullptr : e.name.c_str(), 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(e.value.c_str()),
                                 static_cast<DWORD>((e.value.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  return rc == ERROR_SUCCESS;
}

// Removes the keys of the entries, deepest first; a key that holds keys of
// others stays.
void Remove(const std::vector<Entry>& entries) {
  // RegDeleteKeyW refuses a key that still has subkeys, so the children must go before their
  // parent. Results are ignored: InprocServer32 may be listed twice, and after a failed
  // registration some keys may never have been written.
  for (auto e = entries.rbegin(); e != entries.rend(); ++e) RegDeleteKeyW(HKEY_CLASSES_ROOT, e->key.c_str());
}

void UnregisterLibrary(ITypeLib* lib) {
  TLIBATTR* attr = nullptr;
  if (FAILED(lib->GetLibAttr(&attr))) return;
  UnRegisterTypeLib(attr->guid, attr->wMajorVerNum, attr->wMinorVerNum, attr->lcid, attr->syskind);
  lib->ReleaseTLibAttr(attr);
}

}  // namespace

HRESULT RegisterServer(const wchar_t* threadingModel) {
  ITypeLib* lib = OwnTypeLib();
  if (!lib) return SELFREG_E_TYPELIB;
  // The full path, not the one from ServerPath; a local copy, because RegisterTypeLib takes a
  // pointer to non-const text.
  std::wstring path = ModulePath();
  if (FAILED(RegisterTypeLib(lib, path.data(), nullptr))) return SELFREG_E_TYPELIB;
  const std::vector<Entry> entries = EntriesOf(lib, threadingModel);
  for (const Entry& e : entries) {
    if (!Write(e)) {
      // The whole list is removed, not just the part written so far, then the type library
      // registered above.
      Remove(entries);
      UnregisterLibrary(lib);
      return SELFREG_E_CLASS;
    }
  }
  return entries.empty() ? SELFREG_E_CLASS : S_OK;
}

HRESULT UnregisterServer() {
  ITypeLib* lib = OwnTypeLib();
  if (!lib) return SELFREG_E_TYPELIB;
  // The threading model is a value inside the InprocServer32 key and goes with it, so null still
  // gives every key to delete.
  Remove(EntriesOf(lib, nullptr));
  UnregisterLibrary(lib);
  return S_OK;
}

}  // namespace com
