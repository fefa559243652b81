#include "service/lock.h"

#ifdef _WIN32
#include <objbase.h>
#include <windows.h>
#else
#include <mutex>
#endif

namespace service {

#ifdef _WIN32

namespace {

HANDLE TheMutex() {
  static const HANDLE mutex = CreateMutexW(nullptr, FALSE, nullptr);
  return mutex;
}

bool InSingleThreadedApartment() {
  APTTYPE type;
  APTTYPEQUALIFIER qualifier;
  return SUCCEEDED(CoGetApartmentType(&type, &qualifier)) && (type == APTTYPE_STA || type == APTTYPE_MAINSTA);
}

}  // namespace

CallLock::CallLock() {
  HANDLE mutex = TheMutex();
  if (InSingleThreadedApartment()) {
    DWORD index;
    if (CoWaitForMultipleHandles(0, INFINITE, 1, &mutex, &index) == S_OK) return;
  }
  WaitForSingleObject(mutex, INFINITE);  // an abandoned mutex is ours as well
}

CallLock::~CallLock() { ReleaseMutex(TheMutex()); }

#else

namespace {

std::recursive_mutex& TheMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

}  // namespace

CallLock::CallLock() { TheMutex().lock(); }
CallLock::~CallLock() { TheMutex().unlock(); }

#endif

}  // namespace service
