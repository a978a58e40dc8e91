#include "platform/Image.h"

#include "platform/Native.h"
#include "platform/PictureCopy.h"
#include "platform/web/Page.h"

namespace platform {
namespace web {
namespace {

// The label font's glyphs: the page's own sans-serif at 11 pixels, drawn by
// the page into an offscreen canvas, a pixel ink where the text darkened it
// past half way (two colours only, as the desktops draw labels).
class PageGlyphSource : public GlyphSource {
 protected:
  TextCell Shape(const std::string& text) const override {
    TextCell cell;
    cell.Ink = ShapeText(text, cell.Width, cell.Height);
    if (cell.Ink.size() != size_t(cell.Width) * size_t(cell.Height)) cell = {};
    return cell;
  }
};

const GlyphSource& PageGlyphs() {
  static const GlyphSource* source = new PageGlyphSource;
  return *source;
}

}  // namespace

// The page's flags: bits 0 to 2 Shift, Alt, Ctrl; 3 to 5 the left, right and
// middle buttons held; 6 the second press of a double click.
void Pressed(TImage& image, int button, int x, int y, int flags) {
  TShiftState shift;
  shift.Shift = (flags & 1) != 0;
  shift.Alt = (flags & 2) != 0;
  shift.Ctrl = (flags & 4) != 0;
  shift.Left = (flags & 8) != 0;
  shift.Right = (flags & 16) != 0;
  shift.Middle = (flags & 32) != 0;
  shift.Double = (flags & 64) != 0;
  const TMouseButton which = button == 1   ? TMouseButton::mbRight
                             : button == 2 ? TMouseButton::mbMiddle
                                           : TMouseButton::mbLeft;
  image.Pressed(which, shift, x, y);
}

void Paint(TImage& image) {
  image.Painted();
  const TSurface& surface = image.Surface();
  // Before the first drawing the area shows white, at its size: filled by
  // the page, which at the start saves making a white surface here and
  // handing over its bytes (some 3 ms of the first frame).
  if (!image.HasSurface()) {
    PaintWhite(image.Native().id, image.Width(), image.Height());
    return;
  }
  PaintPixels(image.Native().id, surface.Data(), surface.Width(), surface.Height());
}

void CopyPicture(const TImage& image) {
  const TSurface picture = Picture(image);
  if (picture.Empty()) return;  // no pixels, no picture: the clipboard keeps what it had
  CopyPixels(picture.Data(), picture.Width(), picture.Height());
}

}  // namespace web

using namespace web;

namespace native {

const GlyphSource& LabelGlyphs() { return PageGlyphs(); }

// At the page's next frame.
void AskPaint(TImage& image) { web::AskPaint(image.Native().id); }

// Given to the page, where a reader finds it as the picture's description.
void Describe(TImage& image, const std::string& description) {
  SetAccessibleDescription(image.Native().id, description.c_str());
}

}  // namespace native

void CopyOnCtrlC(TImage* image) {
  web::CopyOnCtrlC(image->Parent()->Native().id, image->Native().id);
}

}  // namespace platform
