// Helpers shared by the field text tests: widening ASCII to code points, the
// C library's own conversions under the "C" locale (the application may have
// set another), and the check of one decimal text against its correctly
// rounded double. What to feed the check is left to each test.
#pragma once

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <locale.h>

#include "numeric/Extended.h"
#include "numeric/FieldText.h"

namespace fieldtest {

inline std::u32string U32(std::string_view ascii) {
  return std::u32string(ascii.begin(), ascii.end());
}

#ifdef _WIN32
// The C library's own strtod, correctly rounded (mingw-w64's), in the "C"
// locale that a program starts in and that these tests never change.
inline double StrToD(const std::string& s) { return std::strtod(s.c_str(), nullptr); }
#else
inline locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  return c;
}
inline double StrToD(const std::string& s) { return strtod_l(s.c_str(), nullptr, CLocale()); }
#endif

// Whether digits x 10^n reaches the extended format's overflow threshold,
// (2^64 - 1/2) x 2^16320 (the largest value plus half its last unit; the tie
// rounds to the even infinity), whose 4933 digits begin with the 60 below.
// Digits agreeing with all 60 are too close to call here and fail the test.
inline bool BeyondExtended(const std::string& digits, int64_t n) {
  static const std::string kThreshold =
      "118973149535723176505351158982948866796625400469556721895649";
  const size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return false;
  const std::string significant = digits.substr(first);
  const int64_t magnitude = static_cast<int64_t>(significant.size()) + n;  // value < 10^magnitude
  if (magnitude != 4933) return magnitude > 4933;
  for (size_t i = 0; i < kThreshold.size(); ++i) {
    const char d = i < significant.size() ? significant[i] : '0';
    if (d != kThreshold[i]) return d > kThreshold[i];
  }
  ADD_FAILURE() << "a value within 1e-59 of the extended overflow threshold";
  return false;
}

// True when got and want share their sign and lie at most one unit in the
// last place apart (two finite doubles).
inline bool WithinOneUlp(double got, double want) {
  if (std::signbit(got) != std::signbit(want)) return false;
  uint64_t g = 0, w = 0;
  std::memcpy(&g, &got, sizeof g);
  std::memcpy(&w, &want, sizeof w);
  return (g > w ? g - w : w - g) <= 1;
}

// A text of the accepted syntax, taken apart: its sign, the digits of its
// mantissa (integer and fraction run together), the count F of fraction
// digits and the exponent X as written (saturated far beyond any limit).
struct DecimalParts {
  bool negative = false;
  std::string digits;
  int64_t fraction = 0;
  int64_t exponent = 0;
};

// Reads text through the field conversion and stores it as a double, and
// compares with the correctly rounded double of the same text (infinity when
// that lies beyond the doubles), after the conversion's own rules: a zero
// mantissa is zero; a mantissa or a value beyond the extended range faults
// in the conversion; |n| >= 5120 gives infinity or zero; a value beyond the
// doubles faults when stored.
inline void CheckAgainstCorrectRounding(const std::string& text, const DecimalParts& parts,
                                        double correctlyRounded) {
  SCOPED_TRACE("text: " + (text.size() > 200 ? text.substr(0, 200) + "..." : text));
  const std::u32string wide = U32(text);

  const bool zero = parts.digits.find_first_not_of('0') == std::string::npos;
  const int64_t n = parts.exponent - parts.fraction;
  const bool mantissaOverflows = BeyondExtended(parts.digits, 0);
  if (mantissaOverflows || (std::abs(n) < 5120 && BeyondExtended(parts.digits, n))) {
    EXPECT_THROW(panel::ConvertField(wide), numeric::EOverflow);
    return;
  }

  const panel::FieldNumber got = panel::ConvertField(wide);
  ASSERT_EQ(got.ErrorPos, 0u);
  if (zero || std::abs(n) >= 5120) {
    const numeric::Extended magnitude = (!zero && n > 0) ? numeric::Infinity() : 0;
    EXPECT_EQ(got.Value, parts.negative ? -magnitude : magnitude);
    EXPECT_EQ(numeric::SignBit(got.Value), parts.negative);
    return;
  }
  if (std::isinf(correctlyRounded)) {
    EXPECT_THROW(numeric::StoreDouble(got.Value), numeric::EOverflow);
    return;
  }
  const double stored = numeric::StoreDouble(got.Value);
  EXPECT_TRUE(WithinOneUlp(stored, correctlyRounded))
      << "stored " << std::hexfloat << stored << ", correctly rounded " << correctlyRounded;
  // The value is rounded once, to extended; the store rounds it again. The
  // two roundings part from a single one only where the first lands on the
  // midpoint between two doubles, so a stored double off by one ulp must
  // come from exactly such a midpoint.
  if (stored != correctlyRounded) {
    // Exact: two neighbouring doubles and their midpoint fit 64 bits.
    const numeric::Extended midpoint = numeric::Div(numeric::Add(stored, correctlyRounded), 2);
    EXPECT_EQ(got.Value, midpoint) << "off by one ulp without a double rounding";
  }
}

}  // namespace fieldtest
