// The one kind of failure the verb class reports to its callers.
//
// Every failure that leaves a member call carries an HRESULT-style code and a
// message; the COM boundary turns it into the call's result and an error-info
// object, the command-line client prints it. Failures of our own (a bad number
// in an evaluator answer, a translation file that cannot be opened) carry
// E_UNEXPECTED; a failure passed on from another COM server keeps that server's
// code and description. Header-only and free of platform headers, so both
// servers and the native client can use it.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "service/utf.h"

namespace service {

inline constexpr std::int32_t kUnexpected = static_cast<std::int32_t>(0x8000FFFFu);  // E_UNEXPECTED

class Error : public std::exception {
 public:
  explicit Error(std::u16string message, std::int32_t code = kUnexpected)
      : message_(std::move(message)), code_(code), utf8_(Utf16ToUtf8(message_)) {}

  std::int32_t code() const noexcept { return code_; }
  const std::u16string& message() const noexcept { return message_; }
  const char* what() const noexcept override { return utf8_.c_str(); }

 private:
  std::u16string message_;
  std::int32_t code_;
  std::string utf8_;
};

}  // namespace service
