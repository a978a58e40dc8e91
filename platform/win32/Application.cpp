#include "platform/Application.h"

#include <cstdlib>

#include "platform/Controls.h"
#include "platform/Dispatch.h"
#include "platform/Native.h"
#include "platform/Title.h"
#include "platform/win32/Application.h"
#include "platform/win32/Win32.h"

#include <commctrl.h>

namespace platform {

namespace win32 {
namespace {

// The box of a fault: a stop icon and one OK button (Escape closes it too);
// all the program's windows take no input while it shows, and the window
// that was active before it is active again after it.
void ErrorBox(const std::string& caption, const std::string& text) {
  HWND previous = GetActiveWindow();
  MessageBoxW(nullptr, Wide(text).c_str(), Wide(caption).c_str(),
              MB_OK | MB_ICONSTOP | MB_TASKMODAL);
  if (previous && IsWindow(previous)) SetActiveWindow(previous);
}

// The executable's file name: the title rule reads what follows the last
// "\" or "/".
std::string ExecutableName() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    if (n < path.size()) {
      path.resize(n);
      break;
    }
    path.resize(path.size() * 2);
  }
  const size_t slash = path.find_last_of(L"\\/");
  return Utf8(slash == std::wstring::npos ? path : path.substr(slash + 1));
}

}  // namespace

void Start() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  SetApplicationTitle(TitleFromPath(ExecutableName()));
  InstallErrorBox(ErrorBox);
  FormClass();
  ImageClass();
}

bool TakeKeyboardMessage(MSG& message) {
  if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST) return false;
  if (TakeCopyKey(message)) return true;
  // Return, and the keypad's Enter, on a focused button click it (once, not
  // again while the key repeats); the dialog keys below would press the
  // default button instead, and there is none.
  if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN &&
      GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_MENU) >= 0) {
    if (auto* button = dynamic_cast<TButton*>(ControlOf(message.hwnd))) {
      if ((message.lParam & (1 << 30)) == 0) button->Click();
      return true;
    }
  }
  // Tab and Shift+Tab between the tab stops, Space on a focused button, as
  // in a dialog; Return elsewhere and Escape reach no button.
  HWND root = GetAncestor(message.hwnd, GA_ROOT);
  return root && FormOf(root) && IsDialogMessageW(root, &message);
}

void PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(int(message.wParam));  // for the loop that owns it
      return;
    }
    if (TakeKeyboardMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace win32

using namespace win32;

void native::StartApplication(int&, char**) { Start(); }
void native::StopApplication() {}

// The windows take the icon resource "MAINICON" that the executable carries.
void TApplication::SetIcon(const char* const*) {}

// The state the program was started in: maximised gives the main window
// maximised; minimised without activation gives the whole application
// minimised.
void native::ShowMainForm(const std::vector<TForm*>& forms) {
  TForm* main = forms.front();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  const bool given = (startup.dwFlags & STARTF_USESHOWWINDOW) != 0;
  const WORD state = given ? startup.wShowWindow : WORD(SW_SHOWNORMAL);
  if (state == SW_SHOWMINNOACTIVE || state == SW_MINIMIZE || state == SW_SHOWMINIMIZED) {
    for (TForm* form : forms)
      if (form != main && form->Visible()) ShowWindow(WindowOf(*form), SW_SHOWMINNOACTIVE);
    ShowWindow(WindowOf(*main), SW_SHOWMINNOACTIVE);
  } else {
    ShowWindow(WindowOf(*main), state == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOW);
    SetForegroundWindow(WindowOf(*main));
    SetActiveWindow(WindowOf(*main));
  }
}

void native::RunLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (TakeKeyboardMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void native::EndLoop() { PostQuitMessage(0); }
void native::EndProcess(int code) { std::exit(code); }
const bool native::kHaltKeepsForms = false;

}  // namespace platform
