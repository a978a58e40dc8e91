#include "platform/Form.h"

#include "platform/Controls.h"
#include "platform/Dispatch.h"
#include "platform/Native.h"
#include "platform/win32/Win32.h"

namespace platform {
namespace win32 {
namespace {

// What the form's window remembers besides the form: which control had the
// focus when the window was last left, so that coming back puts it there.
struct FormState {
  TForm* form = nullptr;
  HWND focus = nullptr;
};

FormState* StateOf(HWND window) {
  return reinterpret_cast<FormState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(l);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    return DefWindowProcW(window, message, w, l);
  }
  FormState* state = StateOf(window);
  if (state == nullptr || state->form == nullptr) return DefWindowProcW(window, message, w, l);
  return Guarded([&]() -> LRESULT {
    TForm& form = *state->form;
    switch (message) {
      case WM_SIZE:
        if (form.OnResize) form.OnResize();
        return 0;
      case WM_COMMAND: {
        // A button's click; the dialog keys' IDOK and IDCANCEL (Return in a
        // field, Escape) come without a control and do nothing: there is no
        // default button.
        auto* button = dynamic_cast<TButton*>(ControlOf(reinterpret_cast<HWND>(l)));
        if (button && HIWORD(w) == BN_CLICKED) button->Clicked();
        return 0;
      }
      case WM_ERASEBKGND: {
        RECT r;
        GetClientRect(window, &r);
        FillRect(reinterpret_cast<HDC>(w), &r, form.Native().background);
        return 1;
      }
      case WM_CTLCOLORSTATIC:
      case WM_CTLCOLORBTN: {
        HDC dc = reinterpret_cast<HDC>(w);
        SetBkColor(dc, ColorRef(form.Color()));
        return reinterpret_cast<LRESULT>(form.Native().background);
      }
      case WM_ACTIVATE:
        if (LOWORD(w) == WA_INACTIVE) {
          HWND focus = GetFocus();
          if (focus && IsChild(window, focus)) state->focus = focus;
        } else if (state->focus && IsWindow(state->focus)) {
          SetFocus(state->focus);
          return 0;
        }
        break;
      case WM_SETFOCUS:
        if (state->focus && IsWindow(state->focus)) SetFocus(state->focus);
        return 0;
      case WM_CLOSE: form.Close(); return 0;
      default: break;
    }
    return DefWindowProcW(window, message, w, l);
  });
}

}  // namespace

const wchar_t* FormClass() {
  static const wchar_t* name = [] {
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.lpfnWndProc = FormProcedure;
    c.hInstance = Instance();
    // The program's icon, for the windows and the task bar: neither window
    // has one of its own.
    c.hIcon = LoadIconW(Instance(), L"MAINICON");
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    c.lpszClassName = L"TrigonForm";
    RegisterClassExW(&c);
    return L"TrigonForm";
  }();
  return name;
}

TForm* FormOf(HWND window) {
  HWND root = window ? GetAncestor(window, GA_ROOT) : nullptr;
  if (root == nullptr) return nullptr;
  wchar_t name[32] = {};
  GetClassNameW(root, name, 32);
  if (std::wstring_view(name) != L"TrigonForm") return nullptr;
  FormState* state = StateOf(root);
  return state ? state->form : nullptr;
}

void RememberFocus(TForm& form, HWND control) { StateOf(WindowOf(form))->focus = control; }

}  // namespace win32

using namespace win32;

// The window hears of the form once it is made: its first messages, sent
// while it is made, find no form and get the system's answers.
TForm::Impl* native::MakeForm(TForm& form, const FormDesign& design) {
  auto* impl = new TForm::Impl;
  auto* state = new FormState;
  const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  RECT frame{0, 0, Scaled(design.ClientWidth), Scaled(design.ClientHeight)};
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  if (design.Color == clBtnFace) {
    impl->background = GetSysColorBrush(COLOR_BTNFACE);
  } else {
    impl->background = CreateSolidBrush(ColorRef(design.Color));
    impl->ownsBackground = true;
  }
  impl->font = MsSansSerif(design.FontHeight);
  // The frame's top-left goes to the designed place, the client area has the
  // designed size.
  impl->window = CreateWindowExW(0, FormClass(), Wide(design.Caption).c_str(), style,
                                 Scaled(design.Left), Scaled(design.Top), frame.right - frame.left,
                                 frame.bottom - frame.top, nullptr, nullptr, Instance(), state);
  // The program's icon on the window itself too, where the task bar and the
  // window switcher ask for it.
  const HICON icon = LoadIconW(Instance(), L"MAINICON");
  SendMessageW(impl->window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  SendMessageW(impl->window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  state->form = &form;
  return impl;
}

void native::FormEnding(TForm& form) {
  if (FormState* state = StateOf(WindowOf(form))) state->form = nullptr;
}

void TForm::EndImpl::operator()(Impl* impl) const {
  FormState* state = StateOf(impl->window);
  DestroyWindow(impl->window);
  delete state;
  if (impl->ownsBackground) DeleteObject(impl->background);
  delete impl;
}

std::string TForm::Caption() const {
  const int n = GetWindowTextLengthW(WindowOf(*this));
  std::wstring text(size_t(n) + 1, L'\0');
  GetWindowTextW(WindowOf(*this), text.data(), n + 1);
  text.resize(size_t(n));
  return Utf8(text);
}

int TForm::ClientWidth() const {
  RECT r;
  GetClientRect(WindowOf(*this), &r);
  return (r.right - r.left) / Scale();
}

int TForm::ClientHeight() const {
  RECT r;
  GetClientRect(WindowOf(*this), &r);
  return (r.bottom - r.top) / Scale();
}

void TForm::SetClientSize(int width, int height) {
  HWND window = WindowOf(*this);
  RECT frame{0, 0, Scaled(width), Scaled(height)};
  AdjustWindowRectEx(&frame, DWORD(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                     DWORD(GetWindowLongPtrW(window, GWL_EXSTYLE)));
  SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Shown without taking the activation: the window that the user is in stays
// active, and a start-up state that the system gives the first window shown
// (maximised, say) goes to the main window, which the loop shows.
void TForm::Show() {
  ShowWindow(WindowOf(*this), IsWindowVisible(WindowOf(*this)) ? SW_SHOW : SW_SHOWNOACTIVATE);
}
void TForm::Hide() { ShowWindow(WindowOf(*this), SW_HIDE); }
bool TForm::Visible() const { return IsWindowVisible(WindowOf(*this)) != FALSE; }

TControl* TForm::FocusedControl() const {
  HWND focus = GetFocus();
  if (focus && IsChild(WindowOf(*this), focus)) return ControlOf(focus);
  FormState* state = StateOf(WindowOf(*this));
  return state && state->focus ? ControlOf(state->focus) : nullptr;
}

}  // namespace platform
