// Runs every operation of the extended type on both backends, the portable
// one in integers and the x86-64 processor's, and requires the same ten
// bytes (NaNs need only both be NaN) or the same fault.
//
// Input: byte 0 picks the operation, byte 1 shapes the operands, bytes 2-11
// and 12-21 are the operands in the ten-byte layout (exponent first, little
// endian), made canonical (explicit integer bit set exactly for normals). The
// shaping clears low significand bits (ties), moves the second operand's
// exponent next to the first's (cancellation, carries) or next to the
// subnormal range, so that short runs reach the edges. For the decimal
// reading, bytes 22 on are digits (each byte mod 10) and the exponent comes
// from the second operand.
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "FuzzCheck.h"
#include "numeric/ExtendedHardware.h"
#include "numeric/ExtendedPortable.h"

namespace {

namespace hw = platform::hardware;
namespace pt = platform::portable;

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
  if (e == 0) r.m &= ~kTop;
  else if (e == 0x7fff) r.m = (r.m << 1) == 0 ? kTop : (r.m | kTop | (kTop >> 1));
  else r.m |= kTop;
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
  } catch (const platform::EInvalidOp&) {
    return Outcome{1};
  } catch (const platform::EZeroDivide&) {
    return Outcome{2};
  } catch (const platform::EOverflow&) {
    return Outcome{3};
  }
}

Outcome Integer(int64_t i) {
  Outcome o;
  o.other = i;
  return o;
}

template <class X>
Outcome Run(int op, Raw ra, Raw rb, const std::string& digits) {
  const X a = X::FromBits(ra.se, ra.m);
  const X b = X::FromBits(rb.se, rb.m);
  double d = 0;
  std::memcpy(&d, &ra.m, sizeof d);
  const int shift = static_cast<int>(rb.m % 40000) - 20000;
  switch (op) {
    case 0: return Guarded([&] { return Value(Add(a, b)); });
    case 1: return Guarded([&] { return Value(Sub(a, b)); });
    case 2: return Guarded([&] { return Value(Mul(a, b)); });
    case 3: return Guarded([&] { return Value(Div(a, b)); });
    case 4: return Guarded([&] {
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
    case 11: return Value(Ldexp(a, shift));
    case 12: return Value(X(d));
    case 13: return Value(X(static_cast<int64_t>(ra.m)));
    case 14: return Value(X(static_cast<int32_t>(ra.m)));
    case 15: return Integer((a == b) | (a < b) << 1 | (a <= b) << 2 | (a > b) << 3 | (a >= b) << 4);
    default: {
      const int64_t n = static_cast<int64_t>(rb.m % 10400) - 5200;
      if constexpr (std::is_same_v<X, hw::Extended>) return Value(hw::FromDecimal(digits, n));
      else return Value(pt::FromDecimal(digits, n));
    }
  }
}

const char* const kNames[] = {"Add", "Sub", "Mul", "Div", "StoreDouble", "TruncInt32",
                              "TruncInt64", "Floor", "Ceil", "Round", "Frexp", "Ldexp",
                              "FromDouble", "FromInt64", "FromInt32", "Compare", "FromDecimal"};
constexpr int kOperations = 17;

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  if (o.fault != 0) return os << "fault " << o.fault;
  if (o.nan) return os << "NaN";
  char text[64];
  std::snprintf(text, sizeof text, "%04x:%016llx other %lld", o.se,
                static_cast<unsigned long long>(o.m), static_cast<long long>(o.other));
  return os << text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int op = data[0] % kOperations;
  const uint8_t shape = data[1];
  Raw a = RawAt(data, size, 2);
  Raw b = RawAt(data, size, 12);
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
    const int delta = static_cast<int>(b.se % 131) - 65;
    const int ea = a.se & 0x7fff;
    // A product's exponent is ea + eb - 2 x 16383; 16352 - ea puts it 32
    // below the smallest normal's, -16382.
    const int eb = (shape & 0x80) ? 16352 - ea + delta : ea + delta;
    if (eb > 0 && eb < 0x7fff) b.se = static_cast<uint16_t>((b.se & 0x8000) | eb);
  }
  a = Canonical(a);
  b = Canonical(b);
  std::string digits;
  for (size_t i = 22; i < size; ++i) digits += static_cast<char>('0' + data[i] % 10);

  const Outcome hardware = Run<hw::Extended>(op, a, b, digits);
  const Outcome portable = Run<pt::Extended>(op, a, b, digits);
  FUZZ_CHECK(hardware == portable,
             kNames[op] << " of " << hw::Extended::FromBits(a.se, a.m) << " and "
                        << hw::Extended::FromBits(b.se, b.m) << " digits " << digits.size()
                        << ": hardware " << hardware << ", portable " << portable);
  return 0;
}
