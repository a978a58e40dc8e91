#include "platform/Application.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <cctype>
#include <cstdlib>

#include "platform/DesktopScale.h"
#include "platform/qt/XDesktop.h"

namespace platform {

TApplication* Application = nullptr;

namespace {

// Closing the main window ends the loop; any other window only hides, which
// is what a top-level QWidget does on close already.
class MainCloseFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close && event->isAccepted()) QCoreApplication::quit();
    return QObject::eventFilter(watched, event);
  }
};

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

std::string TApplication::TitleFromPath(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') + 1);
  name = name.substr(0, name.find('.'));
  for (size_t i = 1; i < name.size(); ++i)
    name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
  return name;
}

TApplication::TApplication(int& argc, char** argv) {
  PrepareQt();
  qt_ = std::make_unique<QApplication>(argc, argv);
  // The loop ends when the main window closes, not when the last one does.
  QApplication::setQuitOnLastWindowClosed(false);
  title_ = TitleFromPath(QCoreApplication::applicationFilePath().toStdString());
  Application = this;
}

TApplication::~TApplication() {
  DestroyForms();
  Application = nullptr;
}

void TApplication::DestroyForms() {
  // A delete sends no close event: the forms go without their close paths.
  while (!forms_.empty()) {
    delete forms_.back();
    forms_.pop_back();
  }
}

void TApplication::Adopt(QWidget* form) {
  if (forms_.empty()) form->installEventFilter(new MainCloseFilter(form));
  forms_.push_back(form);
}

void TApplication::Run() {
  if (QWidget* main = MainForm()) main->show();
  QApplication::exec();
  Halt(0);
}

void TApplication::Halt(int code) {
  if (Application) Application->DestroyForms();
  std::exit(code);
}

}  // namespace platform
