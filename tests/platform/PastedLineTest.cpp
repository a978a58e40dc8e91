// The part of a pasted text that a single-line edit keeps: everything before
// its first line break, CR or LF, whatever comes after it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/Controls.h"

namespace {

struct PasteRow {
  const char* name;
  std::u32string pasted;
  std::u32string kept;
};

void PrintTo(const PasteRow& row, std::ostream* os) { *os << row.name; }

class PastedLine : public testing::TestWithParam<PasteRow> {};

TEST_P(PastedLine, KeepsEverythingBeforeTheFirstLineBreak) {
  const PasteRow& row = GetParam();
  const std::u32string_view kept = platform::PastedLine(row.pasted);
  EXPECT_TRUE(kept == row.kept);
  // A view of the pasted text's own beginning, not a copy.
  EXPECT_EQ(kept.data(), row.pasted.data());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, PastedLine, testing::Values(
  PasteRow{"CrLfAtTheEnd", U"12\r\n", U"12"},
  PasteRow{"LfInside", U"1\n2", U"1"},
  PasteRow{"LfFirst", U"\n12", U""},
  PasteRow{"NoBreak", U"12", U"12"},
  PasteRow{"Empty", U"", U""},
  PasteRow{"CrAlone", U"-20\r30", U"-20"},
  PasteRow{"LfCr", U"7\n\r8", U"7"},
  PasteRow{"OnlyBreaks", U"\r\n\r\n", U""},
  PasteRow{"SecondLineLong", U"1e5\n" + std::u32string(100000, U'9'), U"1e5"},
  PasteRow{"LongFirstLine", std::u32string(100000, U'0') + U"7\n8",
           std::u32string(100000, U'0') + U"7"},
  // Only CR and LF end the line: a tab, a form feed, a vertical tab, the
  // Unicode line and paragraph separators and NEL stay in it.
  PasteRow{"OtherBreaksStay", U"1\t2\f3\v4\u20285\u20296\u00857", U"1\t2\f3\v4\u20285\u20296\u00857"},
  PasteRow{"BeyondTheFirstPlane", U"\U0001F600x\ny", U"\U0001F600x"},
  PasteRow{"NulIsACharacter", std::u32string(U"a\0b\nc", 5), std::u32string(U"a\0b", 3)}),
  [](const testing::TestParamInfo<PasteRow>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
