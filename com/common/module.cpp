/*
 * Keeps the module handle and one count, atomic because several threads may change it, that
 * decides whether the DLL may unload.
 */
#include "com/common/module.h"

#include <atomic>
#include <vector>

namespace com {
namespace {

HINSTANCE g_module = nullptr;
std::atomic<long> g_locks{0};

}  // namespace

void SetModule(HINSTANCE module) { g_module = module; }
HINSTANCE Module() { return g_module; }

std::wstring ModulePath() {
  std::vector<wchar_t> buf(MAX_PATH);
  for (;;) {
    const DWORD n = GetModuleFileNameW(g_module, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return {};
    // A result equal to the buffer size means the path was cut, so the buffer doubles, 260 to 520
    // characters, and the call is repeated.
    if (n < buf.size()) return std::wstring(buf.data(), n);
    buf.resize(buf.size() * 2);
  }
}

std::filesystem::path ModuleFolder() { return std::filesystem::path(ModulePath()).parent_path(); }

void LockModule() { ++g_locks; }
void UnlockModule() { --g_locks; }
HRESULT CanUnloadNow() { return g_locks.load() == 0 ? S_OK : S_FALSE; }

}  // namespace com
