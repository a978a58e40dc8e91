#include "platform/Dispatch.h"

#include <cctype>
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

std::string TitleFromPath(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') + 1);
  name = name.substr(0, name.find('.'));
  for (size_t i = 1; i < name.size(); ++i)
    name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
  return name;
}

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
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  }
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
