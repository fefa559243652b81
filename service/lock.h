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
#pragma once

namespace service {

class CallLock {
 public:
  CallLock();
  ~CallLock();
  CallLock(const CallLock&) = delete;
  CallLock& operator=(const CallLock&) = delete;
};

}  // namespace service
