// The exact decimal forms of a double: rows worked out by hand on the exact
// binary values, ties among them, and, where the C++ library has a floating
// std::to_chars, the same texts as it writes for doubles of every kind.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "numeric/DoubleDecimal.h"

namespace {

using numeric::FixedDecimals;
using numeric::SignificantDigits;

struct FixedRow {
  const char* name;
  double value;
  int decimals;
  const char* text;
};

TEST(DoubleDecimal, FixedRows) {
  const FixedRow rows[] = {
      {"zero", 0.0, 17, "0.00000000000000000"},
      {"one decimal of a whole number", 123.0, 1, "123.0"},
      {"0.1 is 0.1000000000000000055511...", 0.1, 17, "0.10000000000000001"},
      {"0.0005 is 0.000500000000000000010408...", 0.0005, 17, "0.00050000000000000"},
      {"99.9995 is 99.99949999999999761...", 99.9995, 17, "99.99949999999999761"},
      // 2^-18 = 0.000003814697265625: the 18th decimal 5 ends it, a tie
      // that goes to the even 2.
      {"tie to even, down", 0x1p-18, 17, "0.00000381469726562"},
      // 3 x 2^-18 = 0.000011444091796875: the tie goes up to the even 8.
      {"tie to even, up", 0x3p-18, 17, "0.00001144409179688"},
      {"a carry through the point", 9.9999999999999995e-1, 3, "1.000"},
      {"0.25 to one decimal: a tie to the even 2", 0.25, 1, "0.2"},
      {"0.75 to one decimal: a tie to the even 8", 0.75, 1, "0.8"},
      {"the smallest subnormal", 0x1p-1074, 17, "0.00000000000000000"},
      {"2^53 + 2, exact", 9007199254740994.0, 2, "9007199254740994.00"},
      {"just below 2^120, all its digits", 0x1.fffffffffffffp119, 1,
       "1329227995784915725329854470603931648.0"},
  };
  for (const FixedRow& row : rows)
    EXPECT_EQ(FixedDecimals(row.value, row.decimals), row.text) << row.name;
}

struct ScientificRow {
  const char* name;
  double value;
  int digits;
  const char* expected;
  int exponent;
};

TEST(DoubleDecimal, ScientificRows) {
  const ScientificRow rows[] = {
      {"1.75e308 is 1.75000000000000001921...e308", 1.75e308, 18, "175000000000000002", 308},
      {"9.96e40 is 9.95999999999999947...e40", 9.96e40, 18, "995999999999999947", 40},
      {"a carry into a new first digit", 9.999, 2, "10", 1},
      {"the largest double", 1.7976931348623157e308, 18, "179769313486231571", 308},
      {"2^120", 0x1p120, 18, "132922799578491587", 36},
      {"the smallest subnormal, 4.9406564584124654e-324", 0x1p-1074, 17, "49406564584124654", -324},
      {"one digit of 2.5: a tie to the even 2", 2.5, 1, "2", 0},
      {"one digit of 3.5: a tie to the even 4", 3.5, 1, "4", 0},
      {"more digits than the value has", 0.25, 5, "25000", -1},
  };
  for (const ScientificRow& row : rows) {
    const numeric::ScientificDigits got = SignificantDigits(row.value, row.digits);
    EXPECT_EQ(got.digits, row.expected) << row.name;
    EXPECT_EQ(got.exponent, row.exponent) << row.name;
  }
}

#ifdef __cpp_lib_to_chars
// Doubles from every binade, subnormals included, drawn from a fixed
// sequence: both forms as std::to_chars writes them.
TEST(DoubleDecimal, AsTheLibraryWritesThem) {
  uint64_t state = 0x9E3779B97F4A7C15u;
  int compared = 0;
  for (int i = 0; i < 20000; ++i) {
    state = state * 6364136223846793005u + 1442695040888963407u;  // a 64-bit LCG
    const uint64_t bits = state & 0x7FFFFFFFFFFFFFFFu;            // positive
    const double a = __builtin_bit_cast(double, bits);
    if (!std::isfinite(a)) continue;
    ++compared;
    char buffer[1200];
    if (a < 0x1p120) {
      const int decimals = 1 + i % 20;
      const auto end =
          std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::fixed, decimals).ptr;
      ASSERT_EQ(FixedDecimals(a, decimals), std::string(buffer, end)) << std::hexfloat << a;
    }
    const int digits = 1 + i % 18;
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific, digits - 1)
            .ptr;
    const std::string text(buffer, end);  // "d.ddde+XX", or "de+XX" for one digit
    const size_t e = text.find('e');
    std::string expected = text.substr(0, e);
    if (expected.size() > 1) expected.erase(1, 1);
    const numeric::ScientificDigits got = SignificantDigits(a, digits);
    ASSERT_EQ(got.digits, expected) << std::hexfloat << a;
    ASSERT_EQ(got.exponent, std::stoi(text.substr(e + 1))) << std::hexfloat << a;
  }
  EXPECT_GT(compared, 19000);
}
#endif

}  // namespace
