// The keys that click a push button: Space, Return and keypad Enter on the
// focused button click it once; Return in an edit clicks no button, since
// there is no default button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/qt/Widgets.h"

namespace platform {
namespace {

class ButtonKeysTest : public testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<TForm>(
        FormDesign{.Caption = "Keys", .ClientWidth = 200, .ClientHeight = 100, .Color = clBtnFace});
    first_ = new TButton(form_.get(), {7, 13, 42, 27}, "Draw");
    second_ = new TButton(form_.get(), {56, 13, 73, 27}, "Clear Image");
    edit_ = new TEdit(form_.get(), {30, 60, 65, 21}, "-20");
    first_->OnClick = [this] { ++firstClicks_; };
    second_->OnClick = [this] { ++secondClicks_; };
    form_->Show();
    QApplication::setActiveWindow(WindowOf(*form_));
  }

  // The Qt widgets behind the controls, which the keys are sent to.
  QPushButton* Second() const { return WidgetOf<QPushButton>(*second_); }
  QLineEdit* Edit() const { return WidgetOf<QLineEdit>(*edit_); }

  std::unique_ptr<TForm> form_;
  TButton *first_ = nullptr, *second_ = nullptr;
  TEdit* edit_ = nullptr;
  int firstClicks_ = 0, secondClicks_ = 0;
};

TEST_F(ButtonKeysTest, SpaceReturnAndKeypadEnterClickTheFocusedButton) {
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } rows[] = {{"Space", Qt::Key_Space, {}},
              {"Return", Qt::Key_Return, {}},
              {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    firstClicks_ = secondClicks_ = 0;
    second_->SetFocus();
    QTest::keyClick(Second(), row.key, row.modifiers);
    EXPECT_EQ(secondClicks_, 1);
    EXPECT_EQ(firstClicks_, 0);
  }
}

TEST_F(ButtonKeysTest, ReturnInAnEditClicksNothing) {
  edit_->SetFocus();
  QTest::keyClick(Edit(), Qt::Key_Return);
  QTest::keyClick(Edit(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(firstClicks_, 0);
  EXPECT_EQ(secondClicks_, 0);
  EXPECT_EQ(edit_->Text(), "-20");
}

TEST_F(ButtonKeysTest, ReturnWithCtrlOrAltDoesNotClick) {
  second_->SetFocus();
  QTest::keyClick(Second(), Qt::Key_Return, Qt::ControlModifier);
  QTest::keyClick(Second(), Qt::Key_Return, Qt::AltModifier);
  EXPECT_EQ(secondClicks_, 0);
}

}  // namespace
}  // namespace platform
