// The messages for field texts that do not read whole as numbers.
#include <gtest/gtest.h>

#include "numeric/FieldMessage.h"
#include "numeric/FieldText.h"

namespace {

// ErrorPos alone separates the three kinds of message. One past the end means the text ran out:
// "1e" gives 3 and is incomplete, while "   " gives 4 but counts as empty because it holds only
// blanks. A position inside the text names that character, as 5 does in "3.14x".
TEST(FieldError, MessagesFromTheConversionsErrorPosition) {
  struct Row {
    std::u32string text;
    std::string message;
  } rows[] = {
      {U"", R"(The field "A x" is empty.)"},
      {U"   ", R"(The field "A x" is empty.)"},
      {U"-", R"(The field "A x" holds "-": the number is incomplete.)"},
      {U" +", R"(The field "A x" holds " +": the number is incomplete.)"},
      {U"1e", R"(The field "A x" holds "1e": the number is incomplete.)"},
      {U"1e+", R"(The field "A x" holds "1e+": the number is incomplete.)"},
      {U"3.14x", R"(The field "A x" holds "3.14x": character 5 ("x") is not part of a number.)"},
      {U"-2.5 ", R"(The field "A x" holds "-2.5 ": character 5 (" ") is not part of a number.)"},
      {U"1,5", R"(The field "A x" holds "1,5": character 2 (",") is not part of a number.)"},
      {U"\t5", "The field \"A x\" holds \"\t5\": character 1 (\"\t\") is not part of a number."},
      {U"1²", R"(The field "A x" holds "1²": character 2 ("²") is not part of a number.)"},
  };
  for (const Row& row : rows) {
    const panel::FieldNumber n = panel::ConvertField(row.text);
    // Zero means the whole text was read as a number, so there would be no message to compare; the
    // assertion stops there.
    ASSERT_NE(n.ErrorPos, 0u);
    EXPECT_EQ(panel::FieldErrorMessage("A x", row.text, n.ErrorPos), row.message);
  }
}

}  // namespace
