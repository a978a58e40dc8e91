// The picture's sentence that the plane rebuilds after each side of a Draw
// and after each press: the full triangle with its window and axes.
#include <benchmark/benchmark.h>

#include "numeric/PictureDescription.h"

namespace {

void DescribeDrawnTriangle(benchmark::State& state) {
  plane::Picture p;
  p.XMin = -40, p.XMax = 70, p.YMin = -30, p.YMax = 80;
  p.Axes = p.XAxis = p.YAxis = true;
  p.XPower = 1, p.YPower = 1;
  p.Sides = {true, true, true};
  p.Vertices = {{{-20.17167381974249, -9.84547461368653},
                 {9.806866952789699, 50.13245033112583},
                 {29.87124463519313, 25.12141280353201}}};
  for (auto _ : state) benchmark::DoNotOptimize(plane::DescribePicture(p));
}
BENCHMARK(DescribeDrawnTriangle)->Unit(benchmark::kMicrosecond);

}  // namespace
