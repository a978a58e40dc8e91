#include "platform/Form.h"

#include <QApplication>
#include <QPalette>

#include "platform/qt/Fonts.h"

namespace platform {

QColor TForm::BtnFace() { return QApplication::palette().color(QPalette::Button); }

TForm::TForm(const FormDesign& design) : QWidget(nullptr) {
  setWindowTitle(QString::fromStdString(design.Caption));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, design.Color);
  setPalette(pal);
  setAutoFillBackground(true);
  setFont(MsSansSerif(design.FontHeight));
  resize(design.ClientWidth, design.ClientHeight);
  move(design.Left, design.Top);  // for a window, move() places the frame
}

}  // namespace platform
