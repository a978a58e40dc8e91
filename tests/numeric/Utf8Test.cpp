// UTF-8 both ways: the encoder's lengths and its U+FFFD for what no text
// holds, and the whole-text reader's U+FFFD for each byte that starts no
// well-formed character, reading on at the next.
#include "numeric/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Row {
  const char* name;
  std::u32string text;
  std::string utf8;
};

// Each length of character, the lead bytes at the ends of each length's
// range (0xEF: the fullwidth letters), and what the encoder replaces.
TEST(Utf8, EncodesEachLength) {
  const Row rows[] = {
      {"one byte", U"A\u007F", "A\x7F"},
      {"two bytes", U"\u00C4\u07FF", "\xC3\x84\xDF\xBF"},
      {"three bytes, lead 0xE0 and 0xEF", U"\u0800\uFF34", "\xE0\xA0\x80\xEF\xBC\xB4"},
      {"four bytes", U"\U00010400\U0010FFFF", "\xF0\x90\x90\x80\xF4\x8F\xBF\xBF"},
      {"a surrogate as U+FFFD", std::u32string(1, char32_t(0xD800)), "\xEF\xBF\xBD"},
      {"beyond U+10FFFF as U+FFFD", std::u32string(1, char32_t(0x110000)), "\xEF\xBF\xBD"},
  };
  for (const Row& row : rows) EXPECT_EQ(numeric::Utf8(row.text), row.utf8) << row.name;
}

TEST(Utf8, ReadsWholeTextsWithUFFFDForEachMalformedByte) {
  // clang-format off
  const Row rows[] = {
      {"every length", U"A\u00C4\uFF34\U00010400", "A\xC3\x84\xEF\xBC\xB4\xF0\x90\x90\x80"},
      {"a lead byte without its continuation", U"A\uFFFDZ", "A\xC3Z"},
      {"... at the end, each of its bytes", U"A\uFFFD\uFFFD", "A\xEF\xBC"},
      {"a continuation byte with no lead", U"\uFFFDA", "\x84" "A"},
      {"an overlong A, byte by byte", U"\uFFFD\uFFFD", "\xC1\x81"},
      {"a surrogate's three bytes", U"\uFFFD\uFFFD\uFFFD", "\xED\xA0\x80"},
      {"beyond U+10FFFF", U"\uFFFD\uFFFD\uFFFD\uFFFD", "\xF4\x90\x80\x80"},
      {"never a byte of UTF-8", U"\uFFFD", "\xFF"},
      {"empty", U"", ""},
  };
  // clang-format on
  for (const Row& row : rows) EXPECT_EQ(numeric::Utf32(row.utf8), row.text) << row.name;
}

}  // namespace
