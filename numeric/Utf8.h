// UTF-8 of code points and back, for every layer that hands text on as
// bytes: the encoder, the reader of one character, strict about malformed
// bytes, and the reader of a whole text. What a caller does with a byte that
// is not UTF-8, beyond the whole text's U+FFFD, is left to the caller.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace numeric {

// A surrogate or a value beyond U+10FFFF, which no valid text holds, is
// written as U+FFFD: U"Ä\U00010400" -> "\xC3\x84\xF0\x90\x90\x80".
inline std::string Utf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The character that starts at text[at] when it is well-formed UTF-8 (no
// overlong form, no surrogate, nothing beyond U+10FFFF): its code point and
// its length in bytes; otherwise length 0. "\xC3\x84" -> U+00C4, 2 bytes;
// "\xC3" alone, "\xC0\x80" (an overlong 0) and "\xED\xA0\x80" (a
// surrogate) -> length 0.
struct Decoded {
  char32_t c = 0;
  size_t length = 0;
};
inline Decoded DecodeUtf8(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  // The lead byte gives the length, its low bits the code point's high bits,
  // and the length the smallest code point that needs it.
  size_t length = 0;
  char32_t c = 0, least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    c = lead & 0x1F;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    c = lead & 0x0F;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    c = lead & 0x07;
    least = 0x10000;
  } else {
    return {};  // a continuation byte, or a lead byte that no character has
  }
  if (text.size() - at < length) return {};
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {};
    c = (c << 6) | (byte(i) & 0x3F);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
  return {c, length};
}

// The characters of UTF-8 text; a byte that starts no well-formed character
// is read as U+FFFD, and reading goes on at the next byte: "A\xC3Z" ->
// U"A\uFFFDZ".
inline std::u32string Utf32(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  for (size_t at = 0; at < utf8.size();) {
    const Decoded d = DecodeUtf8(utf8, at);
    out.push_back(d.length ? d.c : U'\uFFFD');
    at += d.length ? d.length : 1;
  }
  return out;
}

}  // namespace numeric
