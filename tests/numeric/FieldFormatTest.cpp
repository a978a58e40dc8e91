// The 7:3 text form on single numbers: everyday values (zero, a tiny
// negative, a carry into a new digit, long integer parts), ties and
// their neighbours, the switch to the scientific form at 2^120 and the top
// of the double range.
#include <cfloat>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "numeric/FieldText.h"

namespace {

struct FormatRow {
  const char* name;
  double value;
  std::string text;
};

void PrintTo(const FormatRow& row, std::ostream* os) { *os << row.name; }

class FormatTest : public testing::TestWithParam<FormatRow> {};

TEST_P(FormatTest, ExactText) { EXPECT_EQ(panel::FormatField(GetParam().value), GetParam().text); }

std::string RowName(const testing::TestParamInfo<FormatRow>& info) { return info.param.name; }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Examples, FormatTest, testing::Values(
    FormatRow{"Zero", 0.0, "  0.000"},
    FormatRow{"SmallNegative", -0.0002, " -0.000"},
    FormatRow{"Tiny", 4e-38, "  0.000"},
    FormatRow{"NegativeSmallestSubnormal", -0x1p-1074, " -0.000"},
    FormatRow{"JustBelowTenToMinusFive", 0x1.4f8b588e368efp-17, "  0.000"},
    FormatRow{"TwoAndAHalf", 2.5, "  2.500"},
    FormatRow{"TieRoundsUp", 0.0625, "  0.063"},
    FormatRow{"Third", 1.0 / 3.0, "  0.333"},
    FormatRow{"CarryAddsDigit", 9.9996, " 10.000"},
    FormatRow{"DoubleBelowTie", 99.9995, " 99.999"},
    FormatRow{"NegativeTwoDigits", -20.0, "-20.000"},
    FormatRow{"RoundsUp", 123.4567, "123.457"},
    FormatRow{"LongerThanSeven", 1234.5, "1234.500"},
    FormatRow{"NegativeLong", -12345.6789, "-12345.679"},
    FormatRow{"TenToSixteen", 1e16, "10000000000000000.000"},
    FormatRow{"Scientific", 2.5e40, " 2.5E+0040"},
    FormatRow{"NegativeScientific", -5.7e39, "-5.7E+0039"}), RowName);
// clang-format on

// The tie at the third decimal is decided on the rendering to 17 decimals:
// the 46 doubles just below 0.0005 render as 0.00050000000000000 and round
// up; the next one down renders as 0.00049999999999999.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Ties, FormatTest, testing::Values(
    FormatRow{"NegativeZero", -0.0, " -0.000"},
    FormatRow{"NegativeTieBeyond", -0.0005, " -0.001"},
    FormatRow{"RenderedAsTie", 0x1.0624dd2f1a9cep-11, "  0.001"},
    FormatRow{"RenderedBelowTie", 0x1.0624dd2f1a9cdp-11, "  0.000"},
    FormatRow{"ExactTieNeighbourBelow", 0x1.fffffffffffffp-5, "  0.062"},  // 0.0625 - 2^-57
    FormatRow{"ExactTieNegative", -0.0625, " -0.063"},
    FormatRow{"CarryThroughPoint", 0.9996, "  1.000"},
    FormatRow{"CarryThroughNines", 999.99951, "1000.000"},
    FormatRow{"NegativeThreeDigits", -100.0, "-100.000"},
    FormatRow{"SevenExactly", 99.5, " 99.500"}), RowName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Scientific, FormatTest, testing::Values(
    FormatRow{"JustBelowSwitch", 0x1.fffffffffffffp119,
              "1329227995784915725329854470603931648.000"},
    FormatRow{"NegativeJustBelowSwitch", -0x1.fffffffffffffp119,
              "-1329227995784915725329854470603931648.000"},
    FormatRow{"AtSwitch", 0x1p120, " 1.3E+0036"},
    FormatRow{"NegativeAtSwitch", -0x1p120, "-1.3E+0036"},
    FormatRow{"CarryMovesExponent", 9.96e40, " 1.0E+0041"},
    FormatRow{"NoCarry", 9.94e40, " 9.9E+0040"},
    FormatRow{"BelowTopTie", 0x1.f26aa2a5c9f17p+1023, " 1.7E+0308"},  // the double below 1.75e308
    FormatRow{"TopTie", 1.75e308, " 1.8E+0308"},
    FormatRow{"Largest", DBL_MAX, " 1.8E+0308"},
    FormatRow{"NegativeLargest", -DBL_MAX, "-1.8E+0308"},
    FormatRow{"Infinity", INFINITY, " 1.8E+0308"},
    FormatRow{"NegativeInfinity", -INFINITY, "-1.8E+0308"},
    FormatRow{"NotANumber", NAN, "    NAN"}), RowName);
// clang-format on

}  // namespace
