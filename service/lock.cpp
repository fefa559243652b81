#include "service/lock.h"

#ifdef _WIN32
#include <objbase.h>
#include <windows.h>

#include <type_traits>
#else
#include <condition_variable>
#include <mutex>
#endif

namespace service {

#ifdef _WIN32

static_assert(std::is_same_v<lock_detail::Holder, DWORD>);

namespace lock_detail {

Holder Me() { return GetCurrentThreadId(); }

namespace {

// Set when the holder lets go while threads wait; wakes one of them.
HANDLE Released() {
  static const HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  return event;
}

bool InSingleThreadedApartment() {
  APTTYPE type;
  APTTYPEQUALIFIER qualifier;
  return SUCCEEDED(CoGetApartmentType(&type, &qualifier)) && (type == APTTYPE_STA || type == APTTYPE_MAINSTA);
}

}  // namespace

// A thread of a single-threaded apartment serves incoming calls meanwhile. A
// kernel mutex would cost a round trip to the system (under Wine, to its
// server) on every call; only a waiting thread pays one.
void Wait(Holder me) {
  const bool pump = InSingleThreadedApartment();
  const HANDLE released = Released();
  g_waiters.fetch_add(1);
  for (;;) {
    const DWORD holder = g_owner.load();
    if (holder == 0) {
      if (TryTake(me)) break;
      continue;
    }
    const HANDLE holderThread = OpenThread(SYNCHRONIZE, FALSE, holder);
    if (!holderThread && GetLastError() == ERROR_INVALID_PARAMETER) {
      // No thread has that id any more: it let go since, or ended holding the lock.
      if (TryTake(me, holder)) break;
      continue;
    }
    // Without a handle of the holder (the system short of handles) only its
    // release can wake this thread.
    const HANDLE handles[] = {released, holderThread};
    const DWORD count = holderThread ? 2 : 1;
    DWORD index = 0;
    if (!pump || CoWaitForMultipleHandles(0, INFINITE, count, const_cast<HANDLE*>(handles), &index) != S_OK) {
      index = WaitForMultipleObjects(count, handles, FALSE, INFINITE) - WAIT_OBJECT_0;
    }
    if (holderThread) CloseHandle(holderThread);
    if (index == 1 && TryTake(me, holder)) break;  // the holder ended without letting go
  }
  g_waiters.fetch_sub(1);
}

void WakeOne() { SetEvent(Released()); }

}  // namespace lock_detail

#else

namespace lock_detail {
namespace {

// Waiting threads sleep here until the holder lets go.
std::mutex g_sleep;
std::condition_variable g_released;

}  // namespace

void Wait(Holder me) {
  std::unique_lock sleep(g_sleep);
  g_waiters.fetch_add(1);
  while (!TryTake(me)) g_released.wait(sleep);
  g_waiters.fetch_sub(1);
}

// A waiter counts itself in before it tries the lock, and sleeps only with
// g_sleep held until then: it either finds the lock free or is woken here.
void WakeOne() {
  const std::lock_guard sleep(g_sleep);
  g_released.notify_one();
}

}  // namespace lock_detail

#endif

}  // namespace service
