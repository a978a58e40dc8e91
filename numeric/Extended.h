// Extended-precision arithmetic with the floating-point fault model: each
// operation checks its operands and result and throws the matching fault;
// what to do with the fault is left to the caller's handler and the dispatch.
//
// This header is the type's contract; the two backends only implement it.
//
// The format is the x86-64 extended one: a 64-bit significand with an
// explicit integer bit, a 15-bit exponent (bias 16383), subnormals down to
// 2^-16445, the largest value 0x7ffe:ffffffffffffffff (about 1.19e4932).
// Two backends give it bit for bit: the processor's own (x86-64 only, the
// default there) and a portable one in integers (the default elsewhere); the
// build option TRIGON_EXTENDED picks one. Both are classes, so no native
// floating-point operation can slip into the code that uses them.
//
// Rounding: every inexact result is rounded once, from the exact value, to
// nearest with ties to even; a result below 2^-16382 keeps fewer bits and is
// rounded once to the subnormal grid, not first to 64 bits.
//
// Faults: no operation traps; results are computed and then checked.
// Underflow, subnormal operands and inexact results are not faults. Infinite
// operands are legal (a field may read as infinity); only an operation
// without a defined result (inf - inf, 0 x inf, 0 / 0, inf / inf) or with a
// NaN operand is invalid (EInvalidOp), a finite non-zero value over zero is a
// division by zero (EZeroDivide), and only a finite operation with an
// infinite result overflows (EOverflow). Each fault carries its fixed message
// (Exception.h).
#pragma once

#if TRIGON_PORTABLE_EXTENDED
#include "numeric/ExtendedPortable.h"
namespace numeric {
namespace backend = portable;
}
#else
#include "numeric/ExtendedHardware.h"
namespace numeric {
namespace backend = hardware;
}
#endif

namespace numeric {

// The value type, +0 by default. Construction from a double, an int32_t or
// an int64_t is exact (64 bits of significand hold any int64_t).
//
// Extended::FromBits(signExponent, significand) builds a value from the
// ten-byte layout: sign and biased exponent, then the significand, as in
// FromBits(0x3fff, 0x8000000000000000) for 1. It refuses a layout that no
// operation produces, throwing EInvalidOp: the explicit integer bit must be
// set exactly when the biased exponent is not zero, so an unnormal
// (3fff:4000000000000000), a pseudo-infinity (7fff:0000000000000000), a
// pseudo-NaN and a pseudo-denormal (0000:8000000000000000) are all refused.
// SignExponent() and Significand() read the layout back.
//
// Unary minus flips the sign bit. The comparisons order values as numbers: a
// NaN is unordered (every comparison with one is false), +0 equals -0.
//
// operator<< writes the layout and the nearest double, as in
// "0x3ffb:cccccccccccccccd (0.1)", for test messages.
using backend::Extended;

// Infinity() is +infinity. IsNaN, IsInf, IsFinite and SignBit classify a
// value; they never fault.
using backend::Infinity;
using backend::IsFinite;
using backend::IsInf;
using backend::IsNaN;
using backend::SignBit;

// The four operations, rounded once, with the faults above:
// Add(inf, -inf), Mul(0, inf), Div(0, 0), Div(inf, inf) are invalid;
// Div(5, 0) and Div(inf, 0) divide by zero; Mul(max, 2) overflows;
// Add(-0, -0) is -0 and an exact cancellation, Add(-1, 1), is +0.
using backend::Add;
using backend::Div;
using backend::Mul;
using backend::Sub;

// Rounds to double as a store does, once, to nearest with ties to even: a
// finite value beyond the largest double (from max double plus half its last
// unit on) overflows; infinity stays infinity; tiny values become subnormal
// or zero (half the smallest subnormal is a tie to zero). A NaN is invalid.
using backend::StoreDouble;

// Truncate toward zero, as the pixel grid needs: -0.42 gives 0, -1.27 gives
// -1. A NaN, an infinity or a value whose integer part lies outside the
// target range (-2^31 .. 2^31 - 1, -2^63 .. 2^63 - 1) is invalid.
using backend::TruncInt32;
using backend::TruncInt64;

// Exact helpers that never fault, as the C library's floor, ceil, round
// (ties away from zero: Round(2.5) is 3, Round(-0.25) is -0) and frexp on the
// format. Frexp(x, &e) gives m in [0.5, 1) with x = m x 2^e, and e = 0 for a
// zero, an infinity or a NaN (returned as they are; a NaN stays a NaN).
using backend::Ceil;
using backend::Floor;
using backend::Frexp;
using backend::Round;

// x x 2^exponent rounded once, never a fault: Ldexp(1, 16384) is infinity,
// Ldexp(1, -16446) a tie that goes to the even zero.
using backend::Ldexp;

// digits x 10^n rounded once, never a fault; digits are decimal digits
// (leading zeros allowed, an empty string is zero), n any int64_t. Beyond the
// largest value it gives +infinity, below half the smallest subnormal +0:
// FromDecimal("12", INT64_MAX) is infinity, FromDecimal("12", INT64_MIN) zero,
// FromDecimal("5", -4951) the smallest subnormal.
using backend::FromDecimal;

}  // namespace numeric
