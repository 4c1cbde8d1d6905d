// Runs the built bmi executable as a script would, with its input from a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bmi::harness {

struct run_result {
  int status;  // the exit status; 128 + the signal if one ended it
  std::string output;
  std::string errors;
};

enum class output_to { capture, full_disk, closed };

// input: standard input's bytes, or nothing for a closed standard input.
run_result run_bmi(std::optional<std::string_view> input, output_to output = output_to::capture);

// The executable, as the build tells the tests.
std::string executable_path();

std::string read_file(const std::string& path);

}  // namespace bmi::harness
