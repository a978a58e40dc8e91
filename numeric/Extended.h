// Extended-precision arithmetic with the floating-point fault model: each
// operation checks its operands and result and throws the matching fault;
// what to do with the fault is left to the caller's handler and the dispatch.
//
// The format is the x86-64 extended one: a 64-bit significand, a 15-bit
// exponent, subnormals, rounding to nearest with ties to even. Two backends
// give it bit for bit: the processor's own (x86-64 only, the default there)
// and a portable one in integers (the default elsewhere); the build option
// TRIGON_EXTENDED picks one. Both are classes, so no native floating-point
// operation can slip into the code that uses them.
//
// No operation traps: results are computed and then checked. Underflow,
// subnormal operands and inexact results are not faults. Infinite operands
// are legal (a field may read as infinity); only an operation without a
// defined result (inf - inf, 0 x inf, 0 / 0, inf / inf) is invalid, and only
// a finite operation with an infinite result overflows.
#pragma once

#if TRIGON_PORTABLE_EXTENDED
#include "numeric/ExtendedPortable.h"
namespace platform {
namespace backend = portable;
}
#else
#include "numeric/ExtendedHardware.h"
namespace platform {
namespace backend = hardware;
}
#endif

namespace platform {

using backend::Extended;

using backend::Add;
using backend::Div;
using backend::Mul;
using backend::Sub;
// Rounds to double as a store does: a finite value beyond the largest double
// overflows; infinity stays infinity; tiny values become subnormal or zero.
using backend::StoreDouble;
// Truncate toward zero, as the pixel grid needs: -0.42 gives 0, -1.27 gives
// -1. A NaN, an infinity or a value outside the target range is invalid.
using backend::TruncInt32;
using backend::TruncInt64;

using backend::Ceil;
using backend::Floor;
using backend::Frexp;
using backend::FromDecimal;
using backend::Infinity;
using backend::IsFinite;
using backend::IsInf;
using backend::IsNaN;
using backend::Ldexp;
using backend::Round;
using backend::SignBit;

}  // namespace platform
