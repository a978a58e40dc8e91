#include "platform/Controls.h"

#include <algorithm>
#include <unordered_map>

#include "platform/Form.h"
#include "platform/Native.h"
#include "platform/win32/Accessible.h"
#include "platform/win32/Win32.h"

#include <commctrl.h>

namespace platform {
namespace win32 {
namespace {

// Which control of ours each window is: kept in the process, since a
// window property is a trip to the window server for every message.
std::unordered_map<HWND, TControl*>& Owners() {
  static std::unordered_map<HWND, TControl*> owners;
  return owners;
}

// The system's edit procedure, which ours hands every other message to. A
// subclass of the common controls' kind would look up its data in a window
// property at every message, which costs some 200 us a message under Wine.
WNDPROC systemEdit = nullptr;

// A new control's window, a child of the form's window at its place, in the
// form's font unless it has one of its own.
TControl::NativePart Made(TForm* parent, TRect bounds, const wchar_t* windowClass,
                          std::wstring_view text, DWORD style, DWORD exStyle = 0,
                          HFONT ownFont = nullptr) {
  TControl::NativePart impl(new TControl::Impl);
  impl->id = parent->Native().nextId++;
  impl->font = ownFont;
  impl->window = CreateWindowExW(
      exStyle, windowClass, std::wstring(text).c_str(), WS_CHILD | WS_VISIBLE | style,
      Scaled(bounds.Left), Scaled(bounds.Top), Scaled(bounds.Width), Scaled(bounds.Height),
      WindowOf(*parent), reinterpret_cast<HMENU>(INT_PTR(impl->id)), Instance(), nullptr);
  SendMessageW(impl->window, WM_SETFONT,
               reinterpret_cast<WPARAM>(ownFont ? ownFont : parent->Native().font), FALSE);
  return impl;
}

std::wstring TextOf(HWND window) {
  const int n = GetWindowTextLengthW(window);
  std::wstring text(size_t(n) + 1, L'\0');
  const int got = GetWindowTextW(window, text.data(), n + 1);
  text.resize(size_t(std::max(got, 0)));
  return text;
}

// A paste into an edit takes the first line of the clipboard's text, in
// place of the selection.
void PasteFirstLine(HWND edit) {
  if (!OpenClipboard(edit)) return;
  std::wstring text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  const std::u32string all = Characters(text);
  const std::wstring line = Wide(PastedLine(all));
  SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(line.c_str()));
}

LRESULT CALLBACK EditProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  // Ctrl+A selects the whole text, as in the other desktops' fields (the
  // system's edit does so only in some versions).
  if (message == WM_KEYDOWN && w == 'A' && GetKeyState(VK_CONTROL) < 0 &&
      GetKeyState(VK_MENU) >= 0 && GetKeyState(VK_SHIFT) >= 0) {
    SendMessageW(window, EM_SETSEL, 0, -1);
    return 0;
  }
  if (message == WM_CHAR && w == 0x01) return 0;  // the Ctrl+A character: already done
  LRESULT answer = 0;
  if (message == WM_GETOBJECT && AnswerGetObject(window, w, l, &answer)) return answer;
  if (message == WM_PASTE) {
    return Guarded([&]() -> LRESULT {
      if ((GetWindowLongPtrW(window, GWL_STYLE) & ES_READONLY) == 0) PasteFirstLine(window);
      return 0;
    });
  }
  return CallWindowProcW(systemEdit, window, message, w, l);
}

// The system's button procedure, behind ours: a button and the check box
// answer a reader with their roles, and the check box with its name and
// state, which the system's object of a button does not always know (Wine's
// calls every button a plain client, and the check box's name would be its
// hidden caption).
WNDPROC systemButton = nullptr;

LRESULT CALLBACK ButtonProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  LRESULT answer = 0;
  if (message == WM_GETOBJECT && AnswerGetObject(window, w, l, &answer)) return answer;
  return CallWindowProcW(systemButton, window, message, w, l);
}

// Puts our procedure in front of a button's.
void Answer(HWND button) {
  const auto previous = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ButtonProcedure)));
  if (systemButton == nullptr) systemButton = previous;
}

}  // namespace

TControl* ControlOf(HWND window) {
  const auto it = Owners().find(window);
  return it == Owners().end() ? nullptr : it->second;
}

}  // namespace win32

using namespace win32;

// Each kind is a window of the system's classes, or ours for the image (at
// no place: its form gives it one), with the settings of its kind.
TControl::NativePart native::MakeControl(TControl*, TForm& form, ControlKind kind, TRect bounds,
                                         std::string_view text, int fontHeight) {
  TControl::NativePart impl;
  switch (kind) {
    case ControlKind::Button:
      impl = Made(&form, bounds, L"BUTTON", Wide(text), BS_PUSHBUTTON | WS_TABSTOP);
      Answer(impl->window);
      break;
    case ControlKind::Edit:
      impl =
          Made(&form, bounds, L"EDIT", Wide(text), ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE);
      // No limit of its own: the system's default of 32,767 characters would
      // silently drop the rest of a long paste. 0 asks for the largest.
      SendMessageW(impl->window, EM_SETLIMITTEXT, 0, 0);
      {
        const auto previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
            impl->window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EditProcedure)));
        if (systemEdit == nullptr) systemEdit = previous;
      }
      break;
    case ControlKind::CheckBox:
      impl = Made(&form, bounds, L"BUTTON", Wide(text), BS_AUTOCHECKBOX | WS_TABSTOP);
      Answer(impl->window);
      break;
    case ControlKind::StaticText:
      impl = Made(&form, bounds, L"STATIC", Wide(text), SS_LEFT, 0, MsSansSerif(fontHeight));
      break;
    case ControlKind::Image: impl = ImageWindow(form); break;
  }
  return impl;
}

std::string native::Text(const TControl& control) { return Utf8(TextOf(WindowOf(control))); }

// The control

void native::ControlMade(TControl& control) { Owners()[WindowOf(control)] = &control; }

void TControl::EndImpl::operator()(Impl* impl) const {
  Owners().erase(impl->window);
  DestroyWindow(impl->window);
  delete impl;
}

TRect TControl::Bounds() const {
  RECT r;
  GetWindowRect(WindowOf(*this), &r);
  MapWindowPoints(nullptr, GetParent(WindowOf(*this)), reinterpret_cast<POINT*>(&r), 2);
  const int k = Scale();
  return {r.left / k, r.top / k, (r.right - r.left) / k, (r.bottom - r.top) / k};
}

void TControl::SetBounds(TRect b) {
  MoveWindow(WindowOf(*this), Scaled(b.Left), Scaled(b.Top), Scaled(b.Width), Scaled(b.Height),
             TRUE);
}

int TControl::FontHeight() const {
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(WindowOf(*this), WM_GETFONT, 0, 0));
  LOGFONTW f{};
  if (font == nullptr || GetObjectW(font, sizeof f, &f) == 0) return 0;
  return (f.lfHeight < 0 ? -f.lfHeight : f.lfHeight) / Scale();
}

bool TControl::Focused() const { return GetFocus() == WindowOf(*this); }

void TControl::SetFocus() {
  // A form that is not active takes the focus when it next is.
  RememberFocus(*Parent(), WindowOf(*this));
  if (GetActiveWindow() == WindowOf(*Parent())) ::SetFocus(WindowOf(*this));
}

// A reader asks for it (Accessible.cpp).
void native::Name(TControl&, const std::string&) {}

void SetTabOrder(std::initializer_list<TControl*> controls) {
  // Tab walks the tab stops in the windows' order: each control goes after
  // the one before it.
  HWND previous = nullptr;
  for (TControl* control : controls) {
    HWND window = WindowOf(*control);
    SetWindowPos(window, previous ? previous : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    previous = window;
  }
}

// The button

void TButton::Click() { SendMessageW(WindowOf(*this), BM_CLICK, 0, 0); }

// The edit

std::u32string TEdit::Characters() const { return win32::Characters(TextOf(WindowOf(*this))); }
void TEdit::SetText(std::string_view utf8) { SetWindowTextW(WindowOf(*this), Wide(utf8).c_str()); }
void TEdit::SetText(std::u32string_view text) {
  SetWindowTextW(WindowOf(*this), Wide(text).c_str());
}

// The edit counts its caret in UTF-16 units: a character beyond the first
// plane (an emoji, say) is two of them.
size_t TEdit::CaretPosition() const {
  DWORD start = 0, end = 0;
  SendMessageW(WindowOf(*this), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  const std::wstring text = TextOf(WindowOf(*this));
  return win32::Characters(std::wstring_view(text).substr(0, std::min<size_t>(end, text.size())))
      .size();
}

void TEdit::SetCaretPosition(size_t characters) {
  const std::u32string all = win32::Characters(TextOf(WindowOf(*this)));
  const size_t units =
      Wide(std::u32string_view(all).substr(0, std::min(characters, all.size()))).size();
  SendMessageW(WindowOf(*this), EM_SETSEL, units, units);
  SendMessageW(WindowOf(*this), EM_SCROLLCARET, 0, 0);
}

std::string TEdit::SelectedText() const {
  DWORD start = 0, end = 0;
  SendMessageW(WindowOf(*this), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  const std::wstring text = TextOf(WindowOf(*this));
  if (start >= end || end > text.size()) return {};
  return Utf8(std::wstring_view(text).substr(start, end - start));
}

void TEdit::PasteFromClipboard() { SendMessageW(WindowOf(*this), WM_PASTE, 0, 0); }

// The check box

bool TCheckBox::Checked() const {
  return SendMessageW(WindowOf(*this), BM_GETCHECK, 0, 0) == BST_CHECKED;
}
void TCheckBox::SetChecked(bool checked) {
  SendMessageW(WindowOf(*this), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace platform
