/*
 * Starts the program under test, finds its two top-level windows, and drives and observes them
 * from outside its process. The constructor stores the process and window handles that the other
 * methods build on, so a test checks Started() before using them. Input goes through SendInput to
 * whatever window is in front, and results are read back through window messages, the thread's GUI
 * state or a copy of the screen. The other process reacts in its own time, so waits for windows
 * and for the pointer poll through WaitUntil.
 */
#include "Program.h"

#include <chrono>
#include <thread>

namespace e2e {
namespace {

struct Found {
  DWORD pid;
  const wchar_t* windowClass;
  const wchar_t* caption;
  HWND window = nullptr;
};

// Returning FALSE ends the enumeration at the first match; TRUE goes on to the next window. The
// process id is compared first, so other programs with the same class and caption are passed over.
BOOL CALLBACK FindTopLevel(HWND window, LPARAM param) {
  auto* f = reinterpret_cast<Found*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (pid != f->pid) return TRUE;
  wchar_t name[64] = {}, caption[256] = {};
  GetClassNameW(window, name, 64);
  GetWindowTextW(window, caption, 256);
  if (std::wstring(name) == f->windowClass && std::wstring(caption) == f->caption) {
    f->window = window;
    return FALSE;
  }
  return TRUE;
}

HWND TopLevel(DWORD pid, const wchar_t* windowClass, const wchar_t* caption) {
  Found f{pid, windowClass, caption};
  // EnumWindows returns only after its callbacks are done, so the pointer to the local `f` stays
  // valid throughout. Without a match, `window` keeps its null.
  EnumWindows(FindTopLevel, reinterpret_cast<LPARAM>(&f));
  return f.window;
}

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> all;
  // Descendants at every depth are visited, not just direct children, so ControlAt and Button also
  // find nested controls.
  EnumChildWindows(
      parent,
      [](HWND child, LPARAM param) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(param)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&all));
  return all;
}

void Send(std::vector<INPUT>& inputs) {
  SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
  inputs.clear();
}

}  // namespace

std::wstring ProgramPath() {
  wchar_t given[MAX_PATH] = {};
  if (GetEnvironmentVariableW(L"TRIGON_EXE", given, MAX_PATH) > 0) return given;
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path(self);
  // The separator is kept: in C:\t\e2e.exe the last one is at index 4, so the first 5 characters,
  // C:\t\, stay. With no separator, npos + 1 wraps to 0 and the bare file name is left.
  return path.substr(0, path.find_last_of(L"\\/") + 1) + L"trigon.exe";
}

bool WaitUntil(const std::function<bool()>& done, int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    // The condition is tested before the deadline, so it runs at least once even with `ms` 0. With
    // 50 ms, the tests fall at about 0, 20, 40 and 60 ms, and the last one ends the wait.
    if (done()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

Program::Program(int showState, const std::wstring& path) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // Zero is a real show state (SW_HIDE), so only a negative value means that none was asked for.
  if (showState >= 0) {
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = WORD(showState);
  }
  // The quotes keep a path with spaces together as one argument. CreateProcessW may write to the
  // command line, so it gets a buffer of its own.
  std::wstring command = L"\"" + path + L"\"";
  if (!CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &info_))
    return;
  WaitForInputIdle(info_.hProcess, 15000);
  // An idle process need not have both windows up yet, hence the polling. Each round looks both
  // handles up afresh and stores them in the members.
  WaitUntil([&] {
    panel_ = TopLevel(info_.dwProcessId, L"TrigonForm", L"Control Panel");
    plane_ = TopLevel(info_.dwProcessId, L"TrigonForm", L"Graphic Plane");
    return panel_ && plane_ && IsWindowVisible(panel_);
  });
}

Program::~Program() {
  if (info_.hProcess) {
    if (Running()) {
      TerminateProcess(info_.hProcess, 99);
      // TerminateProcess only begins the ending; the wait lets the process be gone before the next
      // test starts one.
      WaitForSingleObject(info_.hProcess, 5000);
    }
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
  }
}

HWND Program::Area() const { return GetWindow(plane_, GW_CHILD); }

HWND Program::ControlAt(int x, int y, int scale) const {
  for (HWND child : Children(panel_)) {
    RECT r;
    GetWindowRect(child, &r);
    // Passing 2 points converts both corners of the rectangle from screen to panel coordinates.
    // The match is then exact: a design x of 10 with scale 2 needs a left edge of 20.
    MapWindowPoints(nullptr, panel_, reinterpret_cast<POINT*>(&r), 2);
    if (r.left == x * scale && r.top == y * scale) return child;
  }
  return nullptr;
}

HWND Program::Button(const std::wstring& caption) const {
  for (HWND child : Children(panel_)) {
    wchar_t name[32] = {};
    GetClassNameW(child, name, 32);
    // Window class names ignore case, so the comparison does too. The caption must match exactly,
    // including any & that marks an access key.
    if (_wcsicmp(name, L"Button") == 0 && Text(child) == caption) return child;
  }
  return nullptr;
}

RECT Program::ClientOnScreen(HWND window) const {
  RECT r;
  GetClientRect(window, &r);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void Program::Click(HWND window, int x, int y) {
  // SendInput addresses no window, so the top-level ancestor has to be in front to receive the
  // input.
  SetForegroundWindow(GetAncestor(window, GA_ROOT));
  const RECT client = ClientOnScreen(window);
  const int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
  std::vector<INPUT> inputs(3);
  for (INPUT& in : inputs) in.type = INPUT_MOUSE;
  // Absolute positions run from 0 to 65535 across the screen; the centre of
  // the pixel is aimed at, so that rounding lands on it.
  const LONG ax = LONG(((client.left + x) * 65536LL + 32768) / screenW);
  // With a screen height of 1080, pixel 100 gives (6553600 + 32768) / 1080 = 6098, which maps back
  // to 100.49 and so to pixel 100. The LL constant keeps the product in 64 bits.
  const LONG ay = LONG(((client.top + y) * 65536LL + 32768) / screenH);
  inputs[0].mi = {ax, ay, 0, MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, 0, 0};
  inputs[1].mi = {ax, ay, 0, MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE, 0, 0};
  inputs[2].mi = {ax, ay, 0, MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE, 0, 0};
  // The pointer is moved first, and pressed only once it stands there: a
  // press sent with the move can be taken at the pointer's old place. The
  // press and the release carry the place too, since a late report of an
  // earlier move can still put the pointer back under Wine.
  std::vector<INPUT> move(inputs.begin(), inputs.begin() + 1),
      press(inputs.begin() + 1, inputs.end());
  Send(move);
  WaitUntil(
      [&] {
        POINT at;
        return GetCursorPos(&at) && at.x == client.left + x && at.y == client.top + y;
      },
      2000);
  Send(press);
}

void Program::Keys(HWND window, const std::vector<WORD>& keys) {
  SetForegroundWindow(GetAncestor(window, GA_ROOT));
  std::vector<INPUT> inputs;
  for (WORD vk : keys) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    inputs.push_back(in);
  }
  // Releases run backwards, so modifiers are held around the other keys: Ctrl, A becomes Ctrl
  // down, A down, A up, Ctrl up.
  for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = *it;
    in.ki.dwFlags = KEYEVENTF_KEYUP;
    inputs.push_back(in);
  }
  Send(inputs);
}

std::wstring Program::Text(HWND window) const {
  const LRESULT n = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  // The length leaves out the terminating null, so the buffer has one more place. The reported
  // length may exceed the real one, so the text is cut to the count actually copied.
  std::wstring text(size_t(n) + 1, L'\0');
  const LRESULT got = SendMessageW(window, WM_GETTEXT, WPARAM(n + 1), LPARAM(text.data()));
  text.resize(size_t(got));
  return text;
}

HWND Program::Focus() const {
  GUITHREADINFO gui{};
  gui.cbSize = sizeof gui;
  // GetFocus sees only the calling thread's queue, so the state is asked of the program's first
  // thread. The call fails unless cbSize is set.
  return GetGUIThreadInfo(info_.dwThreadId, &gui) ? gui.hwndFocus : nullptr;
}

HWND Program::Active() const {
  GUITHREADINFO gui{};
  gui.cbSize = sizeof gui;
  return GetGUIThreadInfo(info_.dwThreadId, &gui) ? gui.hwndActive : nullptr;
}

Picture Program::Screen(HWND window) const {
  const RECT r = ClientOnScreen(window);
  Picture p;
  p.width = r.right - r.left;
  p.height = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = p.width;
  // A negative height makes the rows run top to bottom, as Picture::At expects.
  info.bmiHeader.biHeight = -p.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, p.width, p.height, screen, r.left, r.top, SRCCOPY);
  // GDI may batch drawing, so it is flushed before the bits are read directly. The pixels are
  // copied out before DeleteObject, which frees them.
  GdiFlush();
  const auto* px = static_cast<const uint32_t*>(bits);
  p.pixels.assign(px, px + size_t(p.width) * size_t(p.height));
  // The top byte carries no colour and is cleared, so that pixels compare equal to plain
  // 0x00RRGGBB values.
  for (uint32_t& v : p.pixels) v &= 0xFFFFFF;
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return p;
}

bool Program::Running() const {
  DWORD code = 0;
  return info_.hProcess && GetExitCodeProcess(info_.hProcess, &code) && code == STILL_ACTIVE;
}

int Program::ExitCode(int ms) {
  // A wait that fails, as on the null handle left by a failed start, gives -1 just like one that
  // times out.
  if (WaitForSingleObject(info_.hProcess, DWORD(ms)) != WAIT_OBJECT_0) return -1;
  DWORD code = 0;
  GetExitCodeProcess(info_.hProcess, &code);
  return int(code);
}

HWND Program::ErrorBox(int ms) const {
  HWND box = nullptr;
  WaitUntil(
      [&] {
        // #32770 is the system's dialog class, which message boxes use; process id and caption
        // narrow it to this program's box.
        return (box = TopLevel(info_.dwProcessId, L"#32770", L"trigon")) != nullptr &&
               IsWindowVisible(box);
      },
      ms);
  return box;
}

std::wstring BoxText(HWND box) {
  // The message is the box's static text with the id 0xFFFF.
  wchar_t text[4096] = {};
  GetDlgItemTextW(box, 0xFFFF, text, 4096);
  return text;
}

}  // namespace e2e
