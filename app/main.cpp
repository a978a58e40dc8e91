// Start-up: the application object, the control panel (the main window) and
// the graphic plane, then the event loop; everything else happens in the
// windows' event handlers. Reaching the desktop is left to the platform.
#include "app/Icon.h"
#include "forms/ControlPanel.h"
#include "forms/Graph2d.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
  platform::TApplication app(argc, argv);
  app.SetIcon(kTrigonIcon);
  app.CreateForm(Control_Panel);
  app.CreateForm(Draw2D);
  app.Run();
}
