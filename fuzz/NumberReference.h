// The number at the start of a text as std::from_chars reads a double, worked
// out with glibc's strtod instead, for the targets whose parsers use
// from_chars. Which text to read is left to each target.
#pragma once

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace fuzzcheck {

struct PrefixNumber {
  bool Read = false;  // false: no number at the start, or out of range
  double Value = 0;
  size_t Length = 0;  // the characters it takes
};

// strtod reads more than from_chars: it skips leading white space, takes a
// "+" and the hexadecimal form ("0x60" is 96 to it, and a 0 that stops at the
// "x" to from_chars). A result that strtod rounds to zero or infinity with
// ERANGE is out of range for from_chars; a subnormal one is a number to both.
//   "96 dpi" -> 96, 2 characters     "+96", " 96" -> none
//   "-0x60"  -> -0, 2 characters     "1e999", "1e-999" -> none
// The text ends at its first zero byte, for strtod as for any parser that
// stops at a character that is no digit.
inline PrefixNumber ReadPrefix(const std::string& text) {
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+')
    return {};
  const size_t sign = text[0] == '-' ? 1 : 0;
  if (text.size() >= sign + 2 && text[sign] == '0' &&
      (text[sign + 1] == 'x' || text[sign + 1] == 'X'))
    return {true, sign ? -0.0 : 0.0, sign + 1};
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return {};
  if (errno == ERANGE && (value == 0 || std::isinf(value))) return {};
  return {true, value, static_cast<size_t>(end - text.c_str())};
}

}  // namespace fuzzcheck
