// The messages for long field texts: an excerpt of at most 40 characters
// around the bad character, "…" where it is cut, and the character's number
// counted in the whole text.
#include <gtest/gtest.h>

#include "numeric/FieldMessage.h"
#include "numeric/FieldText.h"

namespace {

// "1234567890" repeated to `length` characters, with `bad` put at the 1-based
// `position` (none when 0) and `tail` appended.
std::u32string Digits(size_t length, size_t position = 0, char32_t bad = U'x',
                      std::u32string_view tail = U"") {
  std::u32string text;
  for (size_t i = 0; i < length; ++i) text += static_cast<char32_t>(U'0' + (i + 1) % 10);
  if (position != 0) text[position - 1] = bad;
  return text + std::u32string(tail);
}

TEST(FieldExcerpt, LongTextsAreQuotedAroundTheBadCharacter) {
  struct Row {
    const char* name;
    std::u32string text;
    std::string quoted;  // between the quotes after "holds"
    std::string rest;    // after the quoted text
  } rows[] = {
      {"40 characters, quoted whole", Digits(40, 40), "123456789012345678901234567890123456789x",
       R"(character 40 ("x") is not part of a number.)"},
      {"41 characters, bad at the end", Digits(41, 41), "…34567890123456789012345678901234567890x",
       R"(character 41 ("x") is not part of a number.)"},
      {"41 characters, bad at the start", Digits(41, 1), "x23456789012345678901234567890123456789…",
       R"(character 1 ("x") is not part of a number.)"},
      {"41 characters, incomplete", Digits(40, 0, U'x', U"e"),
       "…34567890123456789012345678901234567890e", "the number is incomplete."},
      {"40 characters, incomplete", Digits(39, 0, U'x', U"e"),
       "123456789012345678901234567890123456789e", "the number is incomplete."},
      {"middle, 19 before and 18 after", Digits(101, 61, U','),
       "…2345678901234567890,234567890123456789…",
       R"(character 61 (",") is not part of a number.)"},
      // The last position quoted from the start, and the first cut on the left.
      {"60 characters, bad at 20", Digits(60, 20), "1234567890123456789x1234567890123456789…",
       R"(character 20 ("x") is not part of a number.)"},
      {"60 characters, bad at 21", Digits(60, 21), "…2345678901234567890x234567890123456789…",
       R"(character 21 ("x") is not part of a number.)"},
      // The last position cut on the right, and the first quoted to the end.
      {"60 characters, bad at 40", Digits(60, 40), "…1234567890123456789x123456789012345678…",
       R"(character 40 ("x") is not part of a number.)"},
      {"60 characters, bad at 41", Digits(60, 41), "…2345678901234567890x2345678901234567890",
       R"(character 41 ("x") is not part of a number.)"},
      // Characters, not bytes or UTF-16 units: U+1D7D5 is one character.
      {"a character beyond 16 bits", Digits(60, 41, U'\U0001D7D5'),
       "…2345678901234567890\U0001D7D52345678901234567890",
       "character 41 (\"\U0001D7D5\") is not part of a number."},
      {"100,000 characters, bad at the end", std::u32string(99'999, U'0') + U"x",
       "…" + std::string(38, '0') + "x", R"(character 100000 ("x") is not part of a number.)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const panel::FieldNumber n = panel::ConvertField(row.text);
    ASSERT_NE(n.ErrorPos, 0u);
    EXPECT_EQ(panel::FieldErrorMessage("A x", row.text, n.ErrorPos),
              "The field \"A x\" holds \"" + row.quoted + "\": " + row.rest);
  }
}

TEST(FieldExcerpt, LongBlankTextIsEmpty) {
  const std::u32string blanks(1'000'000, U' ');
  const panel::FieldNumber n = panel::ConvertField(blanks);
  ASSERT_EQ(n.ErrorPos, blanks.size() + 1);
  EXPECT_EQ(panel::FieldErrorMessage("y2", blanks, n.ErrorPos), R"(The field "y2" is empty.)");
}

}  // namespace
