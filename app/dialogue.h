// The conversation: height, weight, report, and again until the answer is n.
#pragma once

#include <string_view>

#include "console/console.h"

namespace bmi {

// The exit status of a run that ends with the farewell.
inline constexpr int farewell_exit_status = 0;

// Runs passes until the answer to the repeat question is exactly "n" or "N", then says farewell
// and gives the exit status of that end, farewell_exit_status: the only way it returns. Every
// failure leaves at once: failure{not_a_number}, failure{end_of_input}, failure{read_error},
// failure{division_by_zero} or failure{write_error}, with what was written still in the console.
int run_dialogue(console& console);

}  // namespace bmi
