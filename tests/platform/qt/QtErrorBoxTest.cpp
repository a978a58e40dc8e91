// The error box that platform::StartQt installs (the test driver's start
// calls it): a real QMessageBox with the application's title as caption, the
// box's text, the Critical icon and one OK button, application modal, and the
// window that was active before it active again after it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>

#include "numeric/Exception.h"
#include "platform/Dispatch.h"
#include "platform/Form.h"
#include "platform/qt/Widgets.h"

namespace platform {
namespace {

// What the box showed, read from inside its loop.
struct SeenBox {
  bool found = false;
  QString caption, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  bool okButton = false;
  bool applicationModal = false;  // the other windows take no input
};

// Runs `show`, which must open a box, and closes that box with its button.
// The polling runs inside the box's loop. A failure must not stop it: with
// the box left open `show` would never return, so whatever dialog is up when
// the wait runs out is closed too, and the test fails instead of hanging.
template <class Show>
SeenBox CloseTheBoxThat(Show show) {
  SeenBox seen;
  QTimer closer;
  const QDeadlineTimer deadline(5000);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      closer.stop();
      seen.found = true;
      seen.caption = box->windowTitle();
      seen.text = box->text();
      seen.icon = box->icon();
      seen.buttons = static_cast<int>(box->buttons().size());
      seen.applicationModal = box->windowModality() == Qt::ApplicationModal;
      if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        seen.okButton = true;
        ok->click();
      } else {
        box->reject();
      }
      return;
    }
    if (!deadline.hasExpired()) return;
    closer.stop();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) dialog->reject();
  });
  closer.start(10);
  show();
  closer.stop();
  return seen;
}

class QtErrorBox : public testing::Test {
 protected:
  void SetUp() override {
    SetErrorBoxHook({});  // no recorder: the implementation's box shows
    owner_ = std::make_unique<TForm>(
        FormDesign{.Caption = "Owner", .ClientWidth = 120, .ClientHeight = 80});
    owner_->Show();
    QApplication::setActiveWindow(WindowOf(*owner_));
    ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(*owner_)));
  }
  void TearDown() override { SetFaultObserver({}); }

  std::unique_ptr<TForm> owner_;
};

// The title that StartQt takes from the executable's name.
TEST(QtApplicationTitle, IsThisProgramsName) { EXPECT_EQ(ApplicationTitle(), "test_platform_qt"); }

TEST_F(QtErrorBox, FaultShowsTheRealBoxAndClosesIt) {
  const SeenBox seen = CloseTheBoxThat([] { Dispatch([] { throw numeric::EOverflow(); }); });
  ASSERT_TRUE(seen.found) << "no message box became the active modal window";
  EXPECT_EQ(seen.caption.toStdString(), "test_platform_qt");
  EXPECT_EQ(seen.text, "Floating point overflow.");
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_EQ(seen.buttons, 1);
  EXPECT_TRUE(seen.okButton);
  EXPECT_TRUE(seen.applicationModal);
  EXPECT_TRUE(QTest::qWaitForWindowActive(WindowOf(*owner_)));  // active again afterwards
  EXPECT_EQ(QApplication::activeWindow(), WindowOf(*owner_));
}

// ShowErrorBox outside a fault shows the same box, its text by the same rule;
// the observer hears only faults, before the box.
TEST_F(QtErrorBox, ShowErrorBoxShowsTheSameBox) {
  int observed = 0;
  bool boxWasUp = false;
  std::string observedText;
  SetFaultObserver([&](const std::string& text) {
    ++observed;
    boxWasUp = QApplication::activeModalWidget() != nullptr;
    observedText = text;
  });
  const SeenBox plain = CloseTheBoxThat([] { ShowErrorBox(R"(The field "A x" is empty.)"); });
  EXPECT_EQ(observed, 0);
  ASSERT_TRUE(plain.found);
  EXPECT_EQ(plain.caption.toStdString(), "test_platform_qt");
  EXPECT_EQ(plain.text, R"(The field "A x" is empty.)");
  EXPECT_EQ(plain.icon, QMessageBox::Critical);
  EXPECT_EQ(plain.buttons, 1);
  ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(*owner_)));

  const SeenBox fault = CloseTheBoxThat([] { Dispatch([] { throw numeric::EZeroDivide(); }); });
  ASSERT_TRUE(fault.found);
  EXPECT_EQ(observed, 1);
  EXPECT_FALSE(boxWasUp);
  EXPECT_EQ(observedText, "Floating point division by zero.");
  EXPECT_EQ(fault.text, "Floating point division by zero.");
  EXPECT_TRUE(QTest::qWaitForWindowActive(WindowOf(*owner_)));
}

// A recorder, while set, takes the real box's place: nothing opens.
TEST_F(QtErrorBox, RecorderTakesItsPlace) {
  std::string caption, text;
  SetErrorBoxHook([&](const std::string& c, const std::string& t) {
    caption = c;
    text = t;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  });
  Dispatch([] { throw numeric::EInvalidOp(); });
  SetErrorBoxHook({});
  EXPECT_EQ(caption, "test_platform_qt");
  EXPECT_EQ(text, "Invalid floating point operation.");
}

}  // namespace
}  // namespace platform
