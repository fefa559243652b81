// The compiled-in rule database: a table of strings natively, the module's own
// string resources on Windows (read with LoadStringA into a 1024-byte buffer, as
// the platform stores them).
#include "evaluator/rule_store.h"

#ifdef _WIN32
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <memory>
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

// String resources are stored sixteen to a block, block k + 1 holding the
// numbers 16k to 16k + 15: one past the highest number any block of the module
// can hold (0 when the module has none, or they cannot be listed).
BOOL CALLBACK RaiseBound(HMODULE, LPCWSTR, LPWSTR block, LONG_PTR bound) {
  if (IS_INTRESOURCE(block)) {
    int& b = *reinterpret_cast<int*>(bound);
    b = std::max(b, static_cast<int>(reinterpret_cast<ULONG_PTR>(block)) * 16);
  }
  return TRUE;
}

int StringNumberBound(HMODULE module) {
  int bound = 0;
  EnumResourceNamesW(module, MAKEINTRESOURCEW(6) /* RT_STRING */, RaiseBound, reinterpret_cast<LONG_PTR>(&bound));
  return bound;
}

// Each string is read through the string loader once, when it is first asked
// for, and kept for the life of the process: the loader finds the block and
// converts its text on every call, which made it the better part of a query.
// The database cannot change while the module is loaded, so the kept text is
// what every later read would give. Readers of any thread share the strings: a
// slot is filled once, by whichever reader stores its text first (a reader that
// loses the race drops its own copy), and never changes after. Only numbers a
// block of the module holds get a slot, so what is kept is bounded by the
// resources themselves; any other number is read as it is asked.
class ResourceStore : public StringStore {
 public:
  ResourceStore()
      : module_(OwnModule()),
        bound_(StringNumberBound(module_)),
        kept_(std::make_unique<std::atomic<const std::string*>[]>(static_cast<std::size_t>(bound_))) {}
  ~ResourceStore() override {
    for (int n = 0; n < bound_; ++n) delete kept_[static_cast<std::size_t>(n)].load(std::memory_order_relaxed);
  }
  ResourceStore(const ResourceStore&) = delete;
  ResourceStore& operator=(const ResourceStore&) = delete;

  std::string_view Read(int number, std::string& scratch) const override {
    // String resources are numbered with 16 bits.
    if (number < 0 || number > 0xFFFF) return {};
    if (number >= bound_) return Load(number, scratch);
    std::atomic<const std::string*>& slot = kept_[static_cast<std::size_t>(number)];
    const std::string* text = slot.load(std::memory_order_acquire);
    if (!text) {
      auto loaded = std::make_unique<std::string>();
      Load(number, *loaded);
      loaded->shrink_to_fit();
      if (slot.compare_exchange_strong(text, loaded.get(), std::memory_order_acq_rel, std::memory_order_acquire))
        text = loaded.release();
    }
    return *text;
  }

 private:
  std::string_view Load(int number, std::string& into) const {
    into.resize(kMaxStringLength + 1);
    const int n = LoadStringA(module_, static_cast<UINT>(number), into.data(), static_cast<int>(into.size()));
    into.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return into;
  }

  HMODULE module_;
  int bound_;
  std::unique_ptr<std::atomic<const std::string*>[]> kept_;  // one slot per number below bound_; null: not read yet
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
