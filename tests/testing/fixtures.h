// The end-to-end fixtures: every tests/fixtures/<name>.in as standard input gives exactly
// <name>.out (with \n line ends) on standard output, the exit status in <name>.status, a number
// alone, and exactly <name>.err on the error stream; or, where there is no .status, status 0 and
// nothing on the error stream. A new fixture runs as soon as its files are there.
#pragma once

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

// The pass of input whose output holds the byte at offset of output, where each pass ends with
// the repeat question: "pass 3: height "180", weight "75", answer "y"", with as many of the
// answers as the input holds.
std::string pass_at(std::string_view input, std::string_view output, std::size_t offset);

}  // namespace bmi::harness
