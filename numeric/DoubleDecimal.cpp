#include "numeric/DoubleDecimal.h"

#include <cstdint>
#include <vector>

namespace numeric {
namespace {

// A double is m x 2^e with an integer m below 2^53. Its exact decimal value
// is then an integer's digits and a count of decimals: for e >= 0 the integer
// m x 2^e and no decimals; for e < 0, m x 2^e = m x 5^-e / 10^-e, the digits
// of m x 5^-e and -e decimals. 0.375 = 3 x 2^-3 is 375 with 3 decimals.
struct Exact {
  std::string digits;  // no leading zeros; "0" for zero
  int decimals = 0;
};

// An unsigned integer of any size, in 32-bit limbs, the lowest first.
using Big = std::vector<uint32_t>;

void MultiplyBy(Big& n, uint32_t factor) {
  uint64_t carry = 0;
  for (uint32_t& limb : n) {
    const uint64_t product = uint64_t{limb} * factor + carry;
    limb = static_cast<uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) n.push_back(static_cast<uint32_t>(carry));
}

// The decimal digits of n, which is not zero, without leading zeros.
std::string DigitsOf(Big n) {
  std::string reversed;
  while (!n.empty()) {
    // Divides by 10^9 from the top limb down; the remainder is the next nine
    // digits from the right.
    uint64_t remainder = 0;
    for (size_t i = n.size(); i-- > 0;) {
      const uint64_t part = (remainder << 32) | n[i];
      n[i] = static_cast<uint32_t>(part / 1'000'000'000);
      remainder = part % 1'000'000'000;
    }
    while (!n.empty() && n.back() == 0) n.pop_back();
    for (int i = 0; i < 9; ++i) {
      reversed.push_back(static_cast<char>('0' + remainder % 10));
      remainder /= 10;
    }
  }
  while (reversed.size() > 1 && reversed.back() == '0') reversed.pop_back();
  return std::string(reversed.rbegin(), reversed.rend());
}

Exact ExactDecimal(double a) {
  const uint64_t bits = __builtin_bit_cast(uint64_t, a);
  const int field = static_cast<int>((bits >> 52) & 0x7ff);
  uint64_t m = bits & ((uint64_t{1} << 52) - 1);
  int e = -1074;  // a subnormal's, and zero's
  if (field != 0) {
    m |= uint64_t{1} << 52;
    e = field - 1075;
  }
  if (m == 0) return {"0", 0};
  Big n{static_cast<uint32_t>(m), static_cast<uint32_t>(m >> 32)};
  if (e >= 0) {
    for (; e >= 31; e -= 31) MultiplyBy(n, uint32_t{1} << 31);
    MultiplyBy(n, uint32_t{1} << e);
    return {DigitsOf(n), 0};
  }
  const int decimals = -e;
  constexpr uint32_t kFivePow13 = 1'220'703'125;  // the largest power of 5 in 32 bits
  int fives = decimals;
  for (; fives >= 13; fives -= 13) MultiplyBy(n, kFivePow13);
  for (; fives > 0; --fives) MultiplyBy(n, 5);
  return {DigitsOf(n), decimals};
}

// Keeps the first `keep` digits, rounded to nearest on the rest with ties to
// even; a carry out of the first digit makes the result one digit longer
// ("995", keep 2 -> "100"). `keep` may be 0 ("6" -> "1").
std::string Rounded(const std::string& digits, size_t keep) {
  if (keep >= digits.size()) return digits;
  std::string kept = digits.substr(0, keep);
  const char first = digits[keep];
  const bool restNonZero = digits.find_first_not_of('0', keep + 1) != std::string::npos;
  const bool lastOdd = keep > 0 && (kept.back() - '0') % 2 == 1;
  if (first > '5' || (first == '5' && (restNonZero || lastOdd))) {
    size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0)
      kept.insert(kept.begin(), '1');
    else
      ++kept[i - 1];
  }
  return kept;
}

}  // namespace

std::string FixedDecimals(double a, int decimals) {
  Exact x = ExactDecimal(a);
  // Leading zeros up to one integer digit, and trailing ones up to the
  // decimals asked for: 375 with 3 decimals, asked for 5 -> "037500".
  const size_t wanted = static_cast<size_t>(decimals);
  const size_t have = static_cast<size_t>(x.decimals);
  if (x.digits.size() < have + 1) x.digits.insert(0, have + 1 - x.digits.size(), '0');
  if (wanted >= have) {
    x.digits.append(wanted - have, '0');
  } else {
    x.digits = Rounded(x.digits, x.digits.size() - (have - wanted));
  }
  std::string integer = x.digits.substr(0, x.digits.size() - wanted);
  const size_t nonZero = integer.find_first_not_of('0');
  integer.erase(0, nonZero == std::string::npos ? integer.size() - 1 : nonZero);
  return integer + "." + x.digits.substr(x.digits.size() - wanted);
}

ScientificDigits SignificantDigits(double a, int digits) {
  const Exact x = ExactDecimal(a);
  const size_t wanted = static_cast<size_t>(digits);
  ScientificDigits s;
  s.exponent = static_cast<int>(x.digits.size()) - 1 - x.decimals;
  s.digits = Rounded(x.digits, wanted);
  if (s.digits.size() > wanted) {  // 9.99 -> 10.0: one more power of ten
    s.digits.pop_back();
    ++s.exponent;
  }
  s.digits.append(wanted - s.digits.size(), '0');
  return s;
}

}  // namespace numeric
