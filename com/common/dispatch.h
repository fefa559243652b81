// IDispatch served from the DLL's own type library (resource TYPELIB 1).
//
// Dispatch<Interface, iid> implements the four IDispatch methods of a dual
// interface by forwarding to the interface's ITypeInfo, loaded once per process
// on first use. Names, dispatch ids and parameter conversion are thereby exactly
// those of the IDL; a failing member's error information reaches late-bound
// callers through EXCEPINFO.
//
// A script host asks for the dispatch id of a name before every call, and the
// type information looks a name up member by member: the names of the
// interface's own members are therefore read once into a sorted table, and the
// type information is asked only for the names that are none of them (and for
// named arguments).
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <string>
#include <utility>
#include <vector>

namespace com {

// The module's own type library (loaded on first use, never registered by
// loading); null when it cannot be loaded.
ITypeLib* OwnTypeLib();

// The type information of one interface and the dispatch ids of its own
// members by name.
class DispatchTable {
 public:
  explicit DispatchTable(REFIID iid);
  DispatchTable(const DispatchTable&) = delete;
  DispatchTable& operator=(const DispatchTable&) = delete;

  // Null when the type library has no such interface.
  ITypeInfo* typeInfo() const { return info_; }
  // The dispatch id of a member of the interface, the name's ASCII letters
  // compared without case; DISPID_UNKNOWN when it names none.
  DISPID Find(const OLECHAR* name) const;

 private:
  ITypeInfo* info_ = nullptr;
  std::vector<std::pair<std::wstring, DISPID>> members_;  // names in capitals, sorted
};

template <typename Interface, const IID* Iid>
class Dispatch : public Interface {
 public:
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 1;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
    if (!info) return E_POINTER;
    *info = nullptr;
    if (index != 0) return DISP_E_BADINDEX;
    ITypeInfo* t = Table().typeInfo();
    if (!t) return TYPE_E_CANTLOADLIBRARY;
    t->AddRef();
    *info = t;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    if (!IsEqualIID(riid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
    const DispatchTable& table = Table();
    if (!table.typeInfo()) return TYPE_E_CANTLOADLIBRARY;
    if (count == 1 && names && ids) {
      const DISPID id = table.Find(names[0]);
      if (id != DISPID_UNKNOWN) {
        ids[0] = id;
        return S_OK;
      }
    }
    return table.typeInfo()->GetIDsOfNames(names, count, ids);
  }

  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO* excepInfo, UINT* argErr) override {
    if (!IsEqualIID(riid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
    ITypeInfo* t = Table().typeInfo();
    if (!t) return TYPE_E_CANTLOADLIBRARY;
    return t->Invoke(static_cast<Interface*>(this), id, flags, params, result, excepInfo, argErr);
  }

 private:
  static const DispatchTable& Table() {
    static const DispatchTable table(*Iid);
    return table;
  }
};

}  // namespace com
