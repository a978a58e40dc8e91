// Start-up on Windows, Trigon beside a bare Win32 program with the same
// controls: each started in turn, the time from its start to the moment its
// first window is visible, then ended. Prints the medians and their ratio.
//
// Usage: startup_win32 TRIGON.EXE BARE.EXE [RUNS]
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Search {
  DWORD pid;
  bool visible = false;
};

BOOL CALLBACK FindVisible(HWND window, LPARAM param) {
  auto* s = reinterpret_cast<Search*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (pid == s->pid && IsWindowVisible(window) && GetWindowTextLengthW(window) > 0) {
    s->visible = true;
    return FALSE;
  }
  return TRUE;
}

// Milliseconds from the start of the program to its first visible window;
// negative when none shows within 20 s.
double TimeToFirstWindow(const std::wstring& program) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  std::wstring command = L"\"" + program + L"\"";
  const auto begin = std::chrono::steady_clock::now();
  if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &info))
    return -1;
  double ms = -1;
  for (;;) {
    Search s{info.dwProcessId};
    EnumWindows(FindVisible, reinterpret_cast<LPARAM>(&s));
    const double now =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    if (s.visible) {
      ms = now;
      break;
    }
    if (now > 20000) break;
    Sleep(0);
  }
  TerminateProcess(info.hProcess, 0);
  WaitForSingleObject(info.hProcess, 5000);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return ms;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_win32 TRIGON.EXE BARE.EXE [RUNS]\n");
    return 2;
  }
  const int runs = argc > 3 ? _wtoi(argv[3]) : 31;
  std::vector<double> trigon, bare;
  TimeToFirstWindow(argv[1]);  // the first start fills the caches for both
  TimeToFirstWindow(argv[2]);
  for (int i = 0; i < runs; ++i) {
    const double t = TimeToFirstWindow(argv[1]), b = TimeToFirstWindow(argv[2]);
    if (t < 0 || b < 0) {
      std::fprintf(stderr, "startup_win32: a program showed no window\n");
      return 1;
    }
    trigon.push_back(t);
    bare.push_back(b);
  }
  const double t = Median(trigon), b = Median(bare);
  std::printf("trigon.exe / bare_win32.exe %.1f %.1f %.3f\n", t, b, t / b);
  return 0;
}
