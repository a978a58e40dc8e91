/*
 * Turns a text into a cell of ink flags by drawing it with GDI and reading the pixels back. One
 * memory device context, with the font selected into it for good, serves every request, so Shape
 * changes shared state although it is const, and calls must not overlap.
 */
#include "platform/win32/Glyphs.h"

#include "platform/win32/Win32.h"

namespace platform {
namespace {

class GdiGlyphSource : public GlyphSource {
 public:
  GdiGlyphSource() {
    dc_ = CreateCompatibleDC(nullptr);
    // The surface is in design pixels at any scale, so the label font is at
    // its design size; two colours only, no smoothing.
    font_ = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                        VARIABLE_PITCH | FF_SWISS, L"MS Sans Serif");
    SelectObject(dc_, font_);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    height_ = metrics.tmHeight;
  }

 protected:
  // The text drawn once, black on white, into a 32-bit bitmap of its cell.
  TextCell Shape(const std::string& text) const override {
    const std::wstring wide = win32::Wide(text);
    TextCell cell;
    cell.Height = height_;
    SIZE extent{};
    if (!wide.empty()) GetTextExtentPoint32W(dc_, wide.c_str(), int(wide.size()), &extent);
    cell.Width = extent.cx > 0 ? extent.cx : 0;
    // Empty text ends here, with the font's height, no width and no ink.
    if (cell.Width == 0 || cell.Height <= 0) return cell;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = cell.Width;
    // A negative height stores the top row first, the order in which Ink is filled.
    info.bmiHeader.biHeight = -cell.Height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) return cell;
    HGDIOBJ old = SelectObject(dc_, bitmap);
    RECT all{0, 0, cell.Width, cell.Height};
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc_, RGB(0, 0, 0));
    SetBkMode(dc_, TRANSPARENT);
    TextOutW(dc_, 0, 0, wide.c_str(), int(wide.size()));
    // GDI may batch its drawing; without the flush the pixels could be read before the text is in
    // them.
    GdiFlush();
    const auto* pixels = static_cast<const uint32_t*>(bits);
    cell.Ink.resize(size_t(cell.Width) * size_t(cell.Height));
    // The top byte is no part of the colour and is masked off; whatever is not white counts as
    // ink.
    for (size_t i = 0; i < cell.Ink.size(); ++i) cell.Ink[i] = (pixels[i] & 0xFFFFFF) != 0xFFFFFF;
    // The bitmap must be out of the context before it can be deleted, and its pixels go with it,
    // so Ink is filled first.
    SelectObject(dc_, old);
    DeleteObject(bitmap);
    return cell;
  }

 private:
  HDC dc_ = nullptr;
  HFONT font_ = nullptr;
  int height_ = 0;
};

}  // namespace

const GlyphSource& GdiGlyphs() {
  static const GlyphSource* source = new GdiGlyphSource;
  return *source;
}

}  // namespace platform
