// Start-up: the application object, the control panel (the main window) and
// the graphic plane, then the event loop; everything else happens in the
// windows' event handlers.
#include <QIcon>
#include <QPixmap>

#include "app/Icon.h"
#include "panel/ControlPanel.h"
#include "plane/Graph2d.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
  platform::TApplication app(argc, argv);
  QApplication::setWindowIcon(QIcon(QPixmap(kTrigonIcon)));  // neither window has its own
  app.CreateForm(Control_Panel);
  app.CreateForm(Draw2D);
  app.Run();
}
