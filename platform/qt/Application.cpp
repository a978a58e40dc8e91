#include "platform/Application.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/Dispatch.h"
#include "platform/Native.h"
#include "platform/Title.h"
#include "platform/qt/Application.h"
#include "platform/qt/DesktopScale.h"
#include "platform/qt/Display.h"
#include "platform/qt/Widgets.h"
#include "platform/qt/XDesktop.h"

namespace platform {

namespace {

// Qt's application, from the start to the application object's end; a halt
// leaves it to the process's end.
QApplication* qtApplication = nullptr;

std::string Env(const char* name) { return qEnvironmentVariable(name).toStdString(); }

[[noreturn]] void NoDesktop() {
  const std::string line = qt::NoDesktopLine(Env("DISPLAY"), Env("WAYLAND_DISPLAY")) + "\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  // Not exit(): this may run inside Qt's start, whose half-built statics must
  // not be destroyed.
  std::_Exit(1);
}

// Qt's messages while it connects to the display are held back: a fatal one
// means that no platform could connect, which is told in one line instead of
// Qt's abort; after a good start they are passed on unchanged.
struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};
std::vector<HeldMessage> held;
QtMessageHandler passOn = nullptr;

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) NoDesktop();
  held.push_back({type, context.category ? context.category : "", text});
}

void PassOnHeld() {
  qInstallMessageHandler(passOn);
  for (const HeldMessage& m : held)
    passOn(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.c_str()), m.text);
  held.clear();
}

// The box of a fault: a stop icon, one OK button, the other windows taking
// no input while it shows, and the window that was active before it active
// again after it.
void QtErrorBox(const std::string& caption, const std::string& text) {
  QPointer<QWidget> previous = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption),
                  QString::fromStdString(text), QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  if (previous) previous->activateWindow();
}

}  // namespace

void PrepareQt() {
  // Qt is given the whole factor k as its one global factor, and nothing of
  // its own to combine: no scaling from the screen's dpi, no screen factors,
  // and 96 dpi for every font and style metric, so that a window at k is
  // exactly the design magnified k times.
  const QString platformName = qEnvironmentVariable("QT_QPA_PLATFORM");
  const bool x11 = platformName.isEmpty() || platformName.startsWith("xcb");
  // The windows open on Qt's first screen, the primary one.
  const XDesktop desktop =
      x11 ? ReadXDesktop(qEnvironmentVariable("DISPLAY").toStdString()) : XDesktop{};
  const int k = DesignScale(desktop.XftDpi, qEnvironmentVariable("QT_SCALE_FACTOR").toStdString(),
                            qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS").toStdString(),
                            desktop.PrimaryScreen, 0);
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  qputenv("QT_FONT_DPI", "96");
  if (k > 1)
    qputenv("QT_SCALE_FACTOR", QByteArray::number(k));
  else
    qunsetenv("QT_SCALE_FACTOR");
  QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

void StartQt() {
  SetApplicationTitle(TitleFromPath(QCoreApplication::applicationFilePath().toStdString()));
  InstallErrorBox(QtErrorBox);
}

void native::StartApplication(int& argc, char** argv) {
  // A platform that the user has chosen is left to Qt, failures included.
  const std::string userPlatform = Env("QT_QPA_PLATFORM");
  const bool ownChoice = userPlatform.empty();
  const qt::DisplayChoice display =
      qt::ChooseDisplay(userPlatform, Env("DISPLAY"), Env("WAYLAND_DISPLAY"));
  if (!display.Start) NoDesktop();
  if (!display.Platform.empty()) qputenv("QT_QPA_PLATFORM", display.Platform.c_str());
  if (ownChoice) passOn = qInstallMessageHandler(Hold);
  PrepareQt();
  qtApplication = new QApplication(argc, argv);
  if (ownChoice) PassOnHeld();
  // The loop ends when the main window closes, not when the last one does.
  QApplication::setQuitOnLastWindowClosed(false);
  StartQt();
}

void native::StopApplication() {
  delete qtApplication;
  qtApplication = nullptr;
}

void TApplication::SetIcon(const char* const* xpm) {
  QApplication::setWindowIcon(QIcon(QPixmap(xpm)));  // neither window has its own
}

void native::ShowMainForm(const std::vector<TForm*>& forms) { forms.front()->Show(); }
void native::RunLoop() { QApplication::exec(); }
void native::EndLoop() { QCoreApplication::quit(); }
void native::EndProcess(int code) { std::exit(code); }
const bool native::kHaltKeepsForms = false;

}  // namespace platform
