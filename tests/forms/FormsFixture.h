// A fresh control panel and graphic plane for each test, with the error box
// replaced by a recorder, small readers of the plane's surface, and the
// user's clicks and presses through the platform's test driver.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "forms/ControlPanel.h"
#include "forms/Graph2d.h"
#include "numeric/Exception.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Dispatch.h"
#include "platform/Driver.h"
#include "platform/Surface.h"

namespace platform {
// A traced canvas call in a failure message: "MoveTo(0, 329)", "TextOut(3, 4, \"10\")".
inline void PrintTo(const CanvasCall& c, std::ostream* os) {
  static const char* const kNames[] = {"MoveTo", "LineTo", "TextOut"};
  *os << kNames[c.kind] << "(" << c.x << ", " << c.y;
  if (c.kind == CanvasCall::TextOut) *os << ", \"" << c.text << "\"";
  *os << ")";
}
// A control's place in a failure message: "{7, 13, 42 x 27}".
inline void PrintTo(const TRect& r, std::ostream* os) {
  *os << "{" << r.Left << ", " << r.Top << ", " << r.Width << " x " << r.Height << "}";
}
// A surface in a failure message by its size only: its pixels are too many.
inline void PrintTo(const TSurface& s, std::ostream* os) {
  *os << s.Width() << " x " << s.Height() << " surface";
}
}  // namespace platform

class FormsFixture : public testing::Test {
 protected:
  struct Box {
    std::string caption, text;
  };
  std::vector<Box> boxes;                   // every error box shown, in order
  std::vector<platform::CanvasCall> calls;  // what the canvas was asked to draw since Trace()

  // From here on the canvas records its calls in `calls`.
  void Trace() { Draw2D->Image1->Canvas().Trace = &calls; }

  void SetUp() override {
    boxes.clear();
    calls.clear();
    platform::SetErrorBoxHook([this](const std::string& caption, const std::string& text) {
      boxes.push_back({caption, text});
    });
    Control_Panel = new TControl_Panel;
    Draw2D = new TDraw2D;
    Control_Panel->Show();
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

  // 0x00RRGGBB of a pixel of the plane's surface.
  static uint32_t Pixel(int x, int y) { return Draw2D->Image1->Surface().Pixel(x, y); }
  static constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF;

  // Count of a surface's pixels of one colour, by default the plane's.
  static int CountOf(uint32_t color) { return CountOf(Draw2D->Image1->Surface(), color); }
  static int CountOf(const platform::TSurface& s, uint32_t color) {
    int n = 0;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) n += s.Pixel(x, y) == color;
    return n;
  }

  // A left click in the middle of the control.
  static void Click(platform::TControl* control) { platform::driver::Click(*control); }
  // A press and release on the plane's drawing area at pixel (x, y).
  static void Press(int x, int y, platform::TMouseButton b = platform::TMouseButton::mbLeft,
                    platform::driver::Modifiers m = {}) {
    platform::driver::Press(*Draw2D->Image1, x, y, b, m);
  }
};
