// An X window dump (the file that `xwd` writes) read into memory: the colour
// of every pixel of a 24- or 32-bit ZPixmap of a TrueColor or DirectColor
// visual. Taking the dump, and what the pixels should be, is left to the
// callers.
//
// The file is a header of 25 32-bit fields, always written most significant
// byte first, then the window's name, the colour map (12 bytes an entry) and
// the rows of pixels. The pixels keep the server's byte order, named by the
// header's byte_order field: a 32-bit pixel 0x00ff8000 of a little-endian
// server is stored as 00 80 ff 00, and the red, green and blue masks of the
// header (0xff0000, 0xff00, 0xff) pick orange out of it. A DirectColor dump
// (xwd -root writes one when windows of several visuals are on the screen)
// looks each of the three values up in its colour map: red 0x80 is the red of
// entry 0x80, in 16 bits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

std::string ToString(Rgb colour);  // "(255, 0, 0)"

class XwdImage {
 public:
  // Reads a whole dump; on a format that it does not handle, returns false and
  // says why in *error.
  static bool Parse(const std::vector<uint8_t>& bytes, XwdImage* image, std::string* error);
  static bool Load(const std::string& path, XwdImage* image, std::string* error);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Inside the image only; (0, 0) is the top-left pixel.
  Rgb Pixel(int x, int y) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<Rgb> pixels_;  // row by row
};
