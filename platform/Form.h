// A top-level window built from its design: caption, position, client size,
// background and font, in design pixels. Its controls and behaviour are left
// to the form classes.
//
// The design fixes the client area, not the outer size: desktops draw frames
// of varying size, and every drawing depends on the client area. The frame's
// top-left corner goes to the designed position.
#pragma once

#include <QColor>
#include <QWidget>
#include <string>

namespace platform {

struct FormDesign {
  std::string Caption;
  int Left = 0, Top = 0;                  // frame's top-left, design pixels
  int ClientWidth = 0, ClientHeight = 0;  // pixels
  QColor Color;                           // background
  int FontHeight = 10;                    // character height in pixels
};

class TForm : public QWidget {
 public:
  explicit TForm(const FormDesign& design);

  // The system's button-face colour, the panel's background.
  static QColor BtnFace();
};

}  // namespace platform
