// The controls as the interface promises them on every implementation: a
// click, by the mouse or by a key on the focused button, runs the handler
// inside the fault dispatch, so a fault reaches the error box and the next
// click runs again; an edit keeps every character of its text, beyond the
// Basic Multilingual Plane too, with its caret counted in characters; the
// focus is where SetFocus puts it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numeric/Exception.h"
#include "platform/Controls.h"
#include "platform/Dispatch.h"
#include "platform/Driver.h"
#include "platform/Form.h"

namespace platform {
namespace {

class Controls : public testing::Test {
 protected:
  void SetUp() override {
    SetErrorBoxHook([this](const std::string& caption, const std::string& text) {
      boxes.push_back(caption + ": " + text);
    });
  }
  void TearDown() override { SetErrorBoxHook({}); }
  // Shown once its controls are made, as the forms show theirs.
  void Show() {
    form.Show();
    ASSERT_TRUE(driver::Activate(form));
  }

  TForm form{FormDesign{.Caption = "Contract", .ClientWidth = 200, .ClientHeight = 200}};
  std::vector<std::string> boxes;
};

TEST_F(Controls, AClickRunsInsideTheFaultDispatchAndTheNextRunsAgain) {
  auto* button = new TButton(&form, {10, 10, 60, 27}, "Go");
  new TEdit(&form, {10, 50, 60, 21}, "");
  Show();
  int clicks = 0;
  button->OnClick = [&] {
    if (++clicks == 1) throw numeric::EOverflow();
  };
  const std::string box = ApplicationTitle() + ": Floating point overflow.";
  driver::Click(*button);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(boxes, std::vector<std::string>{box});

  const struct {
    const char* name;
    driver::Key key;
  } keys[] = {{"Space", driver::Key::Space}, {"Return", driver::Key::Return}};
  for (const auto& row : keys) {
    button->SetFocus();
    driver::KeyClick(*button, row.key);
    EXPECT_EQ(clicks, row.key == driver::Key::Space ? 2 : 3) << row.name;
  }
  EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(Controls, AnEditKeepsEveryCharacterAndCountsItsCaretInCharacters) {
  auto* edit = new TEdit(&form, {10, 10, 120, 21}, "");
  Show();
  const std::u32string text = U"x\u00C4\U00010400\uFF34-1";
  edit->SetText(text);
  EXPECT_EQ(edit->Characters(), text);
  EXPECT_EQ(edit->Text(), "x\xC3\x84\xF0\x90\x90\x80\xEF\xBC\xB4-1");
  edit->SetCaretPosition(3);
  EXPECT_EQ(edit->CaretPosition(), 3u);
  edit->SetText(std::string("\xC3\x84"));
  EXPECT_EQ(edit->Characters(), U"\u00C4");
}

TEST_F(Controls, TheFocusIsWhereSetFocusPutsIt) {
  auto* a = new TEdit(&form, {10, 10, 60, 21}, "a");
  auto* b = new TButton(&form, {10, 40, 60, 27}, "b");
  auto* c = new TCheckBox(&form, {10, 80, 14, 13}, "c", false);
  Show();
  for (TControl* control : std::vector<TControl*>{b, c, a}) {
    control->SetFocus();
    EXPECT_TRUE(control->Focused());
    EXPECT_EQ(form.FocusedControl(), control);
    EXPECT_EQ(driver::FocusedControl(), control);
  }
  EXPECT_FALSE(b->Focused());
}

}  // namespace
}  // namespace platform
