// The portable type's one rounding step, shared by its arithmetic and its
// decimal reading; what is rounded is left to them.
#pragma once

#include <cstdint>

#include "numeric/ExtendedPortable.h"
#include "numeric/Uint128.h"

namespace numeric::portable {

// sig x 2^(exponent - 127) rounded once to nearest, ties to even, to a
// normal, a subnormal, zero or infinity. sig is not zero; anything already
// lost below it must be jammed into its lowest bit.
Extended RoundSignificand(bool negative, int64_t exponent, U128 sig);

}  // namespace numeric::portable
