// The call lock: one holder at a time, re-entry on the holder's thread; on
// Windows a thread of a single-threaded apartment that waits for it still serves
// calls into its apartment, and a holder whose thread ends without letting go
// does not keep it.
#include "service/lock.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#ifdef _WIN32
#include <objbase.h>
#include <windows.h>

#include "tests/support/refusing_class_factory.h"
#endif

namespace service {
namespace {

TEST(CallLock, OneHolderAtATimeEnteringAgainOnItsThread) {
  constexpr int kThreads = 8, kRounds = 5000;
  long count = 0;  // changed by the holder only
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kRounds; ++i) {
        const CallLock outer;
        const long before = count;
        {
          const CallLock inner;
          ++count;
        }
        count = before + 2;
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(count, 2L * kThreads * kRounds);
}

#ifdef _WIN32

TEST(CallLock, AWaitingSingleThreadedApartmentServesTheHoldersCallsIntoIt) {
  // The holder calls an object of the apartment that waits for the lock: the
  // call is served only if that apartment's thread serves calls while it waits.
  const HANDLE holding = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  const HANDLE marshalled = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  kolvane_test::RefusingClassFactory object(E_NOINTERFACE);
  IStream* stream = nullptr;
  DWORD apartmentThread = 0;
  bool waiterHeldDuringTheCall = true, waiterEntered = false;
  HRESULT call = E_FAIL;

  std::thread holder([&] {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    {
      const CallLock lock;
      SetEvent(holding);
      WaitForSingleObject(marshalled, INFINITE);
      IClassFactory* proxy = nullptr;
      if (SUCCEEDED(CoGetInterfaceAndReleaseStream(stream, IID_IClassFactory, reinterpret_cast<void**>(&proxy)))) {
        IUnknown* made = nullptr;
        call = proxy->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&made));
        proxy->Release();
      }
      waiterHeldDuringTheCall = waiterEntered;
    }
    CoUninitialize();
  });
  std::thread waiter([&] {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    apartmentThread = GetCurrentThreadId();
    WaitForSingleObject(holding, INFINITE);
    CoMarshalInterThreadInterfaceInStream(IID_IClassFactory, &object, &stream);
    SetEvent(marshalled);
    {
      const CallLock lock;  // nothing else serves this apartment's calls
      waiterEntered = true;
    }
    CoUninitialize();
  });
  holder.join();
  waiter.join();
  CloseHandle(holding);
  CloseHandle(marshalled);
  EXPECT_EQ(call, E_NOINTERFACE);
  EXPECT_EQ(object.calledOn, apartmentThread);
  EXPECT_FALSE(waiterHeldDuringTheCall);
  EXPECT_TRUE(waiterEntered);
}

DWORD WINAPI TakeAndEnd(void*) {
  new CallLock;  // never released: the thread ends holding the lock
  return 0;
}

TEST(CallLock, AThreadThatEndsHoldingTheLockLeavesItToTheNext) {
  // Whether a handle keeps the ended thread known or its id is gone.
  for (const bool keepHandle : {true, false}) {
    SCOPED_TRACE(keepHandle ? "handle kept" : "handle closed");
    const HANDLE thread = CreateThread(nullptr, 0, TakeAndEnd, nullptr, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, INFINITE);
    if (!keepHandle) CloseHandle(thread);
    std::thread([] { const CallLock lock; }).join();
    {
      const CallLock lock;
      const CallLock again;
    }
    if (keepHandle) CloseHandle(thread);
  }
}

#endif

}  // namespace
}  // namespace service
