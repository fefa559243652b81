// The compiled-in rule database: a table of strings natively, the module's own
// string resources on Windows (read with LoadStringA into a 1024-byte buffer, as
// the platform stores them).
#include "evaluator/rule_store.h"

#ifdef _WIN32
#include <windows.h>
#else
#include "evaluator/rule_strings.h"
#endif

namespace evaluator {

#ifdef _WIN32
namespace {

// The module (DLL or program) that this code and its resources are linked into.
HMODULE OwnModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&OwnModule), &module);
  return module;
}

class ResourceStore : public StringStore {
 public:
  std::string_view Read(int number, std::string& scratch) const override {
    // String resources are numbered with 16 bits.
    if (number < 0 || number > 0xFFFF) return {};
    scratch.resize(kMaxStringLength + 1);
    const int n = LoadStringA(module_, static_cast<UINT>(number), scratch.data(), static_cast<int>(scratch.size()));
    scratch.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return scratch;
  }

 private:
  HMODULE module_ = OwnModule();
};

}  // namespace

const StringStore& RuleDatabase() {
  static const ResourceStore store;
  return store;
}
#else
const StringStore& RuleDatabase() {
  static const TableStore store(kRuleStrings);
  return store;
}
#endif

}  // namespace evaluator
