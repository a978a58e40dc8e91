// The real trigon.exe, started and used as a user does, checked through the
// Windows API only: the windows' places and sizes, the focus, the picture on
// the screen against the Linux one, picking, the error box, the ways out and
// their exit codes, the start-up show states, a long paste, the icon and a
// scaled screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "Program.h"

namespace e2e {
namespace {

// The desktop's scale that the run expects (TRIGON_EXPECT_SCALE, 1 unless
// set): tools/test-windows runs these tests again on a screen of 192 dpi.
int ExpectedScale() {
  wchar_t value[8] = {};
  return GetEnvironmentVariableW(L"TRIGON_EXPECT_SCALE", value, 8) > 0 ? _wtoi(value) : 1;
}

struct Reference {
  int width = 0, height = 0;
  std::vector<RECT> cells;
  std::vector<uint32_t> pixels;
  bool InCell(int x, int y) const {
    for (const RECT& c : cells)
      if (x >= c.left && x < c.right && y >= c.top && y < c.bottom) return true;
    return false;
  }
};

// A picture written by trigon_reference_picture, named by the environment.
bool ReadReference(const wchar_t* variable, Reference* r) {
  wchar_t path[MAX_PATH] = {};
  if (GetEnvironmentVariableW(variable, path, MAX_PATH) == 0) return false;
  char narrow[MAX_PATH] = {};
  WideCharToMultiByte(CP_UTF8, 0, path, -1, narrow, MAX_PATH, nullptr, nullptr);
  std::ifstream in(narrow);
  size_t n = 0;
  if (!(in >> r->width >> r->height >> n)) return false;
  for (size_t i = 0; i < n; ++i) {
    long long x, y, w, h;
    in >> x >> y >> w >> h;
    r->cells.push_back({LONG(x), LONG(y), LONG(x + w), LONG(y + h)});
  }
  std::string row;
  for (int y = 0; y < r->height && in >> row; ++y)
    for (int x = 0; x < r->width; ++x)
      r->pixels.push_back(uint32_t(std::stoul(row.substr(size_t(x) * 6, 6), nullptr, 16)));
  return in && r->pixels.size() == size_t(r->width) * size_t(r->height);
}

constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF;

// Design places: the panel's buttons and the field A x.
constexpr POINT kDraw{7 + 42 / 2, 13 + 27 / 2}, kClear{56 + 73 / 2, 13 + 27 / 2},
    kExit{132 + 37 / 2, 13 + 27 / 2};
constexpr POINT kPresses[] = {{84, 370}, {211, 123}, {296, 226}};

class EndToEnd : public testing::Test {
 protected:
  const int k = ExpectedScale();
  // A design position on the screen's scale, at the middle of its block.
  int At(int design) const { return design * k + k / 2; }
  void ClickPanel(Program& p, POINT at) { p.Click(p.Panel(), At(at.x), At(at.y)); }
  void ClickPlane(Program& p, POINT at) { p.Click(p.Area(), At(at.x), At(at.y)); }
  // The surface pixel (x, y) as the screen shows it: the block's top-left.
  static uint32_t Pixel(const Picture& s, int x, int y, int k) { return s.At(x * k, y * k); }
};

TEST_F(EndToEnd, WindowsAtTheirPlacesWithTheFocusOnDraw) {
  Program p;
  ASSERT_TRUE(p.Started());
  struct Row {
    const char* name;
    HWND window;
    int left, top, width, height;
  } rows[] = {{"panel", p.Panel(), 109, 47, 183, 303}, {"plane", p.Plane(), 301, 48, 466, 453}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RECT frame, client;
    GetWindowRect(row.window, &frame);
    GetClientRect(row.window, &client);
    EXPECT_EQ(frame.left, row.left * k);
    EXPECT_EQ(frame.top, row.top * k);
    EXPECT_EQ(client.right, row.width * k);
    EXPECT_EQ(client.bottom, row.height * k);
    EXPECT_TRUE(IsWindowVisible(row.window));
  }
  ASSERT_TRUE(WaitUntil([&] { return p.Focus() == p.Button(L"Draw"); }))
      << "the focus is not on Draw";
  EXPECT_EQ(p.Active(), p.Panel());
}

// Space on the focused Draw; the picture on the screen is the one the
// program draws on Windows, everywhere, and the Linux one outside the label
// cells of either desktop, whose glyphs are each desktop's fonts' own.
TEST_F(EndToEnd, InitialDrawIsTheLinuxPictureOutsideTheLabels) {
  Reference linux, windows;
  ASSERT_TRUE(ReadReference(L"TRIGON_LINUX_PICTURE", &linux)) << "TRIGON_LINUX_PICTURE";
  ASSERT_TRUE(ReadReference(L"TRIGON_WINDOWS_PICTURE", &windows)) << "TRIGON_WINDOWS_PICTURE";
  ASSERT_EQ(linux.width, 466);
  ASSERT_EQ(linux.height, 453);
  Program p;
  ASSERT_TRUE(p.Started());
  p.Keys(p.Panel(), {VK_SPACE});
  Picture s;
  ASSERT_TRUE(WaitUntil([&] {
    s = p.Screen(p.Area());
    return s.width == 466 * k && Pixel(s, 84, 370, k) == kBlue && Pixel(s, 300, 329, k) == kRed;
  })) << "Draw's picture did not show";
  int differentFromWindows = 0, differentFromLinux = 0, compared = 0, blocksBroken = 0;
  for (int y = 0; y < 453; ++y)
    for (int x = 0; x < 466; ++x) {
      const uint32_t shown = Pixel(s, x, y, k);
      for (int dy = 0; dy < k; ++dy)
        for (int dx = 0; dx < k; ++dx) blocksBroken += s.At(x * k + dx, y * k + dy) != shown;
      differentFromWindows += shown != windows.pixels[size_t(y) * 466 + x];
      if (linux.InCell(x, y) || windows.InCell(x, y)) continue;
      ++compared;
      differentFromLinux += shown != linux.pixels[size_t(y) * 466 + x];
    }
  EXPECT_EQ(differentFromWindows, 0);
  EXPECT_EQ(differentFromLinux, 0) << "of " << compared << " pixels outside the label cells";
  EXPECT_EQ(blocksBroken, 0) << "a surface pixel is not a whole " << k << " x " << k << " block";
  EXPECT_GT(compared, 466 * 453 * 9 / 10);
}

TEST_F(EndToEnd, ThreePicksWriteTheFields) {
  Program p;
  ASSERT_TRUE(p.Started());
  const HWND fields[] = {p.ControlAt(30, 78, k),  p.ControlAt(108, 78, k),
                         p.ControlAt(30, 104, k), p.ControlAt(108, 104, k),
                         p.ControlAt(30, 130, k), p.ControlAt(108, 130, k)};
  const std::wstring expected[] = {L"-20.172", L" -9.845", L"  9.807",
                                   L" 50.132", L" 29.871", L" 25.121"};
  for (HWND f : fields) ASSERT_NE(f, nullptr);
  // Each pick is taken before the next click, as a user's are.
  for (int i = 0; i < 3; ++i) {
    ClickPlane(p, kPresses[i]);
    EXPECT_TRUE(WaitUntil([&] { return p.Text(fields[2 * i + 1]) == expected[2 * i + 1]; }))
        << "pick " << i;
  }
  for (int i = 0; i < 6; ++i) EXPECT_EQ(p.Text(fields[i]), expected[i]) << "field " << i;
  const Picture s = p.Screen(p.Area());
  EXPECT_EQ(Pixel(s, 82, 368, k), kBlue) << "picked A";
}

// Return and the keypad's Enter on the focused Draw press it; Return in a
// field presses nothing, since there is no default button; Tab walks from
// Clear Image, the last tab stop, round to Draw and on to the field A x.
TEST_F(EndToEnd, ReturnPressesTheFocusedButtonOnly) {
  Program p;
  ASSERT_TRUE(p.Started());
  HWND ax = p.ControlAt(30, 78, k);
  ASSERT_NE(ax, nullptr);
  auto drawn = [&] { return Pixel(p.Screen(p.Area()), 84, 370, k) == kBlue; };
  struct Row {
    const char* name;
    bool keypad;
  } rows[] = {{"Return", false}, {"keypad Enter", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ClickPanel(p, kClear);
    ASSERT_TRUE(WaitUntil([&] { return !drawn(); }));
    // Clear Image has the focus now, the last tab stop; Tab wraps to Draw.
    p.Keys(p.Panel(), {VK_TAB});
    ASSERT_TRUE(WaitUntil([&] { return p.Focus() == p.Button(L"Draw"); }));
    if (row.keypad) {
      INPUT enter[2] = {};
      enter[0].type = enter[1].type = INPUT_KEYBOARD;
      enter[0].ki.wVk = enter[1].ki.wVk = VK_RETURN;
      enter[0].ki.dwFlags = KEYEVENTF_EXTENDEDKEY;  // the keypad's Enter
      enter[1].ki.dwFlags = KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP;
      SetForegroundWindow(p.Panel());
      SendInput(2, enter, sizeof(INPUT));
    } else {
      p.Keys(p.Panel(), {VK_RETURN});
    }
    EXPECT_TRUE(WaitUntil(drawn)) << "Draw was not pressed";
  }
  ClickPanel(p, kClear);
  ASSERT_TRUE(WaitUntil([&] { return !drawn(); }));
  p.Keys(p.Panel(), {VK_TAB});  // from Clear Image to Draw
  p.Keys(p.Panel(), {VK_TAB});  // to A x
  ASSERT_TRUE(WaitUntil([&] { return p.Focus() == ax; })) << "Tab from Draw does not reach A x";
  // Return, then a 5 that replaces the field's text, which Tab selected: once
  // the 5 shows, the Return before it has been handled.
  p.Keys(ax, {VK_RETURN});
  p.Keys(ax, {'5'});
  ASSERT_TRUE(WaitUntil([&] { return p.Text(ax) == L"5"; })) << p.Text(ax).size();
  EXPECT_FALSE(drawn()) << "Return in a field pressed a button";
  EXPECT_TRUE(p.Running());
}

// A fault, then a malformed field: the box's caption is the title, its text
// the message with its full stop; Escape closes it, and the program goes on.
TEST_F(EndToEnd, ErrorBoxesForAFaultAndAMalformedField) {
  Program p;
  ASSERT_TRUE(p.Started());
  struct Row {
    const char* name;
    POINT field;
    const wchar_t* text;
    const wchar_t* message;
  } rows[] = {
      {"overflow", {108, 104}, L"1e400", L"Floating point overflow."},
      {"malformed",
       {108, 215},
       L"1,5",
       L"The field \"y2\" holds \"1,5\": character 2 (\",\") is not part of a number."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND field = p.ControlAt(row.field.x, row.field.y, k);
    ASSERT_NE(field, nullptr);
    SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(row.text));
    ClickPanel(p, kDraw);
    HWND box = p.ErrorBox();
    ASSERT_NE(box, nullptr) << "no error box captioned \"trigon\"";
    EXPECT_EQ(BoxText(box), row.message);
    EXPECT_FALSE(IsWindowEnabled(p.Panel())) << "the panel takes input under the box";
    p.Keys(box, {VK_ESCAPE});
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); }));
    const std::wstring fixed = row.field.y == 104 ? L"50" : L"80";
    SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(fixed.c_str()));
  }
  ClickPanel(p, kDraw);
  EXPECT_TRUE(WaitUntil([&] { return Pixel(p.Screen(p.Area()), 84, 370, k) == kBlue; }))
      << "Draw after the boxes";
}

// Copies of the program under other names caption the box with the name
// before its first dot, every character after the first one in lower case,
// whatever its script.
TEST_F(EndToEnd, TheTitleIsTheExecutablesName) {
  struct Row {
    const wchar_t* file;
    const wchar_t* title;
  } rows[] = {
      {L"TRIANGLE.v2.exe", L"Triangle"},
      {L"TRI\u00C4NGLE.v2.EXE", L"Tri\u00E4ngle"},  // TRIÄNGLE
      {L"\u00C9COLE.exe", L"\u00C9cole"},           // ÉCOLE
      {L"\u03A4\u03A1\u038A\u0393\u03A9\u039D\u039F.exe",
       L"\u03A4\u03C1\u03AF\u03B3\u03C9\u03BD\u03BF"},  // ΤΡΊΓΩΝΟ
      {L"\u0422\u0420\u0415\u0423\u0413\u041E\u041B.exe",
       L"\u0422\u0440\u0435\u0443\u0433\u043E\u043B"},  // ТРЕУГОЛ
  };
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  for (const Row& row : rows) {
    const std::wstring copy = std::wstring(temp) + row.file;
    SCOPED_TRACE(testing::Message() << "the copy named " << row.file);
    ASSERT_TRUE(CopyFileW(ProgramPath().c_str(), copy.c_str(), FALSE));
    {
      Program p(-1, copy);
      ASSERT_TRUE(p.Started());
      SendMessageW(p.ControlAt(30, 78, k), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"x"));
      ClickPanel(p, kDraw);
      HWND box = nullptr;
      ASSERT_TRUE(WaitUntil([&] {
        box = FindWindowW(L"#32770", row.title);
        return box != nullptr;
      })) << "no box captioned as the rule says";
      p.Keys(box, {VK_RETURN});
      ASSERT_TRUE(WaitUntil(
          [&] { return (!IsWindow(box) || !IsWindowVisible(box)) && IsWindowEnabled(p.Panel()); }));
      ClickPanel(p, kExit);
      EXPECT_EQ(p.ExitCode(), 0);
    }
    DeleteFileW(copy.c_str());
  }
}

TEST_F(EndToEnd, ExitEndsWithZeroAfterThePlaneIsClosed) {
  Program p;
  ASSERT_TRUE(p.Started());
  PostMessageW(p.Plane(), WM_CLOSE, 0, 0);  // the plane's close box
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(p.Plane()); })) << "the plane still shows";
  EXPECT_TRUE(p.Running()) << "closing the plane ended the program";
  ClickPanel(p, kClear);
  EXPECT_TRUE(p.Running());
  ClickPanel(p, kExit);
  EXPECT_EQ(p.ExitCode(), 0);
}

TEST_F(EndToEnd, ClosingThePanelEndsWithZero) {
  Program p;
  ASSERT_TRUE(p.Started());
  PostMessageW(p.Panel(), WM_CLOSE, 0, 0);  // the panel's close box
  EXPECT_EQ(p.ExitCode(), 0);
}

TEST_F(EndToEnd, StartedMaximisedThePanelIsMaximised) {
  Program p(SW_SHOWMAXIMIZED);
  ASSERT_TRUE(p.Started());
  EXPECT_TRUE(WaitUntil([&] { return IsZoomed(p.Panel()) != FALSE; }));
  EXPECT_FALSE(IsZoomed(p.Plane()));
}

TEST_F(EndToEnd, StartedMinimisedTheWholeApplicationIsMinimised) {
  Program p(SW_SHOWMINNOACTIVE);
  ASSERT_TRUE(p.Started());
  EXPECT_TRUE(WaitUntil([&] { return IsIconic(p.Panel()) && IsIconic(p.Plane()); }))
      << "panel " << IsIconic(p.Panel()) << ", plane " << IsIconic(p.Plane());
}

// The length of the long paste: a million characters, or TRIGON_LONG_PASTE.
// Wine's own edit control takes time that grows with the square of a line's
// length (12 s to set 100,000 characters), so tools/test-windows passes a
// length just past the old cap of 32,767 there.
size_t LongPasteLength() {
  wchar_t value[16] = {};
  return GetEnvironmentVariableW(L"TRIGON_LONG_PASTE", value, 16) > 0 ? size_t(_wtoi(value))
                                                                      : 1'000'000;
}

// Zeros then 7, pasted with Ctrl+V over A x's text: Draw reads them all, and
// A is drawn at x = 7, pixel (199, 370).
TEST_F(EndToEnd, ALongPastedTextIsReadWhole) {
  const size_t length = LongPasteLength();
  ASSERT_GT(length, 32'767u);
  Program p;
  ASSERT_TRUE(p.Started());
  std::wstring text(length - 1, L'0');
  text += L'7';
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  std::memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();

  HWND ax = p.ControlAt(30, 78, k);
  ASSERT_NE(ax, nullptr);
  p.Click(ax, 5 * k, 5 * k);
  p.Keys(ax, {VK_CONTROL, 'A'});
  p.Keys(ax, {VK_CONTROL, 'V'});
  LRESULT held = 0;
  ASSERT_TRUE(WaitUntil(
      [&] {
        DWORD_PTR n = 0;
        if (SendMessageTimeoutW(ax, WM_GETTEXTLENGTH, 0, 0, SMTO_BLOCK, 1000, &n))
          held = LRESULT(n);
        return size_t(held) == length;
      },
      600'000))
      << "the field holds " << held << " characters";
  ClickPanel(p, kDraw);
  EXPECT_TRUE(WaitUntil(
      [&] {
        const Picture s = p.Screen(p.Area());
        return Pixel(s, 198, 369, k) == kBlue && Pixel(s, 84, 370, k) == kWhite;
      },
      600'000))
      << "A is not at x = 7";
}

TEST_F(EndToEnd, TheIconIsTheResourceMainIcon) {
  HMODULE exe = LoadLibraryExW(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(exe, nullptr);
  HRSRC group = FindResourceW(exe, L"MAINICON", MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
  ASSERT_NE(group, nullptr) << "no icon group MAINICON";
  const auto* dir = static_cast<const BYTE*>(LockResource(LoadResource(exe, group)));
  ASSERT_NE(dir, nullptr);
  // The group's directory: reserved, type 1, one entry of 32 x 32 in 16
  // colours, 4 bits a pixel.
  EXPECT_EQ(dir[2] | dir[3] << 8, 1);
  EXPECT_EQ(dir[4] | dir[5] << 8, 1);
  EXPECT_EQ(dir[6], 32);
  EXPECT_EQ(dir[7], 32);
  EXPECT_EQ(dir[8], 16);
  EXPECT_EQ(dir[12] | dir[13] << 8, 4);
  // The picture itself: the 16-colour bitmap of the group's one icon.
  const WORD id = WORD(dir[18] | dir[19] << 8);
  HRSRC image = FindResourceW(exe, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3));  // RT_ICON
  ASSERT_NE(image, nullptr);
  const auto* header = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(exe, image)));
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->biWidth, 32);
  EXPECT_EQ(header->biHeight, 64);  // the colours and the mask
  EXPECT_EQ(header->biBitCount, 4);
  FreeLibrary(exe);
}

}  // namespace
}  // namespace e2e
