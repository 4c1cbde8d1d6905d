// The built program, run on input files: exact standard output, exit status, error stream.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/run_bmi.h"

namespace bmi::harness {
namespace {

// Exit statuses: 0 success, 1 not_a_number, 2 end_of_input, 3 division_by_zero, 4 write_error.
struct fixture {
  const char* name;  // <name>.in is the input, <name>.out the exact standard output
  int status;
};

constexpr fixture fixtures[] = {
    {"one_pass", 0},
    {"crlf", 0},
    {"no_final_line_end", 0},
    {"repeat_answers", 0},
    {"number_forms", 0},
    {"categories", 0},
    {"height_not_a_number", 1},
    {"weight_not_a_number", 1},
    {"lone_carriage_return", 1},
    {"empty_input", 2},
    {"end_at_weight", 2},
    {"end_at_repeat", 2},
    {"answer_with_carriage_return", 2},
    {"height_zero", 3},
    {"height_negative_zero", 3},
    {"height_tiny", 3},
};

TEST(EndToEnd, Fixtures) {
  for (const auto& [name, status] : fixtures) {
    SCOPED_TRACE(name);
    const std::string base = name;  // the tests run in the fixture folder
    const auto run = run_bmi(read_file(base + ".in"));
    EXPECT_EQ(run.output, read_file(base + ".out"));
    EXPECT_EQ(run.status, status);
    if (status == 0) {
      EXPECT_EQ(run.errors, "");
    } else {
      EXPECT_TRUE(run.errors.starts_with("bmi: ") && run.errors.ends_with("\n")) << run.errors;
    }
  }
}

TEST(EndToEnd, FailureReportNamesTheFailure) {
  const std::pair<const char*, const char*> cases[] = {
      {"abc\n", "bmi: not_a_number\n"},
      {"", "bmi: end_of_input\n"},
      {"0\n1\n", "bmi: division_by_zero\n"},
  };
  for (const auto& [input, report] : cases) {
    EXPECT_EQ(run_bmi(input).errors, report);
  }
}

TEST(EndToEnd, WhatWasWrittenComesBeforeTheReport) {
  EXPECT_EQ(run_bmi("180\n0x50\n", output_to::capture_with_errors).output,
            "Enter height in cm: Enter weight in kg: bmi: not_a_number\n");
}

constexpr std::string_view height = "Enter height in cm: ";
constexpr std::string_view weight = "Enter weight in kg: ";
constexpr std::string_view separator = "------------------------------\n";

// The output of a whole pass that reports line and asks whether to go on.
std::string pass(std::string_view line) {
  return std::string{height}.append(weight).append(separator).append(line).append(
      "\n-> do you want to perform another password? (y/n)");
}

struct bad_input_case {
  const char* name;
  std::optional<input_pieces> input;  // nothing: standard input closed
  output_to output;
  std::string expected_output;
  int status;
  std::size_t longest_line;
};

TEST(EndToEnd, BadInput) {
  using namespace std::string_view_literals;
  const std::string nine = pass("Your BMI is 9.00 which is considered as under weight");
  const bad_input_case cases[] = {
      {"a 20 MB line of digits is an infinity", input_pieces{{"9", 20'000'000}, {"\n75\nn\n"}},
       output_to::capture,
       pass("Your BMI is 0.00 which is considered as under weight") + "program exited\n", 0,
       20'000'000},
      {"five million zeros after the point underflow to zero",
       input_pieces{{"0."}, {"0", 5'000'000}, {"1\n75\n"}}, output_to::capture,
       std::string{height}.append(weight).append(separator), 3, 5'000'003},
      {"a 10 MB answer without a line end is not n", input_pieces{{"200\n36\n"}, {"y", 10'000'000}},
       output_to::capture, nine + std::string{height}, 2, 10'000'000},
      {"a NUL inside a number",
       input_pieces{{"1\0"
                     "80\n"sv}},
       output_to::capture, std::string{height}, 1, 0},
      {"a NUL after an answer n", input_pieces{{"200\n36\nn\0\n200\n36\nn\n"sv}},
       output_to::capture, nine + nine + "program exited\n", 0, 0},
      {"a byte-order mark before a number", input_pieces{{"\uFEFF180\n"}}, output_to::capture,
       std::string{height}, 1, 0},
      {"invalid UTF-8 in a number", input_pieces{{"18\xC3\x28\n"}}, output_to::capture,
       std::string{height}, 1, 0},
      {"a carriage return alone inside a line", input_pieces{{"18\r0\n"}}, output_to::capture,
       std::string{height}, 1, 0},
      {"standard input closed", std::nullopt, output_to::capture, std::string{height}, 2, 0},
      {"standard output closed", input_pieces{{"200\n36\nn\n"}}, output_to::closed, "", 4, 0},
      {"standard output to a full disk", input_pieces{{"200\n36\nn\n"}}, output_to::full_disk, "",
       4, 0},
  };
  const bool sanitized = std::getenv("BMI_SANITIZED") != nullptr;  // sanitizers hold memory
  for (const auto& [name, input, output, expected_output, status, longest_line] : cases) {
    SCOPED_TRACE(name);
    const auto run = run_bmi(input, output);
    EXPECT_EQ(run.output, expected_output);
    EXPECT_EQ(run.status, status);
    EXPECT_EQ(run.errors.empty(), status == 0) << run.errors;
    if (output != output_to::capture) {
      EXPECT_EQ(run.errors, "bmi: write_error\n");
    }
    if (longest_line > 0 && !sanitized) {
      EXPECT_LE(run.peak_kib, static_cast<long>(2 * longest_line / 1024 + 2048));
    }
  }
}

}  // namespace
}  // namespace bmi::harness
