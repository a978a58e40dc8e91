// Writes the program's icon files on the build machine, all from the one
// 32 x 32 picture that the windows show (app/Icon.cpp): the Windows icon file
// that trigon.exe carries, the PNGs of the page and of the installed web app,
// and the desktop's icon theme (PNGs in the hicolor sizes and a scalable
// SVG). Plain C++, built with the build machine's compiler while the build is
// configured, so that a cross build and the browser's use it as they are.
// Which files a build wants, and where they go, is left to the build.
//
// The picture is pixel art, so it is enlarged by whole multiples, pixel for
// pixel: 64, 128 and 256 are 2, 4 and 8 times it. A size that is not a
// multiple of 32 is an even multiple of 16 made from twice its size by
// averaging each 2 x 2 block (truncating each channel, as Qt's smooth halving
// does): 48 is 96 (3 times) halved, 16 is 32 halved. Nothing of the time or
// the machine goes in: the same picture gives the same bytes.
//
// Usage: trigon_icon_tool ico OUTPUT.ico
//        trigon_icon_tool png OUTPUT.png SIZE
//        trigon_icon_tool hicolor OUTPUT_DIR ICON_NAME
//          (OUTPUT_DIR/hicolor/NxN/apps/ICON_NAME.png for N in 16, 32, 48,
//          64, 128 and 256, and OUTPUT_DIR/hicolor/scalable/apps/ICON_NAME.svg)
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "app/Icon.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The picture as 0xRRGGBB values, row by row, and the XPM's palette in its
// order, which the files' palettes keep.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  std::vector<uint32_t> palette;
  uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

bool ReadIcon(Picture& art) {
  int colours = 0, perPixel = 0;
  if (std::sscanf(kTrigonIcon[0], "%d %d %d %d", &art.width, &art.height, &colours, &perPixel) !=
          4 ||
      art.width != 32 || art.height != 32 || perPixel != 1 || colours < 1 || colours > 16)
    return false;
  uint32_t byKey[256] = {};
  for (int i = 0; i < colours; ++i) {
    const char* line = kTrigonIcon[1 + i];
    const char* hash = std::strchr(line, '#');
    if (hash == nullptr) return false;
    const uint32_t rgb = uint32_t(std::strtoul(hash + 1, nullptr, 16));
    byKey[static_cast<unsigned char>(line[0])] = rgb;
    art.palette.push_back(rgb);
  }
  for (int y = 0; y < art.height; ++y) {
    const char* row = kTrigonIcon[1 + colours + y];
    if (std::strlen(row) != size_t(art.width)) return false;
    for (int x = 0; x < art.width; ++x)
      art.pixels.push_back(byKey[static_cast<unsigned char>(row[x])]);
  }
  return true;
}

Picture Enlarged(const Picture& art, int factor) {
  Picture big{art.width * factor, art.height * factor, {}, art.palette};
  for (int y = 0; y < big.height; ++y)
    for (int x = 0; x < big.width; ++x) big.pixels.push_back(art.At(x / factor, y / factor));
  return big;
}

Picture Halved(const Picture& big) {
  Picture half{big.width / 2, big.height / 2, {}, big.palette};
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      uint32_t pixel = 0;
      for (int shift = 0; shift <= 16; shift += 8) {
        uint32_t sum = 0;
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx) sum += (big.At(2 * x + dx, 2 * y + dy) >> shift) & 0xFF;
        pixel |= (sum / 4) << shift;
      }
      half.pixels.push_back(pixel);
    }
  }
  return half;
}

// The picture at SIZE x SIZE, or an empty one for a size it cannot make.
Picture Sized(const Picture& art, int size) {
  if (size <= 0) return {};
  const int factor = size / std::gcd(art.width, size);  // the least whole enlargement: 48 -> 3
  if (art.width * factor == size) return Enlarged(art, factor);
  if (art.width * factor == 2 * size) return Halved(Enlarged(art, factor));
  return {};
}

// Deflate's bit stream: least significant bit first; a Huffman code goes in
// from its most significant bit.
class Bits {
 public:
  explicit Bits(Bytes& out) : out_(out) {}
  void Put(uint32_t value, int count) {
    for (int i = 0; i < count; ++i) Bit((value >> i) & 1);
  }
  void Code(uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i) Bit((code >> i) & 1);
  }
  void Flush() {
    if (filled_ > 0) out_.push_back(byte_);
    byte_ = 0;
    filled_ = 0;
  }

 private:
  void Bit(uint32_t bit) {
    byte_ |= uint8_t(bit << filled_);
    if (++filled_ == 8) Flush();
  }
  Bytes& out_;
  uint8_t byte_ = 0;
  int filled_ = 0;
};

// The fixed literal/length code: 0-143 in 8 bits from 0x30, 144-255 in 9
// from 0x190, 256-279 in 7 from 0, 280-287 in 8 from 0xC0.
void Symbol(Bits& bits, int symbol) {
  if (symbol < 144)
    bits.Code(0x30 + symbol, 8);
  else if (symbol < 256)
    bits.Code(0x190 + symbol - 144, 9);
  else if (symbol < 280)
    bits.Code(symbol - 256, 7);
  else
    bits.Code(0xC0 + symbol - 280, 8);
}

constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

void Match(Bits& bits, int length, int distance) {
  int i = 28;
  while (kLengthBase[i] > length) --i;
  Symbol(bits, 257 + i);
  bits.Put(length - kLengthBase[i], kLengthExtra[i]);
  int d = 29;
  while (kDistanceBase[d] > distance) --d;
  bits.Code(d, 5);
  bits.Put(distance - kDistanceBase[d], kDistanceExtra[d]);
}

uint32_t Adler32(const Bytes& data) {
  uint32_t a = 1, b = 0;
  for (uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

// The zlib stream of the data: matches at distance 1 and at one row's length.
Bytes Deflate(const Bytes& data, int row) {
  Bytes out = {0x78, 0x01};
  Bits bits(out);
  bits.Put(1, 1);  // the last block,
  bits.Put(1, 2);  // with the fixed codes
  const auto length = [&](size_t at, size_t distance) {
    if (at < distance) return size_t(0);
    size_t n = 0;
    while (n < 258 && at + n < data.size() && data[at + n] == data[at + n - distance]) ++n;
    return n;
  };
  for (size_t at = 0; at < data.size();) {
    const size_t run = length(at, 1), above = length(at, size_t(row));
    const size_t best = above >= run ? above : run;
    if (best >= 3) {
      Match(bits, int(best), above >= run ? row : 1);
      at += best;
    } else {
      Symbol(bits, data[at++]);
    }
  }
  Symbol(bits, 256);
  bits.Flush();
  const uint32_t adler = Adler32(data);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(adler >> shift));
  return out;
}

uint32_t Crc32(const uint8_t* data, size_t size) {
  uint32_t crc = 0xFFFFFFFF;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

void Put32(Bytes& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void Chunk(Bytes& out, const char* type, const Bytes& data) {
  Put32(out, uint32_t(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Put32(out, Crc32(out.data() + start, out.size() - start));
}

// A PNG with a palette: the XPM's colours first, in its order, then any that
// halving made, in the order they first appear; as few bits a pixel as the
// colours need (2 for the four of the enlarged picture, four pixels a byte),
// so that the fixed codes' matches, some 20 bits for at most 258 bytes, cover
// as many pixels as they can.
Bytes Png(const Picture& image) {
  std::vector<uint32_t> colours = image.palette;
  std::vector<uint8_t> indices;
  for (uint32_t pixel : image.pixels) {
    size_t i = 0;
    while (i < colours.size() && colours[i] != pixel) ++i;
    if (i == colours.size()) colours.push_back(pixel);
    indices.push_back(uint8_t(i));
  }
  if (colours.size() > 256) return {};
  const int depth = colours.size() <= 2    ? 1
                    : colours.size() <= 4  ? 2
                    : colours.size() <= 16 ? 4
                                           : 8;
  const int perByte = 8 / depth;
  const int rowBytes = (image.width + perByte - 1) / perByte;
  // Each row: the filter byte (none), then the indices, the first pixel in a
  // byte's highest bits; a row's last byte padded with zeros.
  Bytes rows;
  for (int y = 0; y < image.height; ++y) {
    rows.push_back(0);
    for (int x = 0; x < image.width; x += perByte) {
      uint8_t byte = 0;
      for (int k = 0; k < perByte; ++k) {
        const int value =
            x + k < image.width ? indices[size_t(y) * size_t(image.width) + size_t(x + k)] : 0;
        byte = uint8_t(byte | value << (8 - depth * (k + 1)));
      }
      rows.push_back(byte);
    }
  }
  Bytes palette;
  for (uint32_t rgb : colours)
    palette.insert(palette.end(), {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)});
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  Put32(header, uint32_t(image.width));
  Put32(header, uint32_t(image.height));
  header.insert(header.end(), {uint8_t(depth), 3, 0, 0, 0});  // palette; the usual methods
  Chunk(out, "IHDR", header);
  Chunk(out, "PLTE", palette);
  Chunk(out, "IDAT", Deflate(rows, rowBytes + 1));
  Chunk(out, "IEND", {});
  return out;
}

void PutLittle16(Bytes& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void PutLittle32(Bytes& out, uint32_t v) {
  PutLittle16(out, v & 0xFFFF);
  PutLittle16(out, v >> 16);
}

// The Windows icon file: the 32 x 32 picture in a 16-colour palette, the
// XPM's colours first and the rest black, 4 bits a pixel.
Bytes Ico(const Picture& art) {
  Bytes palette(16 * 4, 0);
  for (size_t i = 0; i < art.palette.size(); ++i) {
    palette[i * 4 + 0] = uint8_t(art.palette[i]);        // blue
    palette[i * 4 + 1] = uint8_t(art.palette[i] >> 8);   // green
    palette[i * 4 + 2] = uint8_t(art.palette[i] >> 16);  // red
  }
  const auto index = [&](uint32_t pixel) {
    uint8_t i = 0;
    while (art.palette[i] != pixel) ++i;
    return i;
  };
  const uint32_t xorBytes = 32 * 16, andBytes = 32 * 4;
  const uint32_t imageBytes = 40 + 16 * 4 + xorBytes + andBytes;
  Bytes out;
  PutLittle16(out, 0);  // the icon directory: reserved, type 1 (icon), one image
  PutLittle16(out, 1);
  PutLittle16(out, 1);
  out.push_back(32);  // its entry: 32 x 32, 16 colours, 1 plane, 4 bits
  out.push_back(32);
  out.push_back(16);
  out.push_back(0);
  PutLittle16(out, 1);
  PutLittle16(out, 4);
  PutLittle32(out, imageBytes);
  PutLittle32(out, 6 + 16);
  // The image: a bitmap header whose height counts the colour rows and the
  // mask's rows, the palette, the colour rows bottom-up, then the mask (all
  // clear: every pixel is opaque).
  PutLittle32(out, 40);
  PutLittle32(out, 32);
  PutLittle32(out, 64);
  PutLittle16(out, 1);
  PutLittle16(out, 4);
  for (int i = 0; i < 6; ++i) PutLittle32(out, 0);
  out.insert(out.end(), palette.begin(), palette.end());
  for (int y = 31; y >= 0; --y)
    for (int x = 0; x < 32; x += 2)
      out.push_back(uint8_t(index(art.At(x, y)) << 4 | index(art.At(x + 1, y))));
  out.insert(out.end(), andBytes, 0);
  return out;
}

// Each run of equal pixels of a row as one rectangle on the picture's grid,
// kept crisp.
std::string Svg(const Picture& art) {
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    std::to_string(art.width) + "\" height=\"" + std::to_string(art.height) +
                    "\" viewBox=\"0 0 " + std::to_string(art.width) + ' ' +
                    std::to_string(art.height) + "\" shape-rendering=\"crispEdges\">\n";
  for (int y = 0; y < art.height; ++y) {
    for (int x = 0; x < art.width;) {
      const uint32_t colour = art.At(x, y);
      int end = x + 1;
      while (end < art.width && art.At(end, y) == colour) ++end;
      char fill[8];
      std::snprintf(fill, sizeof fill, "#%06x", unsigned(colour));
      svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
             std::to_string(end - x) + "\" height=\"1\" fill=\"" + fill + "\"/>\n";
      x = end;
    }
  }
  return svg + "</svg>\n";
}

bool Write(const std::string& path, const void* data, size_t size) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code error;
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  FILE* file = std::fopen(path.c_str(), "wb");
  const bool written = file != nullptr && size > 0 && std::fwrite(data, 1, size, file) == size;
  if (file != nullptr && std::fclose(file) != 0) return false;
  if (!written) std::fprintf(stderr, "trigon_icon_tool: cannot write %s\n", path.c_str());
  return written;
}
bool Write(const std::string& path, const Bytes& bytes) {
  return Write(path, bytes.data(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  Picture art;
  if (!ReadIcon(art)) {
    std::fprintf(stderr, "trigon_icon_tool: the icon is not 32 x 32 in one character a pixel\n");
    return 1;
  }
  if (command == "ico" && argc == 3) return Write(argv[2], Ico(art)) ? 0 : 1;
  if (command == "png" && argc == 4) {
    const Picture sized = Sized(art, std::atoi(argv[3]));
    if (sized.width == 0)
      return std::fprintf(stderr, "trigon_icon_tool: no icon of size %s\n", argv[3]), 1;
    return Write(argv[2], Png(sized)) ? 0 : 1;
  }
  if (command == "hicolor" && argc == 4) {
    const std::string dir = std::string(argv[2]) + "/hicolor/", name = argv[3];
    for (int size : {16, 32, 48, 64, 128, 256}) {
      const std::string n = std::to_string(size);
      if (!Write(dir + n + "x" + n + "/apps/" + name + ".png", Png(Sized(art, size)))) return 1;
    }
    const std::string svg = Svg(art);
    return Write(dir + "scalable/apps/" + name + ".svg", svg.data(), svg.size()) ? 0 : 1;
  }
  std::fprintf(stderr,
               "usage: trigon_icon_tool ico OUTPUT.ico\n"
               "       trigon_icon_tool png OUTPUT.png SIZE\n"
               "       trigon_icon_tool hicolor OUTPUT_DIR ICON_NAME\n");
  return 2;
}
