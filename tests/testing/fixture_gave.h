// A GoogleTest check that a run of a fixture gave all that the fixture holds, naming the pass
// where its output first differs.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "tests/testing/fixtures.h"
#include "tests/testing/same_text.h"
#include "tests/testing/transcript.h"  // with_line_ends

namespace bmi::harness {

// What a run of a fixture's input gave.
struct fixture_run {
  std::string_view output;
  int status = 0;
  std::string_view errors;
};

// Whether the run gave all that the fixture holds: its whole output, its exit status and its
// whole error stream, empty where the fixture has no .err. line_end is the one the run's lines
// end with. Where the output differs, the failure names the pass in which it first differs and
// that pass's answers, as well as the lines around the difference.
inline testing::AssertionResult fixture_gave(const fixture& expected, const fixture_run& run,
                                             std::string_view line_end = "\n") {
  const auto in_line_ends = [&](const std::string& text) { return with_line_ends(text, line_end); };
  const std::string output = in_line_ends(expected.output);
  if (const auto same = same_text(run.output, output); !same) {
    const auto [in_run, in_expected] =
        std::mismatch(run.output.begin(), run.output.end(), output.begin(), output.end());
    return testing::AssertionFailure()
           << "standard output differs in "
           << pass_at(expected.input, output,
                      static_cast<std::size_t>(in_expected - output.begin()))
           << ": " << same.message();
  }
  if (run.status != expected.status) {
    return testing::AssertionFailure()
           << "exit status " << run.status << ", expected " << expected.status;
  }
  if (const auto same = same_text(run.errors, in_line_ends(expected.errors)); !same) {
    return testing::AssertionFailure() << "the error stream differs: " << same.message();
  }
  return testing::AssertionSuccess();
}

}  // namespace bmi::harness
