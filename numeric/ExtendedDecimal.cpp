// The portable type's decimal reading: digits x 10^n worked out exactly in
// big integers and rounded once, so that no library's long double and no
// processor takes part.
#include <bit>
#include <cstddef>
#include <vector>

#include "numeric/ExtendedPortable.h"
#include "numeric/ExtendedRounding.h"
#include "numeric/Uint128.h"

namespace numeric::portable {
namespace {

// An unsigned big integer, 64-bit limbs, least significant first, no
// leading zero limbs (zero is empty).
using Big = std::vector<uint64_t>;

void Trim(Big& a) {
  while (!a.empty() && a.back() == 0) a.pop_back();
}

void MulAdd(Big& a, uint64_t factor, uint64_t addend) {
  U128 carry = addend;
  for (uint64_t& limb : a) {
    carry += U128{limb} * factor;
    limb = static_cast<uint64_t>(carry);
    carry >>= 64;
  }
  if (carry != 0) a.push_back(static_cast<uint64_t>(carry));
}

constexpr uint64_t kTen19 = 10'000'000'000'000'000'000u;

Big FromDigits(std::string_view digits) {
  Big a;
  size_t i = 0;
  while (i < digits.size()) {
    uint64_t chunk = 0;
    uint64_t scale = 1;
    for (int k = 0; k < 19 && i < digits.size(); ++k, ++i) {
      chunk = chunk * 10 + static_cast<uint64_t>(digits[i] - '0');
      scale *= 10;
    }
    MulAdd(a, scale, chunk);
  }
  Trim(a);
  return a;
}

void MulPow10(Big& a, int64_t n) {
  for (; n >= 19; n -= 19) MulAdd(a, kTen19, 0);
  uint64_t rest = 1;
  for (; n > 0; --n) rest *= 10;
  MulAdd(a, rest, 0);
}

int64_t BitLength(const Big& a) {
  if (a.empty()) return 0;
  return static_cast<int64_t>(a.size()) * 64 - std::countl_zero(a.back());
}

void ShiftLeft(Big& a, int64_t count) {
  const size_t limbs = static_cast<size_t>(count / 64);
  const int bits = static_cast<int>(count % 64);
  if (bits != 0) {
    uint64_t carry = 0;
    for (uint64_t& limb : a) {
      const uint64_t next = limb >> (64 - bits);
      limb = (limb << bits) | carry;
      carry = next;
    }
    if (carry != 0) a.push_back(carry);
  }
  a.insert(a.begin(), limbs, 0);
}

void ShiftRightOne(Big& a) {
  for (size_t i = 0; i < a.size(); ++i) {
    a[i] >>= 1;
    if (i + 1 < a.size()) a[i] |= a[i + 1] << 63;
  }
  Trim(a);
}

bool AtLeast(const Big& a, const Big& b) {
  if (a.size() != b.size()) return a.size() > b.size();
  for (size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i]) return a[i] > b[i];
  return true;
}

void Subtract(Big& a, const Big& b) {  // a >= b
  uint64_t borrow = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const uint64_t subtrahend = i < b.size() ? b[i] : 0;
    const U128 wide = U128{a[i]} - subtrahend - borrow;
    a[i] = static_cast<uint64_t>(wide);
    borrow = (wide >> 64) != 0 ? 1 : 0;
  }
  Trim(a);
}

// Bits [from, from + 64) of a; bits below 0 read as zeros.
uint64_t Bits64(const Big& a, int64_t from) {
  auto limb = [&](int64_t i) {
    return i >= 0 && i < static_cast<int64_t>(a.size()) ? a[static_cast<size_t>(i)] : 0;
  };
  const int64_t index = from >= 0 ? from / 64 : -((-from + 63) / 64);
  const int bits = static_cast<int>(from - index * 64);
  if (bits == 0) return limb(index);
  return (limb(index) >> bits) | (limb(index + 1) << (64 - bits));
}

bool AnyBitBelow(const Big& a, int64_t end) {
  const size_t whole = static_cast<size_t>(end / 64);
  for (size_t i = 0; i < whole && i < a.size(); ++i)
    if (a[i] != 0) return true;
  const int bits = static_cast<int>(end % 64);
  return bits != 0 && whole < a.size() && (a[whole] & ((uint64_t{1} << bits) - 1)) != 0;
}

// a x 2^scale rounded once: the top 128 bits, everything below jammed into
// the lowest. a is not zero.
Extended RoundBig(const Big& a, int64_t scale, bool sticky) {
  const int64_t length = BitLength(a);
  const int64_t low = length - 128;
  U128 sig = (U128{Bits64(a, low + 64)} << 64) | Bits64(a, low);
  if (sticky || (low > 0 && AnyBitBelow(a, low))) sig |= 1;
  // value = sig x 2^(low + scale) = sig x 2^((length - 1 + scale) - 127)
  return RoundSignificand(false, length - 1 + scale, sig);
}

}  // namespace

Extended FromDecimal(std::string_view digits, int64_t n) {
  const size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return Extended();
  digits.remove_prefix(first);
  const int64_t length = static_cast<int64_t>(digits.size());
  // At least 10^(length - 1 + n): from 10^4933 on beyond the largest value,
  // 1.19e4932. Below 10^(length + n) <= 10^-4951: under half the smallest
  // subnormal, 1.8e-4951, so zero. The sums are compared with n moved to
  // one side, since n may be any int64_t: FromDecimal("12", INT64_MAX) would
  // overflow length - 1 + n.
  if (n >= 4933 - (length - 1)) return Infinity();
  if (n <= -4951 - length) return Extended();

  Big numerator = FromDigits(digits);
  if (n >= 0) {
    MulPow10(numerator, n);
    return RoundBig(numerator, 0, false);
  }
  // digits / 10^-n: a quotient of 67 or 68 bits, scaled by 2^-s, and the
  // remainder as the sticky bit.
  Big divisor{1};
  MulPow10(divisor, -n);
  const int64_t s = BitLength(divisor) - BitLength(numerator) + 67;
  if (s > 0) ShiftLeft(numerator, s);
  if (s < 0) ShiftLeft(divisor, -s);
  ShiftLeft(divisor, 68);
  U128 q = 0;
  for (int bit = 68; bit >= 0; --bit) {
    if (AtLeast(numerator, divisor)) {
      Subtract(numerator, divisor);
      q |= U128{1} << bit;
    }
    ShiftRightOne(divisor);
  }
  const uint64_t high = static_cast<uint64_t>(q >> 64);
  const Big bits = high != 0 ? Big{static_cast<uint64_t>(q), high} : Big{static_cast<uint64_t>(q)};
  return RoundBig(bits, -s, !numerator.empty());
}

}  // namespace numeric::portable
