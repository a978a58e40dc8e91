// The Tab ring as the interface promises it on every implementation: the
// order that SetTabOrder gives, not the order of creation, past the static
// text and the image, the last back to the first; Shift+Tab backwards.
#include <gtest/gtest.h>

#include "platform/Controls.h"
#include "platform/Driver.h"
#include "platform/Form.h"
#include "platform/Image.h"

namespace platform {
namespace {

TEST(TabRing, WalksTheOrderSet) {
  TForm form(FormDesign{.Caption = "Tabs", .ClientWidth = 200, .ClientHeight = 200});
  auto* a = new TEdit(&form, {10, 10, 60, 21}, "a");
  auto* b = new TButton(&form, {10, 40, 60, 27}, "b");
  new TStaticText(&form, {10, 70, 60, 20}, "label", 15);
  auto* c = new TCheckBox(&form, {10, 100, 14, 13}, "c", false);
  auto* d = new TEdit(&form, {10, 130, 60, 21}, "d");
  auto* image = new TImage(&form);
  image->SetBounds({100, 10, 50, 50});
  SetTabOrder({c, a, d, b});
  form.Show();
  ASSERT_TRUE(driver::Activate(form));
  c->SetFocus();
  ASSERT_EQ(form.FocusedControl(), c);

  const TControl* forward[] = {a, d, b, c, a};
  for (const TControl* next : forward) {
    driver::KeyClick(*form.FocusedControl(), driver::Key::Tab);
    ASSERT_EQ(form.FocusedControl(), next);
    EXPECT_TRUE(next->Focused());
  }
  const TControl* backward[] = {c, b, d, a, c};
  for (const TControl* next : backward) {
    driver::KeyClick(*form.FocusedControl(), driver::Key::Tab, {.Shift = true});
    ASSERT_EQ(form.FocusedControl(), next);
  }
  EXPECT_EQ(driver::FocusedControl(), c);
}

}  // namespace
}  // namespace platform
