// The narrow seam under the interface: what each implementation (qt/,
// win32/, web/) gives the members that the interface defines once
// (Interface.cpp); each implementation's constructors make the native parts
// themselves. For the implementations only; the layers above see the
// interface's classes alone. Each function here is native work, with no rule
// of the program's in it: the rules stay on the interface's side.
#pragma once

#include <string>

#include "platform/Form.h"
#include "platform/Image.h"

namespace platform::native {

// The first form that the application adopts, its main one: closing it
// ends the program.
void MainFormAdopted(TForm& form);

// A repaint of the whole image, soon. The interface asks once until the
// implementation reports the paint (TImage::Painted).
void AskPaint(TImage& image);
// The image's new description, for a reader: the interface calls it only
// when the text has changed.
void Describe(TImage& image, const std::string& description);

}  // namespace platform::native
