#include "platform/Dispatch.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "platform/Application.h"
#include "numeric/Exception.h"

namespace platform {
namespace {

ErrorBoxHook& Hook() {
  static ErrorBoxHook hook;
  return hook;
}

FaultObserver& Observer() {
  static FaultObserver observer;
  return observer;
}

}  // namespace

std::string ApplicationTitle() {
  if (Application) return Application->Title();
  return TApplication::TitleFromPath(QCoreApplication::applicationFilePath().toStdString());
}

std::string ErrorBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

void SetErrorBoxHook(ErrorBoxHook hook) { Hook() = std::move(hook); }

void SetFaultObserver(FaultObserver observer) { Observer() = std::move(observer); }

void ShowErrorBox(const std::string& message) {
  const std::string caption = ApplicationTitle();
  const std::string text = ErrorBoxText(message);
  if (Hook()) {
    Hook()(caption, text);
    return;
  }
  QPointer<QWidget> previous = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption),
                  QString::fromStdString(text), QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);  // the other windows take no input meanwhile
  box.exec();
  if (previous) previous->activateWindow();
}

void Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const Exception& fault) {
    if (Observer()) Observer()(ErrorBoxText(fault.Message()));
    ShowErrorBox(fault.Message());
  }
}

}  // namespace platform
