// A field keeps its whole text however long, whether set, pasted, typed or
// set through the accessibility interface, and Draw reads all of it: a text
// of zeros ending in 7 is drawn with 7, not with the 0 of a cut-off text.
#include <functional>
#include <string>

#include "FormsFixture.h"

namespace {

namespace driver = platform::driver;

class LongField : public FormsFixture {
 protected:
  // Draws and returns A's stored x.
  double DrawnAx() {
    Click(Control_Panel->Start_Button);
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes.front().text);
    return Draw2D->PointA.x;
  }
};

std::u32string ZerosThen7(int length) { return std::u32string(length - 1, U'0') + U"7"; }

TEST_F(LongField, EveryWayInKeepsTheWholeText) {
  struct Row {
    const char* name;
    int length;
    std::function<void(platform::TEdit*, const std::u32string&)> put;
  } rows[] = {
      {"set", 1'000'000, [](platform::TEdit* e, const std::u32string& t) { e->SetText(t); }},
      {"pasted with Ctrl+V", 1'000'000,
       [](platform::TEdit* e, const std::u32string& t) {
         driver::SetClipboardText(t);
         e->SetFocus();
         driver::KeyClick(*e, driver::Key::A, {.Ctrl = true});  // select all
         driver::KeyClick(*e, driver::Key::V, {.Ctrl = true});
       }},
      // What a screen reader sets goes through the edit's accessible value.
      {"set through accessibility", 1'000'000,
       [](platform::TEdit* e, const std::u32string& t) { driver::SetTextAccessibly(*e, t); }},
      // The toolkit's default cap, and one past it typed at the end.
      {"typed past 32,767", 32'768,
       [](platform::TEdit* e, const std::u32string& t) {
         e->SetText(std::u32string_view(t).substr(0, t.size() - 1));
         e->SetFocus();
         e->SetCaretPosition(t.size() - 1);
         driver::Type(*e, std::u32string_view(t).substr(t.size() - 1));
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Control_Panel->EditA1->SetText("-20");
    const std::u32string text = ZerosThen7(row.length);
    row.put(Control_Panel->EditA1, text);
    const std::u32string kept = Control_Panel->EditA1->Characters();
    EXPECT_EQ(kept.size(), static_cast<size_t>(row.length));
    EXPECT_TRUE(kept == text);  // a mismatch would print a million characters
    EXPECT_EQ(DrawnAx(), 7);
  }
}

// A malformed long text gives its message with the position in the whole
// text, and the caret lands on the bad character far beyond the old cap.
TEST_F(LongField, MalformedLongTextIsReportedWhole) {
  Control_Panel->EditA1->SetText(std::string(99'999, '0') + ",");
  Click(Control_Panel->Start_Button);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "The field \"A x\" holds \"…" + std::string(38, '0') +
                               ",\": character 100000 (\",\") is not part of a number.");
  EXPECT_EQ(Control_Panel->EditA1->CaretPosition(), 99'999u);
}

}  // namespace
