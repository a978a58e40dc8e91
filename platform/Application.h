// The application object: creates the forms in order (the first becomes the
// main window), runs the event loop until the main window closes, and the
// halt. What the forms contain and do is left to them; connecting to the
// desktop and its scale to the implementation.
#pragma once

#include <new>
#include <vector>

#include "platform/Form.h"

namespace platform {

class TApplication {
 public:
  // Connects to the desktop, with the scale that it asks for
  // (platform/WholeScale.h). Where there is none, says so in one line on
  // standard error and ends the process with status 1.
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

  // The picture that stands for the program on the desktop, where the
  // executable carries none of its own: rows of an XPM image.
  void SetIcon(const char* const* xpm);

  // Shows the main window and runs the loop until it closes; then halts.
  [[noreturn]] void Run();

  TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front(); }

  // Ends the process from anywhere: destroys the forms without their close
  // paths (in the page they end with it) and exits with the code. Never
  // returns.
  [[noreturn]] static void Halt(int code = 0);

 private:
  void Adopt(TForm* form);
  void DestroyForms();

  std::vector<TForm*> forms_;
  // The loop has started: where the browser runs it, main's frame unwinds
  // while the forms live on.
  bool running_ = false;
};

// The one application object, valid from its construction on.
extern TApplication* Application;

}  // namespace platform
