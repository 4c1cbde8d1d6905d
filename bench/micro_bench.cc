// Nanoseconds of the two operations every pass runs: reading a number and writing the report of
// an index.
#include <benchmark/benchmark.h>

#include <string_view>

#include "bmi/bmi.h"
#include "tests/testing/parse.h"

namespace {

// The usual height, of the short form.
void read_a_number(benchmark::State& state) {
  for (auto _ : state) {
    std::string_view height = "175.3";
    benchmark::DoNotOptimize(height);  // so that the compiler cannot read it beforehand
    benchmark::DoNotOptimize(bmi::harness::parse_number(height));
  }
}
BENCHMARK(read_a_number);

// A number of another form, through the scanner.
void scan_a_number(benchmark::State& state) {
  for (auto _ : state) {
    std::string_view height = "+1.753e2";
    benchmark::DoNotOptimize(height);
    benchmark::DoNotOptimize(bmi::harness::parse_number(height));
  }
}
BENCHMARK(scan_a_number);

// The usual height in Arabic-Indic digits, decoded from UTF-8 on the scanner's long way.
void scan_a_number_in_another_script(benchmark::State& state) {
  for (auto _ : state) {
    std::string_view height = "\xD9\xA1\xD9\xA7\xD9\xA5.\xD9\xA3";  // 175.3
    benchmark::DoNotOptimize(height);
    benchmark::DoNotOptimize(bmi::harness::parse_number(height));
  }
}
BENCHMARK(scan_a_number_in_another_script);

void report_an_index(benchmark::State& state) {
  const double BMI = bmi::compute_BMI(175.3, 68.4);
  for (auto _ : state) {
    double index = BMI;
    benchmark::DoNotOptimize(index);
    benchmark::DoNotOptimize(bmi::report_lines(index, bmi::categorize_BMI(index)));
  }
}
BENCHMARK(report_an_index);

}  // namespace

BENCHMARK_MAIN();
