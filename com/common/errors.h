// One point where failures become HRESULTs with error information.
//
// A member body runs inside SafeCall: a service::Error keeps its own code (an
// error passed on from another COM server keeps that server's code), anything
// else becomes E_UNEXPECTED; either way the thread's error-information object
// gets the message as description, the class's ProgID as source and the
// interface's IID. The object must answer ISupportErrorInfo for that IID.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <exception>
#include <new>
#include <string>
#include <string_view>

#include "service/error.h"

namespace com {

// Sets the thread's error information and returns code.
HRESULT Fail(HRESULT code, std::u16string_view description, std::u16string_view source, REFIID iid);

// The message an HRESULT stands for ("" when the system has none).
std::u16string SystemMessage(HRESULT code);

// The description of the last failure on this thread: the error information a
// server set (taken, so it is not read twice), else the system's message for
// code.
std::u16string TakeErrorDescription(HRESULT code);

template <typename Body>
HRESULT SafeCall(REFIID iid, std::u16string_view source, Body&& body) noexcept {
  try {
    body();
    return S_OK;
  } catch (const service::Error& e) {
    return Fail(static_cast<HRESULT>(e.code()), e.message(), source, iid);
  } catch (const std::bad_alloc&) {
    return Fail(E_UNEXPECTED, u"Out of memory", source, iid);
  } catch (const std::exception& e) {
    return Fail(E_UNEXPECTED, service::Utf8ToUtf16(e.what()), source, iid);
  } catch (...) {
    return Fail(E_UNEXPECTED, u"Unexpected failure", source, iid);
  }
}

}  // namespace com
