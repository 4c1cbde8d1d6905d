// Failure reports of the built program as a table: each row a run and what it must show.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tests/testing/run_bmi.h"

namespace bmi::harness {

struct report_case {
  std::optional<input_pieces> input = std::nullopt;  // nothing: standard input closed
  run_options options = {};
  std::string output{};  // with line feeds: compared in the platform's line ends
  int status;
  std::string errors;
};

// One pass whose output goes where it cannot be written: status 4, and the report with the
// system's reason.
inline report_case unwritable(output_to output, std::string_view reason) {
  return {
      .input = input_pieces{{"200\n36\nn\n"}},
      .options = {.output = output},
      .status = 4,
      .errors = "bmi: write_error: cannot write standard output: " + std::string{reason} + "\n"};
}

// Runs each row, and compares its standard output, exit status and error stream.
inline void expect_reports(std::span<const report_case> cases) {
  for (const auto& [input, options, output, status, errors] : cases) {
    SCOPED_TRACE(errors);
    const auto run = run_bmi(input, options);
    EXPECT_EQ(run.output, native(output));
    EXPECT_EQ(run.status, status);
    EXPECT_EQ(run.errors, native(errors));
  }
}

}  // namespace bmi::harness
