// A top-level window built from its design: caption, position, client size,
// background and font, in design pixels, and the controls it owns. Its
// controls and behaviour are left to the form classes, and the window itself
// to the implementation.
//
// The design fixes the client area, not the outer size: desktops draw frames
// of varying size, and every drawing depends on the client area. The frame's
// top-left corner goes to the designed position.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"

namespace platform {

class TControl;

struct FormDesign {
  std::string Caption;
  int Left = 0, Top = 0;                  // frame's top-left, design pixels
  int ClientWidth = 0, ClientHeight = 0;  // pixels
  TColor Color = clBtnFace;               // background
  int FontHeight = 10;                    // character height in pixels
};

class TForm {
 public:
  explicit TForm(const FormDesign& design);
  // Destroys the controls, then the window, without the close path.
  virtual ~TForm();
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  std::string Caption() const;
  int ClientWidth() const;
  int ClientHeight() const;
  // As the user's dragging of the frame would: OnResize follows.
  void SetClientSize(int width, int height);
  TColor Color() const { return color_; }
  int FontHeight() const { return fontHeight_; }

  void Show();
  void Hide();
  bool Visible() const;
  // As the user's close box: the main window ends the event loop, any other
  // window is only hidden.
  void Close();

  // The control that has the keyboard focus within this form, if any.
  TControl* FocusedControl() const;
  // The controls in creation order, each owned by the form.
  const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls_; }

  // Runs after every change of the client size.
  std::function<void()> OnResize;

  // The implementation's window; only the implementation looks inside, and
  // it ends the window (EndImpl) once the form's controls have gone.
  struct Impl;
  struct EndImpl {
    void operator()(Impl* impl) const;
  };
  Impl& Native() const { return *impl_; }
  // Takes ownership of a control built on this form (its constructor does).
  void Adopt(TControl* control);

 private:
  std::unique_ptr<Impl, EndImpl> impl_;
  std::vector<std::unique_ptr<TControl>> controls_;
  TColor color_;
  int fontHeight_;
  // The application's first form, whose close ends the program: kept with
  // the form, since on the web the loop outlives the application object.
  bool main_ = false;
  friend class TApplication;
};

}  // namespace platform
