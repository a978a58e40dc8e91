// The control panel as it is built: controls, places, texts, fonts, Tab order,
// the first focus, and what clicking the check box and the static texts does.
#include "FormsFixture.h"

namespace {

namespace driver = platform::driver;
using platform::TControl;
using Panel = FormsFixture;

TEST_F(Panel, Window) {
  TControl_Panel* p = Control_Panel;
  EXPECT_EQ(p->Caption(), "Control Panel");
  EXPECT_EQ(p->ClientWidth(), 183);
  EXPECT_EQ(p->ClientHeight(), 303);
  EXPECT_EQ(p->Color(), platform::clBtnFace);
  EXPECT_EQ(p->FontHeight(), 10);
}

// The rows stand in creation order, which is not the order on the screen: EditC2 comes before
// EditC1, with the Exit button between them. Moving a control's creation in the form means moving
// its row here.
TEST_F(Panel, ControlsAtTheirPlacesWithTheirTexts) {
  TControl_Panel* p = Control_Panel;
  struct Row {
    const char* name;
    TControl* control;
    platform::TRect bounds;
    std::string text;
  } rows[] = {
      {"Start_Button", p->Start_Button, {7, 13, 42, 27}, "Draw"},
      {"EditA1", p->EditA1, {30, 78, 65, 21}, "-20"},
      {"EditA2", p->EditA2, {108, 78, 65, 21}, "-10"},
      {"EditB1", p->EditB1, {30, 104, 65, 21}, "10"},
      {"EditB2", p->EditB2, {108, 104, 65, 21}, "50"},
      {"EditC2", p->EditC2, {108, 130, 65, 21}, "25"},
      {"Button1", p->Button1, {132, 13, 37, 27}, "Exit"},
      {"StaticText1", p->StaticText1, {4, 78, 20, 20}, "A="},
      {"StaticText3", p->StaticText3, {4, 130, 20, 20}, "C="},
      {"StaticText4", p->StaticText4, {36, 52, 54, 20}, "Triangle"},
      {"StaticText5", p->StaticText5, {36, 163, 39, 20}, "Scale"},
      {"EditC1", p->EditC1, {30, 130, 65, 21}, "30"},
      {"EditX1", p->EditX1, {30, 189, 65, 21}, "-40"},
      {"StaticText6", p->StaticText6, {4, 104, 20, 20}, "B="},
      {"EditX2", p->EditX2, {108, 189, 65, 21}, "70"},
      {"EditY1", p->EditY1, {30, 215, 65, 21}, "-30"},
      {"EditY2", p->EditY2, {108, 215, 65, 21}, "80"},
      {"StaticText2", p->StaticText2, {10, 189, 10, 20}, "x"},
      {"StaticText7", p->StaticText7, {10, 215, 11, 20}, "y"},
      {"CheckBox1", p->CheckBox1, {10, 254, 14, 13}, "CheckBox1"},
      {"StaticText8", p->StaticText8, {30, 254, 70, 20}, "Show Axes"},
      {"Button2", p->Button2, {56, 13, 73, 27}, "Clear Image"},
  };
  // Creation order is the order of the form's controls.
  const auto& created = p->Controls();
  // An assertion that ends the test, because the loop indexes `created` by the row number and
  // would run past a shorter list.
  ASSERT_EQ(created.size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& row = rows[i];
    EXPECT_EQ(created[i].get(), row.control) << row.name;
    EXPECT_EQ(row.control->Bounds(), row.bounds) << row.name;
    std::string text;
    // The casts pick the text by the control's real type, and those that do not match give null. A
    // control of none of the four types leaves the text empty and fails, since no row expects an
    // empty one.
    if (auto* b = dynamic_cast<platform::TButton*>(row.control)) text = b->Caption();
    if (auto* e = dynamic_cast<platform::TEdit*>(row.control)) text = e->Text();
    if (auto* c = dynamic_cast<platform::TCheckBox*>(row.control)) text = c->Caption();
    if (auto* l = dynamic_cast<platform::TStaticText*>(row.control)) {
      text = l->Caption();
      EXPECT_EQ(l->FontHeight(), 15) << row.name;
      // No focus of its own: clicking it leaves the focus where it was.
      TControl* before = p->FocusedControl();
      driver::Click(*l);
      EXPECT_EQ(p->FocusedControl(), before) << row.name;
    } else {
      EXPECT_EQ(row.control->FontHeight(), 10) << row.name;
    }
    EXPECT_EQ(text, row.text) << row.name;
  }
  // Checked after the loop, which has clicked every static text, so this also shows that none of
  // those clicks toggled the box.
  EXPECT_TRUE(p->CheckBox1->Checked());
}

// These are the names that Draw's messages quote, as in: The field "A x" is empty. The check box
// is announced by the label beside it, since its own caption is just "CheckBox1".
TEST_F(Panel, AccessibleNames) {
  TControl_Panel* p = Control_Panel;
  const std::pair<TControl*, std::string> rows[] = {
      {p->EditA1, "A x"}, {p->EditA2, "A y"}, {p->EditB1, "B x"},         {p->EditB2, "B y"},
      {p->EditC1, "C x"}, {p->EditC2, "C y"}, {p->EditX1, "x1"},          {p->EditX2, "x2"},
      {p->EditY1, "y1"},  {p->EditY2, "y2"},  {p->CheckBox1, "Show Axes"}};
  for (const auto& [control, name] : rows) EXPECT_EQ(control->AccessibleName(), name);
}

// A key on the control that has the focus now.
void KeyOnFocused(driver::Key key) {
  // The focus is looked up again for each key, because the key before may have moved it. ASSERT_NE
  // leaves only this helper, so the caller goes on to its own check of the focus.
  TControl* focused = driver::FocusedControl();
  ASSERT_NE(focused, nullptr) << "no control has the focus";
  driver::KeyClick(*focused, key);
}

// Tab follows creation order and skips the static texts, so C y and Exit come before C x. Draw is
// last in the list because the walk starts on it: the fourteenth Tab closes the circle.
TEST_F(Panel, FocusStartsOnDrawAndTabWalksTheDesignOrder) {
  TControl_Panel* p = Control_Panel;
  ASSERT_TRUE(driver::Activate(*p));
  EXPECT_EQ(driver::FocusedControl(), p->Start_Button);
  const std::vector<TControl*> order = {
      p->EditA1, p->EditA2, p->EditB1, p->EditB2, p->EditC2,    p->Button1, p->EditC1,
      p->EditX1, p->EditX2, p->EditY1, p->EditY2, p->CheckBox1, p->Button2, p->Start_Button};
  for (size_t i = 0; i < order.size(); ++i) {
    KeyOnFocused(driver::Key::Tab);
    EXPECT_EQ(driver::FocusedControl(), order[i]) << "Tab " << i + 1;
  }
  // Shift+Tab goes the other way; an edit entered from the keyboard has its text selected.
  KeyOnFocused(driver::Key::Backtab);
  EXPECT_EQ(driver::FocusedControl(), p->Button2);
  // From Clear Image the first Tab reaches Draw and the second A x, so the edit is entered by key
  // and not by click, which is what selects its text.
  for (int i = 0; i < 2; ++i) KeyOnFocused(driver::Key::Tab);
  ASSERT_EQ(driver::FocusedControl(), p->EditA1);
  EXPECT_EQ(p->EditA1->SelectedText(), "-20");
}

// The state goes from checked, through a click on the label that changes nothing, to unchecked by
// a click on the box and back to checked by Space.
TEST_F(Panel, OnlyTheBoxItselfTogglesShowAxes) {
  TControl_Panel* p = Control_Panel;
  driver::Click(*p->StaticText8);
  EXPECT_TRUE(p->CheckBox1->Checked());
  // Pixel (6, 6) is about the middle of the box, which is 14 by 13.
  driver::ClickAt(*p->CheckBox1, 6, 6);
  EXPECT_FALSE(p->CheckBox1->Checked());
  // The box is given the focus first, so that Space arrives as it would from a user's keyboard.
  p->CheckBox1->SetFocus();
  driver::KeyClick(*p->CheckBox1, driver::Key::Space);
  EXPECT_TRUE(p->CheckBox1->Checked());
}

}  // namespace
