// The application object: creates the forms in order (the first becomes the
// main window), runs the event loop until the main window closes, and the
// halt. What the forms contain and do is left to them.
#pragma once

#include <QApplication>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Settings that must precede the QApplication: the desktop's whole scale
// factor k (platform/DesktopScale.h) as Qt's only scaling, at 96 dpi, so
// that every size in the designs is a design pixel, shown as k x k pixels.
void PrepareQt();

class TApplication {
 public:
  // The title is the executable's name: no directory, nothing from its first
  // ".", every character after the first in lower case ("trigon").
  static std::string TitleFromPath(const std::string& path);

  TApplication(int& argc, char** argv);
  ~TApplication();

  // Creates a form and sets its global reference before the form's own
  // construction runs; the first form created becomes the main window.
  template <class T>
  void CreateForm(T*& reference) {
    T* form = static_cast<T*>(::operator new(sizeof(T)));
    reference = form;
    new (form) T();
    Adopt(form);
  }

  // Shows the main window and runs the loop until it closes; then halts.
  [[noreturn]] void Run();

  const std::string& Title() const { return title_; }
  QWidget* MainForm() const { return forms_.empty() ? nullptr : forms_.front(); }

  // Ends the process from anywhere: destroys the forms without their close
  // paths and exits with the code. Never returns.
  [[noreturn]] static void Halt(int code = 0);

 private:
  void Adopt(QWidget* form);
  void DestroyForms();

  std::unique_ptr<QApplication> qt_;
  std::string title_;
  std::vector<QWidget*> forms_;
};

// The one application object, valid from its construction on.
extern TApplication* Application;

}  // namespace platform
