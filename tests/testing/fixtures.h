// The end-to-end fixtures: every tests/fixtures/<name>.in as standard input gives exactly
// <name>.out (with \n line ends) on standard output, the exit status in <name>.status, a number
// alone, and exactly <name>.err on the error stream; or, where there is no .status, status 0 and
// nothing on the error stream. A new fixture runs as soon as its files are there.
#pragma once

#include <string>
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

}  // namespace bmi::harness
