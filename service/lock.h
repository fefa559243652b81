// The one lock of the verb class: held for every member call, construction and
// destruction, so calls from any thread or apartment never overlap.
//
// It is recursive: a thread that holds it may enter again, which happens when a
// single-threaded apartment takes an incoming call while it waits for the
// evaluator in another apartment. On Windows a thread of a single-threaded
// apartment keeps serving its window messages while it waits for the lock, so
// that a holder calling into that apartment (where the evaluator may live) is
// never blocked by it.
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
