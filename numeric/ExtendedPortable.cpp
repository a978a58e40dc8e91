#include "numeric/ExtendedPortable.h"

#include <bit>

#include "numeric/ExtendedRounding.h"
#include "numeric/Uint128.h"

namespace numeric::portable {
namespace {

constexpr uint16_t kSign = 0x8000;
constexpr int kBias = 16383;
constexpr int kMinExponent = -16382;  // of the smallest normal, 2^-16382
constexpr uint16_t kTopExponent = 0x7fff;
constexpr uint64_t kTop = uint64_t{1} << 63;  // the explicit integer bit

// The "indefinite" NaN that the format's invalid operations produce.
constexpr Extended kDefaultNaN = Extended::FromBits(0xffff, 0xc000000000000000);

uint16_t Biased(Extended x) { return x.SignExponent() & kTopExponent; }
bool IsZero(Extended x) { return Biased(x) == 0 && x.Significand() == 0; }
uint16_t SignOf(bool negative) { return negative ? kSign : 0; }

Extended Quiet(Extended x) {
  return Extended::FromBits(x.SignExponent(), x.Significand() | (kTop >> 1));
}

// A finite non-zero value as m x 2^(exponent - 63) with the top bit of m set,
// subnormals normalised.
struct Unpacked {
  bool negative;
  int64_t exponent;
  uint64_t m;
};

Unpacked Unpack(Extended x) {
  const bool negative = SignBit(x);
  const uint64_t m = x.Significand();
  if (Biased(x) == 0) {
    const int shift = std::countl_zero(m);
    return {negative, kMinExponent - shift, m << shift};
  }
  return {negative, Biased(x) - kBias, m};
}

// Rounds sig x 2^(exponent - 127) once to the format, to nearest with ties
// to even. sig has its top bit set; anything lost below it before the call is
// jammed into its lowest bit, which lies far below the rounding point. Below
// 2^-16382 fewer bits are kept, so a subnormal is rounded once, from the exact
// value, not first to 64 bits.
Extended RoundPack(bool negative, int64_t exponent, U128 sig) {
  int64_t dropped = 64;
  if (exponent < kMinExponent) dropped += kMinExponent - exponent;
  uint64_t m = 0;
  bool up = false;
  if (dropped == 128) {
    up = sig > (U128{1} << 127);  // a tie rounds to the even zero
  } else if (dropped < 128) {
    m = static_cast<uint64_t>(sig >> dropped);
    const U128 rest = sig & ((U128{1} << dropped) - 1);
    const U128 half = U128{1} << (dropped - 1);
    up = rest > half || (rest == half && (m & 1) != 0);
  }
  if (up && ++m == 0) {  // only a normal significand can carry out
    m = kTop;
    ++exponent;
  }
  int64_t biased = exponent + kBias;
  if (exponent < kMinExponent) biased = (m & kTop) != 0 ? 1 : 0;  // rounded up to 2^-16382
  if (biased >= kTopExponent) return Extended::FromBits(SignOf(negative) | kTopExponent, kTop);
  return Extended::FromBits(static_cast<uint16_t>(SignOf(negative) | biased), m);
}

// A right shift that jams what falls off into the lowest bit.
U128 ShiftJam(U128 x, int64_t count) {
  if (count == 0) return x;
  if (count >= 128) return x != 0 ? 1 : 0;
  return (x >> count) | ((x & ((U128{1} << count) - 1)) != 0 ? 1 : 0);
}

Extended RawAdd(Extended a, Extended b) {
  if (IsNaN(a) || IsNaN(b)) return kDefaultNaN;
  if (IsInf(a)) return IsInf(b) && SignBit(a) != SignBit(b) ? kDefaultNaN : a;
  if (IsInf(b)) return b;
  if (IsZero(a) && IsZero(b)) return SignBit(a) && SignBit(b) ? a : Extended();
  if (IsZero(a)) return b;
  if (IsZero(b)) return a;
  Unpacked x = Unpack(a);
  Unpacked y = Unpack(b);
  if (x.exponent < y.exponent || (x.exponent == y.exponent && x.m < y.m)) std::swap(x, y);
  // Both one bit down, so that the sum cannot leave 128 bits.
  const U128 big = U128{x.m} << 63;
  const U128 small = ShiftJam(U128{y.m} << 63, x.exponent - y.exponent);
  if (x.negative == y.negative) return RoundSignificand(x.negative, x.exponent + 1, big + small);
  const U128 difference = big - small;
  if (difference == 0) return Extended();  // an exact cancellation is +0
  return RoundSignificand(x.negative, x.exponent + 1, difference);
}

Extended RawMul(Extended a, Extended b) {
  if (IsNaN(a) || IsNaN(b)) return kDefaultNaN;
  const bool negative = SignBit(a) != SignBit(b);
  if (IsInf(a) || IsInf(b)) {
    if (IsZero(a) || IsZero(b)) return kDefaultNaN;
    return Extended::FromBits(SignOf(negative) | kTopExponent, kTop);
  }
  if (IsZero(a) || IsZero(b)) return Extended::FromBits(SignOf(negative), 0);
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  return RoundSignificand(negative, x.exponent + y.exponent + 1, U128{x.m} * y.m);
}

Extended RawDiv(Extended a, Extended b) {
  if (IsNaN(a) || IsNaN(b)) return kDefaultNaN;
  const bool negative = SignBit(a) != SignBit(b);
  const Extended infinity = Extended::FromBits(SignOf(negative) | kTopExponent, kTop);
  const Extended zero = Extended::FromBits(SignOf(negative), 0);
  if (IsInf(a)) return IsInf(b) ? kDefaultNaN : infinity;
  if (IsInf(b)) return zero;
  if (IsZero(b)) return IsZero(a) ? kDefaultNaN : infinity;
  if (IsZero(a)) return zero;
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  // Two long-division steps give 128 quotient bits or more; the remainder of
  // the second is the sticky bit.
  const U128 q1 = (U128{x.m} << 64) / y.m;
  const uint64_t r1 = static_cast<uint64_t>((U128{x.m} << 64) % y.m);
  const U128 q2 = (U128{r1} << 64) / y.m;
  const bool sticky = (U128{r1} << 64) % y.m != 0;
  if (q1 >> 64 != 0) {  // x.m >= y.m: the quotient lies in [1, 2)
    const U128 sig = (q1 << 63) | (q2 >> 1) | ((q2 & 1) != 0 || sticky ? 1 : 0);
    return RoundPack(negative, x.exponent - y.exponent, sig);
  }
  const U128 sig = (q1 << 64) | q2 | (sticky ? 1 : 0);
  return RoundPack(negative, x.exponent - y.exponent - 1, sig);
}

// Ordered keys: the magnitude's bits as one number, below 2^79, taken from
// 2^127 for a negative sign and added to it otherwise, so that unsigned order
// is numeric order and both zeros get 2^127.
U128 Key(Extended x) {
  const U128 magnitude = (U128{Biased(x)} << 64) | x.Significand();
  const U128 zero = U128{1} << 127;
  return SignBit(x) ? zero - magnitude : zero + magnitude;
}

enum class Direction { kFloor, kCeil, kNearestAway };

Extended ToInteger(Extended x, Direction direction) {
  if (IsNaN(x)) return Quiet(x);
  if (IsInf(x) || IsZero(x)) return x;
  const Unpacked u = Unpack(x);
  if (u.exponent >= 63) return x;  // no fraction bits left
  uint64_t magnitude = 0;
  bool hasFraction = true;
  bool atLeastHalf = u.exponent == -1;
  if (u.exponent >= 0) {
    const int fractionBits = static_cast<int>(63 - u.exponent);
    magnitude = u.m >> fractionBits;
    const uint64_t fraction = u.m & ((uint64_t{1} << fractionBits) - 1);
    hasFraction = fraction != 0;
    atLeastHalf = fraction >= uint64_t{1} << (fractionBits - 1);
  }
  bool up = false;
  switch (direction) {
    case Direction::kFloor: up = u.negative && hasFraction; break;
    case Direction::kCeil: up = !u.negative && hasFraction; break;
    case Direction::kNearestAway: up = atLeastHalf; break;
  }
  magnitude += up ? 1 : 0;
  if (magnitude == 0) return Extended::FromBits(SignOf(u.negative), 0);
  const int shift = std::countl_zero(magnitude);
  return Extended::FromBits(static_cast<uint16_t>(SignOf(u.negative) | (63 - shift + kBias)),
                            magnitude << shift);
}

// The magnitude of the integer part, or false when it is 2^64 or more (or
// the value is not finite).
bool TruncatedMagnitude(Extended x, uint64_t& magnitude) {
  if (!IsFinite(x)) return false;
  magnitude = 0;
  if (IsZero(x)) return true;
  const Unpacked u = Unpack(x);
  if (u.exponent >= 64) return false;
  if (u.exponent >= 0) magnitude = u.m >> (63 - u.exponent);
  return true;
}

}  // namespace

Extended RoundSignificand(bool negative, int64_t exponent, U128 sig) {
  const int shift = sig >> 64 != 0 ? std::countl_zero(static_cast<uint64_t>(sig >> 64))
                                   : 64 + std::countl_zero(static_cast<uint64_t>(sig));
  return RoundPack(negative, exponent - shift, sig << shift);
}

// The double's bits through the compilers' builtin, which std::bit_cast is
// made of: the standard name is missing from older C++ libraries that the
// program is still built with.
Extended::Extended(double d) {
  const uint64_t bits = __builtin_bit_cast(uint64_t, d);
  const uint16_t sign = (bits >> 63) != 0 ? kSign : 0;
  const int exponent = static_cast<int>((bits >> 52) & 0x7ff);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  if (exponent == 0x7ff) {
    *this = fraction == 0 ? FromBits(sign | kTopExponent, kTop)
                          : FromBits(sign | kTopExponent, kTop | (kTop >> 1) | (fraction << 11));
  } else if (exponent != 0) {
    *this =
        FromBits(static_cast<uint16_t>(sign | (exponent - 1023 + kBias)), kTop | (fraction << 11));
  } else if (fraction != 0) {  // a subnormal double is normal here
    const int shift = std::countl_zero(fraction);
    *this = FromBits(static_cast<uint16_t>(sign | (-1074 + 63 - shift + kBias)), fraction << shift);
  } else {
    *this = FromBits(sign, 0);
  }
}

Extended::Extended(int64_t i) {
  if (i == 0) return;
  const uint64_t magnitude = i < 0 ? 0 - static_cast<uint64_t>(i) : static_cast<uint64_t>(i);
  const int shift = std::countl_zero(magnitude);
  *this = FromBits(static_cast<uint16_t>(SignOf(i < 0) | (63 - shift + kBias)), magnitude << shift);
}

bool operator==(Extended a, Extended b) { return !IsNaN(a) && !IsNaN(b) && Key(a) == Key(b); }
bool operator<(Extended a, Extended b) { return !IsNaN(a) && !IsNaN(b) && Key(a) < Key(b); }
bool operator<=(Extended a, Extended b) { return !IsNaN(a) && !IsNaN(b) && Key(a) <= Key(b); }

std::ostream& operator<<(std::ostream& os, Extended x) { return extended::Print(os, x); }

Extended Infinity() { return Extended::FromBits(kTopExponent, kTop); }
bool IsNaN(Extended x) { return Biased(x) == kTopExponent && (x.Significand() << 1) != 0; }
bool IsInf(Extended x) { return Biased(x) == kTopExponent && (x.Significand() << 1) == 0; }
bool IsFinite(Extended x) { return Biased(x) != kTopExponent; }
bool SignBit(Extended x) { return (x.SignExponent() & kSign) != 0; }

Extended Add(Extended a, Extended b) { return extended::Checked(RawAdd(a, b), a, b); }
Extended Sub(Extended a, Extended b) { return extended::Checked(RawAdd(a, -b), a, b); }
Extended Mul(Extended a, Extended b) { return extended::Checked(RawMul(a, b), a, b); }

Extended Div(Extended a, Extended b) {
  extended::CheckDivisor(a, b);
  return extended::Checked(RawDiv(a, b), a, b);
}

double StoreDouble(Extended x) {
  if (IsNaN(x)) throw EInvalidOp();
  const uint64_t sign = SignBit(x) ? kTop : 0;
  if (IsInf(x)) return __builtin_bit_cast(double, sign | (uint64_t{0x7ff} << 52));
  if (IsZero(x)) return __builtin_bit_cast(double, sign);
  const Unpacked u = Unpack(x);
  // 53 bits are kept, fewer below 2^-1022, where the double is subnormal.
  int64_t dropped = 11;
  if (u.exponent < -1022) dropped += -1022 - u.exponent;
  uint64_t m = 0;
  bool up = false;
  if (dropped == 64) {
    up = u.m > kTop;
  } else if (dropped < 64) {
    m = u.m >> dropped;
    const uint64_t rest = u.m & ((uint64_t{1} << dropped) - 1);
    const uint64_t half = uint64_t{1} << (dropped - 1);
    up = rest > half || (rest == half && (m & 1) != 0);
  }
  m += up ? 1 : 0;
  if (u.exponent < -1022)
    return __builtin_bit_cast(double, sign | m);  // 2^52 is the smallest normal
  int64_t exponent = u.exponent;
  if (m == uint64_t{1} << 53) {
    m >>= 1;
    ++exponent;
  }
  if (exponent > 1023) throw EOverflow();
  return __builtin_bit_cast(double, sign | (static_cast<uint64_t>(exponent + 1023) << 52) |
                                        (m & ((uint64_t{1} << 52) - 1)));
}

int32_t TruncInt32(Extended x) {
  uint64_t magnitude = 0;
  if (!TruncatedMagnitude(x, magnitude)) throw EInvalidOp();
  if (magnitude > (SignBit(x) ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1)) throw EInvalidOp();
  return static_cast<int32_t>(SignBit(x) ? 0 - magnitude : magnitude);
}

int64_t TruncInt64(Extended x) {
  uint64_t magnitude = 0;
  if (!TruncatedMagnitude(x, magnitude)) throw EInvalidOp();
  if (magnitude > (SignBit(x) ? kTop : kTop - 1)) throw EInvalidOp();
  return static_cast<int64_t>(SignBit(x) ? 0 - magnitude : magnitude);
}

Extended Floor(Extended x) { return ToInteger(x, Direction::kFloor); }
Extended Ceil(Extended x) { return ToInteger(x, Direction::kCeil); }
Extended Round(Extended x) { return ToInteger(x, Direction::kNearestAway); }

Extended Frexp(Extended x, int* exponent) {
  *exponent = 0;
  if (!IsFinite(x) || IsZero(x)) return IsNaN(x) ? Quiet(x) : x;
  const Unpacked u = Unpack(x);
  *exponent = static_cast<int>(u.exponent + 1);
  return Extended::FromBits(SignOf(u.negative) | (kBias - 1), u.m);
}

Extended Ldexp(Extended x, int exponent) {
  if (!IsFinite(x) || IsZero(x)) return IsNaN(x) ? Quiet(x) : x;
  const Unpacked u = Unpack(x);
  return RoundPack(u.negative, u.exponent + exponent, U128{u.m} << 64);
}

}  // namespace numeric::portable
