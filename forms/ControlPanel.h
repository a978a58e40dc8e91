// The control panel, the main window: the vertex and range fields, Show Axes
// and the Draw, Clear Image and Exit commands, and the one path from the
// fields into the graphic plane. The drawing itself is left to the plane.
#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

class TControl_Panel : public platform::TForm {
 public:
  TControl_Panel();

  // In creation order.
  platform::TButton* Start_Button;
  platform::TEdit *EditA1, *EditA2, *EditB1, *EditB2, *EditC2;
  platform::TButton* Button1;
  platform::TStaticText *StaticText1, *StaticText3, *StaticText4, *StaticText5;
  platform::TEdit *EditC1, *EditX1;
  platform::TStaticText* StaticText6;
  platform::TEdit *EditX2, *EditY1, *EditY2;
  platform::TStaticText *StaticText2, *StaticText7;
  platform::TCheckBox* CheckBox1;
  platform::TStaticText* StaticText8;
  platform::TButton* Button2;

  void Triangle(void* Sender);    // Draw
  void Exit(void* Sender);        // hides the plane and ends the program
  void ClearImage(void* Sender);  // Clear Image

  // Stores the ten fields in the plane, in order, then sets its window. A
  // field that does not read whole as a number stops it there.
  void ReadInputs();
};

extern TControl_Panel* Control_Panel;
