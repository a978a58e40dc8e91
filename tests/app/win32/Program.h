// The real trigon.exe started as a user starts it, and what a user does with
// it, through the Windows API alone: finding its windows, their places,
// clicks and keys as input, the texts of its fields, the pixels on the
// screen, its exit code. Nothing here is Wine's own, so it runs unchanged on
// a Windows machine. What to check is left to the tests.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace e2e {

// trigon.exe beside this program, or where TRIGON_EXE says.
std::wstring ProgramPath();

// Polls `done` every 20 ms until it holds or `ms` pass; whether it held.
bool WaitUntil(const std::function<bool()>& done, int ms = 15000);

struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, rows top to bottom
  uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

class Program {
 public:
  // Starts the program with the show state a launcher asks for (none by
  // default) and waits until both windows are there.
  explicit Program(int showState = -1, const std::wstring& path = ProgramPath());
  // Ends it if it still runs.
  ~Program();

  bool Started() const { return panel_ && plane_; }
  DWORD ProcessId() const { return info_.dwProcessId; }
  HWND Panel() const { return panel_; }
  HWND Plane() const { return plane_; }
  // The plane's drawing area, its only child.
  HWND Area() const;
  // The panel's control at the design place (x, y), scaled by `scale`.
  HWND ControlAt(int x, int y, int scale = 1) const;
  HWND Button(const std::wstring& caption) const;

  // The window's client area on the screen.
  RECT ClientOnScreen(HWND window) const;

  // Input as a user gives it: the window brought to the front, then the
  // pointer moved to (x, y) of its client area and the left button pressed
  // and released; keys pressed and released in order, modifiers first.
  void Click(HWND window, int x, int y);
  void Keys(HWND window, const std::vector<WORD>& keys);

  std::wstring Text(HWND window) const;  // WM_GETTEXT
  // The program's window with the keyboard focus, and its active window.
  HWND Focus() const;
  HWND Active() const;
  // The client area's pixels as the screen shows them.
  Picture Screen(HWND window) const;

  // The exit code once the process has ended within `ms`; -1 if it has not.
  int ExitCode(int ms = 15000);
  bool Running() const;
  // The error box the program shows now, if any (within `ms`).
  HWND ErrorBox(int ms = 15000) const;

 private:
  PROCESS_INFORMATION info_{};
  HWND panel_ = nullptr, plane_ = nullptr;
};

// The caption and the text of a message box.
std::wstring BoxText(HWND box);

}  // namespace e2e
