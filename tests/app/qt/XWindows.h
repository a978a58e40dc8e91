// The windows of a session's display as a user meets them, through xdotool,
// xwininfo, xprop and xwd: finding a window by its caption, where its client
// area and its frame are, whether it is shown, and clicks, keys and
// screenshots. What the windows should look like is left to the tests.
//
// Every call returns "" on success and otherwise what went wrong, with the
// tool's own words, for the test's failure message.
#pragma once

#include <QString>
#include <string>

#include "XSession.h"
#include "XwdImage.h"

struct ClientArea {
  int x = 0, y = 0;           // top-left pixel on the screen
  int width = 0, height = 0;  // pixels
  bool viewable = false;      // mapped, and so are its ancestors
};

// What the window manager adds around a client area: the frame's top-left
// corner is (x - left, y - top).
struct FrameExtents {
  int left = 0, right = 0, top = 0, bottom = 0;
};

class XWindows {
 public:
  explicit XWindows(const XSession& session) : session_(session) {}

  // The viewable window whose caption is exactly `caption`, as an X window id,
  // once it appears (waiting at most timeoutMs).
  std::string Find(const QString& caption, int timeoutMs, QString* window) const;
  // The ids of the viewable windows whose caption is exactly `caption`.
  std::string FindViewable(const QString& caption, QStringList* windows) const;
  std::string Client(const QString& window, ClientArea* area) const;
  std::string Frame(const QString& window, FrameExtents* extents) const;
  std::string Active(QString* window) const;

  // A left click at a screen pixel.
  std::string Click(int x, int y) const;
  // Activates the window through the window manager, then types the keys
  // ("alt+F4", "space") with no modifier left over from before.
  std::string Keys(const QString& window, const QString& keys) const;

  // The whole screen, also saved as `path`.
  std::string Screenshot(const QString& path, XwdImage* image) const;

 private:
  std::string Tool(const QString& program, const QStringList& args, QString* out,
                   int timeoutMs = 10000) const;

  const XSession& session_;
};
