// Runs the built bmi executable as a script would, with its input from a file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bmi::harness {

struct run_result {
  int status;  // the exit status; 128 + the signal if one ended it
  std::string output;
  std::string errors;
  long peak_kib;  // the largest resident memory, counting the test's own before the start
};

enum class output_to {
  capture,              // standard output and standard error, each to its own file
  capture_with_errors,  // both to one file, in the order they are written
  full_disk,
  closed,
};

// Bytes repeated count times: inputs of many megabytes are written piece by piece, so that
// they never sit whole in the test's memory, whose peak the program's would inherit.
struct input_piece {
  std::string_view bytes;
  std::size_t count = 1;
};
using input_pieces = std::vector<input_piece>;

// input: standard input's bytes, or nothing for a closed standard input.
run_result run_bmi(std::optional<input_pieces> input, output_to output = output_to::capture);
inline run_result run_bmi(std::string_view input, output_to output = output_to::capture) {
  return run_bmi(input_pieces{{input}}, output);
}

// The executable, as the build tells the tests.
std::string executable_path();

std::string read_file(const std::string& path);

}  // namespace bmi::harness
