// The whole Draw handler as a click runs it, for the panel's initial fields
// and for the hardest x ranges typed into them, with the triangle inside.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/Windows.h"
#include "forms/ControlPanel.h"
#include "numeric/Exception.h"

namespace {

void Draw(benchmark::State& state, const WorldWindow& w) {
  EnterWindow(w);
  try {
    for (auto _ : state) Control_Panel->Triangle(nullptr);
  } catch (const numeric::Exception& e) {
    state.SkipWithError(e.what());
  }
}

const bool registered = [] {
  for (const WorldWindow& w : kWindows)
    benchmark::RegisterBenchmark((std::string("Draw/") + w.name).c_str(), Draw, w)
        ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
