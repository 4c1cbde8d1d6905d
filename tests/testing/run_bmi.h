// Runs the built bmi executable as a script would, with its input from a pipe: one
// implementation for POSIX systems, one for Windows.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bmi::harness {

struct run_result {
  int status;  // the exit status; 128 + the signal if one ended it
  std::string output;
  std::string errors;
  long peak_kib = -1;  // the largest resident memory, when measured
};

enum class output_to {
  capture,              // standard output and standard error, each to its own file
  capture_with_errors,  // both to one file, in the order they are written
  null,                 // standard output to /dev/null
  full_disk,            // a device that is always full
  read_only,            // a file opened for reading only, which refuses writes
  closed,
};

struct run_options {
  // Standard input from this file (such as a directory, or /dev/zero) instead of the pipe.
  std::optional<std::string> input_file = std::nullopt;
  output_to output = output_to::capture;
  // The most bytes that standard output's file may grow to (SIGXFSZ ignored, so a write beyond
  // it takes what fits and then fails).
  std::optional<std::size_t> output_limit = std::nullopt;
  // Measure the program's own peak resident memory (not on every platform: see can_measure_peak).
  bool measure_peak = false;
};

// Bytes repeated count times: inputs of many megabytes are generated into the pipe piece by
// piece, so that they never sit whole in memory.
struct input_piece {
  std::string bytes;
  std::size_t count = 1;
};
using input_pieces = std::vector<input_piece>;

// input: standard input's bytes, or nothing for a closed standard input.
run_result run_bmi(std::optional<input_pieces> input, const run_options& options = {});
inline run_result run_bmi(std::string_view input, const run_options& options = {}) {
  return run_bmi(input_pieces{{std::string{input}}}, options);
}

// Whether peak memory can be measured here: not under an emulator or a sanitizer, whose memory
// is their own.
bool can_measure_peak();

// The executable and the emulator to run it under, as the build tells the tests.
std::string executable_path();
std::vector<std::string> emulator();

std::string read_file(const std::string& path);

// text with each line feed turned into the platform's line end, as the program writes it.
std::string native(std::string_view text);

}  // namespace bmi::harness
