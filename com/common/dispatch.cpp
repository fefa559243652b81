/*
 * Builds a sorted name table from an interface's type information, so that Find can search it in
 * memory. The constructor gets the library from OwnTypeLib and folds each member name to ASCII
 * capitals before sorting; Find folds the client's name by the same rule while it compares,
 * without copying it.
 */
#include "com/common/dispatch.h"

#include <algorithm>

#include "com/common/module.h"

namespace com {
namespace {

wchar_t Capital(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

std::wstring Capitals(const OLECHAR* name) {
  std::wstring s(name);
  for (wchar_t& c : s) c = Capital(c);
  return s;
}

// Compares a name in capitals with a name as a client writes it: <0, 0, >0.
int Compare(const std::wstring& capitals, const OLECHAR* name) {
  // Must order as std::wstring's < does, by code unit and with a prefix first, since the table is
  // sorted by that operator: "AB" against "abc" gives -1.
  std::size_t i = 0;
  for (; i < capitals.size() && name[i]; ++i) {
    const wchar_t c = Capital(name[i]);
    if (capitals[i] != c) return capitals[i] < c ? -1 : 1;
  }
  if (i < capitals.size()) return 1;
  return name[i] ? -1 : 0;
}

}  // namespace

ITypeLib* OwnTypeLib() {
  static ITypeLib* lib = [] {
    ITypeLib* l = nullptr;
    if (FAILED(LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, &l))) l = nullptr;
    return l;
  }();
  return lib;
}

DispatchTable::DispatchTable(REFIID iid) {
  ITypeLib* lib = OwnTypeLib();
  if (!lib || FAILED(lib->GetTypeInfoOfGuid(iid, &info_))) {
    info_ = nullptr;
    return;
  }
  TYPEATTR* attr = nullptr;
  // info_ stays set with an empty table here, so GetIDsOfNames still resolves names through the
  // type information.
  if (FAILED(info_->GetTypeAttr(&attr))) return;
  for (UINT i = 0; i < attr->cFuncs; ++i) {
    FUNCDESC* f = nullptr;
    if (FAILED(info_->GetFuncDesc(i, &f))) continue;
    BSTR name = nullptr;
    UINT n = 0;
    if (SUCCEEDED(info_->GetNames(f->memid, &name, 1, &n)) && n == 1 && name) {
      members_.emplace_back(Capitals(name), f->memid);
    }
    SysFreeString(name);
    info_->ReleaseFuncDesc(f);
  }
  info_->ReleaseTypeAttr(attr);
  // A property's getter and setter share a name and an id, so they leave equal pairs, and either
  // one serves.
  std::sort(members_.begin(), members_.end());
}

DISPID DispatchTable::Find(const OLECHAR* name) const {
  if (!name) return DISPID_UNKNOWN;
  const auto at = std::lower_bound(members_.begin(), members_.end(), name,
                                   [](const std::pair<std::wstring, DISPID>& m, const OLECHAR* n) { return Compare(m.first, n) < 0; });
  return at != members_.end() && Compare(at->first, name) == 0 ? at->second : DISPID_UNKNOWN;
}

}  // namespace com
