// The desktop's scale factor: the integer part of what the desktop's dpi, the
// global factor and the screen's entry ask for together, on boundary rows;
// and the dpi read from the text of an X display's resources.
#include <gtest/gtest.h>

#include "platform/qt/DesktopScale.h"

namespace platform {
namespace {

// Runs two independent table-driven suites, one over DesignScale and one over ResourceDpi. A row
// carries the inputs and the expected result, the parameterised test body makes a single call and
// compares, and the row's name becomes the test's name. A new case is therefore one more row, with
// no change to the bodies. The two meet in the value 0, which ResourceDpi gives when it reads no
// dpi and DesignScale takes as no request.
struct ScaleRow {
  // Must be unique within the suite and hold only letters, digits and underscores, since
  // GoogleTest builds the test name from it; hence 1p5 for 1.5.
  const char* name;
  // 96 dpi is a factor of 1, so 144 asks for 1.5.
  double xftDpi;
  const char* qtScaleFactor;
  // Entries are separated by semicolons, either bare factors matched by position or name=factor
  // pairs matched by screenName.
  const char* screenScaleFactors;
  const char* screenName;
  // Counts from 0 over the bare entries alone: in "HDMI-1=1;3" index 0 finds 3. An index past the
  // last entry leaves the factor at 1.
  int screenIndex;
  // Expected scale, from 1 to 8. The fraction is dropped once, after multiplying: 144 dpi with
  // factor 1.5 gives 1.5 * 1.5 = 2.25, so 2, where truncating each factor first would give 1.
  int k;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the row's namespace;
// otherwise a failure prints the struct's raw bytes.
void PrintTo(const ScaleRow& row, std::ostream* os) { *os << row.name; }
class DesignScaleTest : public testing::TestWithParam<ScaleRow> {};

TEST_P(DesignScaleTest, TakesTheIntegerPartOfTheProduct) {
  const ScaleRow& row = GetParam();
  EXPECT_EQ(DesignScale(row.xftDpi, row.qtScaleFactor, row.screenScaleFactors, row.screenName,
                        row.screenIndex),
            row.k);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, DesignScaleTest,
    testing::Values(ScaleRow{"NothingAsked", 0, "", "", "", 0, 1},
                    ScaleRow{"Dpi96", 96, "", "", "", 0, 1},
                    ScaleRow{"Dpi144IsFractional", 144, "", "", "", 0, 1},
                    ScaleRow{"Dpi191JustBelowTwo", 191, "", "", "", 0, 1},
                    ScaleRow{"Dpi192", 192, "", "", "", 0, 2},
                    ScaleRow{"Dpi288", 288, "", "", "", 0, 3},
                    ScaleRow{"ScaleFactor2", 0, "2", "", "", 0, 2},
                    ScaleRow{"ScaleFactor1p5", 0, "1.5", "", "", 0, 1},
                    ScaleRow{"ScaleFactor1p99", 96, "1.99", "", "", 0, 1},
                    ScaleRow{"Dpi144TimesFactor1p5", 144, "1.5", "", "", 0, 2},    // 2.25
                    ScaleRow{"Dpi144TimesFactor1p25", 144, "1.25", "", "", 0, 1},  // 1.875
                    ScaleRow{"Dpi192TimesFactor1p5", 192, "1.5", "", "", 0, 3},
                    ScaleRow{"FactorBelowOneKeepsOne", 192, "0.25", "", "", 0, 1},  // 0.5
                    ScaleRow{"BareEntryOfScreen0", 96, "", "2;3", "", 0, 2},
                    ScaleRow{"BareEntryOfScreen1", 96, "", "2;3", "", 1, 3},
                    ScaleRow{"NoEntryForScreen2", 96, "", "2;3", "", 2, 1},
                    ScaleRow{"NamedEntry", 96, "", "HDMI-1=1;eDP-1=2", "eDP-1", 0, 2},
                    ScaleRow{"NamedEntryOfAnotherScreen", 96, "", "HDMI-1=2", "eDP-1", 0, 1},
                    ScaleRow{"NamedEntriesDoNotCountAsNumbers", 96, "", "HDMI-1=1;3", "", 0, 3},
                    ScaleRow{"AllThreeMultiplied", 120, "1.25", "2", "", 0, 3},  // 3.125
                    ScaleRow{"NotANumberCountsAsOne", 192, "two", "x;", "", 0, 2},
                    ScaleRow{"TrailingTextCountsAsOne", 96, "2px", "", "", 0, 1},
                    ScaleRow{"NegativeCountsAsOne", 192, "-2", "", "", 0, 2},
                    ScaleRow{"InfinityCountsAsOne", 96, "inf", "", "", 0, 1},
                    ScaleRow{"HugeRequestCapped", 96, "1e9", "", "", 0, 8},
                    ScaleRow{"EightIsTheLargest", 768, "", "", "", 0, 8},
                    ScaleRow{"BlanksAroundAFactor", 96, " 2 ", "", "", 0, 2}),
    [](const testing::TestParamInfo<ScaleRow>& info) { return std::string(info.param.name); });

struct ResourceRow {
  const char* name;
  // A view with its own length, so that a row can hold a NUL inside the text. That row needs the
  // sv suffix, or the view would end at the NUL, and its split literal, or \0 and 2 would merge
  // into one octal escape.
  std::string_view resources;
  double dpi;
};

void PrintTo(const ResourceRow& row, std::ostream* os) { *os << row.name; }
class ResourceDpiTest : public testing::TestWithParam<ResourceRow> {};

TEST_P(ResourceDpiTest, ReadsTheFirstXftDpiLine) {
  const ResourceRow& row = GetParam();
  // Exact comparison works because the expected values, 120.5 included, are exactly representable
  // as doubles.
  EXPECT_EQ(ResourceDpi(row.resources), row.dpi);
}

using namespace std::string_view_literals;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Resources, ResourceDpiTest,
    testing::Values(
        ResourceRow{"Empty", "", 0},
        ResourceRow{"AmongOthers", "Xcursor.size:\t48\nXft.antialias:\t1\nXft.dpi:\t192\n", 192},
        ResourceRow{"LastLineWithoutNewline", "Xft.hinting:\t1\nXft.dpi:\t144", 144},
        ResourceRow{"BlanksAndTabsBeforeTheValue", "Xft.dpi: \t 120.5", 120.5},
        ResourceRow{"ReadUpToWhereTheNumberStops", "Xft.dpi:\t96 dots\r", 96},
        ResourceRow{"FirstLineCountsEvenUnreadable", "Xft.dpi:\tlarge\nXft.dpi:\t192", 0},
        ResourceRow{"OnlyAtTheStartOfALine", "XTerm*Xft.dpi:\t192\n *Xft.dpi:\t192", 0},
        ResourceRow{"NameIsCaseSensitive", "xft.dpi:\t192", 0},
        ResourceRow{"NoValue", "Xft.dpi:\n", 0},
        ResourceRow{"PlusSignIsNoNumber", "Xft.dpi:\t+192", 0},
        ResourceRow{"HexadecimalReadsItsZero", "Xft.dpi:\t0x60", 0},
        ResourceRow{"OutOfRange", "Xft.dpi:\t1e999", 0},
        ResourceRow{"NulEndsTheNumber", "Xft.dpi:\t19\0" "2"sv, 19}),
    [](const testing::TestParamInfo<ResourceRow>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace platform
