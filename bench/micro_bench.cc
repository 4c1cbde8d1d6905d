// Nanoseconds of the two operations every pass runs: converting a number line and writing the
// report of an index.
#include <benchmark/benchmark.h>

#include "app/number.h"
#include "bmi/bmi.h"

namespace {

void parse_a_number_line(benchmark::State& state) {
  while (state.KeepRunning()) {
    benchmark::DoNotOptimize(bmi::parse_number("175.3"));
  }
}
BENCHMARK(parse_a_number_line);

void report_an_index(benchmark::State& state) {
  const double BMI = bmi::compute_BMI(175.3, 68.4);
  while (state.KeepRunning()) {
    benchmark::DoNotOptimize(bmi::report_lines(BMI, bmi::categorize_BMI(BMI)));
  }
}
BENCHMARK(report_an_index);

}  // namespace

BENCHMARK_MAIN();
