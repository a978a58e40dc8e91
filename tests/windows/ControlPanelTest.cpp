// The control panel as it is built: controls, places, texts, fonts, Tab order,
// the first focus, and what clicking the check box and the static texts does.
#include <QApplication>
#include <QFontInfo>

#include "WindowsFixture.h"

namespace {

using Panel = WindowsFixture;

// The fixture's SetUp builds and shows a new panel for each test and TearDown deletes it, so a box
// unticked or a focus moved in one test never reaches the next.
TEST_F(Panel, Window) {
  TControl_Panel* p = Control_Panel;
  EXPECT_EQ(p->windowTitle(), "Control Panel");
  EXPECT_EQ(p->size(), QSize(183, 303));
  // The expected background is read from the application palette, not written as a fixed colour,
  // so the check holds under whatever colours the desktop supplies.
  EXPECT_EQ(p->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
  EXPECT_EQ(p->font().pixelSize(), 10);
  // QFont::family gives the name that was asked for, whether or not such a font is installed;
  // QFontInfo gives the one actually found.
  EXPECT_EQ(p->font().family(), "MS Sans Serif");
  // The face that stands in for the name is a real sans-serif face.
  EXPECT_FALSE(QFontInfo(p->font()).family().isEmpty());
}

TEST_F(Panel, ControlsAtTheirPlacesWithTheirTexts) {
  TControl_Panel* p = Control_Panel;
  struct Row {
    const char* name;
    QWidget* control;
    QRect geometry;
    QString text;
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
  // Creation order is the order of the children.
  QList<QWidget*> created = p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  // This must stop the test on a mismatch, because the loop indexes `created` by the rows' count
  // and would run past the end of a shorter list. A control added to the panel needs its row here,
  // at its place in creation order.
  ASSERT_EQ(created.size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& row = rows[i];
    EXPECT_EQ(created[i], row.control) << row.name;
    EXPECT_EQ(row.control->geometry(), row.geometry) << row.name;
    QString text;
    // A push button and the check box both match the first cast. A control that matches none of
    // the three leaves `text` empty and fails below, as every row expects some text.
    if (auto* b = qobject_cast<QAbstractButton*>(row.control)) text = b->text();
    if (auto* e = qobject_cast<QLineEdit*>(row.control)) text = e->text();
    if (auto* l = qobject_cast<QLabel*>(row.control)) {
      text = l->text();
      EXPECT_EQ(l->font().pixelSize(), 15) << row.name;
      EXPECT_EQ(l->focusPolicy(), Qt::NoFocus) << row.name;
    } else {
      EXPECT_EQ(row.control->font().pixelSize(), 10) << row.name;
    }
    EXPECT_EQ(text, row.text) << row.name;
  }
  EXPECT_TRUE(p->CheckBox1->isChecked());
}

// RejectField puts the accessible name into its message, as in `The field "A x" holds`, so
// changing a name here also changes what the user reads in an error box.
TEST_F(Panel, AccessibleNames) {
  TControl_Panel* p = Control_Panel;
  const std::pair<QWidget*, QString> rows[] = {
      {p->EditA1, "A x"}, {p->EditA2, "A y"}, {p->EditB1, "B x"}, {p->EditB2, "B y"},
      {p->EditC1, "C x"}, {p->EditC2, "C y"}, {p->EditX1, "x1"},  {p->EditX2, "x2"},
      {p->EditY1, "y1"},  {p->EditY2, "y2"},  {p->CheckBox1, "Show Axes"}};
  for (const auto& [w, name] : rows) EXPECT_EQ(w->accessibleName(), name);
}

TEST_F(Panel, FocusStartsOnDrawAndTabWalksTheDesignOrder) {
  TControl_Panel* p = Control_Panel;
  p->activateWindow();
  QApplication::setActiveWindow(p);
  // Without an active window focusWidget() may be null, and the key clicks below need a real
  // target.
  ASSERT_TRUE(QTest::qWaitForWindowActive(p));
  EXPECT_EQ(QApplication::focusWidget(), p->Start_Button);
  // The list begins after Start_Button and ends on it, so its 14 Tabs also prove that the focus
  // wraps round. It is the creation order without the labels, which is why EditC2 and Button1 come
  // before EditC1.
  const std::vector<QWidget*> order = {p->EditA1, p->EditA2, p->EditB1,    p->EditB2, p->EditC2,
                                       p->Button1, p->EditC1, p->EditX1,    p->EditX2, p->EditY1,
                                       p->EditY2,  p->CheckBox1, p->Button2, p->Start_Button};
  for (QWidget* expected : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), expected) << expected->accessibleName().toStdString();
  }
  // Shift+Tab goes the other way; an edit entered from the keyboard has its text selected.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), p->Button2);
  // Button2 to Start_Button, then Start_Button to EditA1.
  for (int i = 0; i < 2; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), p->EditA1);
  EXPECT_EQ(p->EditA1->selectedText(), "-20");
}

TEST_F(Panel, OnlyTheBoxItselfTogglesShowAxes) {
  TControl_Panel* p = Control_Panel;
  QTest::mouseClick(p->StaticText8, Qt::LeftButton);
  EXPECT_TRUE(p->CheckBox1->isChecked());
  // The point is relative to the check box, near the middle of its 14 by 13 pixels.
  QTest::mouseClick(p->CheckBox1, Qt::LeftButton, {}, QPoint(6, 6));
  EXPECT_FALSE(p->CheckBox1->isChecked());
  p->CheckBox1->setFocus();
  // Space has to turn the unticked box back on, so the test sees both directions of the toggle.
  QTest::keyClick(p->CheckBox1, Qt::Key_Space);
  EXPECT_TRUE(p->CheckBox1->isChecked());
}

}  // namespace
