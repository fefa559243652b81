#include "service/lock.h"

#ifdef _WIN32
#include <objbase.h>
#include <windows.h>

#include <atomic>
#else
#include <atomic>
#include <condition_variable>
#include <mutex>
#endif

namespace service {

#ifdef _WIN32

namespace {

// The holder's thread id (0: free), how often it has entered, and how many
// threads wait. Only the holder touches the depth. A kernel mutex would cost a
// round trip to the system (under Wine, to its server) on every call.
std::atomic<DWORD> g_owner{0};
unsigned g_depth = 0;
std::atomic<long> g_waiters{0};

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

bool TryTake(DWORD from, DWORD me) {
  if (!g_owner.compare_exchange_strong(from, me, std::memory_order_acquire)) return false;
  g_depth = 1;
  return true;
}

// Waits until the lock is released or its holder's thread has ended, and takes
// it. A thread of a single-threaded apartment serves incoming calls meanwhile.
void Wait(DWORD me) {
  const bool pump = InSingleThreadedApartment();
  const HANDLE released = Released();
  g_waiters.fetch_add(1);
  for (;;) {
    const DWORD holder = g_owner.load();
    if (holder == 0) {
      if (TryTake(0, me)) break;
      continue;
    }
    const HANDLE holderThread = OpenThread(SYNCHRONIZE, FALSE, holder);
    if (!holderThread && GetLastError() == ERROR_INVALID_PARAMETER) {
      // No thread has that id any more: it let go since, or ended holding the lock.
      if (TryTake(holder, me)) break;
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
    if (index == 1 && TryTake(holder, me)) break;  // the holder ended without letting go
  }
  g_waiters.fetch_sub(1);
}

}  // namespace

CallLock::CallLock() {
  const DWORD me = GetCurrentThreadId();
  if (g_owner.load(std::memory_order_relaxed) == me) {
    ++g_depth;
    return;
  }
  if (!TryTake(0, me)) Wait(me);
}

CallLock::~CallLock() {
  if (--g_depth > 0) return;
  g_owner.store(0);
  if (g_waiters.load() > 0) SetEvent(Released());
}

#else

namespace {

// As on Windows: the holder (an address of its thread's own; null: free), how
// often it has entered, which only the holder touches, and how many threads
// wait, which sleep until the holder lets go. Taking a free lock or entering
// again costs an atomic exchange.
std::atomic<const void*> g_owner{nullptr};
unsigned g_depth = 0;
std::atomic<int> g_waiters{0};
std::mutex g_sleep;
std::condition_variable g_released;

const void* Me() {
  static thread_local const char mine = 0;
  return &mine;
}

bool TryTake(const void* me) {
  const void* free = nullptr;
  if (!g_owner.compare_exchange_strong(free, me)) return false;
  g_depth = 1;
  return true;
}

}  // namespace

CallLock::CallLock() {
  const void* me = Me();
  if (g_owner.load(std::memory_order_relaxed) == me) {
    ++g_depth;
    return;
  }
  if (TryTake(me)) return;
  std::unique_lock sleep(g_sleep);
  g_waiters.fetch_add(1);
  while (!TryTake(me)) g_released.wait(sleep);
  g_waiters.fetch_sub(1);
}

CallLock::~CallLock() {
  if (--g_depth > 0) return;
  g_owner.store(nullptr);
  // A waiter counts itself in before it tries the lock, and sleeps only with
  // g_sleep held until then: it either finds the lock free or is woken here.
  if (g_waiters.load() > 0) {
    const std::lock_guard sleep(g_sleep);
    g_released.notify_one();
  }
}

#endif

}  // namespace service
