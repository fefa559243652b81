#include "com/common/dispatch.h"

#include <map>
#include <mutex>

#include "com/common/module.h"

namespace com {

ITypeLib* OwnTypeLib() {
  static ITypeLib* lib = [] {
    ITypeLib* l = nullptr;
    if (FAILED(LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, &l))) l = nullptr;
    return l;
  }();
  return lib;
}

ITypeInfo* TypeInfoOf(REFIID iid) {
  static std::mutex mutex;
  static std::map<GUID, ITypeInfo*, bool (*)(const GUID&, const GUID&)> infos(
      [](const GUID& a, const GUID& b) { return memcmp(&a, &b, sizeof(GUID)) < 0; });
  const std::lock_guard<std::mutex> lock(mutex);
  auto at = infos.find(iid);
  if (at != infos.end()) return at->second;
  ITypeLib* lib = OwnTypeLib();
  ITypeInfo* info = nullptr;
  if (!lib || FAILED(lib->GetTypeInfoOfGuid(iid, &info))) return nullptr;
  infos.emplace(iid, info);
  return info;
}

}  // namespace com
