// Nanoseconds of the two operations every pass runs: reading a number and writing the report of
// an index.
#include <benchmark/benchmark.h>

#include "app/number.h"
#include "bmi/bmi.h"
#include "tests/parse_number.h"

namespace {

// The usual height, through the reader of the short form.
void read_a_number(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(bmi::parse_short_decimal("175.3"));
  }
}
BENCHMARK(read_a_number);

// A number of another form, through the scanner.
void scan_a_number(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(bmi::parse_number("+1.753e2"));
  }
}
BENCHMARK(scan_a_number);

void report_an_index(benchmark::State& state) {
  const double BMI = bmi::compute_BMI(175.3, 68.4);
  for (auto _ : state) {
    benchmark::DoNotOptimize(bmi::report_lines(BMI, bmi::categorize_BMI(BMI)));
  }
}
BENCHMARK(report_an_index);

}  // namespace

BENCHMARK_MAIN();
