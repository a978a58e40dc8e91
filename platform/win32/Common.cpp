#include <algorithm>
#include <cmath>
#include <map>

#include "platform/WholeScale.h"
#include "platform/win32/Win32.h"

namespace platform::win32 {

int Scale() {
  // The primary monitor's scale at start, whole: 192 dpi gives 2, 144 dpi
  // (150 %) gives 1. The process is aware of each monitor's dpi (its
  // manifest says so), so the screen's dpi is the real one and the system
  // stretches nothing.
  static const int k = [] {
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    return WholeScale(dpi / 96.0);
  }();
  return k;
}

std::wstring Wide(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
  std::wstring wide(size_t(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), n);
  return wide;
}

std::string Utf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int n =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(size_t(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), utf8.data(), n, nullptr, nullptr);
  return utf8;
}

// UTF-16 from and to characters; a lone surrogate reads as U+FFFD, as it
// does on the other desktops.
std::wstring Wide(std::u32string_view text) {
  std::wstring wide;
  wide.reserve(text.size());
  for (char32_t c : text) {
    if (c >= 0x10000 && c <= 0x10FFFF) {
      c -= 0x10000;
      wide.push_back(wchar_t(0xD800 + (c >> 10)));
      wide.push_back(wchar_t(0xDC00 + (c & 0x3FF)));
    } else {
      wide.push_back((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF ? wchar_t(0xFFFD) : wchar_t(c));
    }
  }
  return wide;
}

std::u32string Characters(std::wstring_view wide) {
  std::u32string text;
  text.reserve(wide.size());
  for (size_t i = 0; i < wide.size(); ++i) {
    const char32_t u = char16_t(wide[i]);
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < wide.size() && char16_t(wide[i + 1]) >= 0xDC00 &&
        char16_t(wide[i + 1]) <= 0xDFFF) {
      text.push_back(0x10000 + ((u - 0xD800) << 10) + (char16_t(wide[i + 1]) - 0xDC00));
      ++i;
    } else {
      text.push_back(u >= 0xD800 && u <= 0xDFFF ? 0xFFFD : u);
    }
  }
  return text;
}

HFONT MsSansSerif(int designHeight) {
  // One font a height, shared by every control of that height and kept
  // until the process ends: the panel's nine labels need one, not nine.
  static std::map<int, HFONT> fonts;
  HFONT& font = fonts[designHeight];
  if (font == nullptr)
    font = CreateFontW(-Scaled(designHeight), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       VARIABLE_PITCH | FF_SWISS, L"MS Sans Serif");
  return font;
}

COLORREF ColorRef(TColor color) {
  if (color == clBtnFace) return GetSysColor(COLOR_BTNFACE);
  return RGB(RedOf(color), GreenOf(color), BlueOf(color));
}

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

void PaintSurface(HDC dc, const TSurface& surface, int width, int height) {
  const int k = Scale();
  RECT all{0, 0, width, height};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  if (surface.Empty()) return;
  // The buffer's pixels are 0xFFRRGGBB values, which a 32-bit top-down DIB
  // reads as blue, green, red and an unused byte on a little-endian
  // processor, which every Windows machine is.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = surface.Width();
  info.bmiHeader.biHeight = -surface.Height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetStretchBltMode(dc, COLORONCOLOR);  // whole blocks, never smoothed
  StretchDIBits(dc, 0, 0, surface.Width() * k, surface.Height() * k, 0, 0, surface.Width(),
                surface.Height(), surface.Data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace platform::win32
