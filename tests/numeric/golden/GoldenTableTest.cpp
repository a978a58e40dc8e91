// The extended type against its golden table, written by the x86-64
// hardware type: every row's result on this build's backend must be the
// recorded one, character for character.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "GoldenCases.h"

namespace {

TEST(GoldenTable, EveryRowAsRecorded) {
  std::ifstream table(TRIGON_GOLDEN_TABLE);
  ASSERT_TRUE(table) << "no golden table at " << TRIGON_GOLDEN_TABLE;
  std::string line;
  int rows = 0, differing = 0;
  while (std::getline(table, line)) {
    const size_t split = line.find(" = ");
    ASSERT_NE(split, std::string::npos) << "row " << rows + 1 << ": " << line;
    const std::string input = line.substr(0, split);
    const std::string recorded = line.substr(split + 3);
    ++rows;
    const std::string got = golden::Evaluate(input);
    if (got != recorded && ++differing <= 10) {
      ADD_FAILURE() << input << "\n  recorded " << recorded << "\n  got      " << got;
    }
  }
  EXPECT_EQ(differing, 0) << "of " << rows << " rows";
  EXPECT_GT(rows, 2000);  // the whole table was read
}

}  // namespace
