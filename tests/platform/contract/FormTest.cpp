// A window as the interface promises it on every implementation: one that is
// not the main window only hides when it is closed, and shows again as it
// was, with its controls and their texts.
#include <gtest/gtest.h>

#include "platform/Controls.h"
#include "platform/Driver.h"
#include "platform/Form.h"

namespace platform {
namespace {

TEST(Form, CloseOnlyHidesAWindowThatIsNotTheMainOne) {
  TForm form(FormDesign{.Caption = "Second", .ClientWidth = 120, .ClientHeight = 80});
  auto* edit = new TEdit(&form, {10, 10, 60, 21}, "kept");
  form.Show();
  driver::ProcessEvents();
  ASSERT_TRUE(form.Visible());

  form.Close();
  driver::ProcessEvents();
  EXPECT_FALSE(form.Visible());

  form.Show();
  driver::ProcessEvents();
  EXPECT_TRUE(form.Visible());
  EXPECT_EQ(form.Caption(), "Second");
  EXPECT_EQ(form.ClientWidth(), 120);
  EXPECT_EQ(form.ClientHeight(), 80);
  ASSERT_EQ(form.Controls().size(), 1u);
  EXPECT_EQ(edit->Text(), "kept");
}

}  // namespace
}  // namespace platform
