// An edit keeps the first line of a pasted text, whichever way the text is
// pasted into the Qt line edit behind it: the paste keys Ctrl+V and
// Shift+Insert, the context menu's Paste, the middle button's selection, a
// drop, and the interface's own paste command. Text set by the program, set
// as a screen reader sets it, or typed, goes in unchanged.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <memory>
#include <string>

#include "platform/Controls.h"
#include "platform/Driver.h"
#include "platform/Form.h"
#include "platform/qt/Widgets.h"

namespace platform {
namespace {

constexpr std::u32string_view kPasted = U"12\r\n34\n56";

class QtEditPaste : public testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<TForm>(
        FormDesign{.Caption = "Paste", .ClientWidth = 200, .ClientHeight = 60});
    edit_ = new TEdit(form_.get(), {30, 20, 120, 21}, "-20");
    form_->Show();
    driver::Activate(*form_);
    edit_->SetFocus();
    driver::SetClipboardText(kPasted);
  }

  QtEdit* Widget() const { return WidgetOf<QtEdit>(*edit_); }
  // The caret at the end of the text, nothing selected.
  void CaretToEnd() { edit_->SetCaretPosition(edit_->Characters().size()); }

  std::unique_ptr<TForm> form_;
  TEdit* edit_ = nullptr;
};

TEST_F(QtEditPaste, CtrlVKeepsTheFirstLine) {
  CaretToEnd();
  driver::KeyClick(*edit_, driver::Key::V, {.Ctrl = true});
  EXPECT_EQ(edit_->Characters(), U"-2012");
  EXPECT_EQ(edit_->CaretPosition(), 5u);
}

TEST_F(QtEditPaste, ShiftInsertKeepsTheFirstLine) {
  CaretToEnd();
  QTest::keyClick(Widget(), Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(edit_->Characters(), U"-2012");
}

// A paste replaces the selection, as typing does.
TEST_F(QtEditPaste, PasteReplacesTheSelection) {
  driver::KeyClick(*edit_, driver::Key::A, {.Ctrl = true});
  ASSERT_EQ(edit_->SelectedText(), "-20");
  driver::KeyClick(*edit_, driver::Key::V, {.Ctrl = true});
  EXPECT_EQ(edit_->Characters(), U"12");
  EXPECT_EQ(edit_->SelectedText(), "");
}

TEST_F(QtEditPaste, PasteFromClipboardKeepsTheFirstLine) {
  edit_->SetCaretPosition(1);
  edit_->PasteFromClipboard();
  EXPECT_EQ(edit_->Characters(), U"-1220");
  EXPECT_EQ(edit_->CaretPosition(), 3u);
}

// The context menu's Paste, triggered as a click on it does.
TEST_F(QtEditPaste, ContextMenuPasteKeepsTheFirstLine) {
  CaretToEnd();
  QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            Widget()->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(Widget(), &request);
  QMenu* menu = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) menu = m;
  ASSERT_NE(menu, nullptr) << "no context menu opened";
  QAction* paste = nullptr;
  // Qt's Paste entry: named "edit-paste" where Qt names its entries, and in
  // any case the one whose text shows the paste key.
  const QString pasteKey =
      QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  for (QAction* action : menu->actions())
    if (action->objectName() == QStringLiteral("edit-paste") || action->text().endsWith(pasteKey))
      paste = action;
  ASSERT_NE(paste, nullptr) << "the context menu has no Paste";
  EXPECT_TRUE(paste->isEnabled());
  paste->trigger();
  menu->close();
  EXPECT_EQ(edit_->Characters(), U"-2012");
}

// X11's middle button pastes the selection, where the desktop has one (the
// offscreen platform has none).
TEST_F(QtEditPaste, MiddleButtonSelectionKeepsTheFirstLine) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard->supportsSelection()) GTEST_SKIP() << "this platform has no selection";
  clipboard->setText(QString::fromStdU32String(std::u32string(kPasted)), QClipboard::Selection);
  QTest::mouseClick(Widget(), Qt::MiddleButton, {}, QPoint(Widget()->width() - 2, 10));
  EXPECT_EQ(edit_->Characters(), U"-2012");
}

// A text dragged from another program and dropped on the edit.
TEST_F(QtEditPaste, DropKeepsTheFirstLine) {
  QMimeData dragged;
  dragged.setText(QString::fromStdU32String(std::u32string(kPasted)));
  const QPointF end(Widget()->width() - 2, 10);  // right of the text: inserted at its end
  QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Widget(), &enter);
  QDragMoveEvent move(end.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Widget(), &move);
  QDropEvent drop(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Widget(), &drop);
  EXPECT_TRUE(drop.isAccepted());
  EXPECT_EQ(edit_->Characters(), U"-2012");
}

// A drop without text is Qt's own business; the edit is unchanged.
TEST_F(QtEditPaste, DropWithoutTextChangesNothing) {
  QMimeData dragged;
  dragged.setData("application/octet-stream", QByteArray("12\n34"));
  QDropEvent drop(QPointF(5, 10), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Widget(), &drop);
  EXPECT_EQ(edit_->Characters(), U"-20");
}

// Only pasting takes the first line: the program's own text, a screen
// reader's and typed text go in as they are.
TEST_F(QtEditPaste, SetTextAndTypedTextAreUnchanged) {
  edit_->SetText(kPasted);
  EXPECT_EQ(edit_->Characters(), kPasted);
  edit_->SetText("1\n2");
  EXPECT_EQ(edit_->Text(), "1\n2");
  driver::SetTextAccessibly(*edit_, U"3\r\n4");
  EXPECT_EQ(edit_->Characters(), U"3\r\n4");

  edit_->SetText("");
  driver::Type(*edit_, U"-1e5 x");
  EXPECT_EQ(edit_->Characters(), U"-1e5 x");
  driver::KeyClick(*edit_, driver::Key::V, {.Ctrl = true});
  EXPECT_EQ(edit_->Characters(), U"-1e5 x12");  // a paste after typing: the first line again
  driver::Type(*edit_, U"7");
  EXPECT_EQ(edit_->Characters(), U"-1e5 x127");
}

// A pasted text without a line break goes in whole, however long: the edit
// has no length limit.
TEST_F(QtEditPaste, LongSingleLineGoesInWhole) {
  const std::u32string text = std::u32string(99999, U'0') + U"7";
  driver::SetClipboardText(text + U"\n8");
  edit_->SetText("");
  driver::KeyClick(*edit_, driver::Key::V, {.Ctrl = true});
  EXPECT_TRUE(edit_->Characters() == text) << edit_->Characters().size() << " characters";
}

}  // namespace
}  // namespace platform
