// Failure reports of the built program as a table: each row a run and what it must show.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>

#include "tests/testing/run_bmi.h"

namespace bmi::harness {

struct report_case {
  std::optional<input_pieces> input = std::nullopt;  // nothing: standard input closed
  run_options options = {};
  std::string output{};  // with line feeds: compared in the platform's line ends
  int status;
  std::string errors;
};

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
