#include "platform/Dispatch.h"

#include <cstdio>

#include "numeric/Exception.h"

namespace platform {
namespace {

ErrorBoxHook& Hook() {
  static ErrorBoxHook hook;
  return hook;
}

ErrorBoxHook& Box() {
  static ErrorBoxHook box;
  return box;
}

FaultObserver& Observer() {
  static FaultObserver observer;
  return observer;
}

std::string& Title() {
  static std::string title;
  return title;
}

}  // namespace

std::string ApplicationTitle() { return Title(); }

void SetApplicationTitle(std::string title) { Title() = std::move(title); }

std::string ErrorBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

void SetErrorBoxHook(ErrorBoxHook hook) { Hook() = std::move(hook); }

void InstallErrorBox(ErrorBoxHook box) { Box() = std::move(box); }

void SetFaultObserver(FaultObserver observer) { Observer() = std::move(observer); }

void ShowErrorBox(const std::string& message) {
  const std::string caption = ApplicationTitle();
  const std::string text = ErrorBoxText(message);
  if (Hook()) {
    Hook()(caption, text);
  } else if (Box()) {
    Box()(caption, text);
  } else {
    // No desktop to show it on: the message still reaches someone.
    // (Plain writes: a format would bring the C library's long double code
    // into the browser's module.)
    std::fputs((caption + ": " + text + "\n").c_str(), stderr);
  }
}

void Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const numeric::Exception& fault) {
    if (Observer()) Observer()(ErrorBoxText(fault.Message()));
    ShowErrorBox(fault.Message());
  }
}

}  // namespace platform
