// The floor for start-up on Windows: a bare Win32 program with the same kinds
// and numbers of controls as Trigon, at the same places, and nothing of
// Trigon's own (no forms from designs, no fonts by name, no icon, no drawing
// surface until a paint), and the same manifest (bare.rc). tools/bench times
// both side by side.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <commctrl.h>

namespace {

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      EndPaint(window, &paint);
      return 0;
    }
    case WM_CLOSE: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(window, message, w, l);
  }
}

HWND Top(const wchar_t* caption, int x, int y, int width, int height) {
  RECT frame{0, 0, width, height};
  AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
  return CreateWindowExW(0, L"Bare", caption, WS_OVERLAPPEDWINDOW, x, y, frame.right - frame.left,
                         frame.bottom - frame.top, nullptr, nullptr, GetModuleHandleW(nullptr),
                         nullptr);
}

void Child(const wchar_t* kind, const wchar_t* text, DWORD style, HWND parent, int x, int y,
           int width, int height) {
  CreateWindowExW(0, kind, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
                  nullptr, GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  WNDCLASSEXW c{};
  c.cbSize = sizeof c;
  c.lpfnWndProc = Procedure;
  c.hInstance = instance;
  c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  c.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  c.lpszClassName = L"Bare";
  RegisterClassExW(&c);

  HWND plane = Top(L"Plane", 301, 48, 466, 453);
  Child(L"STATIC", L"", SS_WHITERECT, plane, 0, 0, 466, 453);
  HWND panel = Top(L"Panel", 109, 47, 183, 303);
  for (int i = 0; i < 3; ++i)
    Child(L"BUTTON", L"Button", BS_PUSHBUTTON, panel, 7 + 60 * i, 13, 50, 27);
  for (int i = 0; i < 10; ++i)
    Child(L"EDIT", L"-20", ES_AUTOHSCROLL, panel, 30 + 78 * (i % 2), 78 + 26 * (i / 2), 65, 21);
  Child(L"BUTTON", L"", BS_AUTOCHECKBOX, panel, 10, 254, 14, 13);
  for (int i = 0; i < 9; ++i) Child(L"STATIC", L"A=", SS_LEFT, panel, 4, 52 + 22 * i, 20, 20);
  ShowWindow(plane, SW_SHOWNOACTIVATE);
  ShowWindow(panel, show);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
