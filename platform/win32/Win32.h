// The Windows windows behind the platform's forms and controls, and the
// handles that the interface's classes hold; for the Windows implementation
// only. What each control does with its events is left to the interface's
// classes.
//
// Every size of a design is in design pixels; on a screen scaled by k (the
// whole part of the primary monitor's scale at start) each one is k x k
// screen pixels: windows, fonts and controls are k times the design, and the
// picture's pixels are k x k blocks.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <string>
#include <string_view>

#include "platform/Color.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Image.h"

namespace platform {

struct TControl::Impl {
  HWND window = nullptr;
  HFONT font = nullptr;     // the control's own font, when it has one (shared)
  int id = 0;               // its command identifier in the form
  bool describing = false;  // an image: readers are to hear of a new description
};

struct TForm::Impl {
  HWND window = nullptr;
  HFONT font = nullptr;
  HBRUSH background = nullptr;
  bool ownsBackground = false;
  int nextId = 100;  // control identifiers; 1 and 2 stay for the dialog keys
};

namespace win32 {

// The design's scale factor k, fixed at the first call.
int Scale();
inline int Scaled(int designPixels) { return designPixels * Scale(); }

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);
std::wstring Wide(std::u32string_view text);
std::u32string Characters(std::wstring_view wide);

// The font of the given character height in design pixels, "MS Sans Serif",
// made once and shared; never to be deleted.
HFONT MsSansSerif(int designHeight);
COLORREF ColorRef(TColor color);

HINSTANCE Instance();
// The window classes, registered once.
const wchar_t* FormClass();
const wchar_t* ImageClass();
// The image control's window, made as the other controls are.
TControl::NativePart ImageWindow(TForm& form);

// Runs a window procedure's work, letting no exception of ours unwind into
// the system's frames: a fault has already been reported by the dispatch,
// and anything else ends the process here, where a debugger can see it.
template <class F>
LRESULT Guarded(F work) noexcept {
  try {
    return work();
  } catch (...) {
    std::terminate();
  }
}

// The control that gets the focus when the form is next active.
void RememberFocus(TForm& form, HWND control);
// Handles every message waiting in the queue as the event loop does.
void PumpMessages();

// The control of ours behind a window, if any.
TControl* ControlOf(HWND window);
TForm* FormOf(HWND window);

// The form's keyboard handling of one message (Tab, the dialog keys, Ctrl+C
// on a window with a picture to copy); true when it took the message.
bool TakeKeyboardMessage(MSG& message);

// A picture for Ctrl+C on the window `root`: registered by CopyOnCtrlC.
void RegisterCopy(HWND root, TImage* image);
// Ctrl+C (without Shift or Alt) on such a window: copies, and takes the key.
bool TakeCopyKey(const MSG& message);
void CopyPicture(const TImage& image);

// The surface painted into a device context at the scale, as k x k blocks.
void PaintSurface(HDC dc, const TSurface& surface, int width, int height);

}  // namespace win32

inline HWND WindowOf(const TControl& control) { return control.Native().window; }
inline HWND WindowOf(const TForm& form) { return form.Native().window; }

}  // namespace platform
