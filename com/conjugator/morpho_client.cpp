#include "com/conjugator/morpho_client.h"

#include <objbase.h>
#include <oleauto.h>

#include "com/common/bstr.h"
#include "com/common/errors.h"
#include "service/error.h"

namespace conjugator {

using Microsoft::WRL::ComPtr;

// The evaluator's dual interface as its type library lays it out. Declared
// outside an unnamed namespace: the compiler must not conclude that no object
// of it can exist in this program.
struct Imorpho : public IDispatch {
  virtual HRESULT STDMETHODCALLTYPE put_language(LONG Value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_inflectedform(BSTR Value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_getinfinitiveraw(BSTR* Value) = 0;
};

namespace {

// The evaluator's class and interface.
constexpr CLSID kClsidMorpho = {0x991BF0A2, 0x97BB, 0x11D3, {0xA0, 0xFC, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
constexpr IID kIidMorpho = {0x991BF0A1, 0x97BB, 0x11D3, {0xA0, 0xFC, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

// Raises a failed result as the error the service passes on: the server's code
// and description.
void Check(HRESULT hr) {
  if (FAILED(hr)) throw service::Error(com::TakeErrorDescription(hr), hr);
}

Imorpho* Methods(const ComPtr<IDispatch>& d) { return static_cast<Imorpho*>(d.Get()); }

void PutLanguage(const ComPtr<IDispatch>& morpho, std::int32_t langid) { Check(Methods(morpho)->put_language(langid)); }

// form: a BSTR the caller keeps.
void PutInflectedForm(const ComPtr<IDispatch>& morpho, BSTR form) {
  OLECHAR name[] = L"inflectedform";
  LPOLESTR names[] = {name};
  DISPID id = 0;
  Check(morpho->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id));
  VARIANT arg;
  VariantInit(&arg);
  arg.vt = VT_BSTR;
  arg.bstrVal = form;
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params{&arg, &named, 1, 1};
  EXCEPINFO excep{};
  const HRESULT hr =
      morpho->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, nullptr, &excep, nullptr);
  if (hr == DISP_E_EXCEPTION) {
    if (excep.pfnDeferredFillIn) excep.pfnDeferredFillIn(&excep);
    const HRESULT code = excep.scode ? excep.scode : E_UNEXPECTED;
    const std::u16string description(com::View(excep.bstrDescription));
    SysFreeString(excep.bstrDescription);
    SysFreeString(excep.bstrSource);
    SysFreeString(excep.bstrHelpFile);
    throw service::Error(description.empty() ? com::SystemMessage(code) : description, code);
  }
  Check(hr);
}

com::OwnedBstr ReadRaw(const ComPtr<IDispatch>& morpho) {
  BSTR raw = nullptr;
  Check(Methods(morpho)->get_getinfinitiveraw(&raw));
  return com::OwnedBstr(raw);
}

}  // namespace

MorphoClient::~MorphoClient() {
  if (interfaceCookie_) table_->RevokeInterfaceFromGlobal(interfaceCookie_);
  if (cookie_) table_->RevokeInterfaceFromGlobal(cookie_);
}

ComPtr<IDispatch> MorphoClient::Interface() {
  if (!direct_) {
    ComPtr<IUnknown> server;
    if (FAILED(GetActiveObject(kClsidMorpho, nullptr, &server))) {
      Check(CoCreateInstance(kClsidMorpho, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IUnknown,
                             reinterpret_cast<void**>(server.GetAddressOf())));
    }
    ComPtr<IDispatch> morpho;
    Check(server->QueryInterface(kIidMorpho, reinterpret_cast<void**>(morpho.GetAddressOf())));
    direct_ = morpho;
    owner_ = GetCurrentThreadId();
    // Other apartments reach it through the table (which serves every
    // apartment, so it is asked for once); an interface that cannot be
    // marshalled serves the connecting thread only. The table holds the
    // object's IUnknown, so that no stub of Imorpho is made unless another
    // apartment asks for one (see the header).
    if (FAILED(CoCreateInstance(CLSID_StdGlobalInterfaceTable, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&table_))) ||
        FAILED(table_->RegisterInterfaceInGlobal(server.Get(), IID_IUnknown, &cookie_))) {
      cookie_ = 0;
    }
  }
  if (GetCurrentThreadId() == owner_) return direct_;
  if (!cookie_) Check(RPC_E_WRONG_THREAD);
  ComPtr<IDispatch> morpho;
  if (interfaceCookie_) {
    if (SUCCEEDED(table_->GetInterfaceFromGlobal(interfaceCookie_, kIidMorpho,
                                                 reinterpret_cast<void**>(morpho.GetAddressOf())))) {
      return morpho;
    }
    table_->RevokeInterfaceFromGlobal(interfaceCookie_);  // entered by an apartment that is gone
    interfaceCookie_ = 0;
  }
  // The object's IUnknown, asked for Imorpho (a round trip more); the interface
  // goes into the table for the calls from other apartments after this one.
  Check(table_->GetInterfaceFromGlobal(cookie_, kIidMorpho, reinterpret_cast<void**>(morpho.GetAddressOf())));
  if (FAILED(table_->RegisterInterfaceInGlobal(morpho.Get(), kIidMorpho, &interfaceCookie_))) interfaceCookie_ = 0;
  return morpho;
}

void MorphoClient::SetLanguage(std::int32_t langid) { PutLanguage(Interface(), langid); }

void MorphoClient::SetInflectedForm(std::u16string_view text) {
  const com::OwnedBstr form(com::NewBstr(text));
  PutInflectedForm(Interface(), form.get());
}

std::u16string MorphoClient::ReadInfinitiveRaw() { return std::u16string(com::View(ReadRaw(Interface()).get())); }

com::OwnedBstr MorphoClient::QueryRaw(std::int32_t langid, BSTR form) {
  const ComPtr<IDispatch> morpho = Interface();
  PutLanguage(morpho, langid);
  PutInflectedForm(morpho, form);
  return ReadRaw(morpho);
}

std::u16string MorphoClient::Query(std::int32_t langid, std::u16string_view text) {
  const com::OwnedBstr form(com::NewBstr(text));
  return std::u16string(com::View(QueryRaw(langid, form.get()).get()));
}

void MorphoClient::QueryCodePage(std::int32_t langid, std::string_view text, std::string& answer) {
  const com::OwnedBstr form(com::NewBstrFromCp1252(text));
  service::WideToCp1252(com::View(QueryRaw(langid, form.get()).get()), answer);
}

}  // namespace conjugator
