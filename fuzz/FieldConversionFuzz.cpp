// Fuzzes the panel field conversion with arbitrary texts (one byte, one
// character). It must never crash; its error position lies between 0 and the
// length plus one and is the one the number syntax gives; a malformed text
// yields the digits read so far, unsigned; and a text it accepts whole is
// stored as glibc's strtod reads it, within one unit in the last place, once
// the conversion's own rules have been applied: a zero mantissa is zero, a
// power of ten of 5120 or more gives infinity or zero, a value beyond the
// extended range faults inside the conversion and one beyond the doubles when
// stored.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzCheck.h"
#include "numeric/Extended.h"
#include "numeric/ExtendedHardware.h"
#include "numeric/FieldText.h"

// The conversion under test runs on the portable type (the build defines
// TRIGON_PORTABLE_EXTENDED); the oracle is glibc's strtod and, for the
// extended range, its strtold through the hardware type.
static_assert(TRIGON_PORTABLE_EXTENDED, "field_conversion fuzzes the portable type");

namespace {

namespace hw = numeric::hardware;
using numeric::Extended;

// The same number in both types.
bool Same(Extended got, hw::Extended want) {
  return got.SignExponent() == want.SignExponent() && got.Significand() == want.Significand();
}

// The text as the number syntax sees it, walked without any arithmetic.
struct Reading {
  size_t errorPos = 0;  // 0 when the whole text is a number
  bool negative = false;
  std::string digits;    // mantissa digits read, integer and fraction together
  int64_t fraction = 0;  // how many of them follow the point
  int64_t exponent = 0;  // as written, saturated far beyond any limit
};

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

Reading Read(const std::u32string& text) {
  Reading r;
  const size_t end = text.size();
  if (end == 0) {
    r.errorPos = 1;
    return r;
  }
  size_t i = 0;
  while (i < end && text[i] == U' ') ++i;
  if (i < end && (text[i] == U'-' || text[i] == U'+')) {
    r.negative = text[i++] == U'-';
  }
  if (i == end) {
    r.errorPos = end + 1;
    return r;
  }
  for (; i < end && IsDigit(text[i]); ++i) r.digits += static_cast<char>(text[i]);
  if (i < end && text[i] == U'.') {
    for (++i; i < end && IsDigit(text[i]); ++i, ++r.fraction)
      r.digits += static_cast<char>(text[i]);
  }
  if (i < end && (text[i] == U'e' || text[i] == U'E')) {
    bool minus = false;
    if (++i < end && (text[i] == U'-' || text[i] == U'+')) minus = text[i++] == U'-';
    if (i == end || !IsDigit(text[i])) {
      r.errorPos = i + 1;
      return r;
    }
    for (; i < end && IsDigit(text[i]); ++i) {
      r.exponent = std::min<int64_t>(r.exponent * 10 + (text[i] - U'0'), 1'000'000'000'000);
    }
    if (minus) r.exponent = -r.exponent;
  }
  if (i < end) r.errorPos = i + 1;
  return r;
}

bool AllZeros(const std::string& digits) {
  return digits.find_first_not_of('0') == std::string::npos;
}

// The accumulator M overflows while the digits are read: M x 10 + digit,
// rounded to extended at every step, goes beyond the extended range after
// about 4933 significant digits. Near the top its rounding errors decide, so
// it is worked out here the same way, on the hardware type.
bool MantissaOverflows(const std::string& digits) {
  hw::Extended m = 0;
  try {
    for (const char c : digits) m = hw::Add(hw::Mul(m, 10), c - '0');
  } catch (const numeric::EOverflow&) {
    return true;
  }
  return false;
}

// The text as bytes for the C library, shortened for messages.
std::string Ascii(const std::u32string& text) { return std::string(text.begin(), text.end()); }
std::string Shown(const std::u32string& text) {
  const std::string s = Ascii(text);
  return "\"" + (s.size() > 120 ? s.substr(0, 120) + "..." : s) + "\"";
}

void CheckMalformed(const std::u32string& text, const Reading& want,
                    const panel::FieldNumber& got) {
  FUZZ_CHECK(
      got.ErrorPos == want.errorPos && got.ErrorPos <= text.size() + 1,
      Shown(text) << ": error position " << got.ErrorPos << ", the syntax gives " << want.errorPos);
  // No sign and no power of ten: the digits run together, exactly while they
  // fit the 64-bit significand.
  FUZZ_CHECK(!numeric::SignBit(got.Value) && numeric::IsFinite(got.Value),
             Shown(text) << " yields " << got.Value);
  const size_t significant =
      want.digits.size() - std::min(want.digits.size(), want.digits.find_first_not_of('0'));
  if (significant <= 19) {
    const hw::Extended exact = hw::FromDecimal(want.digits, 0);
    FUZZ_CHECK(Same(got.Value, exact), Shown(text)
                                           << " yields " << got.Value << ", not its digits");
  }
}

// glibc's reading of a text the syntax accepts whole (its blanks, sign,
// point and exponent are all in strtod's syntax too).
template <class T>
T LibcRead(const std::u32string& text, T (*read)(const char*, char**)) {
  const std::string s = Ascii(text);
  char* end = nullptr;
  const T value = read(s.c_str(), &end);
  FUZZ_CHECK(end == s.c_str() + s.size(), "the C library stops early in " << Shown(text));
  return value;
}

void CheckAccepted(const std::u32string& text, const Reading& want, const panel::FieldNumber& got) {
  const int64_t n = want.exponent - want.fraction;
  if (AllZeros(want.digits) || std::llabs(n) >= 5120) {
    const Extended magnitude = (!AllZeros(want.digits) && n > 0) ? numeric::Infinity() : 0;
    FUZZ_CHECK(got.Value == (want.negative ? -magnitude : magnitude) &&
                   numeric::SignBit(got.Value) == want.negative,
               Shown(text) << " reads " << got.Value << " where the rules give "
                           << (want.negative ? "-" : "+") << magnitude);
    return;
  }
  // The value stored as a double, or infinity where the store overflows.
  double stored = 0;
  try {
    stored = numeric::StoreDouble(got.Value);
  } catch (const numeric::EOverflow&) {
    stored = want.negative ? -INFINITY : INFINITY;
  }
  const double reference = LibcRead(text, std::strtod);
  FUZZ_CHECK(std::signbit(stored) == std::signbit(reference) &&
                 fuzzcheck::UlpsApart(stored, reference) <= 1,
             Shown(text) << " stored as " << stored << ", strtod reads " << reference);
  if (stored != reference) {
    // Rounded once to extended and again to double: the two part from one
    // correct rounding only where the first lands on the midpoint between
    // two doubles (infinity stands for 2^1024 here).
    const auto wide = [](double d) {
      return std::isinf(d) ? hw::Ldexp(std::signbit(d) ? -1 : 1, 1024) : hw::Extended(d);
    };
    FUZZ_CHECK(Same(got.Value, hw::Div(hw::Add(wide(stored), wide(reference)), 2)),
               Shown(text) << " one ulp off without a double rounding: read " << got.Value);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u32string text(data, data + size);
  const Reading want = Read(text);
  const int64_t n = want.exponent - want.fraction;
  const bool beyondExtended = want.errorPos == 0 && !AllZeros(want.digits) &&
                              std::llabs(n) < 5120 && hw::IsInf(hw::FromDecimal(want.digits, n));
  const bool overflows = MantissaOverflows(want.digits) || beyondExtended;

  panel::FieldNumber got;
  try {
    got = panel::ConvertField(text);
  } catch (const numeric::EOverflow&) {
    FUZZ_CHECK(overflows, "overflow fault for " << Shown(text));
    return 0;
  } catch (...) {
    FUZZ_CHECK(false, "a fault other than overflow for " << Shown(text));
  }
  FUZZ_CHECK(!overflows, "no overflow fault for " << Shown(text));
  if (want.errorPos != 0) {
    CheckMalformed(text, want, got);
  } else {
    FUZZ_CHECK(got.ErrorPos == 0, "error position " << got.ErrorPos << " for " << Shown(text));
    CheckAccepted(text, want, got);
  }
  return 0;
}
