// The reference for the scientific 7:3 form: the texts a double from 2^120
// on may be written as, worked out from its exact decimal value. Shared by
// the round-trip test and the format fuzz target; what to compare is left
// to them.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace fieldtest {

// " d.dE+dddd" or "-d.dE+dddd" for two significant digits and the power of
// ten of the first.
inline std::string ScientificText(bool negative, int kept, int power) {
  char text[32];
  std::snprintf(text, sizeof text, "%c%d.%dE+%04d", negative ? '-' : ' ', kept / 10, kept % 10,
                power);
  return text;
}

// Two significant digits rounded half up from the exact value of v (glibc's
// printf writes every digit exactly; a double from 2^120 on is an integer of
// at most 309 digits). Within 1e-17 of the value from a tie either digit is
// allowed, since the form decides ties on a first rendering to 18 digits.
inline std::vector<std::string> ScientificTexts(double v) {
  char digits[420];
  std::snprintf(digits, sizeof digits, "%.400e", std::fabs(v));  // "d.ddd...de+XXX"
  const int power = std::atoi(digits + 403);
  const int truncated = (digits[0] - '0') * 10 + (digits[2] - '0');
  // The digits after the second as a fraction f, in units of 10^-19: the
  // value lies |f - 1/2| x 10^(power - 1) from the tie, about |f - 1/2| /
  // truncated of itself.
  uint64_t fraction = 0;
  for (int i = 3; i < 3 + 19; ++i)
    fraction = fraction * 10 + static_cast<uint64_t>(digits[i] - '0');
  constexpr uint64_t kHalf = 5'000'000'000'000'000'000u;
  const uint64_t fromTie = fraction > kHalf ? fraction - kHalf : kHalf - fraction;
  const bool nearTie = fromTie <= static_cast<uint64_t>(truncated) * 100;  // 1e-17 relative

  auto text = [&](int kept) {
    return kept == 100 ? ScientificText(std::signbit(v), 10, power + 1)
                       : ScientificText(std::signbit(v), kept, power);
  };
  const int halfUp = fraction >= kHalf ? truncated + 1 : truncated;
  if (!nearTie) return {text(halfUp)};
  return {text(truncated), text(truncated + 1)};
}

}  // namespace fieldtest
