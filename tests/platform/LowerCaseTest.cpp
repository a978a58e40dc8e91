// Unicode's simple lower-case mapping of one code point: the edges of the
// table's ranges (both strides), mappings far from their code point, and code
// points without one. Every code point against Qt's own mapping is in
// tests/platform/qt/QtLowerCaseTest.cpp.
#include <gtest/gtest.h>

#include "platform/LowerCase.h"

namespace {

struct LowerRow {
  char32_t c, lower;
};

TEST(LowerCase, SimpleMapping) {
  // clang-format off
  const LowerRow rows[] = {
      {U'A', U'a'}, {U'Z', U'z'},
      {U'@', U'@'}, {U'[', U'['},                  // either side of A-Z
      {U'a', U'a'}, {U'0', U'0'}, {0x0000, 0x0000},
      {0x00DE, 0x00FE},                            // Þ -> þ, the end of À-Þ
      {0x00D7, 0x00D7},                            // ×, the gap inside À-Þ
      {0x0100, 0x0101}, {0x012E, 0x012F},          // Ā -> ā ... Į -> į: every second one
      {0x0101, 0x0101},                            // ā, between two of them
      {0x0130, 0x0069},                            // İ -> i
      {0x0131, 0x0131},                            // ı, already lower case
      {0x03A3, 0x03C3}, {0x03C2, 0x03C2},          // Σ -> σ; ς stays
      {0x1E9E, 0x00DF},                            // ẞ -> ß
      {0x212A, 0x006B},                            // the Kelvin sign -> k
      {0x10400, 0x10428}, {0x10427, 0x1044F},      // Deseret, the first and the last
      {0x10428, 0x10428},
      {0x10FFFF, 0x10FFFF}, {0x110000, 0x110000},  // the last code point and beyond
      {0xFFFFFFFF, 0xFFFFFFFF},
  };
  // clang-format on
  for (const LowerRow& row : rows)
    EXPECT_EQ(platform::SimpleLowerCase(row.c), row.lower) << std::hex << "U+" << uint32_t(row.c);
}

}  // namespace
