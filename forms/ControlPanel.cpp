/*
 * Builds the panel's controls at fixed places and carries the texts of its fields into Draw2D. A
 * Draw press runs Triangle, which clears the plane, has ReadInputs store the numbers, then draws
 * from the stored values. The plane also calls ReadInputs at the first press of a picked triangle.
 * Draw2D must exist before a button is pressed, though the constructor does not touch it.
 */
#include "forms/ControlPanel.h"

#include "forms/FieldError.h"
#include "forms/Graph2d.h"
#include "numeric/Extended.h"
#include "numeric/FieldText.h"
#include "platform/Application.h"

using platform::TButton;
using platform::TCheckBox;
using platform::TEdit;
using platform::TStaticText;

TControl_Panel* Control_Panel = nullptr;

namespace {

const platform::FormDesign kDesign{
    .Caption = "Control Panel",
    .Left = 109,
    .Top = 47,
    .ClientWidth = 183,
    .ClientHeight = 303,
    .Color = platform::clBtnFace,
    .FontHeight = 10,
};
constexpr int kStaticFont = 15;

// The name is not the field's text: RejectField hands it to the error message, so "A x" tells the
// user which field failed.
TEdit* Field(platform::TForm* parent, platform::TRect at, const char* text, const char* name) {
  auto* edit = new TEdit(parent, at, text);
  edit->SetAccessibleName(name);
  return edit;
}

}  // namespace

TControl_Panel::TControl_Panel() : TForm(kDesign) {
  Start_Button = new TButton(this, {7, 13, 42, 27}, "Draw");
  EditA1 = Field(this, {30, 78, 65, 21}, "-20", "A x");
  EditA2 = Field(this, {108, 78, 65, 21}, "-10", "A y");
  EditB1 = Field(this, {30, 104, 65, 21}, "10", "B x");
  EditB2 = Field(this, {108, 104, 65, 21}, "50", "B y");
  EditC2 = Field(this, {108, 130, 65, 21}, "25", "C y");
  Button1 = new TButton(this, {132, 13, 37, 27}, "Exit");
  StaticText1 = new TStaticText(this, {4, 78, 20, 20}, "A=", kStaticFont);
  StaticText3 = new TStaticText(this, {4, 130, 20, 20}, "C=", kStaticFont);
  StaticText4 = new TStaticText(this, {36, 52, 54, 20}, "Triangle", kStaticFont);
  StaticText5 = new TStaticText(this, {36, 163, 39, 20}, "Scale", kStaticFont);
  EditC1 = Field(this, {30, 130, 65, 21}, "30", "C x");
  EditX1 = Field(this, {30, 189, 65, 21}, "-40", "x1");
  StaticText6 = new TStaticText(this, {4, 104, 20, 20}, "B=", kStaticFont);
  EditX2 = Field(this, {108, 189, 65, 21}, "70", "x2");
  EditY1 = Field(this, {30, 215, 65, 21}, "-30", "y1");
  EditY2 = Field(this, {108, 215, 65, 21}, "80", "y2");
  StaticText2 = new TStaticText(this, {10, 189, 10, 20}, "x", kStaticFont);
  StaticText7 = new TStaticText(this, {10, 215, 11, 20}, "y", kStaticFont);
  CheckBox1 = new TCheckBox(this, {10, 254, 14, 13}, "CheckBox1", true);
  // The visible words stand in a separate static text, so the box has to carry them itself for
  // screen readers.
  CheckBox1->SetAccessibleName("Show Axes");
  StaticText8 = new TStaticText(this, {30, 254, 70, 20}, "Show Axes", kStaticFont);
  Button2 = new TButton(this, {56, 13, 73, 27}, "Clear Image");

  // The Tab order follows the numbers of the design, not the layout.
  platform::SetTabOrder({Start_Button, EditA1, EditA2, EditB1, EditB2, EditC2, Button1, EditC1,
                         EditX1, EditX2, EditY1, EditY2, CheckBox1, Button2});
  Start_Button->SetFocus();  // the first tab stop has the focus when the panel first activates

  Start_Button->OnClick = [this] { Triangle(this); };
  Button1->OnClick = [this] { Exit(this); };
  Button2->OnClick = [this] { ClearImage(this); };
}

void TControl_Panel::ReadInputs() {
  struct Row {
    TEdit* edit;
    double* field;
  };
  // The order decides which of several bad fields is reported, since the first one ends the loop.
  const Row rows[] = {
      {EditA1, &Draw2D->PointA.x}, {EditA2, &Draw2D->PointA.y}, {EditB1, &Draw2D->PointB.x},
      {EditB2, &Draw2D->PointB.y}, {EditC1, &Draw2D->PointC.x}, {EditC2, &Draw2D->PointC.y},
      {EditX1, &Draw2D->XMin},     {EditX2, &Draw2D->XMax},     {EditY1, &Draw2D->YMin},
      {EditY2, &Draw2D->YMax},
  };
  for (const Row& row : rows) {
    const std::u32string text = row.edit->Characters();
    const panel::FieldNumber number = panel::ConvertField(text);
    // RejectField throws. With a bad EditB1, the third row, PointA is already new while PointB.x,
    // the later values and the mapping stay as they were.
    if (number.ErrorPos != 0) panel::RejectField(row.edit, text, number.ErrorPos);
    *row.field = numeric::StoreDouble(number.Value);
  }
  // Resizing the plane leaves the mapping alone; this call fits it to the drawing area's current
  // size.
  Draw2D->SetWindow(Draw2D->XMin, Draw2D->XMax, Draw2D->YMin, Draw2D->YMax);
}

// Clearing comes first, so a bad field leaves a blank plane and any pick in progress is dropped.
void TControl_Panel::Triangle(void*) {
  Draw2D->ClearPlane();
  ReadInputs();
  if (CheckBox1->Checked()) Draw2D->DrawAxes(platform::clRed);
  // Must follow DrawAxes, which sets the width to 1; DrawSide draws with whatever width it finds.
  Draw2D->Image1->Canvas().Pen.Width = 2;
  Draw2D->DrawSide(plane::Side::AB);
  Draw2D->DrawSide(plane::Side::BC);
  Draw2D->DrawSide(plane::Side::AC);
}

// The fields, the stored vertices and the window keep their values.
void TControl_Panel::ClearImage(void*) { Draw2D->ClearPlane(); }

void TControl_Panel::Exit(void*) {
  Draw2D->Hide();
  platform::TApplication::Halt(0);
}
