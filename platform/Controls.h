// The standard controls, placed at absolute pixel positions in their form:
// button with its click event, single-line edit, check box and static text.
// What the events do is left to the form that owns them, and each control's
// look and keys to the implementation.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class TForm;

struct TRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const TRect&) const = default;
};

// What every control has. The form that it is built on owns it.
class TControl {
 public:
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  TForm* Parent() const { return parent_; }
  TRect Bounds() const;
  void SetBounds(TRect bounds);
  int Width() const { return Bounds().Width; }
  int Height() const { return Bounds().Height; }
  int FontHeight() const;  // character height in design pixels
  bool Focused() const;
  void SetFocus();
  // What a screen reader calls the control ("A x"); for an edit, also the
  // label that its error messages name.
  const std::string& AccessibleName() const { return name_; }
  void SetAccessibleName(std::string_view name);

  // The implementation's control; only the implementation looks inside, and
  // it ends the control's native part (EndImpl) when the control goes.
  struct Impl;
  struct EndImpl {
    void operator()(Impl* impl) const;
  };
  using NativePart = std::unique_ptr<Impl, EndImpl>;
  Impl& Native() const { return *impl_; }

 protected:
  // Builds the control on `parent`, which takes ownership; `impl` is the
  // implementation's control, already made.
  TControl(TForm* parent, NativePart impl);

 private:
  TForm* parent_;
  NativePart impl_;
  std::string name_;
};

// Space, Return and keypad Enter on the focused button click it; there is no
// default button, so Return elsewhere clicks nothing.
class TButton : public TControl {
 public:
  TButton(TForm* parent, TRect bounds, std::string_view caption);
  std::string Caption() const;
  // Runs inside the fault dispatch on every click.
  std::function<void()> OnClick;
  // Clicks the button as a press of it does.
  void Click();
  // For the implementation: the button was clicked, by the mouse, a key or
  // Click(); OnClick runs inside the fault dispatch.
  void Clicked();
};

// A single-line edit. Its text has no length limit; a pasted text keeps only
// its first line (PastedLine), as desktop line edits do.
class TEdit : public TControl {
 public:
  TEdit(TForm* parent, TRect bounds, std::string_view text);
  std::string Text() const;           // UTF-8
  std::u32string Characters() const;  // the same text, a character each
  void SetText(std::string_view utf8);
  void SetText(std::u32string_view text);
  // The caret, as the number of characters before it.
  size_t CaretPosition() const;
  void SetCaretPosition(size_t characters);
  std::string SelectedText() const;  // UTF-8
  // Inserts the clipboard's text at the caret, in place of the selection, as
  // the desktop's paste command does.
  void PasteFromClipboard();
};

// Shows only its square, whole, as large as the control's shorter side allows;
// a press anywhere on the control toggles it.
class TCheckBox : public TControl {
 public:
  TCheckBox(TForm* parent, TRect bounds, std::string_view caption, bool checked);
  std::string Caption() const;
  bool Checked() const;
  void SetChecked(bool checked);
};

// Never a tab stop; clicking it does nothing. Has a font of its own.
class TStaticText : public TControl {
 public:
  TStaticText(TForm* parent, TRect bounds, std::string_view text, int fontHeight);
  std::string Caption() const;
};

// Chains the controls in this Tab order, the last back to the first.
void SetTabOrder(std::initializer_list<TControl*> controls);

// The part of a pasted text that a single-line edit takes: everything before
// its first line break (CR or LF):
//   U"12\r\n" -> U"12"     U"1\n2" -> U"1"     U"\n12" -> U""     U"12" -> U"12"
std::u32string_view PastedLine(std::u32string_view pasted);

}  // namespace platform
