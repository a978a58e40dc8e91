/*
 * Plays a user's part on the program's own forms and controls, and reads back the focus, the
 * clipboard and an image's description. Keys, typed characters and mouse presses are posted to the
 * thread's message queue and then pumped until it is empty, so they pass through the same key
 * handling and window procedures as real input, and their handlers have run when the call returns.
 * A click on a button, a field's new text and a repaint go straight to the window instead. Mouse
 * positions are in design units and are scaled to pixels here.
 */
#include "platform/Driver.h"

#include <cstring>

#include "platform/Dispatch.h"
#include "platform/win32/Application.h"
#include "platform/win32/Win32.h"

namespace platform::driver {
namespace {

using namespace platform::win32;

// Backtab shares Tab's code and Enter shares Return's: PostKey tells them apart by Shift and by
// the extended bit.
WORD VirtualKey(Key key) {
  switch (key) {
    case Key::Tab:
    case Key::Backtab: return VK_TAB;
    case Key::Space: return VK_SPACE;
    case Key::Return:
    case Key::Enter: return VK_RETURN;
    case Key::Escape: return VK_ESCAPE;
    case Key::Delete: return VK_DELETE;
    case Key::End: return VK_END;
    case Key::A: return 'A';
    case Key::C: return 'C';
    case Key::V: return 'V';
  }
  return 0;
}

// The modifier keys as the thread sees them, held for one input.
class Held {
 public:
  // A modifier that is not asked for is put up, so that one already down does not leak into the
  // input.
  explicit Held(Modifiers m) {
    GetKeyboardState(saved_);
    BYTE state[256];
    std::memcpy(state, saved_, sizeof state);
    // The high bit marks a key as down, which GetKeyState reports as a negative value.
    auto set = [&](int vk, bool down) { state[vk] = down ? 0x80 : 0; };
    set(VK_SHIFT, m.Shift);
    set(VK_LSHIFT, m.Shift);
    set(VK_CONTROL, m.Ctrl);
    set(VK_LCONTROL, m.Ctrl);
    set(VK_MENU, m.Alt);
    set(VK_LMENU, m.Alt);
    SetKeyboardState(state);
  }
  ~Held() { SetKeyboardState(saved_); }

 private:
  BYTE saved_[256];
};

// The modifiers must stay held until the pump is done, since the handlers ask for them only when
// the messages are dispatched.
void PostKey(HWND window, Key key, Modifiers modifiers) {
  if (key == Key::Backtab) modifiers.Shift = true;
  Held held(modifiers);
  const WORD vk = VirtualKey(key);
  const UINT scan = MapVirtualKeyW(vk, MAPVK_VK_TO_VSC);
  // The keypad's Enter is the extended Return.
  const LPARAM extended = key == Key::Enter ? (1 << 24) : 0;
  // Repeat count 1, the scan code from bit 16, and bit 30 clear for a first press: a focused
  // button ignores Return when that bit is set. With scan code 0x1C, Return gives 0x001C0001 and
  // the keypad's Enter 0x011C0001.
  PostMessageW(window, WM_KEYDOWN, vk, 1 | (LPARAM(scan) << 16) | extended);
  // Bits 30 and 31 say that the key was down and is now going up.
  PostMessageW(window, WM_KEYUP, vk, 1 | (LPARAM(scan) << 16) | extended | (3LL << 30));
  PumpMessages();
}

void PostMouse(HWND window, UINT down, UINT up, WPARAM flag, int x, int y, Modifiers m,
               bool secondOfDouble) {
  Held held(m);
  WPARAM keys = (m.Shift ? MK_SHIFT : 0) | (m.Ctrl ? MK_CONTROL : 0);
  const LPARAM at = MAKELPARAM(Scaled(x), Scaled(y));
  // The second press of a double click arrives as the double-click message.
  const UINT dbl = down == WM_LBUTTONDOWN   ? WM_LBUTTONDBLCLK
                   : down == WM_RBUTTONDOWN ? WM_RBUTTONDBLCLK
                                            : WM_MBUTTONDBLCLK;
  // The press carries its own button's flag; the release does not, as the button is up by then.
  PostMessageW(window, secondOfDouble ? dbl : down, keys | flag, at);
  PostMessageW(window, up, keys, at);
  PumpMessages();
}

void Mouse(TImage& image, int x, int y, TMouseButton button, Modifiers m, bool secondOfDouble) {
  switch (button) {
    case TMouseButton::mbLeft:
      PostMouse(WindowOf(image), WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, x, y, m, secondOfDouble);
      break;
    case TMouseButton::mbRight:
      PostMouse(WindowOf(image), WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, x, y, m, secondOfDouble);
      break;
    case TMouseButton::mbMiddle:
      PostMouse(WindowOf(image), WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON, x, y, m, secondOfDouble);
      break;
  }
}

// True for a check box too, which is a window of the same system class.
bool IsButton(HWND window) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  return _wcsicmp(name, L"Button") == 0;
}

}  // namespace

void Start(int&, char**) { win32::Start(); }
void Stop() {}
void ProcessEvents() { PumpMessages(); }

// What the control gives the desktop's accessibility interface: an image's
// description, which it keeps.
std::string AccessibleDescription(TControl& control) {
  const auto* image = dynamic_cast<const TImage*>(&control);
  return image ? image->AccessibleDescription() : std::string();
}

void Click(TControl& control) { ClickAt(control, control.Width() / 2, control.Height() / 2); }

// A button is clicked as a whole, so x and y count only for the other controls.
void ClickAt(TControl& control, int x, int y) {
  HWND window = WindowOf(control);
  if (IsButton(window)) {
    SendMessageW(window, BM_CLICK, 0, 0);  // the button's own press and release
    PumpMessages();
  } else {
    PostMouse(window, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, x, y, {}, false);
  }
}

void KeyClick(TControl& control, Key key, Modifiers modifiers) {
  // This makes the form remember the control, but moves the focus only if the form is active; the
  // direct call below moves it in either case.
  control.SetFocus();
  ::SetFocus(WindowOf(control));
  PostKey(WindowOf(control), key, modifiers);
}

void KeyClick(TForm& form, Key key, Modifiers modifiers) {
  // A focus in another form is passed over, and the key then goes to this form's own window.
  HWND focus = GetFocus();
  PostKey(focus && GetAncestor(focus, GA_ROOT) == WindowOf(form) ? focus : WindowOf(form), key,
          modifiers);
}

void Type(TControl& control, std::u32string_view text) {
  ::SetFocus(WindowOf(control));
  // One message for each UTF-16 unit: an emoji arrives as two.
  for (const wchar_t unit : Wide(text)) PostMessageW(WindowOf(control), WM_CHAR, unit, 1);
  PumpMessages();
}

void Press(TImage& image, int x, int y, TMouseButton button, Modifiers modifiers) {
  Mouse(image, x, y, button, modifiers, false);
}

// Posts only the second press and its release; a caller that wants the whole gesture calls Press
// first.
void DoubleClick(TImage& image, int x, int y, TMouseButton button, Modifiers modifiers) {
  Mouse(image, x, y, button, modifiers, true);
}

// A screen reader sets a field's value as the edit's text.
void SetTextAccessibly(TEdit& edit, std::u32string_view text) {
  SendMessageW(WindowOf(edit), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

void Paint(TControl& control) {
  RedrawWindow(WindowOf(control), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

bool Activate(TForm& form) {
  HWND window = WindowOf(form);
  SetForegroundWindow(window);
  SetActiveWindow(window);
  PumpMessages();
  return GetActiveWindow() == window;
}

TControl* FocusedControl() { return ControlOf(GetFocus()); }

void SetClipboardText(std::u32string_view text) {
  const std::wstring wide = Wide(text);
  // The clipboard takes movable memory, and the text needs its closing zero. The memory is freed
  // here only if the clipboard does not open; once handed over, it is the system's.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
  std::memcpy(GlobalLock(memory), wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(memory);
  if (!OpenClipboard(nullptr)) {
    GlobalFree(memory);
    return;
  }
  EmptyClipboard();
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

std::u32string ClipboardText() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return {};
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return Characters(text);
}

// Empty unless the clipboard holds an uncompressed 32-bit picture.
std::optional<TSurface> ClipboardPicture() {
  std::optional<TSurface> picture;
  if (!IsClipboardFormatAvailable(CF_DIB) || !OpenClipboard(nullptr)) return picture;
  if (HANDLE data = GetClipboardData(CF_DIB)) {
    const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(data));
    if (header && header->biBitCount == 32 && header->biCompression == BI_RGB) {
      const int width = header->biWidth,
                height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
      const auto* rows = reinterpret_cast<const uint32_t*>(
          reinterpret_cast<const unsigned char*>(header) + header->biSize);
      TSurface surface(width, height);
      for (int y = 0; y < height; ++y) {
        // A positive height means that the rows are stored bottom-up: with 3 rows, y 0 reads row
        // 2. At 32 bits a row needs no padding, so the width is the stride.
        const uint32_t* row = rows + size_t(header->biHeight < 0 ? y : height - 1 - y) * width;
        for (int x = 0; x < width; ++x) surface.SetPixel(x, y, row[x] & 0xFFFFFF);
      }
      picture = std::move(surface);
    }
    GlobalUnlock(data);
  }
  CloseClipboard();
  return picture;
}

}  // namespace platform::driver
