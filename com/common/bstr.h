// COM strings and our UTF-16 text.
#pragma once

#include <oleauto.h>

#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "service/codepage.h"

namespace com {

// The text of a BSTR argument (a null BSTR is "").
inline std::u16string_view View(BSTR s) {
  return {reinterpret_cast<const char16_t*>(s), SysStringLen(s)};
}

// A new BSTR the caller owns; throws std::bad_alloc when none can be made.
inline BSTR NewBstr(std::u16string_view text) {
  BSTR b = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()), static_cast<UINT>(text.size()));
  if (!b) throw std::bad_alloc();
  return b;
}

// The same, of text in code page 1252 widened straight into it.
inline BSTR NewBstrFromCp1252(std::string_view text) {
  BSTR b = SysAllocStringLen(nullptr, static_cast<UINT>(text.size()));
  if (!b) throw std::bad_alloc();
  service::Cp1252ToWide(text, reinterpret_cast<char16_t*>(b));
  return b;
}

// A BSTR this code owns, freed when it goes.
struct FreeBstr {
  void operator()(BSTR s) const { SysFreeString(s); }
};
using OwnedBstr = std::unique_ptr<OLECHAR, FreeBstr>;

inline const wchar_t* Wide(const std::u16string& s) { return reinterpret_cast<const wchar_t*>(s.c_str()); }

}  // namespace com
