// Writes the program's icon as PNG files for the page: the 32 x 32 picture
// that the windows show (app/Icon.cpp), enlarged by whole multiples pixel for
// pixel, as the page's icon and the installed app's. Built with the web
// build's own compiler and run under Node.js while the site is built; which
// sizes to write, and where, is left to the build.
//
// The PNG has the XPM's palette, as few bits a pixel as its colours need (2
// for the icon's four, four pixels a byte), and one deflate block with the
// fixed codes. The only matches looked for are a run of the byte before and
// the row above: an enlarged pixel-art picture is made of nothing else. With
// the fixed codes each match of at most 258 bytes costs some 20 bits, so the
// fewer bytes a row the fewer matches: 512 x 512 comes to 0.8 KB at 2 bits a
// pixel, against 3 KB at 8. Nothing of the time or the machine goes in: the
// same picture gives the same bytes.
//
// Usage: trigon_icon_png OUTPUT.png SIZE   (SIZE a multiple of 32)
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/Icon.h"

namespace {

using Bytes = std::vector<uint8_t>;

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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s OUTPUT.png SIZE\n", argv[0]);
    return 2;
  }
  const int size = std::atoi(argv[2]);
  int width = 0, height = 0, colours = 0, perPixel = 0;
  if (std::sscanf(kTrigonIcon[0], "%d %d %d %d", &width, &height, &colours, &perPixel) != 4 ||
      width != 32 || height != 32 || perPixel != 1 || size < 32 || size % 32 != 0) {
    std::fprintf(stderr, "trigon_icon_png: wants the 32 x 32 icon and a multiple of 32\n");
    return 1;
  }
  const int factor = size / 32;

  // The palette in the XPM's order.
  std::map<char, uint8_t> index;
  Bytes palette;
  for (int i = 0; i < colours; ++i) {
    const char* line = kTrigonIcon[1 + i];
    const char* hash = std::strchr(line, '#');
    if (hash == nullptr) return 1;
    const unsigned long rgb = std::strtoul(hash + 1, nullptr, 16);
    index[line[0]] = uint8_t(i);
    palette.insert(palette.end(), {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)});
  }

  // Each row: the filter byte (none), then the palette indices, the first
  // pixel in a byte's highest bits; a row's last byte padded with zeros.
  const int depth = colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8;
  const int perByte = 8 / depth;
  const int rowBytes = (size + perByte - 1) / perByte;
  Bytes pixels;
  for (int y = 0; y < size; ++y) {
    const char* row = kTrigonIcon[1 + colours + y / factor];
    pixels.push_back(0);
    for (int x = 0; x < size; x += perByte) {
      uint8_t byte = 0;
      for (int k = 0; k < perByte; ++k) {
        const int value = x + k < size ? index[row[(x + k) / factor]] : 0;
        byte = uint8_t(byte | value << (8 - depth * (k + 1)));
      }
      pixels.push_back(byte);
    }
  }

  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  Put32(header, uint32_t(size));
  Put32(header, uint32_t(size));
  header.insert(header.end(), {uint8_t(depth), 3, 0, 0, 0});  // palette; the usual methods
  Chunk(out, "IHDR", header);
  Chunk(out, "PLTE", palette);
  Chunk(out, "IDAT", Deflate(pixels, rowBytes + 1));
  Chunk(out, "IEND", {});

  FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr || std::fwrite(out.data(), 1, out.size(), file) != out.size() ||
      std::fclose(file) != 0) {
    std::fprintf(stderr, "trigon_icon_png: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
