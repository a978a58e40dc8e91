// The panel's field text: reading a field (a short text and a 40-digit one)
// and the 7:3 text form written back when a vertex is picked.
#include <benchmark/benchmark.h>

#include <string>

#include "numeric/FieldText.h"

namespace {

void ConvertField(benchmark::State& state, std::u32string text) {
  for (auto _ : state) benchmark::DoNotOptimize(panel::ConvertField(text));
}
BENCHMARK_CAPTURE(ConvertField, short, std::u32string(U"-20"));
BENCHMARK_CAPTURE(ConvertField, digits40,
                  std::u32string(U"3.141592653589793238462643383279502884197"));
BENCHMARK_CAPTURE(ConvertField, digits40_exponent,
                  std::u32string(U"-1234567890123456789012345678901234567890E-60"));

void FormatField(benchmark::State& state, double value) {
  for (auto _ : state) benchmark::DoNotOptimize(panel::FormatField(value));
}
BENCHMARK_CAPTURE(FormatField, picked, -12.345678);
BENCHMARK_CAPTURE(FormatField, scientific, 1e300);

}  // namespace
