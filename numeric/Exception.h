// The program's faults: an exception carries the message that the error box
// shows; catching and reporting them is left to the dispatch (Dispatch.h).
#pragma once

#include <stdexcept>
#include <string>

namespace numeric {

// Any fault that abandons an event handler and is reported to the user.
// The message is kept whole beside what(), which a NUL in it would cut
// short: a field holding "5", NUL, "x" is quoted with all three.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message), message_(message) {}
  const std::string& Message() const { return message_; }

 private:
  std::string message_;
};

// The three floating-point faults, with their fixed messages.
class EMathError : public Exception {
 public:
  using Exception::Exception;
};
class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
};
class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
};
class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError("Floating point overflow") {}
};

}  // namespace numeric
