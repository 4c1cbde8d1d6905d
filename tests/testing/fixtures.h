// The end-to-end fixtures: every tests/fixtures/<name>.in as standard input gives exactly
// <name>.out (with \n line ends) on standard output, the exit status in <name>.status, a number
// alone, and exactly <name>.err on the error stream; or, where there is no .status, status 0 and
// nothing on the error stream. A new fixture runs as soon as its files are there.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bmi::harness {

struct fixture {
  std::string name;
  std::string input;
  std::string output;
  int status = 0;  // 0 success, 1 not_a_number, 2 end_of_input, 3 division_by_zero, 4 write_error
  std::string errors;  // the failure's report, with \n line ends
};

// Every fixture in the current folder (the tests run in tests/fixtures), by name.
std::vector<fixture> all_fixtures();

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
testing::AssertionResult fixture_gave(const fixture& expected, const fixture_run& run,
                                      std::string_view line_end = "\n");

// The pass of input whose output holds the byte at offset of output, where each pass ends with
// the repeat question: "pass 3: height "180", weight "75", answer "y"", with as many of the
// answers as the input holds.
std::string pass_at(std::string_view input, std::string_view output, std::size_t offset);

}  // namespace bmi::harness
