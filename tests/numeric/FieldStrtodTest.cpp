// The field conversion against the C library's correctly rounded strtod on
// random texts of the accepted syntax: short and long mantissas, points,
// signs, blanks, exponents up to and past the scale limit, and texts at and
// beside the halfway point between two doubles.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FieldTextSupport.h"

namespace {

using fieldtest::DecimalParts;

struct Case {
  std::string text;
  DecimalParts parts;
};

// The digits d1 d2 d3 ... and the power of ten of d1 of the exact midpoint
// between a finite v >= 0 and the next double up: (2m + 1) x 2^(q - 1) for
// v = m x 2^q, worked out in base 10^9.
std::pair<std::string, int> MidpointAbove(double v) {
  uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  const int biased = static_cast<int>(bits >> 52);
  uint64_t m = bits & ((uint64_t{1} << 52) - 1);
  int q = -1074;
  if (biased != 0) {
    m |= uint64_t{1} << 52;
    q = biased - 1075;
  }
  std::vector<uint32_t> limbs;  // least significant first
  for (uint64_t odd = 2 * m + 1; odd != 0; odd /= 1'000'000'000)
    limbs.push_back(odd % 1'000'000'000);
  auto multiply = [&](uint32_t factor) {
    uint64_t carry = 0;
    for (uint32_t& limb : limbs) {
      carry += uint64_t{limb} * factor;
      limb = static_cast<uint32_t>(carry % 1'000'000'000);
      carry /= 1'000'000'000;
    }
    for (; carry != 0; carry /= 1'000'000'000) limbs.push_back(carry % 1'000'000'000);
  };
  // 2^(q-1) as it is, or 2^-k as 5^k x 10^-k.
  int power = q - 1;
  int tenths = 0;
  if (power >= 0) {
    for (; power >= 30; power -= 30) multiply(uint32_t{1} << 30);
    multiply(uint32_t{1} << power);
  } else {
    tenths = -power;
    int k = tenths;
    for (; k >= 13; k -= 13) multiply(1'220'703'125);  // 5^13
    for (; k > 0; --k) multiply(5);
  }
  std::string digits = std::to_string(limbs.back());
  for (size_t i = limbs.size() - 1; i-- > 0;) {
    const std::string limb = std::to_string(limbs[i]);
    digits += std::string(9 - limb.size(), '0') + limb;
  }
  return {digits, static_cast<int>(digits.size()) - 1 - tenths};
}

class TextGenerator {
 public:
  explicit TextGenerator(uint64_t seed) : rng_(seed) {}

  Case Next() {
    switch (Below(4)) {
      case 0: return Plain(Below(20), Below(20), Between(-400, 400));
      case 1: return Plain(Between(100, 800), Below(400), Between(-1100, 700));
      case 2: return Plain(Below(25), Below(25), Between(-5200, 5200));
      default: return NearHalfway();
    }
  }

 private:
  int Below(int n) { return static_cast<int>(rng_() % static_cast<uint64_t>(n)); }
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }

  std::string Digits(int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + Below(10));
    return s;
  }

  // Blanks, a sign, the mantissa and the exponent, each in one of its forms.
  Case Assemble(const std::string& integer, const std::string& fraction, bool point,
                int64_t exponent, bool hugeExponent) {
    Case c;
    c.parts.negative = Below(3) == 0;
    c.text.append(Below(3), ' ');
    if (c.parts.negative)
      c.text += '-';
    else if (Below(4) == 0)
      c.text += '+';
    c.text += integer;
    if (point) c.text += '.';
    c.text += fraction;
    c.parts.digits = integer + fraction;
    c.parts.fraction = static_cast<int64_t>(fraction.size());
    if (exponent != 0 || hugeExponent || Below(2) == 0) {
      c.text += Below(2) == 0 ? 'e' : 'E';
      if (exponent < 0)
        c.text += '-';
      else if (Below(2) == 0)
        c.text += '+';
      c.text.append(Below(3), '0');
      if (hugeExponent) {
        c.text += "99999999999999999999";
        exponent = exponent < 0 ? -100'000'000'000'000'000 : 100'000'000'000'000'000;
      } else {
        c.text += std::to_string(std::llabs(exponent));
      }
      c.parts.exponent = exponent;
    }
    return c;
  }

  Case Plain(int integerDigits, int fractionDigits, int exponent) {
    if (integerDigits + fractionDigits == 0) integerDigits = 1;  // strtod needs a digit
    const bool point = fractionDigits > 0 || Below(4) == 0;
    const bool huge = Below(50) == 0;
    return Assemble(Digits(integerDigits), Digits(fractionDigits), point,
                    huge ? (Below(2) ? 1 : -1) : exponent, huge);
  }

  // The exact midpoint between a random double and the next one up, written
  // out in full, cut short below it, or with a 1 appended above it.
  Case NearHalfway() {
    double v = 0;
    do {
      const uint64_t bits = rng_() & 0x7fff'ffff'ffff'ffffu;
      std::memcpy(&v, &bits, sizeof v);
    } while (!(v < DBL_MAX));
    const auto [digits, exponent] = MidpointAbove(v);
    std::string fraction = digits.substr(1);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    switch (Below(3)) {
      case 0: break;
      case 1:
        if (fraction.size() > 17)
          fraction.resize(Between(16, static_cast<int>(fraction.size()) - 1));
        break;
      default: fraction += std::string(Below(5), '0') + "1";
    }
    return Assemble(digits.substr(0, 1), fraction, true, exponent, false);
  }

  std::mt19937_64 rng_;
};

TEST(FieldAgainstStrtod, RandomTextsWithinOneUlp) {
  TextGenerator generator(20240611);
  for (int i = 0; i < 30000; ++i) {
    const Case c = generator.Next();
    fieldtest::CheckAgainstCorrectRounding(c.text, c.parts, fieldtest::StrToD(c.text));
    if (HasFailure()) break;  // one text is enough to look at
  }
}

}  // namespace
