// One row of the extended type's golden table: an operation and its inputs
// as text, evaluated on whichever backend the build uses, with the result
// written as text (ten-byte layouts and double bits in hex, or the fault).
// Choosing the inputs is left to the generator, comparing to the test.
#pragma once

#include <string>

namespace golden {

// "add 3fff:8000000000000000 3fff:8000000000000000" gives
// "4000:8000000000000000"; a fault gives "!invalid", "!zerodivide" or
// "!overflow". The operations: add sub mul div store trunc32 trunc64 floor
// ceil round frexp ldexp double int64 decimal convert map scale format.
std::string Evaluate(const std::string& input);

}  // namespace golden
