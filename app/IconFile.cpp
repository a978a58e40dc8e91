// Writes the program's icon as a Windows icon file: the 32 x 32 picture that
// the windows show (app/Icon.cpp) in a 16-colour palette, for the resource
// "MAINICON" that the executable carries. Built and run on the build
// machine while the Windows program is configured.
//
// Usage: trigon_icon_file OUTPUT.ico
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/Icon.h"

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.ico\n", argv[0]);
    return 2;
  }
  int width = 0, height = 0, colours = 0, perPixel = 0;
  if (std::sscanf(kTrigonIcon[0], "%d %d %d %d", &width, &height, &colours, &perPixel) != 4 ||
      width != 32 || height != 32 || perPixel != 1 || colours > 16) {
    std::fprintf(stderr, "trigon_icon_file: the icon is not 32 x 32 in one character a pixel\n");
    return 1;
  }
  // The palette in the XPM's order: "w c #FFFFFF" is index 0, and so on; the
  // rest of the 16 entries stay black.
  std::map<char, uint8_t> index;
  std::vector<uint8_t> palette(16 * 4, 0);
  for (int i = 0; i < colours; ++i) {
    const char* line = kTrigonIcon[1 + i];
    const char* hash = std::strchr(line, '#');
    if (hash == nullptr) return 1;
    const unsigned long rgb = std::strtoul(hash + 1, nullptr, 16);
    index[line[0]] = uint8_t(i);
    palette[size_t(i) * 4 + 0] = uint8_t(rgb);        // blue
    palette[size_t(i) * 4 + 1] = uint8_t(rgb >> 8);   // green
    palette[size_t(i) * 4 + 2] = uint8_t(rgb >> 16);  // red
  }

  const uint32_t xorBytes = 32 * 16, andBytes = 32 * 4;
  const uint32_t imageBytes = 40 + 16 * 4 + xorBytes + andBytes;
  std::vector<uint8_t> out;
  Put16(out, 0);  // the icon directory: reserved, type 1 (icon), one image
  Put16(out, 1);
  Put16(out, 1);
  out.push_back(32);  // its entry: 32 x 32, 16 colours, 1 plane, 4 bits
  out.push_back(32);
  out.push_back(16);
  out.push_back(0);
  Put16(out, 1);
  Put16(out, 4);
  Put32(out, imageBytes);
  Put32(out, 6 + 16);
  // The image: a bitmap header whose height counts the colour rows and the
  // mask's rows, the palette, the colour rows bottom-up, then the mask (all
  // clear: every pixel is opaque).
  Put32(out, 40);
  Put32(out, 32);
  Put32(out, 64);
  Put16(out, 1);
  Put16(out, 4);
  for (int i = 0; i < 6; ++i) Put32(out, 0);
  out.insert(out.end(), palette.begin(), palette.end());
  for (int y = 31; y >= 0; --y) {
    const char* row = kTrigonIcon[1 + colours + y];
    for (int x = 0; x < 32; x += 2) out.push_back(uint8_t(index[row[x]] << 4 | index[row[x + 1]]));
  }
  out.insert(out.end(), andBytes, 0);

  FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr || std::fwrite(out.data(), 1, out.size(), file) != out.size() ||
      std::fclose(file) != 0) {
    std::fprintf(stderr, "trigon_icon_file: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
