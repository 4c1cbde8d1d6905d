// The end-to-end fixtures: tests/fixtures/<name>.in as standard input gives exactly
// <name>.out (with \n line ends) on standard output, and the exit status.
#pragma once

namespace bmi::harness {

// Exit statuses: 0 success, 1 not_a_number, 2 end_of_input, 3 division_by_zero, 4 write_error.
struct fixture {
  const char* name;
  int status;
};

inline constexpr fixture fixtures[] = {
    {"one_pass", 0},
    {"crlf", 0},
    {"no_final_line_end", 0},
    {"repeat_answers", 0},
    {"number_forms", 0},
    {"categories", 0},
    // Thousands of passes of ordinary, extreme and category-limit numbers, with the output of
    // the x86-64 program: a build that rounds otherwise differs (made by native_sessions.cc).
    {"native_sessions", 0},
    {"height_not_a_number", 1},
    {"weight_not_a_number", 1},
    {"long_rejected_line", 1},
    {"lone_carriage_return", 1},
    {"empty_input", 2},
    {"end_at_weight", 2},
    {"end_at_repeat", 2},
    {"answer_with_carriage_return", 2},
    {"height_zero", 3},
    {"height_negative_zero", 3},
    {"height_tiny", 3},
};

}  // namespace bmi::harness
