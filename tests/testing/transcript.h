// Pieces of the program's output, for tests that spell out what it writes.
#pragma once

#include <string>
#include <string_view>

namespace bmi::harness {

inline constexpr std::string_view height_prompt = "Enter height in cm: ";
inline constexpr std::string_view weight_prompt = "Enter weight in kg: ";
inline constexpr std::string_view separator = "------------------------------\n";
inline constexpr std::string_view farewell = "program exited\n";

// The output of a whole pass that reports line and asks whether to go on.
inline std::string pass(std::string_view line) {
  return std::string{height_prompt}
      .append(weight_prompt)
      .append(separator)
      .append(line)
      .append("\n-> do you want to perform another password? (y/n)");
}

}  // namespace bmi::harness
