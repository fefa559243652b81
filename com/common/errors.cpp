/*
 * Moves error text in and out of the thread's COM error slot. Fail fills a new error object and
 * stores it there; TakeErrorDescription empties the slot and falls back on SystemMessage when it
 * yields no text.
 */
#include "com/common/errors.h"

#include <oaidl.h>

#include "com/common/bstr.h"

namespace com {

HRESULT Fail(HRESULT code, std::u16string_view description, std::u16string_view source, REFIID iid) {
  ICreateErrorInfo* create = nullptr;
  // When no error object can be made the caller still gets code, only without a new description.
  if (SUCCEEDED(CreateErrorInfo(&create))) {
    const std::u16string d(description), s(source);
    create->SetGUID(iid);
    create->SetDescription(const_cast<LPOLESTR>(Wide(d)));
    create->SetSource(const_cast<LPOLESTR>(Wide(s)));
    IErrorInfo* info = nullptr;
    if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info)))) {
      SetErrorInfo(0, info);
      info->Release();
    }
    create->Release();
  }
  return code;
}

std::u16string SystemMessage(HRESULT code) {
  wchar_t* text = nullptr;
  // No insert arguments are passed, so inserts such as %1 must be left as they are; the system
  // allocates the text, which LocalFree releases.
  const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                 nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::u16string r;
  if (n && text) r.assign(reinterpret_cast<const char16_t*>(text), n);
  if (text) LocalFree(text);
  while (!r.empty() && (r.back() == u'\n' || r.back() == u'\r' || r.back() == u' ')) r.pop_back();
  return r;
}

std::u16string TakeErrorDescription(HRESULT code) {
  IErrorInfo* info = nullptr;
  std::u16string r;
  if (GetErrorInfo(0, &info) == S_OK && info) {
    BSTR d = nullptr;
    if (SUCCEEDED(info->GetDescription(&d))) r.assign(View(d));
    SysFreeString(d);
    info->Release();
  }
  if (r.empty()) r = SystemMessage(code);
  return r;
}

}  // namespace com
