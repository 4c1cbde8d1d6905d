// The end-to-end fixtures: every tests/fixtures/<name>.in as standard input gives exactly
// <name>.out (with \n line ends) on standard output, and the exit status in <name>.status, a
// number alone, or 0 where there is no such file. A new pair runs as soon as it is there.
#pragma once

#include <string>
#include <vector>

namespace bmi::harness {

struct fixture {
  std::string name;
  std::string input;
  std::string output;
  int status = 0;  // 0 success, 1 not_a_number, 2 end_of_input, 3 division_by_zero, 4 write_error
};

// Every fixture in the current folder (the tests run in tests/fixtures), by name.
std::vector<fixture> all_fixtures();

}  // namespace bmi::harness
