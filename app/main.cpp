// Start-up: the choice of a display, the application object, the control
// panel (the main window) and the graphic plane, then the event loop;
// everything else happens in the windows' event handlers.
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/qt/Display.h"
#include "app/Icon.h"
#include "windows/ControlPanel.h"
#include "windows/Graph2d.h"
#include "platform/Application.h"

namespace {

std::string Env(const char* name) { return qEnvironmentVariable(name).toStdString(); }

[[noreturn]] void NoDesktop() {
  const std::string line = app::NoDesktopLine(Env("DISPLAY"), Env("WAYLAND_DISPLAY")) + "\n";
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

}  // namespace

int main(int argc, char** argv) {
  // A platform that the user has chosen is left to Qt, failures included.
  const std::string userPlatform = Env("QT_QPA_PLATFORM");
  const bool ownChoice = userPlatform.empty();
  const app::DisplayChoice display =
      app::ChooseDisplay(userPlatform, Env("DISPLAY"), Env("WAYLAND_DISPLAY"));
  if (!display.Start) NoDesktop();
  if (!display.Platform.empty()) qputenv("QT_QPA_PLATFORM", display.Platform.c_str());
  if (ownChoice) passOn = qInstallMessageHandler(Hold);
  platform::TApplication app(argc, argv);
  if (ownChoice) PassOnHeld();

  QApplication::setWindowIcon(QIcon(QPixmap(kTrigonIcon)));  // neither window has its own
  app.CreateForm(Control_Panel);
  app.CreateForm(Draw2D);
  app.Run();
}
