// Extended-precision arithmetic with the floating-point fault model: each
// operation checks its operands and result and throws the matching fault;
// what to do with the fault is left to the caller's handler and the dispatch.
//
// The hardware never traps: results are computed with the exceptions masked
// and then checked. Underflow, subnormal operands and inexact results are not
// faults. Infinite operands are legal (a field may read as infinity); only an
// operation without a defined result (inf - inf, 0 x inf, 0 / 0, inf / inf) is
// invalid, and only a finite operation with an infinite result overflows.
#pragma once

#include <cfloat>
#include <cstdint>

#include "platform/Exception.h"

namespace platform {

using Extended = long double;
static_assert(LDBL_MANT_DIG == 64, "the mapping and the scales need x87 extended precision");

Extended Add(Extended a, Extended b);
Extended Sub(Extended a, Extended b);
Extended Mul(Extended a, Extended b);
Extended Div(Extended a, Extended b);

// Rounds to double as a store does: a finite value beyond the largest double
// overflows; infinity stays infinity; tiny values become subnormal or zero.
double StoreDouble(Extended x);

// Truncates toward zero, as the pixel grid needs: -0.42 gives 0, -1.27 gives -1.
// A NaN, an infinity or a value outside the target range is invalid.
int32_t TruncInt32(Extended x);
int64_t TruncInt64(Extended x);

}  // namespace platform
