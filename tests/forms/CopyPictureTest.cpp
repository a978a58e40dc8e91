// Ctrl+C on the active graphic plane puts its picture on the clipboard, pixel
// for pixel as the surface holds it, and changes nothing else.
#include <optional>

#include "FormsFixture.h"

namespace {

namespace driver = platform::driver;
using platform::TSurface;

class CopyPicture : public FormsFixture {
 protected:
  void SetUp() override {
    FormsFixture::SetUp();
    driver::SetClipboardText(U"before");
  }
  static void CtrlC(platform::TForm* window) {
    driver::KeyClick(*window, driver::Key::C, {.Ctrl = true});
  }
  // The picture on the clipboard, or an empty surface when it holds none.
  static TSurface Copied() { return driver::ClipboardPicture().value_or(TSurface()); }
  // Pixel for pixel.
  static bool SameAsSurface(const TSurface& copied) { return copied == Draw2D->Image1->Surface(); }
};

TEST_F(CopyPicture, BeforeAnythingIsDrawnTheCopyIsWhite) {
  ASSERT_TRUE(driver::Activate(*Draw2D));
  CtrlC(Draw2D);
  const TSurface copied = Copied();
  ASSERT_EQ(copied.Width(), 466);
  ASSERT_EQ(copied.Height(), 453);
  EXPECT_EQ(copied, TSurface(466, 453));  // all white
  EXPECT_FALSE(Draw2D->Image1->HasSurface()) << "copying made the surface";
}

// A Draw, then a triangle picked over it with a copy between the presses:
// each copy is the picture of that moment, and the picking goes on as if no
// key had been pressed.
TEST_F(CopyPicture, CopiesThePictureOfTheMomentAndPickingGoesOn) {
  Click(Control_Panel->Start_Button);
  ASSERT_TRUE(driver::Activate(*Draw2D));
  CtrlC(Draw2D);
  ASSERT_TRUE(driver::ClipboardPicture().has_value());
  const TSurface afterDraw = Copied();
  EXPECT_TRUE(SameAsSurface(afterDraw));
  EXPECT_EQ(afterDraw.Pixel(84, 370), kBlue);
  EXPECT_EQ(afterDraw.Pixel(300, 329), kRed);

  Press(84, 370);
  const TSurface atA = Draw2D->Image1->Surface();
  CtrlC(Draw2D);
  Press(211, 123);
  EXPECT_EQ(Draw2D->ClickCount, 2);
  const TSurface afterA = Copied();
  EXPECT_TRUE(afterA == atA);
  EXPECT_FALSE(afterA == afterDraw) << "the first press redraws the axes' labels over the sides";
  EXPECT_FALSE(SameAsSurface(afterA)) << "AB, drawn after the copy, is not in it";

  Press(296, 226);
  EXPECT_EQ(Draw2D->ClickCount, 0);
  EXPECT_EQ(Control_Panel->EditC1->Text(), " 29.871");
  EXPECT_TRUE(boxes.empty());
}

// The key belongs to the plane: on the active panel it copies no picture.
TEST_F(CopyPicture, CtrlCOnThePanelCopiesNoPicture) {
  Click(Control_Panel->Start_Button);
  ASSERT_TRUE(driver::Activate(*Control_Panel));
  CtrlC(Control_Panel);
  EXPECT_FALSE(driver::ClipboardPicture().has_value());
  EXPECT_EQ(driver::ClipboardText(), U"before");
}

}  // namespace
