// What the fuzz targets share: reporting a finding (the input is saved by
// libFuzzer when the process aborts), reading doubles out of the fuzzer's
// bytes, the distance between two doubles in units in the last place, and
// texts in buffers of their exact size. What to check is left to each target.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

// Aborts with the message when the condition fails; the message is built only
// then, so a passing check costs one test.
#define FUZZ_CHECK(condition, message)                      \
  do {                                                      \
    if (!(condition)) {                                     \
      std::ostringstream fuzz_check_stream;                 \
      fuzz_check_stream << std::hexfloat << message;        \
      fuzzcheck::Fail(#condition, fuzz_check_stream.str()); \
    }                                                       \
  } while (false)

namespace fuzzcheck {

[[noreturn]] inline void Fail(const char* condition, const std::string& message) {
  std::fprintf(stderr, "\n*** FINDING: %s\n    failed: %s\n", message.c_str(), condition);
  std::abort();
}

// The double in the bytes at data[offset..offset+8), zeros past the end.
inline double DoubleAt(const uint8_t* data, size_t size, size_t offset) {
  uint8_t bytes[8] = {};
  for (size_t i = 0; i < 8 && offset + i < size; ++i) bytes[i] = data[offset + i];
  double v = 0;
  std::memcpy(&v, bytes, sizeof v);
  return v;
}

// Doubles in the order of the number line, as integers one apart for
// neighbours: -0 and +0 both give 0, infinity comes one after the largest
// double. Example: 1.0 and nextafter(1.0, 2) are one apart, DBL_MAX and
// infinity too.
inline int64_t OrderKey(double v) {
  uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  const int64_t magnitude = static_cast<int64_t>(bits & 0x7fff'ffff'ffff'ffffu);
  return (bits >> 63) ? -magnitude : magnitude;
}

// Units in the last place between two non-NaN doubles of the same sign.
inline uint64_t UlpsApart(double a, double b) {
  const int64_t ka = OrderKey(a), kb = OrderKey(b);
  return ka > kb ? static_cast<uint64_t>(ka - kb) : static_cast<uint64_t>(kb - ka);
}

// A copy of some bytes in a heap block of exactly their size, with no
// terminating zero: a parser that reads one byte past the text reads past
// the block, which AddressSanitizer reports.
class ExactText {
 public:
  explicit ExactText(std::string_view text) : bytes_(new char[text.size()]), size_(text.size()) {
    if (size_ > 0) std::memcpy(bytes_.get(), text.data(), size_);
  }
  std::string_view View() const { return {bytes_.get(), size_}; }

 private:
  std::unique_ptr<char[]> bytes_;
  size_t size_;
};

}  // namespace fuzzcheck
