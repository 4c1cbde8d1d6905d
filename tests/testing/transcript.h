// The program's output, spelled out on its own for the tests, fuzzers and benchmarks that check
// what it writes: the one place where they spell it.
#pragma once

#include <string>
#include <string_view>

namespace bmi::harness {

inline constexpr std::string_view height_prompt = "Enter height in cm: ";
inline constexpr std::string_view weight_prompt = "Enter weight in kg: ";
inline constexpr std::string_view separator = "------------------------------\n";
inline constexpr std::string_view error_line = "ERROR, Please, try again\n";
inline constexpr std::string_view repeat_prompt =
    "-> do you want to perform another password? (y/n)";
inline constexpr std::string_view farewell = "program exited\n";

// "Your BMI is <value> which is considered as <label>", without its line end.
inline std::string result_line(std::string_view value, std::string_view label) {
  return std::string{"Your BMI is "}.append(value).append(" which is considered as ").append(label);
}

// The output of a whole pass that reports line and asks whether to go on.
inline std::string pass(std::string_view line) {
  return std::string{height_prompt}
      .append(weight_prompt)
      .append(separator)
      .append(line)
      .append("\n")
      .append(repeat_prompt);
}

// The pass of 200 cm and 36 kg, the tests' usual one: "9.00", "under weight".
inline std::string nine_pass() { return pass(result_line("9.00", "under weight")); }

// Both number prompts, as they stand together where nothing echoes the answers.
inline std::string height_and_weight_prompts() {
  return std::string{height_prompt}.append(weight_prompt);
}

// text with each line feed as line_end.
inline std::string with_line_ends(std::string_view text, std::string_view line_end) {
  std::string lines;
  for (const char c : text) {
    if (c == '\n') {
      lines += line_end;
    } else {
      lines += c;
    }
  }
  return lines;
}

// text with each line feed after a carriage return, as Windows ends lines and a terminal shows
// them.
inline std::string with_crlf(std::string_view text) { return with_line_ends(text, "\r\n"); }

}  // namespace bmi::harness
