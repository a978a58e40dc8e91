// Runs every operation of the extended type on both backends, the portable
// one in integers and the x86-64 processor's, and requires the same ten
// bytes (NaNs need only both be NaN) or the same fault.
//
// Input: byte 0 picks the operation, byte 1 shapes the operands, byte 2
// steers them to the classes random bytes never reach, bytes 3-12 and 13-22
// are the operands in the ten-byte layout (exponent first, little endian),
// made canonical (explicit integer bit set exactly for normals); the
// conversions from double and int64 read the second operand's significand
// bytes raw, so both signs come as often. For the decimal reading, bytes 23
// on are digits (each byte mod 10) and the exponent comes from the second
// operand.
//
// Shape (byte 1): bit 0 clears the low 1 to 64 significand bits of both
// operands (ties); bit 1 moves the second exponent next to the first
// (cancellation, carries), or with bit 7 next to the subnormal range for a
// product.
//
// Steer (byte 2):
//   bit 0     the second operand subnormal
//   bits 1-2  1: the result near the overflow boundary, 2: near the subnormal
//             one (for every operation; a conversion's own range edges
//             instead: 2^31, 2^63, the double's top and subnormal range, the
//             decimal reading's 10^4933 and 10^-4951), 3: a conversion's
//             other edge (the double's zero edge, the int64_t exponent's
//             extremes)
//   bit 3     low runs of ones in both significands (up to all 64 bits: the
//             carry from the largest subnormal into the smallest normal)
//   bit 4     decimal digits of a near-tie: the midpoint between the first
//             operand (made positive and finite) and its upper neighbour,
//             written out exactly, cut to the longest text a field reads,
//             then with bits 6-7 nudged by one in the last digit (1 up,
//             2 down)
//   bit 5     the digit text stretched by repetition to up to 4,950 digits
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "FuzzCheck.h"
#include "numeric/ExtendedHardware.h"
#include "numeric/ExtendedPortable.h"

namespace {

namespace hw = numeric::hardware;
namespace pt = numeric::portable;

struct Raw {
  uint16_t se = 0;
  uint64_t m = 0;
};

Raw RawAt(const uint8_t* data, size_t size, size_t offset) {
  uint8_t bytes[10] = {};
  for (size_t i = 0; i < 10 && offset + i < size; ++i) bytes[i] = data[offset + i];
  Raw r;
  std::memcpy(&r.se, bytes, 2);
  std::memcpy(&r.m, bytes + 2, 8);
  return r;
}

constexpr uint64_t kTop = uint64_t{1} << 63;

Raw Canonical(Raw r) {
  const uint16_t e = r.se & 0x7fff;
  if (e == 0)
    r.m &= ~kTop;
  else if (e == 0x7fff)
    r.m = (r.m << 1) == 0 ? kTop : (r.m | kTop | (kTop >> 1));
  else
    r.m |= kTop;
  return r;
}

// What an operation gave: a fault (1 invalid, 2 zero divide, 3 overflow) or
// the bits of a value, an integer or a truth.
struct Outcome {
  int fault = 0;
  bool nan = false;
  uint16_t se = 0;
  uint64_t m = 0;
  int64_t other = 0;
  bool operator==(const Outcome&) const = default;
};

template <class X>
Outcome Value(X x, int64_t other = 0) {
  Outcome o;
  o.nan = IsNaN(x);
  if (!o.nan) {
    o.se = x.SignExponent();
    o.m = x.Significand();
  }
  o.other = other;
  return o;
}

template <class F>
Outcome Guarded(F f) {
  try {
    return f();
  } catch (const numeric::EInvalidOp&) {
    return Outcome{1};
  } catch (const numeric::EZeroDivide&) {
    return Outcome{2};
  } catch (const numeric::EOverflow&) {
    return Outcome{3};
  }
}

Outcome Integer(int64_t i) {
  Outcome o;
  o.other = i;
  return o;
}

// Everything an operation reads, after shaping and steering.
struct Inputs {
  Raw a, b;
  double d = 0;     // for FromDouble
  int64_t i64 = 0;  // for FromInt64 and FromInt32
  int shift = 0;    // for Ldexp
  int64_t n = 0;    // for FromDecimal
  std::string digits;
};

template <class X>
Outcome Run(int op, const Inputs& in) {
  const X a = X::FromBits(in.a.se, in.a.m);
  const X b = X::FromBits(in.b.se, in.b.m);
  switch (op) {
    case 0: return Guarded([&] { return Value(Add(a, b)); });
    case 1: return Guarded([&] { return Value(Sub(a, b)); });
    case 2: return Guarded([&] { return Value(Mul(a, b)); });
    case 3: return Guarded([&] { return Value(Div(a, b)); });
    case 4:
      return Guarded([&] {
        const double s = StoreDouble(a);
        int64_t bits = 0;
        std::memcpy(&bits, &s, sizeof bits);
        return Integer(bits);
      });
    case 5: return Guarded([&] { return Integer(TruncInt32(a)); });
    case 6: return Guarded([&] { return Integer(TruncInt64(a)); });
    case 7: return Value(Floor(a));
    case 8: return Value(Ceil(a));
    case 9: return Value(Round(a));
    case 10: {
      int e = 0;
      const X f = Frexp(a, &e);
      return Value(f, e);
    }
    case 11: return Value(Ldexp(a, in.shift));
    case 12: return Value(X(in.d));
    case 13: return Value(X(in.i64));
    case 14: return Value(X(static_cast<int32_t>(in.i64)));
    case 15: return Integer((a == b) | (a < b) << 1 | (a <= b) << 2 | (a > b) << 3 | (a >= b) << 4);
    default:
      if constexpr (std::is_same_v<X, hw::Extended>)
        return Value(hw::FromDecimal(in.digits, in.n));
      else
        return Value(pt::FromDecimal(in.digits, in.n));
  }
}

const char* const kNames[] = {"Add",        "Sub",        "Mul",        "Div",       "StoreDouble",
                              "TruncInt32", "TruncInt64", "Floor",      "Ceil",      "Round",
                              "Frexp",      "Ldexp",      "FromDouble", "FromInt64", "FromInt32",
                              "Compare",    "FromDecimal"};
constexpr int kOperations = 17;

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  if (o.fault != 0) return os << "fault " << o.fault;
  if (o.nan) return os << "NaN";
  char text[64];
  std::snprintf(text, sizeof text, "%04x:%016llx other %lld", o.se,
                static_cast<unsigned long long>(o.m), static_cast<long long>(o.other));
  return os << text;
}

constexpr int kBias = 16383;
constexpr int kTopBiased = 0x7ffe;  // of the largest finite value
// The longest digit text a field hands to the decimal reading.
constexpr size_t kLongestDigits = 4950;

int BiasedOf(const Raw& r) { return r.se & 0x7fff; }
void SetBiased(Raw& r, int e) {
  e = e < 0 ? 0 : e > kTopBiased ? kTopBiased : e;
  r.se = static_cast<uint16_t>((r.se & 0x8000) | e);
}

// Exponents for a product or quotient whose biased exponent lands on target.
void SteerProduct(Raw& a, Raw& b, int target, bool quotient) {
  // product: ea + eb - bias; quotient: ea - eb + bias.
  auto other = [&](int ea) { return quotient ? ea + kBias - target : target + kBias - ea; };
  int ea = BiasedOf(a);
  if (other(ea) < 1 || other(ea) > kTopBiased) {
    ea = quotient ? (target >= kBias ? kTopBiased : 1) : (target + kBias) / 2;
    ea = ea < 1 ? 1 : ea > kTopBiased ? kTopBiased : ea;
  }
  SetBiased(a, ea);
  SetBiased(b, other(ea));
}

// Decimal digits of a non-negative big integer held in base 10^9 limbs,
// least significant first.
using Dec = std::vector<uint32_t>;

void DecMulAdd(Dec& x, uint64_t factor, uint64_t addend) {
  uint64_t carry = addend;
  for (uint32_t& limb : x) {
    const uint64_t t = limb * factor + carry;  // < 10^9 x 2^31 + carry
    limb = static_cast<uint32_t>(t % 1000000000);
    carry = t / 1000000000;
  }
  while (carry != 0) {
    x.push_back(static_cast<uint32_t>(carry % 1000000000));
    carry /= 1000000000;
  }
}

std::string DecText(const Dec& x) {
  if (x.empty()) return "0";
  std::string text = std::to_string(x.back());
  char part[16];
  for (size_t i = x.size() - 1; i-- > 0;) {
    std::snprintf(part, sizeof part, "%09u", x[i]);
    text += part;
  }
  return text;
}

// The digit text plus or minus one in its last digit.
void Nudge(std::string& digits, bool up) {
  size_t i = digits.size();
  while (i-- > 0) {
    if (up ? digits[i] != '9' : digits[i] != '0') {
      digits[i] = static_cast<char>(digits[i] + (up ? 1 : -1));
      break;
    }
    digits[i] = up ? '0' : '9';
  }
  if (i == std::string::npos && up) digits.insert(digits.begin(), '1');
}

// The exact midpoint between r (made positive and finite) and its upper
// neighbour as digits x 10^n, cut to the longest field text. Example: for
// 1 (3fff:8000000000000000) it is 1 + 2^-64, 65 digits:
// 10000000000000000000542101086242752217003726400434970855712890625 x 10^-64.
void NearTie(Raw r, std::string& digits, int64_t& n) {
  r.se &= 0x7fff;
  if (r.se == 0x7fff) r = Raw{kTopBiased, ~uint64_t{0}};
  if (r.se == 0 && r.m == 0) r.m = 1;
  // value = m x 2^k with k the unit's exponent; the midpoint (2m + 1) x 2^(k-1).
  const int64_t k = (r.se == 0 ? 1 : r.se) - kBias - 63;
  Dec x;
  for (uint64_t m = r.m; m != 0; m /= 1000000000)
    x.push_back(static_cast<uint32_t>(m % 1000000000));
  DecMulAdd(x, 2, 1);
  int64_t e = k - 1;
  n = 0;
  if (e >= 0) {
    for (; e >= 28; e -= 28) DecMulAdd(x, uint64_t{1} << 28, 0);
    DecMulAdd(x, uint64_t{1} << e, 0);
  } else {
    n = e;                                                       // x 2^e = x 5^-e x 10^e
    for (e = -e; e >= 13; e -= 13) DecMulAdd(x, 1220703125, 0);  // 5^13
    uint64_t rest = 1;
    for (; e > 0; --e) rest *= 5;
    DecMulAdd(x, rest, 0);
  }
  digits = DecText(x);
  const size_t last = digits.find_last_not_of('0');
  n += static_cast<int64_t>(digits.size() - (last + 1));
  digits.resize(last + 1);
  if (digits.size() > kLongestDigits) {
    n += static_cast<int64_t>(digits.size() - kLongestDigits);
    digits.resize(kLongestDigits);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const int op = data[0] % kOperations;
  const uint8_t shape = data[1];
  const uint8_t steer = data[2];
  Raw a = RawAt(data, size, 3);
  Raw b = RawAt(data, size, 13);
  Inputs in;
  // The conversions' sources, raw: any sign, any exponent.
  std::memcpy(&in.d, &b.m, sizeof in.d);
  in.i64 = static_cast<int64_t>(b.m);
  in.shift = static_cast<int>(b.m % 40000) - 20000;
  in.n = static_cast<int64_t>(b.m % 10400) - 5200;
  for (size_t i = 23; i < size; ++i) in.digits += static_cast<char>('0' + data[i] % 10);
  // A small signed distance from each boundary, from a's top significand bits.
  const int delta = static_cast<int>(a.m >> 58) - 32;

  // Ties: clear the low 1 to 64 significand bits of both operands.
  if (shape & 1) {
    const int bits = 1 + (shape >> 2) % 64;
    const uint64_t keep = bits == 64 ? 0 : ~uint64_t{0} << bits;
    a.m &= keep | kTop;
    b.m &= keep | kTop;
  }
  // The second exponent near the first (small differences), or the first
  // near the subnormal range (for Mul and Div results that straddle it).
  if (shape & 2) {
    const int d = static_cast<int>(b.se % 131) - 65;
    const int ea = a.se & 0x7fff;
    // A product's exponent is ea + eb - 2 x 16383; 16352 - ea puts it 32
    // below the smallest normal's, -16382.
    const int eb = (shape & 0x80) ? 16352 - ea + d : ea + d;
    if (eb > 0 && eb < 0x7fff) b.se = static_cast<uint16_t>((b.se & 0x8000) | eb);
  }
  // Runs of ones from bit 0 up, 1 to 64 bits long.
  if (steer & 8) {
    const int ra = 1 + static_cast<int>((a.se >> 4) % 64);
    const int rb = 1 + static_cast<int>((b.se >> 4) % 64);
    a.m |= ra == 64 ? ~uint64_t{0} : (uint64_t{1} << ra) - 1;
    b.m |= rb == 64 ? ~uint64_t{0} : (uint64_t{1} << rb) - 1;
    in.i64 |= static_cast<int64_t>(rb == 64 ? ~uint64_t{0} >> 1 : (uint64_t{1} << rb) - 1);
  }
  // Boundaries: 1 the overflow one, 2 the subnormal one, 3 a conversion's other edge.
  const int edge = (steer >> 1) & 3;
  if (edge != 0) {
    // Either side of the top, or anywhere from half the smallest subnormal
    // (biased exponent -63) to just above the smallest normal.
    const int target = edge == 1 ? kTopBiased + delta : delta < 0 ? 2 * delta + 1 : delta;
    switch (op) {
      case 0:
      case 1:
      case 15:  // sums and comparisons: both operands at the edge
        SetBiased(a, target);
        SetBiased(b, target - (delta & 7));
        break;
      case 2: SteerProduct(a, b, target, false); break;
      case 3: SteerProduct(a, b, target, true); break;
      case 4:  // the double's top, its smallest normal, its zero edge
        SetBiased(a, kBias + (edge == 1   ? 1023 + delta % 3
                              : edge == 2 ? -1022 + delta
                                          : -1075 + delta % 4));
        break;
      case 5: SetBiased(a, kBias + 30 + (delta & 3)); break;  // 2^31 either sign
      case 6: SetBiased(a, kBias + 62 + (delta & 3)); break;  // 2^63 either sign
      case 7:
      case 8:
      case 9:
      case 10:  // where the fraction bits end, or tiny
        SetBiased(a, edge == 1   ? kBias + 62 + (delta & 3)
                     : edge == 2 ? kBias - 2 + (delta & 3)
                                 : delta & 3);
        break;
      case 11: in.shift = target - BiasedOf(a); break;
      case 12: {  // the double's own top and subnormal range, either sign
        uint64_t bits = 0;
        std::memcpy(&bits, &in.d, sizeof bits);
        const uint64_t e = edge == 1 ? 0x7fe - (delta & 1) : edge == 2 ? (delta & 1) : 0;
        bits = (bits & ~(uint64_t{0x7ff} << 52)) | (e << 52);
        std::memcpy(&in.d, &bits, sizeof bits);
        break;
      }
      case 13:
      case 14:  // next to the integer type's extremes
        in.i64 = (delta < 0 ? INT64_MIN : INT64_MAX) - delta;
        if (op == 14) in.i64 = (delta < 0 ? INT32_MIN : INT32_MAX) - delta;
        break;
      default: break;  // the decimal reading, below, once its digits are known
    }
  }
  // The second operand subnormal (or zero).
  if (steer & 1) b.se &= 0x8000;
  a = Canonical(a);
  b = Canonical(b);
  in.a = a;
  in.b = b;

  if (steer & 16) {
    NearTie(a, in.digits, in.n);
    const int nudge = steer >> 6;
    if (nudge == 1 || nudge == 2) Nudge(in.digits, nudge == 1);
  }
  if ((steer & 32) && in.digits.size() < kLongestDigits) {
    const size_t length = 1 + static_cast<size_t>(b.se) % kLongestDigits;
    const std::string unit = in.digits.empty() ? "9" : in.digits;
    while (in.digits.size() < length) in.digits += unit;
    in.digits.resize(length);
  }
  if (op == 16 && edge != 0) {
    const int64_t length = static_cast<int64_t>(in.digits.size());
    if (edge == 1) in.n = 4932 - (length - 1) + delta / 8;
    if (edge == 2) in.n = -4951 - length + delta / 8;
    if (edge == 3) in.n = delta < 0 ? INT64_MIN - (delta + 1) : INT64_MAX - delta;
  }

  const Outcome hardware = Run<hw::Extended>(op, in);
  const Outcome portable = Run<pt::Extended>(op, in);
  FUZZ_CHECK(hardware == portable, kNames[op]
                                       << " of " << hw::Extended::FromBits(a.se, a.m) << " and "
                                       << hw::Extended::FromBits(b.se, b.m) << " double " << in.d
                                       << " int " << in.i64 << " shift " << in.shift << " digits "
                                       << in.digits.size() << " x 10^" << in.n << ": hardware "
                                       << hardware << ", portable " << portable);
  return 0;
}
