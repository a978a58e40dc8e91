// The panel worked from the keyboard alone: Tab to a field, type a value, Tab
// round to Draw and press Return; the plane shows the new triangle.
#include <gtest/gtest.h>

#include <iostream>

#include "ProgramRun.h"

namespace {

constexpr Rgb kBlue{0, 0, 255}, kWhite{255, 255, 255};

// Blue within a pixel of `at` (a 2-pixel pen may step a pixel early or late).
bool BlueNear(const ScreenPicture& p, QPoint at) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int x = at.x() + dx, y = at.y() + dy;
      if (x >= 0 && y >= 0 && x < p.width && y < p.height && p.At(x, y) == kBlue) return true;
    }
  return false;
}

TEST(Keyboard, TabTypeTabToDrawAndReturnDrawsTheNewTriangle) {
  ProgramRun run(XSession::kWidth, XSession::kHeight);
  ASSERT_EQ(run.Start(0, {}), "");

  // The focus starts on Draw; one Tab reaches A x, whose text Tab selects
  // whole, so typing replaces it. The Tab order then runs A y, B x, B y, C y,
  // Exit, C x, x1, x2, y1, y2, Show Axes, Clear Image and back to Draw: 13.
  ASSERT_EQ(run.Windows().Keys(run.Panel(), "Tab"), "");
  for (const char* key : {"1", "0"}) ASSERT_EQ(run.Windows().Keys(run.Panel(), key), "");
  for (int i = 0; i < 13; ++i) ASSERT_EQ(run.Windows().Keys(run.Panel(), "Tab"), "");
  ASSERT_EQ(run.Windows().Keys(run.Panel(), "Return"), "");

  // A moves from (-20, -10) to (10, -10): from pixel (84, 370) to (211, 370),
  // under B (211, 123), so AB is the column 211.
  EXPECT_EQ(run.WaitFor(run.PlaneArea(),
                        [](const ScreenPicture& p) -> std::string {
                          if (p.At(211, 370) != kBlue) return "no blue at the new A (211, 370)";
                          for (QPoint on : {QPoint(211, 250), QPoint(211, 150)})  // AB
                            if (!BlueNear(p, on)) return "AB not drawn down column 211";
                          if (!BlueNear(p, {253, 298}))
                            return "AC from (211, 370) to (296, 226) not drawn";
                          if (!BlueNear(p, {253, 174})) return "BC not drawn";
                          if (p.At(84, 370) != kWhite) return "something at the old A (84, 370)";
                          return "";
                        }),
            "");
  if (HasFailure()) std::cerr << run.Evidence() << "\n";
}

}  // namespace
