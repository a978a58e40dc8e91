/*
 * Checks a 128-bit unsigned integer built from two 64-bit halves in three ways: fixed boundary
 * cases run through one dispatcher, the division identity on random operands, and agreement with
 * the compiler's own 128-bit type where it has one. Operands are made from a high and a low half,
 * in that order. Division and remainder take a 64-bit divisor throughout. The random tests seed
 * their generators with constants, so a failure comes back when the same build is run again.
 */
#include "numeric/Uint128.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {

using numeric::portable::TwoHalves;

constexpr uint64_t kMax = ~uint64_t{0};

TwoHalves Of(uint64_t high, uint64_t low) { return TwoHalves::FromHalves(high, low); }

::testing::AssertionResult Equal(TwoHalves actual, TwoHalves expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  // The halves go out in hex without zero padding, high half first, so 2^64 reads {0x1, 0x0}.
  return ::testing::AssertionFailure()
         << std::hex << "got {0x" << actual.High() << ", 0x" << actual.Low() << "}, expected {0x"
         << expected.High() << ", 0x" << expected.Low() << "}";
}

// Each row is a carry, a borrow, a wrap or a shift across the halves, with
// its result worked out by hand or in arbitrary precision.
struct Row {
  const char* name;
  // Picks the operator in Apply; '<' and '>' stand for the shifts, not for comparisons.
  char op;
  TwoHalves a;
  // For / and % the low half alone is the divisor, so a high half set here would have no effect.
  TwoHalves b;  // the shift count in its low half for << and >>
  TwoHalves expected;
};

// clang-format off
const Row kRows[] = {
    {"carry into the high half", '+', Of(0, kMax), Of(0, 1), Of(1, 0)},
    {"sum wraps to zero", '+', Of(kMax, kMax), Of(0, 1), Of(0, 0)},
    {"carry and high sum together", '+', Of(1, kMax), Of(2, kMax), Of(4, kMax - 1)},
    {"borrow from the high half", '-', Of(1, 0), Of(0, 1), Of(0, kMax)},
    {"difference wraps below zero", '-', Of(0, 0), Of(0, 1), Of(kMax, kMax)},
    {"largest 64 x 64 product", '*', Of(0, kMax), Of(0, kMax), Of(kMax - 1, 1)},
    {"2^63 x 2 leaves the low half", '*', Of(0, uint64_t{1} << 63), Of(0, 2), Of(1, 0)},
    {"product of 64-bit halves", '*', Of(0, 0x123456789abcdef0), Of(0, 0xfedcba9876543210),
     Of(0x121fa00ad77d7422, 0x236d88fe5618cf00)},
    {"high halves wrap out of the product", '*', Of(0x123456789abcdef0, 0xfedcba9876543210),
     Of(0, 0x0fedcba987654321), Of(0x3212849961ef529c, 0xcdeec6cd7a44a410)},
    {"(2^128 - 1)^2 wraps to 1", '*', Of(kMax, kMax), Of(kMax, kMax), Of(0, 1)},
    {"(2^128 - 1) / (2^64 - 1) = 2^64 + 1", '/', Of(kMax, kMax), Of(0, kMax), Of(1, 1)},
    {"2^127 / (2^63 + 1)", '/', Of(uint64_t{1} << 63, 0), Of(0, 0x8000000000000001),
     Of(0, 0xfffffffffffffffe)},
    {"its remainder", '%', Of(uint64_t{1} << 63, 0), Of(0, 0x8000000000000001), Of(0, 2)},
    // Both estimated digits come out too large and are corrected.
    {"quotient digits corrected", '/', Of(0x7fff800000000000, 0), Of(0, 0x800000000000ffff),
     Of(0, 0xfffefffffffe0003)},
    {"their remainder", '%', Of(0x7fff800000000000, 0), Of(0, 0x800000000000ffff),
     Of(0, 0x7fff0001fffb0003)},
    {"divisor of 32 bits, shifted 32", '/', Of(0xfffffffe, kMax), Of(0, 0xffffffff),
     Of(0, kMax)},
    {"its remainder below the divisor", '%', Of(0xfffffffe, kMax), Of(0, 0xffffffff),
     Of(0, 0xfffffffe)},
    {"divisor 3, quotient in both halves", '/', Of(0x123456789abcdef0, 0x0fedcba987654321),
     Of(0, 3), Of(0x0611722833944a50, 0x054f43e32d21c10b)},
    {"divisor with a zero low 32 bits", '/', Of(kMax, 0), Of(0, 0xffffffff00000000),
     Of(1, 0x100000000)},
    {"2^96 / (2^32 + 1)", '/', Of(0x100000000, 0), Of(0, 0x100000001), Of(0, 0xffffffff00000000)},
    {"its remainder", '%', Of(0x100000000, 0), Of(0, 0x100000001), Of(0, 0x100000000)},
    {"division by one", '/', Of(kMax, 7), Of(0, 1), Of(kMax, 7)},
    {"shift into the top bit", '<', Of(0, 1), Of(0, 127), Of(uint64_t{1} << 63, 0)},
    {"shift by 64 moves the low half up", '<', Of(5, 0x8000000000000001), Of(0, 64),
     Of(0x8000000000000001, 0)},
    {"shift across the halves", '<', Of(0, 0x8000000000000001), Of(0, 1), Of(1, 2)},
    {"shift by zero", '<', Of(3, 4), Of(0, 0), Of(3, 4)},
    {"top bit down to the bottom", '>', Of(uint64_t{1} << 63, 0), Of(0, 127), Of(0, 1)},
    {"shift by 64 moves the high half down", '>', Of(0x8000000000000001, 5), Of(0, 64),
     Of(0, 0x8000000000000001)},
    {"shift down across the halves", '>', Of(3, 0), Of(0, 1), Of(1, uint64_t{1} << 63)},
};
// clang-format on

TwoHalves Apply(char op, TwoHalves a, TwoHalves b) {
  // Runs for every row, even where b is a large operand; the value matters only to the two shifts,
  // whose rows keep it within 0 to 127.
  const int count = static_cast<int>(b.Low());
  switch (op) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    case '/': return a / b.Low();
    case '%': return a % b.Low();
    case '<': return a << count;
    case '>': return a >> count;
  }
  // A character without a case yields a default value rather than an error, so a new operator in
  // kRows needs its case above.
  return {};
}

TEST(TwoHalves, BoundaryTable) {
  // EXPECT rather than ASSERT, so one wrong row does not hide those after it.
  for (const Row& row : kRows)
    EXPECT_TRUE(Equal(Apply(row.op, row.a, row.b), row.expected)) << row.name;
}

TEST(TwoHalves, OrderedByHighHalfFirst) {
  // Comparing the low halves first would put these two the wrong way round.
  EXPECT_LT(Of(0, kMax), Of(1, 0));
  EXPECT_GT(Of(1, 0), Of(0, kMax));
  EXPECT_LT(Of(1, 2), Of(1, 3));
  // Building from a single 64-bit value leaves the high half zero.
  EXPECT_EQ(Of(0, 7), TwoHalves(7));
  EXPECT_NE(Of(1, 7), TwoHalves(7));
  // Narrowing to 64 bits drops the high half, here the 9.
  EXPECT_EQ(static_cast<uint64_t>(Of(9, 7)), 7u);
}

// Values of every length, so that carries, borrows and the halves' seams
// come up often.
TwoHalves RandomValue(std::mt19937_64& random) {
  const TwoHalves x = Of(random(), random());
  // The count stays within 0 to 127; a shift by 100 leaves at most 28 bits, and any shift from 64
  // up leaves the high half zero.
  return x >> static_cast<int>(random() % 128);
}

// The division identity, on every processor: a = q x d + r with r < d.
TEST(TwoHalves, DivisionIdentity) {
  std::mt19937_64 random(20261215);
  for (int i = 0; i < 20000; ++i) {
    const TwoHalves a = RandomValue(random);
    // The high half of a random value, with the lowest bit set so that it is never zero. When
    // RandomValue shifted by 64 or more, the high half is 0 and d becomes 1.
    const uint64_t d = static_cast<uint64_t>(RandomValue(random) >> 64) | 1;
    const TwoHalves q = a / d, r = a % d;
    // The identity alone would accept a quotient that is too small: 7 / 3 as q = 1, r = 4 still
    // gives 1 x 3 + 4 = 7. The bound on r rules that out.
    ASSERT_LT(r, TwoHalves(d));
    ASSERT_TRUE(Equal(q * d + r, a)) << std::hex << a.High() << ":" << a.Low() << " / " << d;
  }
}

#ifdef __SIZEOF_INT128__
// Where the compiler has its own 128-bit integer, every operator agrees with
// it on random operands.
using Native = unsigned __int128;

// High() is widened before the shift, since shifting a 64-bit value by 64 is undefined.
Native ToNative(TwoHalves x) { return (Native{x.High()} << 64) | x.Low(); }

TEST(TwoHalves, AgreesWithTheCompilersType) {
  std::mt19937_64 random(1215);
  for (int i = 0; i < 20000; ++i) {
    const TwoHalves a = RandomValue(random), b = RandomValue(random);
    const Native na = ToNative(a), nb = ToNative(b);
    // Kept below 128 because the native shift is undefined from there on.
    const int count = static_cast<int>(random() % 128);
    uint64_t d = static_cast<uint64_t>(b);
    // The low half of b can be zero even when b is not, and native division by zero is undefined.
    if (d == 0) d = 1;
    // Unsigned native arithmetic wraps modulo 2^128, so sums, differences and products that
    // overflow are compared as well.
    ASSERT_EQ(ToNative(a + b), na + nb);
    ASSERT_EQ(ToNative(a - b), na - nb);
    ASSERT_EQ(ToNative(a * b), na * nb);
    ASSERT_EQ(ToNative(a & b), (na & nb));
    ASSERT_EQ(ToNative(a | b), (na | nb));
    ASSERT_EQ(ToNative(a << count), na << count);
    ASSERT_EQ(ToNative(a >> count), na >> count);
    ASSERT_EQ(ToNative(a / d), na / d);
    ASSERT_EQ(ToNative(a % d), na % d);
    ASSERT_EQ(a < b, na < nb);
    ASSERT_EQ(a == b, na == nb);
  }
}
#endif

}  // namespace
