/*
 * Puts a window's picture on the clipboard when Ctrl+C is pressed in it. CopyOnCtrlC files an
 * image under its top-level window; TakeCopyKey finds that window from a key message and hands the
 * image to CopyPicture, which builds a bitmap in global memory for the clipboard. The table holds
 * bare pointers and drops no entry, so an image must live as long as its window can receive keys.
 */
#include "platform/PictureCopy.h"

#include <cstring>
#include <map>

#include "platform/win32/Win32.h"

namespace platform {
namespace win32 {
namespace {

std::map<HWND, TImage*>& Copies() {
  static std::map<HWND, TImage*> copies;
  return copies;
}

}  // namespace

void RegisterCopy(HWND root, TImage* image) { Copies()[root] = image; }

bool TakeCopyKey(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != 'C') return false;
  // A negative key state means that the key is down.
  if (GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_MENU) < 0)
    return false;
  const auto it = Copies().find(GetAncestor(message.hwnd, GA_ROOT));
  if (it == Copies().end() || !IsWindow(it->first)) return false;
  CopyPicture(*it->second);
  return true;
}

// The picture as a device-independent bitmap at its design size, rows
// bottom-up as most programs expect them.
void CopyPicture(const TImage& image) {
  const TSurface picture = Picture(image);
  if (picture.Empty()) return;  // no pixels, no picture: the clipboard keeps what it had
  const size_t rowBytes = size_t(picture.Width()) * 4;
  const size_t bytes = sizeof(BITMAPINFOHEADER) + rowBytes * size_t(picture.Height());
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) return;
  auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(memory));
  *header = {};
  header->biSize = sizeof(BITMAPINFOHEADER);
  header->biWidth = picture.Width();
  header->biHeight = picture.Height();
  header->biPlanes = 1;
  header->biBitCount = 32;
  header->biCompression = BI_RGB;
  header->biSizeImage = DWORD(rowBytes * size_t(picture.Height()));
  auto* rows = reinterpret_cast<unsigned char*>(header + 1);
  // The top row goes last: with a height of 453, y = 0 is written to row 452.
  for (int y = 0; y < picture.Height(); ++y)
    std::memcpy(rows + size_t(picture.Height() - 1 - y) * rowBytes, picture.Row(y), rowBytes);
  GlobalUnlock(memory);
  if (!OpenClipboard(GetAncestor(WindowOf(image), GA_ROOT))) {
    GlobalFree(memory);
    return;
  }
  EmptyClipboard();
  // Once the clipboard accepts the memory the system owns it, so it is freed here only on failure.
  if (SetClipboardData(CF_DIB, memory) == nullptr) GlobalFree(memory);
  CloseClipboard();
}

}  // namespace win32

void CopyOnCtrlC(TImage* image) {
  win32::RegisterCopy(GetAncestor(WindowOf(*image), GA_ROOT), image);
}

}  // namespace platform
