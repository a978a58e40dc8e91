// A double's exact decimal digits, rounded to nearest with ties to even: the
// fixed form with a given number of decimals and the scientific form with a
// given number of digits, as printf's "%.*f" and "%.*e" write them. Computed
// here in integers, so every standard library gives the same text, those
// without a floating std::to_chars included. Which form to use, and what to
// do with the text, is left to the caller.
#pragma once

#include <string>

namespace numeric {

// The fixed form of a finite, non-negative double with `decimals` digits
// after the point (at least 1), the integer part without leading zeros:
//   (0.1, 17) -> "0.10000000000000001"   (0.1 is 0.1000000000000000055511...)
//   (0x1p-18, 17) -> "0.00000381469726562"  (3.814697265625e-06: a tie, to even)
//   (123.0, 3) -> "123.000"
std::string FixedDecimals(double a, int decimals);

// The scientific form's digits of a finite, positive double: `digits`
// significant digits (at least 1) and the power of ten of the first:
//   (1.75e308, 18) -> {"175000000000000000", 308}
//   (9.96e40, 3) -> {"996", 40}
//   (9.999, 2) -> {"10", 1}   (rounding carries into a new first digit)
struct ScientificDigits {
  std::string digits;
  int exponent = 0;
};
ScientificDigits SignificantDigits(double a, int digits);

}  // namespace numeric
