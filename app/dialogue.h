// The conversation: height, weight, report, and again until the answer is n.
#pragma once

#include <string_view>

#include "app/console.h"

namespace bmi {

// Writes prompt, reads a line and converts it with parse_number.
// Throws failure{not_a_number} or failure{end_of_input}.
double read_number(console& console, std::string_view prompt);

// Runs passes until the answer to the repeat question is exactly "n" or "N", then says
// farewell and gives the exit status, 0. Every failure leaves at once as a bmi::failure,
// with what was written still in the console.
int run_dialogue(console& console);

}  // namespace bmi
