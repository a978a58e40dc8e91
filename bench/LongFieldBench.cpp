// Long field texts, from 10,000 to 1,000,000 characters: reading a field must
// grow in proportion to its length, never as its square. Zeros then 7 is the
// text that was once cut at 32,767 characters; a comma at the end makes it
// malformed, and its message quotes an excerpt. Putting the text into the edit
// and showing it is the platform's share, measured beside ours.
#include <benchmark/benchmark.h>

#include <string>

#include "forms/ControlPanel.h"
#include "numeric/FieldMessage.h"
#include "numeric/FieldText.h"
#include "platform/Driver.h"

namespace {

std::u32string ZerosThen(int64_t length, char32_t last) {
  return std::u32string(static_cast<size_t>(length) - 1, U'0') + last;
}

void ConvertLongField(benchmark::State& state) {
  const std::u32string text = ZerosThen(state.range(0), U'7');
  for (auto _ : state) benchmark::DoNotOptimize(panel::ConvertField(text));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ConvertLongField)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void LongFieldMessage(benchmark::State& state) {
  const std::u32string text = ZerosThen(state.range(0), U',');
  for (auto _ : state) benchmark::DoNotOptimize(panel::FieldErrorMessage("A x", text, text.size()));
}
BENCHMARK(LongFieldMessage)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// The whole road of one field: Draw reads all ten fields, one of them long,
// and draws the triangle.
void DrawWithLongField(benchmark::State& state) {
  Control_Panel->EditA1->SetText(ZerosThen(state.range(0), U'7'));
  for (auto _ : state) Control_Panel->Triangle(nullptr);
  Control_Panel->EditA1->SetText("-20");
  state.SetComplexityN(state.range(0));
}
BENCHMARK(DrawWithLongField)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// A long text put into the edit (as a paste does) and the edit painted.
void ShowLongField(benchmark::State& state) {
  const std::u32string text = ZerosThen(state.range(0), U'7');
  for (auto _ : state) {
    Control_Panel->EditA1->SetText(text);
    platform::driver::Paint(*Control_Panel->EditA1);
    state.PauseTiming();
    Control_Panel->EditA1->SetText("-20");
    state.ResumeTiming();
  }
}
BENCHMARK(ShowLongField)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Unit(benchmark::kMillisecond);

// One character typed at the end of a long text, a key press and release
// through the edit's own key handling, which inserts it at the caret, and the
// edit painted.
void TypeIntoLongField(benchmark::State& state) {
  const std::u32string text = ZerosThen(state.range(0), U'7');
  Control_Panel->EditA1->SetText(text);
  Control_Panel->EditA1->SetCaretPosition(text.size());
  for (auto _ : state) {
    platform::driver::Type(*Control_Panel->EditA1, U"0");
    platform::driver::Paint(*Control_Panel->EditA1);
  }
  Control_Panel->EditA1->SetText("-20");
}
BENCHMARK(TypeIntoLongField)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
