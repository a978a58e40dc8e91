// A fresh control panel and graphic plane for each test, with the error box
// replaced by a recorder, and small readers of the plane's surface.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "windows/ControlPanel.h"
#include "windows/Graph2d.h"
#include "platform/Dispatch.h"
#include "numeric/Exception.h"

namespace platform {
// A traced canvas call in a failure message: "MoveTo(0, 329)", "TextOut(3, 4, \"10\")".
inline void PrintTo(const CanvasCall& c, std::ostream* os) {
  static const char* const kNames[] = {"MoveTo", "LineTo", "TextOut"};
  *os << kNames[c.kind] << "(" << c.x << ", " << c.y;
  if (c.kind == CanvasCall::TextOut) *os << ", \"" << c.text << "\"";
  *os << ")";
}
}  // namespace platform

class WindowsFixture : public testing::Test {
 protected:
  struct Box {
    std::string caption, text;
  };
  std::vector<Box> boxes;  // every error box shown, in order
  std::vector<platform::CanvasCall> calls;  // what the canvas was asked to draw since Trace()

  // From here on the canvas records its calls in `calls`.
  void Trace() { Draw2D->Image1->Canvas().Trace = &calls; }

  void SetUp() override {
    boxes.clear();
    calls.clear();
    platform::SetErrorBoxHook(
        [this](const std::string& caption, const std::string& text) { boxes.push_back({caption, text}); });
    Control_Panel = new TControl_Panel;
    Draw2D = new TDraw2D;
    Control_Panel->show();
  }
  void TearDown() override {
    delete Draw2D;
    delete Control_Panel;
    Draw2D = nullptr;
    Control_Panel = nullptr;
    platform::SetErrorBoxHook({});
  }

  // The texts of the boxes shown so far.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const Box& b : boxes) texts.push_back(b.text);
    return texts;
  }

  static QRgb Pixel(int x, int y) { return Draw2D->Image1->Surface().pixel(x, y) & 0xFFFFFF; }
  static constexpr QRgb kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF;

  // Count of surface pixels of one colour.
  static int CountOf(QRgb color) {
    const QImage& s = Draw2D->Image1->Surface();
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
      for (int x = 0; x < s.width(); ++x) n += (s.pixel(x, y) & 0xFFFFFF) == color;
    return n;
  }

  static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  static void Press(int x, int y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
    QTest::mousePress(Draw2D->Image1, b, m, QPoint(x, y));
    QTest::mouseRelease(Draw2D->Image1, b, m, QPoint(x, y));
  }
  static void SetText(QLineEdit* e, const QString& t) { e->setText(t); }
};
