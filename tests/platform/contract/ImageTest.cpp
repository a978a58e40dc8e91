// The image control as the interface promises it on every implementation: a
// press gives the pixel under it, its button and the keys held, a double
// click says so, both inside the fault dispatch; the surface is made white at
// the first canvas request with the control's size, and then follows the
// control's size with its pixels anchored at the top-left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numeric/Exception.h"
#include "platform/Dispatch.h"
#include "platform/Driver.h"
#include "platform/Form.h"
#include "platform/Image.h"

namespace platform {
namespace {

struct Seen {
  TMouseButton button;
  bool shift, ctrl, isDouble;
  int x, y;
  bool operator==(const Seen&) const = default;
};
void PrintTo(const Seen& s, std::ostream* os) {
  *os << "{button " << int(s.button) << (s.shift ? ", Shift" : "") << (s.ctrl ? ", Ctrl" : "")
      << (s.isDouble ? ", double" : "") << " at " << s.x << ", " << s.y << "}";
}

class Image : public testing::Test {
 protected:
  void SetUp() override {
    SetErrorBoxHook([this](const std::string&, const std::string& text) { boxes.push_back(text); });
    image->SetBounds({20, 30, 64, 48});
    image->OnMouseDown = [this](TMouseButton button, TShiftState shift, int x, int y) {
      seen.push_back({button, shift.Shift, shift.Ctrl, shift.Double, x, y});
      if (x == 0 && y == 0) throw numeric::EZeroDivide();
    };
    form.Show();
    ASSERT_TRUE(driver::Activate(form));
  }
  void TearDown() override { SetErrorBoxHook({}); }

  TForm form{FormDesign{.Caption = "Contract", .ClientWidth = 200, .ClientHeight = 200}};
  TImage* image = new TImage(&form);
  std::vector<Seen> seen;
  std::vector<std::string> boxes;
};

TEST_F(Image, APressGivesItsPixelButtonAndKeys) {
  driver::Press(*image, 5, 7);
  driver::Press(*image, 63, 47, TMouseButton::mbRight, {.Shift = true});
  driver::Press(*image, 1, 2, TMouseButton::mbMiddle, {.Ctrl = true});
  driver::Press(*image, 10, 11);
  driver::DoubleClick(*image, 10, 11);
  driver::Press(*image, 0, 0);  // its handler faults: the box, and the next press goes on
  driver::Press(*image, 3, 4);
  const std::vector<Seen> want = {
      {TMouseButton::mbLeft, false, false, false, 5, 7},
      {TMouseButton::mbRight, true, false, false, 63, 47},
      {TMouseButton::mbMiddle, false, true, false, 1, 2},
      {TMouseButton::mbLeft, false, false, false, 10, 11},
      {TMouseButton::mbLeft, false, false, true, 10, 11},
      {TMouseButton::mbLeft, false, false, false, 0, 0},
      {TMouseButton::mbLeft, false, false, false, 3, 4},
  };
  EXPECT_EQ(seen, want);
  EXPECT_EQ(boxes, std::vector<std::string>{"Floating point division by zero."});
}

TEST_F(Image, TheSurfaceIsMadeWhiteAtTheFirstCanvasAndFollowsTheControl) {
  EXPECT_FALSE(image->HasSurface());
  TCanvas& canvas = image->Canvas();
  ASSERT_TRUE(image->HasSurface());
  EXPECT_EQ(image->Surface().Width(), 64);
  EXPECT_EQ(image->Surface().Height(), 48);
  EXPECT_EQ(image->Surface().Pixel(63, 47), 0xFFFFFFu);
  canvas.MoveTo(62, 46);
  canvas.LineTo(64, 48);  // (62, 46) and (63, 47), in the pen's black
  EXPECT_EQ(image->Surface().Pixel(63, 47), 0u);
  EXPECT_EQ(image->Surface().Pixel(0, 0), 0xFFFFFFu);

  image->SetBounds({20, 30, 80, 50});
  driver::ProcessEvents();
  ASSERT_EQ(image->Surface().Width(), 80);
  ASSERT_EQ(image->Surface().Height(), 50);
  EXPECT_EQ(image->Surface().Pixel(63, 47), 0u);
  EXPECT_EQ(image->Surface().Pixel(79, 49), 0xFFFFFFu);
}

}  // namespace
}  // namespace platform
