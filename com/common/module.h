// The server DLL itself: its module handle and path, and the count that tells
// DllCanUnloadNow whether anything still needs it (live objects, factory
// references handed out, LockServer locks).
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

namespace com {

// Called from DllMain on DLL_PROCESS_ATTACH.
void SetModule(HINSTANCE module);
HINSTANCE Module();

// The full path of the DLL, and its folder.
std::wstring ModulePath();
std::filesystem::path ModuleFolder();

void LockModule();
void UnlockModule();
// S_OK when nothing holds the module, else S_FALSE.
HRESULT CanUnloadNow();

}  // namespace com
