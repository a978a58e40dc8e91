// One operation of each backend of the extended type, the x86-64 processor's
// and the portable one in integers, in a chain of dependent operations (each
// figure is an operation's latency, as the mapping and the scales use them),
// and the decimal reading of a field's value.
#include <benchmark/benchmark.h>

#include <utility>

#include "numeric/ExtendedHardware.h"
#include "numeric/ExtendedPortable.h"

namespace {

// One Mul an iteration; x stays near 1.25, multiplied in turn by a number
// just above 1 and one just below, so the chain never overflows.
template <class X>
void BM_Mul(benchmark::State& state) {
  X x = 1.25, up = 1.0000001, down = 0.9999999;
  for (auto _ : state) {
    x = Mul(x, up);
    std::swap(up, down);
    benchmark::DoNotOptimize(x);
  }
}

template <class X>
void BM_Add(benchmark::State& state) {
  X x = 1.25, up = 0.0000001, down = -0.0000001;
  for (auto _ : state) {
    x = Add(x, up);
    std::swap(up, down);
    benchmark::DoNotOptimize(x);
  }
}

template <class X>
void BM_Div(benchmark::State& state) {
  X x = 1.25, up = 1.0000001, down = 0.9999999;
  for (auto _ : state) {
    x = Div(x, up);
    std::swap(up, down);
    benchmark::DoNotOptimize(x);
  }
}

// "-40" and "4.2363636363636363636" as the field conversion hands them over.
template <class X, X (*FromDecimal)(std::string_view, int64_t)>
void BM_FromDecimal(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(FromDecimal("4", 1));
    benchmark::DoNotOptimize(FromDecimal("42363636363636363636", -19));
  }
}

using Hardware = numeric::hardware::Extended;
using Portable = numeric::portable::Extended;

BENCHMARK(BM_Mul<Hardware>)->Name("Mul/hardware");
BENCHMARK(BM_Mul<Portable>)->Name("Mul/portable");
BENCHMARK(BM_Add<Hardware>)->Name("Add/hardware");
BENCHMARK(BM_Add<Portable>)->Name("Add/portable");
BENCHMARK(BM_Div<Hardware>)->Name("Div/hardware");
BENCHMARK(BM_Div<Portable>)->Name("Div/portable");
BENCHMARK(BM_FromDecimal<Hardware, numeric::hardware::FromDecimal>)->Name("FromDecimal/hardware");
BENCHMARK(BM_FromDecimal<Portable, numeric::portable::FromDecimal>)->Name("FromDecimal/portable");

}  // namespace
