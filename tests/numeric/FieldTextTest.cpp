// The panel field conversion on single texts: signs, points, blanks and
// exponents in every place a user may type them, the
// limits of the power of ten, malformed texts and the overflow fault.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "FieldTextSupport.h"
#include "numeric/FieldText.h"

namespace {

using fieldtest::U32;
using numeric::Extended;
using panel::ConvertField;

struct ConversionRow {
  const char* name;
  std::u32string text;
  numeric::Extended value;  // the sign of a zero counts
  size_t errorPos;
};

void PrintTo(const ConversionRow& row, std::ostream* os) { *os << row.name; }

class ConversionTest : public testing::TestWithParam<ConversionRow> {};

TEST_P(ConversionTest, ValueAndErrorPosition) {
  const ConversionRow& row = GetParam();
  const panel::FieldNumber got = ConvertField(row.text);
  EXPECT_EQ(got.Value, row.value);
  EXPECT_EQ(numeric::SignBit(got.Value), numeric::SignBit(row.value));
  EXPECT_EQ(got.ErrorPos, row.errorPos);
}

std::string RowName(const testing::TestParamInfo<ConversionRow>& info) { return info.param.name; }

const std::u32string kZeros(100000, U'0');
const std::u32string kPower4900 = U"1" + std::u32string(4900, U'0');  // 10^4900

// Values that are not doubles are written in the ten-byte layout of the
// exact value rounded to 64 bits, worked out in rational arithmetic.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Examples, ConversionTest, testing::Values(
    ConversionRow{"Empty", U"", 0, 1},
    ConversionRow{"BlanksThenNegative", U"  -2.5", -2.5, 0},
    ConversionRow{"TrailingPoint", U"5.", 5, 0},
    ConversionRow{"LeadingPoint", U".5", 0.5, 0},
    ConversionRow{"PointAlone", U".", 0, 0},
    ConversionRow{"MinusPoint", U"-.", -0.0, 0},
    ConversionRow{"ExponentWithoutMantissa", U"E5", 0, 0},
    ConversionRow{"NegativeExponent", U"1e-3", Extended::FromBits(0x3ff5, 0x83126e978d4fdf3b), 0},
    ConversionRow{"TrailingBlank", U"2.5 ", 25, 4},
    ConversionRow{"NegativeTrailingBlank", U"-2.5 ", 25, 5},
    ConversionRow{"LetterAfterNumber", U"3.14x", 314, 5},
    ConversionRow{"Comma", U"1,5", 1, 2},
    ConversionRow{"SecondPoint", U"1.2.3", 12, 4},
    ConversionRow{"ExponentWithoutDigits", U"1e", 1, 3},
    ConversionRow{"Letters", U"12abc", 12, 3},
    ConversionRow{"NegativeLetters", U"-12abc", 12, 4},
    ConversionRow{"BlankAfterSign", U"- 5", 0, 2},
    ConversionRow{"Tab", U"\t5", 0, 1}), RowName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Malformed, ConversionTest, testing::Values(
    ConversionRow{"Blanks", U"   ", 0, 4},
    ConversionRow{"MinusAlone", U"-", 0, 2},
    ConversionRow{"PlusAlone", U"+", 0, 2},
    ConversionRow{"BlanksAndMinus", U"  -", 0, 4},
    ConversionRow{"TwoSigns", U"--5", 0, 2},
    ConversionRow{"SignAfterDigits", U"5-", 5, 2},
    ConversionRow{"ExponentSignOnly", U"1e+", 1, 4},
    ConversionRow{"ExponentLetter", U"1ex", 1, 3},
    ConversionRow{"ExponentSignLetter", U"1e-x", 1, 4},
    ConversionRow{"ExponentDigitsNeverCount", U"1.5e5x", 15, 6},
    ConversionRow{"SecondExponent", U"1e5e5", 1, 4},
    ConversionRow{"LoneE", U"e", 0, 2},
    ConversionRow{"NoBreakSpace", U"1\u00A0", 1, 2},
    ConversionRow{"FullwidthDigit", U"\uFF11", 0, 1},
    // Positions count code points: the emoji is one character, not two.
    ConversionRow{"AstralCharacter", U"1\U0001F600", 1, 2},
    ConversionRow{"AfterAstralCharacter", U"1.5\U0001F600x", 15, 4},
    // 2^64 - 1 needs all 64 bits of the extended significand: exact.
    ConversionRow{"LongDigitsNoSign", U"-18446744073709551615 ", Extended::FromBits(0x403e, 0xffffffffffffffff), 22}),
    RowName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Limits, ConversionTest, testing::Values(
    ConversionRow{"BlanksSignExponent", U" +3E+2", 300, 0},
    ConversionRow{"BeyondDoubleStillExtended", U"1E400", Extended::FromBits(0x452f, 0xda763fc8cb9ff9e6), 0},
    ConversionRow{"ScaleLimitInfinity", U"1E6000", INFINITY, 0},
    ConversionRow{"ScaleLimitNegativeInfinity", U"-1e6000", -INFINITY, 0},
    ConversionRow{"ScaleLimitNegativeZero", U"-1E-6000", -0.0, 0},
    ConversionRow{"ZeroMantissaHugeExponent", U"0e9099", 0, 0},
    ConversionRow{"NegativeZeroMantissaHugeExponent", U"-0e9099", -0.0, 0},
    ConversionRow{"MinusExponentOnly", U"-E5", -0.0, 0},
    ConversionRow{"ExponentCounterSaturates", U"1e99999999999999999999", INFINITY, 0},
    ConversionRow{"NegativeExponentCounterSaturates", U"1e-99999999999999999999", 0, 0},
    // n = 5120 is the first power at the limit; 5119 is computed (and
    // overflows, in the fault table).
    ConversionRow{"FirstPowerAtLimit", U"1e5120", INFINITY, 0},
    // 10^4900 x 10^-5119 = 1e-219 lies well inside the range, but from
    // n = -5120 on the value is zero whatever the mantissa.
    ConversionRow{"LastPowerBelowLimit", kPower4900 + U"e-5119", Extended::FromBits(0x3d27, 0xb4bca50b065abe63), 0},
    ConversionRow{"FirstNegativePowerAtLimit", kPower4900 + U"e-5120", 0, 0},
    ConversionRow{"TinyBecomesSubnormal", U"1e-4940", Extended::FromBits(0x0000, 0x0000000663278e62), 0},
    ConversionRow{"TinyBecomesZero", U"1e-5000", 0, 0},
    ConversionRow{"LeadingZeros", kZeros + U"1", 1, 0},
    ConversionRow{"LongFractionCountsInN", U"." + kZeros + U"1", 0, 0},
    ConversionRow{"LongFractionOffsetByExponent", U"." + kZeros + U"25e100001", 2.5, 0},
    ConversionRow{"TrailingZerosAreDigits", U"2500.000e-3", 2.5, 0}), RowName);
// clang-format on

// A mantissa or a scaled value beyond the extended range is a fault inside
// the conversion, even when a bad character follows: the digits are read
// before the character is seen.
struct FaultRow {
  const char* name;
  std::u32string text;
};

void PrintTo(const FaultRow& row, std::ostream* os) { *os << row.name; }

class ConversionFaultTest : public testing::TestWithParam<FaultRow> {};

TEST_P(ConversionFaultTest, OverflowsWithItsMessage) {
  try {
    ConvertField(GetParam().text);
    ADD_FAILURE() << "no fault";
  } catch (const numeric::EOverflow& e) {
    EXPECT_EQ(e.Message(), "Floating point overflow");
  }
}

std::string FaultName(const testing::TestParamInfo<FaultRow>& info) { return info.param.name; }

const std::u32string kHugeMantissa = U"1" + std::u32string(5000, U'0');

// clang-format off
INSTANTIATE_TEST_SUITE_P(Overflow, ConversionFaultTest, testing::Values(
    FaultRow{"ScaledBeyondExtended", U"1E5000"},
    FaultRow{"NegativeScaledBeyondExtended", U"-1E5000"},
    FaultRow{"LastPowerBelowLimit", U"1e5119"},
    FaultRow{"JustBeyondExtended", U"1.2e4932"},
    FaultRow{"MantissaBeyondExtended", kHugeMantissa},
    FaultRow{"MantissaBeforeBadCharacter", kHugeMantissa + U"x"},
    FaultRow{"MantissaScaledDownStillOverflows", kHugeMantissa + U"e-5000"}), FaultName);
// clang-format on

TEST(ConversionStore, BeyondDoubleFaultsOnlyWhenStored) {
  const panel::FieldNumber got = ConvertField(U"1E400");
  ASSERT_EQ(got.ErrorPos, 0u);
  EXPECT_THROW(numeric::StoreDouble(got.Value), numeric::EOverflow);
  EXPECT_EQ(numeric::StoreDouble(ConvertField(U"1.7976931348623157e308").Value),
            1.7976931348623157e308);
}

TEST(ConversionStore, NearExtendedTopStaysFinite) {
  const panel::FieldNumber got = ConvertField(U"1.1e4932");
  EXPECT_EQ(got.ErrorPos, 0u);
  EXPECT_EQ(got.Value, Extended::FromBits(0x7ffe, 0xecb12aed7f5875e1));
}

}  // namespace
