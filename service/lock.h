// The one lock of the verb class: held for every member call, construction and
// destruction, so calls from any thread or apartment never overlap.
//
// It is recursive: a thread that holds it may enter again, which happens when a
// single-threaded apartment takes an incoming call while it waits for the
// evaluator in another apartment. On Windows a thread of a single-threaded
// apartment keeps serving its window messages while it waits for the lock, so
// that a holder calling into that apartment (where the evaluator may live) is
// never blocked by it; and a holder whose thread ends without letting go (a
// thread ended inside a call) leaves the lock to the next thread that waits.
//
// A call pays for the lock only what an atomic exchange costs, unless another
// thread holds it: only a thread that has to wait asks the system for anything.
// That path is inline, since every member call takes it; waiting and waking
// are in lock.cpp.
#pragma once

#include <atomic>

namespace service {

namespace lock_detail {

#ifdef _WIN32
// A thread's id (a DWORD); 0 is no thread's.
using Holder = unsigned long;
Holder Me();
#else
// An address of the thread's own; null is no thread's.
using Holder = const void*;
inline Holder Me() {
  static thread_local const char mine = 0;
  return &mine;
}
#endif

// The holder (none: free), how often it has entered, which only the holder
// touches, and how many threads wait.
inline std::atomic<Holder> g_owner{};
inline unsigned g_depth = 0;
inline std::atomic<int> g_waiters{0};

// Takes the lock from from (free, or a holder whose thread has ended).
inline bool TryTake(Holder me, Holder from = Holder{}) {
  if (!g_owner.compare_exchange_strong(from, me)) return false;
  g_depth = 1;
  return true;
}

// Waits until the lock is free (on Windows also until its holder's thread has
// ended) and takes it.
void Wait(Holder me);
// Wakes a waiting thread after the holder let go.
void WakeOne();

}  // namespace lock_detail

class CallLock {
 public:
  CallLock() {
    using namespace lock_detail;
    const Holder me = Me();
    if (g_owner.load(std::memory_order_relaxed) == me) {
      ++g_depth;
      return;
    }
    if (!TryTake(me)) [[unlikely]]
      Wait(me);
  }
  ~CallLock() {
    using namespace lock_detail;
    if (--g_depth > 0) return;
    // Sequentially consistent, as the waiters' count below: a thread that
    // starts to wait now either finds the lock free or is woken.
    g_owner.store(Holder{});
    if (g_waiters.load() > 0) [[unlikely]]
      WakeOne();
  }
  CallLock(const CallLock&) = delete;
  CallLock& operator=(const CallLock&) = delete;
};

}  // namespace service
