// A single-line edit keeps only the first line of a pasted text: a number
// copied from a spreadsheet cell arrives as "12" and a line break, and Draw
// must read it as 12, not report the break. The clipboard keeps the whole
// text; typed text is taken as typed.
#include <ostream>
#include <string>

#include "FormsFixture.h"

namespace {

namespace driver = platform::driver;

struct PasteRow {
  const char* name;
  std::string before;        // the field's text before the paste
  size_t caret;              // characters before the caret in it
  std::u32string clipboard;  // what is pasted
  std::string after;         // the field's text after the paste
  size_t caretAfter;         // characters before the caret after it
  std::string message;       // Draw's error box, or "" when Draw reads the field
  double ax;                 // A x as Draw stores it, when it reads the field
};

void PrintTo(const PasteRow& row, std::ostream* out) { *out << row.name; }

const PasteRow kRows[] = {
    {"SpreadsheetCell", "", 0, U"12\r\n", "12", 2, "", 12},
    {"LineFeed", "", 0, U"12\n", "12", 2, "", 12},
    {"TwoLines", "", 0, U"1\n2", "1", 1, "", 1},
    {"BreakFirst", "", 0, U"\n12", "", 0, R"(The field "A x" is empty.)", 0},
    {"IntoTheMiddle", "abcd", 2, U"12\n34", "ab12cd", 4,
     R"(The field "A x" holds "ab12cd": character 1 ("a") is not part of a number.)", 0},
};

class Paste : public FormsFixture, public testing::WithParamInterface<PasteRow> {
 protected:
  // The field A x holding the row's text with the caret in place, and the
  // row's text on the clipboard.
  platform::TEdit* Prepare() {
    const PasteRow& row = GetParam();
    platform::TEdit* edit = Control_Panel->EditA1;
    edit->SetText(row.before);
    edit->SetFocus();
    edit->SetCaretPosition(row.caret);
    driver::SetClipboardText(row.clipboard);
    return edit;
  }
  // What the paste left, and what Draw makes of it.
  void Check(platform::TEdit* edit) {
    const PasteRow& row = GetParam();
    EXPECT_EQ(edit->Text(), row.after);
    EXPECT_EQ(edit->CaretPosition(), row.caretAfter);
    EXPECT_EQ(driver::ClipboardText(), row.clipboard) << "the clipboard keeps the whole text";
    Click(Control_Panel->Start_Button);
    if (row.message.empty()) {
      EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes.front().text);
      EXPECT_EQ(Draw2D->PointA.x, row.ax);
    } else {
      EXPECT_EQ(Messages(), std::vector<std::string>{row.message});
    }
  }
};

TEST_P(Paste, WithCtrlV) {
  platform::TEdit* edit = Prepare();
  driver::KeyClick(*edit, driver::Key::V, {.Ctrl = true});
  Check(edit);
}

TEST_P(Paste, WithThePasteCommand) {
  platform::TEdit* edit = Prepare();
  edit->PasteFromClipboard();
  Check(edit);
}

INSTANTIATE_TEST_SUITE_P(Rows, Paste, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<PasteRow>& info) {
                           return std::string(info.param.name);
                         });

// Typing is not pasting: the typed characters are the field's text.
using Typing = FormsFixture;

TEST_F(Typing, TypedTextIsUnchanged) {
  platform::TEdit* edit = Control_Panel->EditA1;
  edit->SetText("");
  edit->SetFocus();
  driver::Type(*edit, U"12");
  EXPECT_EQ(edit->Text(), "12");
  Click(Control_Panel->Start_Button);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(Draw2D->PointA.x, 12);
}

}  // namespace
