#include "platform/Image.h"

#include "platform/Native.h"
#include "platform/win32/Accessible.h"
#include "platform/win32/Glyphs.h"
#include "platform/win32/Win32.h"

namespace platform {
namespace win32 {
namespace {

// Posted to the image when its description has changed: readers hear of it
// once the handler that changed it has ended, once however many steps of a
// drawing changed it, as the picture reaches the screen at the next paint.
constexpr UINT kDescribed = WM_APP + 1;

TImage* ImageOf(HWND window) { return dynamic_cast<TImage*>(ControlOf(window)); }

void Press(TImage& image, TMouseButton button, bool isDouble, WPARAM w, LPARAM l) {
  TShiftState shift;
  shift.Shift = (w & MK_SHIFT) != 0;
  shift.Ctrl = (w & MK_CONTROL) != 0;
  shift.Alt = GetKeyState(VK_MENU) < 0;
  shift.Left = (w & MK_LBUTTON) != 0;
  shift.Right = (w & MK_RBUTTON) != 0;
  shift.Middle = (w & MK_MBUTTON) != 0;
  shift.Double = isDouble;
  // The design pixel under the pointer: a press anywhere in a k x k block
  // gives that block's pixel.
  const int k = Scale();
  const int x = static_cast<short>(LOWORD(l)), y = static_cast<short>(HIWORD(l));
  const int px = x >= 0 ? x / k : -((-x + k - 1) / k), py = y >= 0 ? y / k : -((-y + k - 1) / k);
  image.Pressed(button, shift, px, py);
}

LRESULT CALLBACK ImageProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  TImage* image = ImageOf(window);
  if (image == nullptr) return DefWindowProcW(window, message, w, l);
  return Guarded([&]() -> LRESULT {
    switch (message) {
      case WM_ERASEBKGND: return 1;  // the paint covers every pixel
      case WM_PAINT: {
        image->Painted();
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT r;
        GetClientRect(window, &r);
        PaintSurface(dc, image->Surface(), r.right, r.bottom);
        EndPaint(window, &paint);
        return 0;
      }
      case kDescribed:
        image->Native().describing = false;
        DescriptionChanged(window);
        return 0;
      case WM_GETOBJECT: {
        LRESULT answer = 0;
        if (AnswerGetObject(window, w, l, &answer)) return answer;
        return DefWindowProcW(window, message, w, l);
      }
      case WM_SIZE: image->SurfaceFollows(LOWORD(l) / Scale(), HIWORD(l) / Scale()); return 0;
      case WM_LBUTTONDOWN: Press(*image, TMouseButton::mbLeft, false, w, l); return 0;
      case WM_RBUTTONDOWN: Press(*image, TMouseButton::mbRight, false, w, l); return 0;
      case WM_MBUTTONDOWN: Press(*image, TMouseButton::mbMiddle, false, w, l); return 0;
      case WM_LBUTTONDBLCLK: Press(*image, TMouseButton::mbLeft, true, w, l); return 0;
      case WM_RBUTTONDBLCLK: Press(*image, TMouseButton::mbRight, true, w, l); return 0;
      case WM_MBUTTONDBLCLK: Press(*image, TMouseButton::mbMiddle, true, w, l); return 0;
      default: return DefWindowProcW(window, message, w, l);
    }
  });
}

}  // namespace

TControl::NativePart ImageWindow(TForm& form) {
  TControl::NativePart impl(new TControl::Impl);
  impl->id = form.Native().nextId++;
  impl->window =
      CreateWindowExW(0, ImageClass(), L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, WindowOf(form),
                      reinterpret_cast<HMENU>(INT_PTR(impl->id)), Instance(), nullptr);
  return impl;
}

const wchar_t* ImageClass() {
  static const wchar_t* name = [] {
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.style = CS_DBLCLKS;
    c.lpfnWndProc = ImageProcedure;
    c.hInstance = Instance();
    c.hCursor = LoadCursorW(nullptr, IDC_CROSS);
    c.lpszClassName = L"TrigonImage";
    RegisterClassExW(&c);
    return L"TrigonImage";
  }();
  return name;
}

}  // namespace win32

using namespace win32;

namespace native {

const GlyphSource& LabelGlyphs() { return GdiGlyphs(); }

void AskPaint(TImage& image) { InvalidateRect(WindowOf(image), nullptr, FALSE); }

// Kept with the control, for a reader to ask for; a reader listening for
// changes hears of it when the handler has ended.
void Describe(TImage& image, const std::string&) {
  if (!image.Native().describing) {
    PostMessageW(WindowOf(image), kDescribed, 0, 0);
    image.Native().describing = true;
  }
}

}  // namespace native

}  // namespace platform
