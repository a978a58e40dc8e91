// A field keeps its whole text however long, whether set, pasted, typed or
// set through the accessibility interface, and Draw reads all of it: a text
// of zeros ending in 7 is drawn with 7, not with the 0 of a cut-off text.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QGuiApplication>
#include <functional>

#include "WindowsFixture.h"

namespace {

class LongField : public WindowsFixture {
 protected:
  // Draws and returns A's stored x.
  double DrawnAx() {
    Click(Control_Panel->Start_Button);
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes.front().text);
    return Draw2D->PointA.x;
  }
};

QString ZerosThen7(int length) { return QString(length - 1, '0') + "7"; }

TEST_F(LongField, EveryWayInKeepsTheWholeText) {
  struct Row {
    const char* name;
    int length;
    std::function<void(QLineEdit*, const QString&)> put;
  } rows[] = {
      {"set", 1'000'000, [](QLineEdit* e, const QString& t) { e->setText(t); }},
      {"pasted with Ctrl+V", 1'000'000,
       [](QLineEdit* e, const QString& t) {
         QGuiApplication::clipboard()->setText(t);
         e->setFocus();
         e->selectAll();
         QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
       }},
      // What a screen reader sets goes through the edit's accessible value.
      {"set through accessibility", 1'000'000,
       [](QLineEdit* e, const QString& t) {
         QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(e);
         ASSERT_NE(accessible, nullptr);
         accessible->setText(QAccessible::Value, t);
       }},
      // The toolkit's default cap, and one past it typed at the end.
      {"typed past 32,767", 32'768,
       [](QLineEdit* e, const QString& t) {
         e->setText(t.left(t.size() - 1));
         e->setFocus();
         e->end(false);
         QTest::keyClicks(e, t.right(1));
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Control_Panel->EditA1->setText("-20");
    const QString text = ZerosThen7(row.length);
    row.put(Control_Panel->EditA1, text);
    EXPECT_EQ(Control_Panel->EditA1->text().size(), row.length);
    EXPECT_TRUE(Control_Panel->EditA1->text() == text);  // a mismatch would print a million characters
    EXPECT_EQ(DrawnAx(), 7);
  }
}

// A malformed long text gives its message with the position in the whole
// text, and the caret lands on the bad character far beyond the old cap.
TEST_F(LongField, MalformedLongTextIsReportedWhole) {
  Control_Panel->EditA1->setText(QString(99'999, '0') + ",");
  Click(Control_Panel->Start_Button);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "The field \"A x\" holds \"…" + std::string(38, '0') +
                               ",\": character 100000 (\",\") is not part of a number.");
  EXPECT_EQ(Control_Panel->EditA1->cursorPosition(), 99'999);
}

}  // namespace
