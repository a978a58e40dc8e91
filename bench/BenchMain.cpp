// Entry of the benchmarks: the platform started as the test driver starts it,
// without a screen, and the two windows, as the program has them after
// start-up, then the benchmarks named on the command line.
#include <benchmark/benchmark.h>

#include "forms/ControlPanel.h"
#include "forms/Graph2d.h"
#include "platform/Driver.h"

int main(int argc, char** argv) {
  // Drawing is measured without a display: the surface is the same pixels.
  platform::driver::Start(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Control_Panel = new TControl_Panel;
  Draw2D = new TDraw2D;
  Control_Panel->Show();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete Draw2D;
  delete Control_Panel;
}
