// A form's window as the design makes it in Qt: the button-face background
// from the palette, the "MS Sans Serif" font with a real face standing in,
// and the image control's cross cursor. (The Tab order that SetTabOrder sets
// is the interface's contract, tested on every implementation.)
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QPalette>
#include <memory>

#include "platform/Controls.h"
#include "platform/Driver.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/qt/Widgets.h"

namespace platform {
namespace {

TEST(QtForm, BtnFaceIsThePalettesButtonColour) {
  TForm form(
      FormDesign{.Caption = "Face", .ClientWidth = 100, .ClientHeight = 50, .Color = clBtnFace});
  QWidget* window = WindowOf(form);
  const QColor button = QApplication::palette().color(QPalette::Button);
  EXPECT_EQ(window->palette().color(QPalette::Window), button);
  EXPECT_EQ(ToQt(clBtnFace), button);
  EXPECT_TRUE(window->autoFillBackground());
  EXPECT_EQ(form.Color(), clBtnFace);
}

TEST(QtForm, OtherColoursAreTheirOwnValues) {
  TForm form(FormDesign{.Caption = "Red", .ClientWidth = 100, .ClientHeight = 50, .Color = clRed});
  EXPECT_EQ(WindowOf(form)->palette().color(QPalette::Window), QColor(255, 0, 0));
  EXPECT_EQ(ToQt(0x563412), QColor(0x12, 0x34, 0x56));  // $00BBGGRR
}

TEST(QtForm, DesignSetsCaptionAndClientSize) {
  TForm form(FormDesign{
      .Caption = "Control Panel", .Left = 109, .Top = 47, .ClientWidth = 183, .ClientHeight = 303});
  EXPECT_EQ(form.Caption(), "Control Panel");
  EXPECT_EQ(WindowOf(form)->windowTitle(), "Control Panel");
  EXPECT_EQ(form.ClientWidth(), 183);
  EXPECT_EQ(form.ClientHeight(), 303);
  EXPECT_EQ(WindowOf(form)->size(), QSize(183, 303));
}

// The name is kept, and some installed face stands in for it.
TEST(QtForm, FontIsMsSansSerifWithARealFace) {
  TForm form(
      FormDesign{.Caption = "Font", .ClientWidth = 100, .ClientHeight = 50, .FontHeight = 10});
  auto* label = new TStaticText(&form, {4, 4, 60, 20}, "Scale", 15);
  const QFont font = WindowOf(form)->font();
  EXPECT_EQ(font.family(), "MS Sans Serif");
  EXPECT_EQ(font.pixelSize(), 10);
  EXPECT_FALSE(QFontInfo(font).family().isEmpty());
  EXPECT_EQ(QFontInfo(font).pixelSize(), 10);

  const QFont labelFont = WidgetOf(*label)->font();
  EXPECT_EQ(labelFont.family(), "MS Sans Serif");
  EXPECT_EQ(label->FontHeight(), 15);
  EXPECT_FALSE(QFontInfo(labelFont).family().isEmpty());
}

TEST(QtForm, ImageShowsTheCrossCursor) {
  TForm form(FormDesign{.Caption = "Plane", .ClientWidth = 100, .ClientHeight = 50});
  auto* image = new TImage(&form);
  EXPECT_EQ(WidgetOf(*image)->cursor().shape(), Qt::CrossCursor);
}

}  // namespace
}  // namespace platform
