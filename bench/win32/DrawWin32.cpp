// Draw on Windows, as a click runs it, for the panel's initial fields and
// for the hardest x ranges (bench/Windows.h), on the Windows implementation
// of the platform. Prints each window's median time of 9 repetitions of a
// timed batch, in microseconds a Draw.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/Windows.h"
#include "forms/ControlPanel.h"
#include "forms/Graph2d.h"
#include "platform/Driver.h"

namespace {

double MicrosecondsPerDraw(const WorldWindow& w) {
  EnterWindow(w);
  constexpr int kBatch = 200;
  std::vector<double> batches;
  for (int r = 0; r < 9; ++r) {
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < kBatch; ++i) Control_Panel->Triangle(nullptr);
    batches.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin)
            .count() /
        kBatch);
  }
  std::sort(batches.begin(), batches.end());
  return batches[batches.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  platform::driver::Start(argc, argv);
  Control_Panel = new TControl_Panel;
  Draw2D = new TDraw2D;
  Control_Panel->Show();
  for (const WorldWindow& w : kWindows)
    std::printf("Draw/%s %.1f\n", w.name, MicrosecondsPerDraw(w));
  delete Draw2D;
  delete Control_Panel;
  platform::driver::Stop();
  return 0;
}
