// IDispatch served from the DLL's own type library (resource TYPELIB 1).
//
// Dispatch<Interface, iid> implements the four IDispatch methods of a dual
// interface by forwarding to the interface's ITypeInfo, loaded once per process
// on first use. Names, dispatch ids and parameter conversion are thereby exactly
// those of the IDL; a failing member's error information reaches late-bound
// callers through EXCEPINFO.
#pragma once

#include <windows.h>
#include <oaidl.h>

namespace com {

// The module's own type library (loaded on first use, never registered by
// loading); null when it cannot be loaded.
ITypeLib* OwnTypeLib();

// The type information of one interface of it; null when there is none.
ITypeInfo* TypeInfoOf(REFIID iid);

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
    ITypeInfo* t = TypeInfoOf(*Iid);
    if (!t) return TYPE_E_CANTLOADLIBRARY;
    t->AddRef();
    *info = t;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    if (!IsEqualIID(riid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
    ITypeInfo* t = TypeInfoOf(*Iid);
    return t ? t->GetIDsOfNames(names, count, ids) : TYPE_E_CANTLOADLIBRARY;
  }

  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO* excepInfo, UINT* argErr) override {
    if (!IsEqualIID(riid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
    ITypeInfo* t = TypeInfoOf(*Iid);
    if (!t) return TYPE_E_CANTLOADLIBRARY;
    return t->Invoke(static_cast<Interface*>(this), id, flags, params, result, excepInfo, argErr);
  }
};

}  // namespace com
