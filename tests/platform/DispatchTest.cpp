// The fault dispatch: what is caught, the box's text and caption, and the
// real box shown and closed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "platform/Application.h"
#include "platform/Dispatch.h"
#include "numeric/Exception.h"

namespace {

TEST(Dispatch, BoxText) {
  const std::pair<std::string, std::string> rows[] = {
      {"Floating point overflow", "Floating point overflow."},
      {"Invalid floating point operation", "Invalid floating point operation."},
      {R"(The field "A x" is empty.)", R"(The field "A x" is empty.)"},
      {"ends in a dash -", "ends in a dash -"},  // '-' comes before '.'
      {"ends in a slash /", "ends in a slash /."},  // '/' comes after '.'
      {"ends in a digit 0", "ends in a digit 0."},
      {"", ""},
  };
  for (const auto& [message, text] : rows) EXPECT_EQ(platform::ErrorBoxText(message), text);
}

TEST(Dispatch, ReportsFaultsAndGoesOn) {
  std::vector<std::pair<std::string, std::string>> shown;
  platform::SetErrorBoxHook([&](const std::string& c, const std::string& t) { shown.emplace_back(c, t); });
  bool after = false;
  platform::Dispatch([&] {
    throw platform::EZeroDivide();
    after = true;
  });
  platform::Dispatch([] {});
  platform::SetErrorBoxHook({});
  EXPECT_FALSE(after);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].second, "Floating point division by zero.");
  EXPECT_EQ(shown[0].first, "test_platform");  // the name of this test program
  // Anything that is not one of the program's faults is not the dispatch's business.
  EXPECT_THROW(platform::Dispatch([] { throw std::logic_error("bug"); }), std::logic_error);
}

TEST(Dispatch, TitleIsTheExecutablesNameInLowerCase) {
  EXPECT_EQ(platform::TApplication::TitleFromPath("/usr/bin/trigon"), "trigon");
  EXPECT_EQ(platform::TApplication::TitleFromPath("/opt/TriGon.Release.bin"), "Trigon");
  EXPECT_EQ(platform::TApplication::TitleFromPath("TRIGON"), "Trigon");
}

TEST(Dispatch, RealBoxShowsAndCloses) {
  QWidget owner;
  owner.show();
  QApplication::setActiveWindow(&owner);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
  QString caption, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  bool found = false, applicationModal = false;  // the other windows take no input
  // Polls for the box from inside its loop and closes it with its button. A
  // failure must not stop the polling: with the box left open the dispatch
  // would never return, so whatever dialog is up when the wait runs out is
  // closed too, and the test fails instead of hanging.
  QTimer closer;
  const QDeadlineTimer deadline(5000);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      closer.stop();
      found = true;
      caption = box->windowTitle();
      text = box->text();
      icon = box->icon();
      buttons = static_cast<int>(box->buttons().size());
      applicationModal = box->windowModality() == Qt::ApplicationModal;
      if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
      else
        box->reject();
      return;
    }
    if (!deadline.hasExpired()) return;
    closer.stop();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) dialog->reject();
  });
  closer.start(10);
  platform::Dispatch([] { throw platform::EOverflow(); });
  closer.stop();
  ASSERT_TRUE(found) << "no message box became the active modal window";
  EXPECT_EQ(caption.toStdString(), "test_platform");
  EXPECT_EQ(text, "Floating point overflow.");
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(buttons, 1);
  EXPECT_TRUE(applicationModal);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&owner));  // active again afterwards
}

}  // namespace
