// The built program on an X server of its own, as the scaled-desktop and
// keyboard tests start it: the session, the two windows' client areas, their
// pictures read from the screen, and a field's text read through the X
// clipboard. What the pictures and texts should be is left to the tests.
#pragma once

#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <functional>
#include <string>
#include <vector>

#include "XSession.h"
#include "XWindows.h"

// A rectangle of screen pixels, row by row.
struct ScreenPicture {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;
  Rgb At(int x, int y) const { return pixels[size_t(y) * width + x]; }
  bool operator==(const ScreenPicture&) const = default;
};

// "" when `scaled` shows `design` with every pixel a k x k block, else the
// count of pixels that differ and the first of them.
std::string CompareMagnified(const ScreenPicture& scaled, const ScreenPicture& design, int k);

class ProgramRun {
 public:
  static constexpr int kWaitMs = 15000;

  ProgramRun(int screenWidth, int screenHeight) : session_(screenWidth, screenHeight) {}
  ~ProgramRun();

  // Starts the session, sets Xft.dpi when xftDpi > 0, starts the program with
  // `env` added to the session's environment (an empty value removes the
  // variable), and finds both windows. "" on success.
  std::string Start(int xftDpi, const std::vector<std::pair<QString, QString>>& env);

  const XWindows& Windows() const { return windows_; }
  const QString& Panel() const { return panel_; }
  const QString& Plane() const { return plane_; }
  const ClientArea& PanelArea() const { return panelArea_; }
  const ClientArea& PlaneArea() const { return planeArea_; }
  // The frame's top-left corner on the screen.
  std::string FrameCorner(const QString& window, const ClientArea& area, QPoint* corner) const;

  // The client area of a window as the screen shows it now.
  std::string Grab(const ClientArea& area, ScreenPicture* picture) const;
  // Grabs until `good` holds for the picture (at most kWaitMs); the last
  // picture's complaint otherwise. `good` returns "" when satisfied.
  std::string WaitFor(const ClientArea& area,
                      const std::function<std::string(const ScreenPicture&)>& good,
                      ScreenPicture* last = nullptr) const;

  // Clicks at a point of a client area.
  std::string ClickIn(const ClientArea& area, QPoint at) const;
  // The text of the edit under `at` in the panel: clicked, selected whole and
  // copied, then read back from the X clipboard.
  std::string FieldText(QPoint at, QString* text) const;

  // The program's output so far, and the screen kept for a look after a failure.
  std::string Evidence();

 private:
  XSession session_;
  XWindows windows_{session_};
  QProcess program_;
  QString panel_, plane_;
  ClientArea panelArea_, planeArea_;
};
