/*
 * Builds random field texts by drawing a kind, then a form within it, then its digits and signs.
 * Each draw advances the generator the caller passed in by reference, so adding, dropping or
 * reordering a draw changes the texts that follow for the same seed. Texts are only assembled
 * here, not parsed.
 */
#include "FieldTexts.h"

#include <algorithm>
#include <iterator>

namespace soak {
namespace {

// The decimal digits of a small non-negative number.
std::u32string Number(int n) {
  const std::string digits = std::to_string(n);
  return std::u32string(digits.begin(), digits.end());
}

}  // namespace

std::u32string FieldTexts::Next() {
  const int kind = Below(100);
  if (kind < 75) return WellFormed();
  if (kind < 82) return Malformed();
  if (kind < 88) return Huge();
  if (kind < 94) return Tiny();
  return Empty();
}

std::u32string FieldTexts::Digits(int count, bool leadingNonZero) {
  std::u32string s;
  for (int i = 0; i < count; ++i)
    s += static_cast<char32_t>(U'0' + ((i == 0 && leadingNonZero) ? Between(1, 9) : Below(10)));
  return s;
}

std::u32string FieldTexts::OneOf(std::initializer_list<const char32_t*> texts) {
  // A repeated entry weighs the choice: in WellFormed's sign list no sign comes up 3 times in 6,
  // minus 2 and plus 1. The list must not be empty.
  return *std::next(texts.begin(), Below(static_cast<int>(texts.size())));
}

std::u32string FieldTexts::WellFormed() {
  const std::u32string sign = OneOf({U"", U"", U"", U"-", U"-", U"+"});
  const std::u32string blanks(Below(4) == 0 ? Between(1, 3) : 0, U' ');
  const std::u32string integer = Number(Between(0, 120));
  switch (Below(5)) {
    case 0: return blanks + sign + integer;
    case 1: return blanks + sign + integer + U"." + Digits(Between(1, 4), false);
    case 2: return sign + OneOf({U".", U""}) + Digits(Between(1, 3), false) + OneOf({U".", U""});
    case 3:
      // Without the point the two digit runs join, so 999, 99 and e2 make 99999e2, or 9999900.
      return sign + Digits(Between(1, 3), true) + OneOf({U".", U""}) + Digits(Below(3), false) +
             OneOf({U"e", U"E"}) + OneOf({U"", U"+", U"-"}) + Number(Between(0, 2));
    default: {
      // As the picking writes it: three decimals, blanks up to 7 characters.
      const std::u32string minus = sign == U"-" ? U"-" : U"";
      const std::u32string fixed = minus + integer + U"." + Digits(3, false);
      // "-120.123" has 8 characters, and without the max the count of -1 would turn into a huge
      // unsigned length.
      return std::u32string(std::max<int>(0, 7 - static_cast<int>(fixed.size())), U' ') + fixed;
    }
  }
}

std::u32string FieldTexts::Malformed() {
  if (Below(3) == 0) {
    // Junk from the characters that nearly make a number.
    static const std::u32string alphabet = U"0123456789.-+eE ,x/\u00e9";
    std::u32string s;
    // Junk can by chance spell a number, such as a lone digit, so a caller cannot count on a
    // refusal.
    for (int i = Between(1, 10); i > 0; --i)
      s += alphabet[static_cast<size_t>(Below(static_cast<int>(alphabet.size())))];
    return s;
  }
  return OneOf({U"3.14x", U"1,5",   U"1.2.3", U"1e",   U"12abc",  U"-12abc",
                U"- 5",   U"+-3",   U"1e+",   U"e",    U"0x10",   U"inf",
                U"nan",   U"2.5 ",  U"-2.5 ", U" 1 2", U"\u00e9", U"5\u00e9",
                U"--",    U"1e5.5", U"..",    U"1E-",  U"E+",     U"1e-3x"});
}

std::u32string FieldTexts::Huge() {
  switch (Below(4)) {
    case 0: return Digits(Between(300, 600), true);
    // 1 and 400 zeros is past the largest double, yet with e-100 the value is 1e300, which fits.
    case 1: return U"1" + std::u32string(Between(300, 400), U'0') + OneOf({U"", U".5", U"e-100"});
    case 2:
      return OneOf({U"-", U""}) +
             OneOf({U"1e400", U"1E4933", U"1e5000", U"1e6000", U"1e99999999999999999999"});
    default:
      return OneOf({U"", U"-"}) + OneOf({U"1.7976931348623157e308", U"1.7976931348623159e308",
                                         U"1.8E+0308", U"1e308", U"4e38", U"1e31", U" 2.5E+0040"});
  }
}

std::u32string FieldTexts::Tiny() {
  if (Below(4) == 0)
    return OneOf({U"", U"-"}) + U"." + std::u32string(Between(300, 400), U'0') + U"1";
  // 2e-324 is under half the smallest double, about 4.9e-324, so it rounds to zero, while 1e-320
  // stays as a subnormal.
  return OneOf({U"", U"-"}) +
         OneOf({U"1e-320", U"4.9e-324", U"2e-324", U"1e-6000", U"1e-400",
                U"2.2250738585072014e-308", U"5e-38", U"4e-38", U"1e-10", U"0.0005"});
}

std::u32string FieldTexts::Empty() { return OneOf({U"", U"", U" ", U"   ", U"-", U"+", U" -"}); }

}  // namespace soak
