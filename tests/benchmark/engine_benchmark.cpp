// One whole Calculate with the default texts: conversion, validation,
// computation, finalisation and the 25 result texts, through a window that
// does nothing.

#include <benchmark/benchmark.h>

#include "engine/calculate_command.h"
#include "engine/decimal_digits.h"
#include "engine/format_result_text.h"
#include "engine/parse_input_number.h"
#include "tests/support/quiet_window.h"

using namespace zelvanor;

namespace {

void BM_Calculate(benchmark::State& run) {
  TQuietWindow window;
  TDesignState state;
  for (auto _ : run) {
    CalculateCommand(window, state, U',');
    benchmark::DoNotOptimize(state);
  }
}
BENCHMARK(BM_Calculate);

void BM_FormatResultText(benchmark::State& run) {
  long double value = 1365.9L;
  for (auto _ : run) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(FormatResultText(value, U','));
  }
}
BENCHMARK(BM_FormatResultText);

void BM_DecimalDigits18(benchmark::State& run) {
  long double value = 1365.9L;
  for (auto _ : run) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(DecimalDigits18(value));
  }
}
BENCHMARK(BM_DecimalDigits18);

void BM_ParseInputNumber(benchmark::State& run) {
  for (auto _ : run) benchmark::DoNotOptimize(ParseInputNumber("0,62", U','));
}
BENCHMARK(BM_ParseInputNumber);

}  // namespace

BENCHMARK_MAIN();
