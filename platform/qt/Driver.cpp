/*
 * Drives the interface's controls and forms as a user would, and reads back what a user or a
 * screen reader would get. Each call turns the interface's keys, buttons and text into Qt's, then
 * hands them to the Qt widget behind the control or form, mostly through QTest. Start comes before
 * everything else, because widgets, focus and clipboard all need the application object it makes;
 * Stop deletes that object and comes last.
 */
#include "platform/Driver.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>

#include "platform/Dispatch.h"
#include "platform/qt/Application.h"
#include "platform/qt/Widgets.h"

namespace platform::driver {
namespace {

Qt::Key QtKey(Key key) {
  switch (key) {
    case Key::Tab: return Qt::Key_Tab;
    case Key::Backtab: return Qt::Key_Backtab;
    case Key::Space: return Qt::Key_Space;
    case Key::Return: return Qt::Key_Return;
    case Key::Enter: return Qt::Key_Enter;
    case Key::Escape: return Qt::Key_Escape;
    case Key::Delete: return Qt::Key_Delete;
    case Key::End: return Qt::Key_End;
    case Key::A: return Qt::Key_A;
    case Key::C: return Qt::Key_C;
    case Key::V: return Qt::Key_V;
  }
  // Reached only by a value outside the cases above.
  return Qt::Key_unknown;
}

// The mouse calls leave `key` at its default, which adds nothing; only Key::Enter brings a
// modifier of its own. Ctrl with Enter gives ControlModifier | KeypadModifier, Ctrl with Return
// just ControlModifier.
Qt::KeyboardModifiers QtModifiers(Modifiers m, Key key = Key::A) {
  Qt::KeyboardModifiers q;
  if (m.Shift) q |= Qt::ShiftModifier;
  if (m.Ctrl) q |= Qt::ControlModifier;
  if (m.Alt) q |= Qt::AltModifier;
  if (key == Key::Enter) q |= Qt::KeypadModifier;  // Enter is the keypad's key
  return q;
}

Qt::MouseButton QtButton(TMouseButton b) {
  switch (b) {
    case TMouseButton::mbLeft: return Qt::LeftButton;
    case TMouseButton::mbRight: return Qt::RightButton;
    case TMouseButton::mbMiddle: return Qt::MiddleButton;
  }
  return Qt::NoButton;
}

// The length may grow: a code point above U+FFFF becomes two UTF-16 units in the QString.
QString ToQString(std::u32string_view text) {
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

QApplication* testApplication = nullptr;

}  // namespace

// QApplication keeps the reference to argc and the argv pointer, so both must live until Stop.
void Start(int& argc, char** argv) {
  // Qt reads this variable while the application object is built, so it must be set before that. A
  // platform already given in the environment wins; an empty value counts as none.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  PrepareQt();
  testApplication = new QApplication(argc, argv);
  StartQt();
}

// Destroyed at the end of main, while Qt's own statics still exist: the
// fonts it loaded are given back, which a leak check sees.
void Stop() {
  delete testApplication;
  testApplication = nullptr;
}

void ProcessEvents() { QCoreApplication::processEvents(); }

// Goes through the accessibility interface, as a screen reader does, and gives "" when the widget
// has none.
std::string AccessibleDescription(TControl& control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(WidgetOf(control));
  return accessible ? accessible->text(QAccessible::Description).toStdString() : std::string();
}

void Click(TControl& control) { QTest::mouseClick(WidgetOf(control), Qt::LeftButton); }

namespace {

// QTest takes the point (0, 0) for "none" and presses the widget's middle
// instead; a press at a widget's own corner is sent to it as the mouse
// event itself. The events of a press or a double click there, in order.
bool AtCorner(int x, int y) { return x == 0 && y == 0; }
void SendAtCorner(QWidget* widget, std::initializer_list<QEvent::Type> types,
                  Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  const QPointF at(0, 0), global = widget->mapToGlobal(at);
  for (const QEvent::Type type : types) {
    // Qt's buttons() is the state after the event: a left press carries LeftButton in it, the
    // release nothing. QtImage::Press fills the Left, Right and Middle of its shift state from
    // this value.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, at, at, global, button, held, modifiers);
    // sendEvent delivers before it returns and takes no ownership, so the event can live on the
    // stack.
    QCoreApplication::sendEvent(widget, &event);
  }
}

}  // namespace

void ClickAt(TControl& control, int x, int y) {
  if (AtCorner(x, y))
    return SendAtCorner(WidgetOf(control), {QEvent::MouseButtonPress, QEvent::MouseButtonRelease},
                        Qt::LeftButton, {});
  QTest::mouseClick(WidgetOf(control), Qt::LeftButton, {}, QPoint(x, y));
}

void KeyClick(TControl& control, Key key, Modifiers modifiers) {
  QTest::keyClick(WidgetOf(control), QtKey(key), QtModifiers(modifiers, key));
}

// The key is aimed at the window itself, whichever control in it has the focus.
void KeyClick(TForm& form, Key key, Modifiers modifiers) {
  QTest::keyClick(WindowOf(form), QtKey(key), QtModifiers(modifiers, key));
}

void Type(TControl& control, std::u32string_view text) {
  QWidget* widget = WidgetOf(control);
  for (const char32_t c : text) {
    const QString s = ToQString(std::u32string_view(&c, 1));
    // Printable ASCII has test keys of its own; control characters below 0x20 take the other
    // branch, along with everything from 0x80 up.
    if (c < 0x80 && c >= 0x20) {
      QTest::keyClick(widget, static_cast<char>(c));
    } else {
      // Beyond ASCII Qt's test keys have no key for a character; a Latin-1
      // letter's key code is its capital's code point (Qt::Key_Eacute for
      // "\xe9"), and the text carries the character itself.
      const int code =
          c <= 0xFF ? int(QChar(char16_t(c)).toUpper().unicode()) : int(Qt::Key_unknown);
      // Click sends the press and the release. For U+20AC the key is Key_unknown, so the text in
      // `s` is all that tells the widget what was typed.
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(code), s, Qt::NoModifier);
    }
  }
}

void Press(TImage& image, int x, int y, TMouseButton button, Modifiers modifiers) {
  QWidget* widget = WidgetOf(image);
  if (AtCorner(x, y))
    return SendAtCorner(widget, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease},
                        QtButton(button), QtModifiers(modifiers));
  QTest::mousePress(widget, QtButton(button), QtModifiers(modifiers), QPoint(x, y));
  QTest::mouseRelease(widget, QtButton(button), QtModifiers(modifiers), QPoint(x, y));
}

// At the corner just the double click and its release are sent, with no single press before them;
// QtImage reports that as one press with Double set.
void DoubleClick(TImage& image, int x, int y, TMouseButton button, Modifiers modifiers) {
  QWidget* widget = WidgetOf(image);
  if (AtCorner(x, y))
    return SendAtCorner(widget, {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease},
                        QtButton(button), QtModifiers(modifiers));
  QTest::mouseDClick(widget, QtButton(button), QtModifiers(modifiers), QPoint(x, y));
}

// Sets the value the way an assistive tool does, not by typing; without an accessible interface
// the text stays as it was.
void SetTextAccessibly(TEdit& edit, std::u32string_view text) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(WidgetOf(edit));
  if (accessible) accessible->setText(QAccessible::Value, ToQString(text));
}

// grab() renders the widget at once, running its paintEvent without waiting for the event loop;
// the picture itself is dropped. For an image this reaches the owner's Painted().
void Paint(TControl& control) { (void)WidgetOf(control)->grab(); }

// Runs the event loop while it waits; false means that the window did not become active before
// QTest's timeout.
bool Activate(TForm& form) {
  QWidget* window = WindowOf(form);
  window->activateWindow();
  QApplication::setActiveWindow(window);
  return QTest::qWaitForWindowActive(window);
}

// Asks the whole application, unlike TForm::FocusedControl, which asks one form's window.
TControl* FocusedControl() { return ControlOf(QApplication::focusWidget()); }

void SetClipboardText(std::u32string_view text) {
  QGuiApplication::clipboard()->setText(ToQString(text));
}

std::u32string ClipboardText() { return QGuiApplication::clipboard()->text().toStdU32String(); }

std::optional<TSurface> ClipboardPicture() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr || !data->hasImage()) return std::nullopt;
  // Whatever format the clipboard held, each pixel is now one 32-bit QRgb, which the cast of the
  // rows below relies on.
  const QImage image = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  TSurface surface(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    // The mask drops the top byte, which is 0xFF in this format: 0xFF102030 is stored as 0x102030.
    for (int x = 0; x < image.width(); ++x) surface.SetPixel(x, y, row[x] & 0xFFFFFF);
  }
  return surface;
}

}  // namespace platform::driver
