#include "numeric/FieldText.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "numeric/DoubleDecimal.h"

namespace panel {
namespace {

using numeric::Extended;
using numeric::FixedDecimals;
using numeric::ScientificDigits;
using numeric::SignificantDigits;

// From this power of ten on the value is not computed: a non-zero mantissa
// reads as infinity above it and as zero below it ("1E6000", "1E-6000"), even
// where a long mantissa would bring M x 10^n back into range.
constexpr int64_t kScaleLimit = 5120;

// The exponent's digits are counted up to here and no further, so that
// "1e99999999999999999999" cannot wrap the counter (10^17 x 10 + 9 still
// fits in 64 bits); anything this large is far past kScaleLimit anyway.
// Together with a fraction count bounded by the text's length, n = X - F
// stays well inside 64 bits.
constexpr int64_t kExponentCap = 100'000'000'000'000'000;

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// The mantissa as it is read: the accumulator M, rounded to extended at every
// step as the field's own arithmetic does (it is the value of a malformed
// text, and its overflow is the fault of an over-long mantissa), and the same
// digits kept exactly for the final value. Leading zeros are dropped from the
// exact digits, so a text of 100,000 zeros and a 1 keeps one digit; M itself
// overflows after about 4933 significant digits, which bounds the rest.
class Mantissa {
 public:
  void Push(char32_t c) {
    const int digit = static_cast<int>(c - U'0');
    m_ = numeric::Add(numeric::Mul(m_, 10), digit);
    if (digit != 0 || !digits_.empty()) digits_.push_back(static_cast<char>('0' + digit));
  }

  Extended Accumulated() const { return m_; }
  bool IsZero() const { return digits_.empty(); }

  // M x 10^n rounded once to extended. Trailing zeros move into the
  // exponent: "2500" with n = -3 is 25 x 10^-1.
  Extended Scaled(int64_t n) const {
    const size_t last = digits_.find_last_not_of('0');
    n += static_cast<int64_t>(digits_.size() - (last + 1));
    return numeric::FromDecimal(std::string_view(digits_).substr(0, last + 1), n);
  }

 private:
  Extended m_ = 0;
  std::string digits_;
};

}  // namespace

FieldNumber ConvertField(std::u32string_view text) {
  const size_t end = text.size();
  if (end == 0) return {0, 1};

  size_t i = 0;
  while (i < end && text[i] == U' ') ++i;
  bool negative = false;
  if (i < end && (text[i] == U'-' || text[i] == U'+')) negative = text[i++] == U'-';
  if (i == end) return {0, end + 1};

  // Positions are 1-based, so the character at index i is at i + 1 and the
  // end of the text at end + 1.
  Mantissa mantissa;
  while (i < end && IsDigit(text[i])) mantissa.Push(text[i++]);
  int64_t fraction = 0;
  if (i < end && text[i] == U'.') {
    ++i;
    for (; i < end && IsDigit(text[i]); ++i, ++fraction) mantissa.Push(text[i]);
  }

  int64_t exponent = 0;
  if (i < end && (text[i] == U'E' || text[i] == U'e')) {
    ++i;
    bool exponentNegative = false;
    if (i < end && (text[i] == U'-' || text[i] == U'+')) exponentNegative = text[i++] == U'-';
    if (i == end) return {mantissa.Accumulated(), end + 1};
    if (!IsDigit(text[i])) return {mantissa.Accumulated(), i + 1};
    for (; i < end && IsDigit(text[i]); ++i)
      exponent = std::min(exponent * 10 + static_cast<int64_t>(text[i] - U'0'), kExponentCap);
    if (exponentNegative) exponent = -exponent;
  }
  if (i < end) return {mantissa.Accumulated(), i + 1};

  // A zero mantissa is zero whatever the power of ten: "0e9099" is 0, not
  // the infinity that the scale limit would give.
  const int64_t n = exponent - fraction;
  Extended value = 0;
  if (!mantissa.IsZero()) {
    if (n >= kScaleLimit) {
      value = numeric::Infinity();
    } else if (n > -kScaleLimit) {
      // Within the limit the value is computed exactly and rounded once; it
      // may still lie beyond the extended range ("1E5000"). Tiny values become
      // subnormal or zero without a fault.
      value = mantissa.Scaled(n);
      if (numeric::IsInf(value)) throw numeric::EOverflow();
    }
  }
  return {negative ? -value : value, 0};
}

namespace {

// Adds one to the last digit of a string of decimal digits, carrying
// leftwards; "0999" gives "1000", "999" gives "1000".
void Increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The fixed form of a magnitude below 2^120.
//
// The first rendering is the magnitude to 17 decimal places, rounded to
// nearest with ties to even on its exact binary value; the third decimal is
// then rounded half up on the fourth decimal of that rendering. Two worked
// examples at the tie 0.0005:
//   the double of 0.0005 is 0.000500000000000000010408...;
//     rendered 0.00050000000000000, fourth decimal 5: "0.001";
//   the double just below it is 0.000499999999999999902...;
//     rendered 0.00050000000000000 as well, so it also gives "0.001", where
//     its exact value would give "0.000"; only a double within half a unit
//     of the 17th decimal of a tie is decided differently.
// 99.9995 is 99.99949999999999761..., rendered 99.99949999999999761, "99.999".
//
// From 2^53 on every double is an integer and the rendering writes its exact
// digits, so a magnitude just below 2^120 is written with all 37 integer
// digits and reads back as itself.
//
// Below 1e-5 the text is "0.000" without rendering: the rendering is at
// most 0.00001000000000000 (0.0000099999999999999999 rounds up to it), so the
// first four decimals are zeros and nothing carries into the third. Writing
// a tiny double's exact digits first (4e-38 has 179) took most of a Draw's
// time where a window was that small.
std::string FixedMagnitude(double a) {
  if (a < 1e-5) return "0.000";
  const std::string rendered = FixedDecimals(a, 17);
  const size_t point = rendered.find('.');

  std::string digits(rendered.substr(0, point));  // "0" below 1, never a leading zero else
  digits += rendered.substr(point + 1, 3);
  if (rendered[point + 4] >= '5') Increment(digits);
  digits.insert(digits.size() - 3, 1, '.');
  return digits;
}

// The scientific form of a magnitude from 2^120 on: the first rendering is
// 18 significant digits, ties to even ("%.17e"), and two digits are kept,
// rounded half up on the third.
//
// Worked example at the top of the range: the double of 1.75e308 is
// 1.75000000000000001921...e308, rendered 1.75000000000000002e+308; the third
// digit 5 carries into the second: "1.8E+0308". Every larger double, up to
// the largest, 1.7976931348623157e308, gives the same text. A carry out of
// the first digit moves the exponent: 9.96e40 is rendered
// 9.95999999999999947e+40, whose 995 rounds to 10: "1.0E+0041".
std::string ScientificMagnitude(double a, char sign) {
  const ScientificDigits rendered = SignificantDigits(a, 18);
  const std::string& d = rendered.digits;
  int leading = (d[0] - '0') * 100 + (d[1] - '0') * 10 + (d[2] - '0');
  int power = rendered.exponent;
  int kept = (leading + 5) / 10;  // 10..100
  if (kept == 100) {
    kept = 10;
    ++power;
  }
  std::string text{
      sign, static_cast<char>('0' + kept / 10), '.', static_cast<char>('0' + kept % 10), 'E', '+'};
  const std::string exponent = std::to_string(power);
  text.append(4 - exponent.size(), '0');
  text += exponent;
  return text;
}

}  // namespace

std::string FormatField(double v) {
  const bool negative = std::signbit(v);
  // The picked coordinates written here are always finite. An infinity is
  // written as the largest magnitude is, and a NaN as "NAN", so that writing
  // never fails.
  if (std::isnan(v)) return "    NAN";
  const double a = std::isinf(v) ? DBL_MAX : std::fabs(v);

  if (a >= 0x1p120) return ScientificMagnitude(a, negative ? '-' : ' ');

  std::string text = FixedMagnitude(a);
  if (negative) text.insert(text.begin(), '-');
  if (text.size() < 7) text.insert(0, 7 - text.size(), ' ');
  return text;
}

}  // namespace panel
