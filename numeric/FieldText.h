// The text form of numbers in the panel's fields: reading a field's text as a
// number (with the position of the first character that cannot be used) and
// writing a number with three decimals. What a bad text means to a command is
// left to the panel.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "numeric/Extended.h"

namespace panel {

struct FieldNumber {
  numeric::Extended Value = 0;  // the number, or the digits read so far on error
  size_t ErrorPos = 0;          // 0 when the whole text was used, else 1-based
};

// The panel field conversion. Throws numeric::EOverflow when the digits or
// the scaled value go beyond the extended range ("1E5000").
FieldNumber ConvertField(std::u32string_view text);

// The 7:3 text form: three decimals, at least 7 characters, blanks in front;
// the scientific form " d.dE+dddd" from 2^120 on.
std::string FormatField(double v);

}  // namespace panel
