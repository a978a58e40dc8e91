// Entry of the benchmarks: the application object under the offscreen
// platform and the two windows, as the program has them after start-up, then
// the benchmarks named on the command line.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "windows/ControlPanel.h"
#include "windows/Graph2d.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
  // Drawing is measured without a display: the surface is the same image.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::PrepareQt();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Control_Panel = new TControl_Panel;
  Draw2D = new TDraw2D;
  Control_Panel->show();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete Draw2D;
  delete Control_Panel;
}
