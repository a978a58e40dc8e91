// The plane's own operations: the window and the four conversions, the axes
// for each benchmark window, the x scale of a window far from the origin,
// and clearing, beside a plain white fill of the surface as the floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "bench/Windows.h"
#include "forms/Graph2d.h"
#include "numeric/Exception.h"

namespace {

void SetWorld(double x1, double x2) {
  Draw2D->XMin = x1;
  Draw2D->XMax = x2;
  Draw2D->YMin = kY1;
  Draw2D->YMax = kY2;
  Draw2D->SetWindow(x1, x2, kY1, kY2);
}

void SetWindow(benchmark::State& state) {
  double x1 = -40;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x1);
    Draw2D->SetWindow(x1, 70, -30, 80);
  }
}
BENCHMARK(SetWindow);

// Each conversion of one value; the value is hidden from the optimiser.
template <class Convert>
void Conversion(benchmark::State& state, Convert convert) {
  SetWorld(-40, 70);
  for (auto _ : state) benchmark::DoNotOptimize(convert());
}
double gWorld = 12.5;
int32_t gPixel = 211;
BENCHMARK_CAPTURE(Conversion, ScreenX, [] {
  benchmark::DoNotOptimize(gWorld);
  return Draw2D->ScreenX(gWorld);
});
BENCHMARK_CAPTURE(Conversion, ScreenY, [] {
  benchmark::DoNotOptimize(gWorld);
  return Draw2D->ScreenY(gWorld);
});
BENCHMARK_CAPTURE(Conversion, WorldX, [] {
  benchmark::DoNotOptimize(gPixel);
  return Draw2D->WorldX(gPixel);
});
BENCHMARK_CAPTURE(Conversion, WorldY, [] {
  benchmark::DoNotOptimize(gPixel);
  return Draw2D->WorldY(gPixel);
});

void DrawAxes(benchmark::State& state, const WorldWindow& w) {
  SetWorld(w.x1, w.x2);
  try {
    for (auto _ : state) Draw2D->DrawAxes(platform::clRed);
  } catch (const numeric::Exception& e) {
    state.SkipWithError(e.what());
  }
}

void DrawXScaleFar(benchmark::State& state) {
  const double x1 = 1e9, x2 = 1e9 + 1;
  SetWorld(x1, x2);
  try {
    for (auto _ : state) Draw2D->DrawXScale(platform::clRed, x1, x2, 0);
  } catch (const numeric::Exception& e) {
    state.SkipWithError(e.what());
  }
}
BENCHMARK(DrawXScaleFar)->Name("DrawXScale/x=1e9..1e9+1")->Unit(benchmark::kMicrosecond);

void ClearPlane(benchmark::State& state) {
  for (auto _ : state) Draw2D->ClearPlane();
}
BENCHMARK(ClearPlane)->Unit(benchmark::kMicrosecond);

// A buffer of as many pixels as the plane's surface, 32 bits each as the
// surface holds them, for the floor of clearing. The surface exists from the
// first canvas request on, at the drawing area's size.
std::vector<uint32_t> SurfaceSizedBuffer() {
  Draw2D->Image1->Canvas();
  const platform::TSurface& surface = Draw2D->Image1->Surface();
  return std::vector<uint32_t>(size_t(surface.Width()) * size_t(surface.Height()));
}

// The floor for clearing: the same number of pixels written white (the
// opaque white 0xFFFFFFFF of the surface) by a plain fill of a buffer.
void WhiteFill(benchmark::State& state) {
  std::vector<uint32_t> buffer = SurfaceSizedBuffer();
  for (auto _ : state) {
    std::fill(buffer.begin(), buffer.end(), 0xFFFFFFFFu);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(WhiteFill)->Unit(benchmark::kMicrosecond);

// ClearPlane against the plain fill, in pairs: each iteration times one fill and
// then one ClearPlane, back to back, so that both meet the same load on the
// machine, and reports the median of the pairs' ratios as "ratio". Two
// separate benchmarks run seconds apart, and a busy second core can slow one
// of them alone.
void ClearPlaneOverFill(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  std::vector<uint32_t> buffer = SurfaceSizedBuffer();
  std::vector<double> ratios;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    std::fill(buffer.begin(), buffer.end(), 0xFFFFFFFFu);
    benchmark::ClobberMemory();
    const Clock::time_point filled = Clock::now();
    Draw2D->ClearPlane();
    benchmark::ClobberMemory();
    const Clock::time_point cleared = Clock::now();
    ratios.push_back(std::chrono::duration<double>(cleared - filled).count() /
                     std::chrono::duration<double>(filled - start).count());
  }
  std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
  state.counters["ratio"] = ratios[ratios.size() / 2];
}
BENCHMARK(ClearPlaneOverFill)->Unit(benchmark::kMicrosecond);

const bool registered = [] {
  for (const WorldWindow& w : kWindows)
    benchmark::RegisterBenchmark((std::string("DrawAxes/") + w.name).c_str(), DrawAxes, w)
        ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
