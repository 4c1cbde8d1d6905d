// The built program, run on input: exact standard output, exit status, error stream.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/run_bmi.h"

namespace bmi::harness {
namespace {

using namespace std::string_view_literals;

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

constexpr std::string_view height = "Enter height in cm: ";
constexpr std::string_view weight = "Enter weight in kg: ";
constexpr std::string_view separator = "------------------------------\n";

// The output of a whole pass that reports line and asks whether to go on.
std::string pass(std::string_view line) {
  return std::string{height}.append(weight).append(separator).append(line).append(
      "\n-> do you want to perform another password? (y/n)");
}
std::string repeat(std::string_view text, std::size_t count) {
  std::string repeated;
  for (std::size_t i = 0; i < count; ++i) repeated += text;
  return repeated;
}

const std::string nine = pass("Your BMI is 9.00 which is considered as under weight");
const std::string farewell = "program exited\n";

struct report_case {
  std::optional<input_pieces> input;  // nothing: standard input closed
  run_options options;
  std::string output;
  int status;
  std::string errors;
};

TEST(EndToEnd, FailureReportsSayWhatWentWrong) {
  const report_case cases[] = {
      // Which answer, and the text as typed, quoted, escaped, cut after 40 bytes.
      {input_pieces{{"abc\n"}},
       {},
       std::string{height},
       1,
       "bmi: not_a_number: height \"abc\" is not a number\n"},
      {input_pieces{{"180\n1 80\n"}},
       {},
       std::string{height}.append(weight),
       1,
       "bmi: not_a_number: weight \"1 80\" is not a number\n"},
      {input_pieces{{"\x1b[2J\t\"\\\xc2\xa0\x7f\r\n"}},
       {},
       std::string{height},
       1,
       R"(bmi: not_a_number: height "\x1b[2J\x09\"\\\xc2\xa0\x7f" is not a number)"
       "\n"},
      {input_pieces{{"x", 40}, {"\n"}},
       {},
       std::string{height},
       1,
       "bmi: not_a_number: height \"" + std::string(40, 'x') + "\" is not a number\n"},
      {input_pieces{{"x", 41}},
       {},
       std::string{height},
       1,
       "bmi: not_a_number: height \"" + std::string(40, 'x') + "\"... is not a number\n"},
      {input_pieces{{"180 "}, {" ", 100}, {"cm\n"}},
       {},
       std::string{height},
       1,
       "bmi: not_a_number: height \"180" + std::string(37, ' ') + "\"... is not a number\n"},
      {std::nullopt, with_input_file("/dev/zero"), std::string{height}, 1,
       "bmi: not_a_number: height \"" + repeat("\\x00", 40) + "\"... is not a number\n"},
      // Which answer the input ended at.
      {input_pieces{{""}},
       {},
       std::string{height},
       2,
       "bmi: end_of_input: the input ended before the height\n"},
      {input_pieces{{"180\n"}},
       {},
       std::string{height}.append(weight),
       2,
       "bmi: end_of_input: the input ended before the weight\n"},
      {input_pieces{{"200\n36\n"}},
       {},
       nine,
       2,
       "bmi: end_of_input: the input ended before the repeat question\n"},
      {std::nullopt,
       {},
       std::string{height},
       2,
       "bmi: end_of_input: cannot read standard input: Bad file descriptor\n"},
      {std::nullopt, with_input_file("."), std::string{height}, 2,
       "bmi: end_of_input: cannot read standard input: Is a directory\n"},
      {input_pieces{{"0\n1\n"}},
       {},
       std::string{height}.append(weight).append(separator),
       3,
       "bmi: division_by_zero: the height squared in metres is zero\n"},
      // Output that cannot be written, whole or in part, with the system's reason.
      {input_pieces{{"200\n36\nn\n"}}, with_output(output_to::closed), "", 4,
       "bmi: write_error: cannot write standard output: Bad file descriptor\n"},
      {input_pieces{{"200\n36\nn\n"}}, with_output(output_to::full_disk), "", 4,
       "bmi: write_error: cannot write standard output: No space left on device\n"},
      {input_pieces{{"200\n36\nn\n"}}, with_output_limit(100), (nine + farewell).substr(0, 100), 4,
       "bmi: write_error: cannot write standard output: File too large\n"},
      // Output lost while sending what came before another failure's report.
      {input_pieces{{"0\n1\n"}}, with_output_limit(40), std::string{height}.append(weight), 4,
       "bmi: write_error: cannot write standard output: File too large\n"},
  };
  for (const auto& [input, options, output, status, errors] : cases) {
    SCOPED_TRACE(errors);
    const auto run = run_bmi(input, options);
    EXPECT_EQ(run.output, output);
    EXPECT_EQ(run.status, status);
    EXPECT_EQ(run.errors, errors);
  }
}

TEST(EndToEnd, WhatWasWrittenComesBeforeTheReport) {
  EXPECT_EQ(run_bmi("180\n0x50\n", with_output(output_to::capture_with_errors)).output,
            "Enter height in cm: Enter weight in kg: bmi: not_a_number: weight \"0x50\" is not "
            "a number\n");
}

}  // namespace
}  // namespace bmi::harness

namespace bmi::harness {
namespace {

struct long_input_case {
  const char* name;
  input_pieces input;
  std::string output;  // the end of standard output
  int status;
};

// Inputs of hundreds of megabytes, made in the pipe as the program reads them: each ends as it
// should, within a fixed bound on the program's memory.
TEST(EndToEnd, LongInputInBoundedMemory) {
  const auto result = [&](std::string_view value, std::string_view label) {
    return "Your BMI is " + std::string{value} + " which is considered as " + std::string{label} +
           "\n-> do you want to perform another password? (y/n)program exited\n";
  };
  constexpr std::size_t hundred_million = 100'000'000;
  const long_input_case cases[] = {
      {"a height of a hundred million digits",
       {{"1"}, {"0", hundred_million}, {"\n75\nn\n"}},
       result("0.00", "under weight"),
       0},
      {"a tie resolved to even after a hundred million zeros",
       {{"100\n9007199254740993."}, {"0", hundred_million}, {"\nn\n"}},
       result("9007199254740992.00", "obese"),
       0},
      {"a tie broken by a last 1 after a hundred million zeros",
       {{"100\n9007199254740993."}, {"0", hundred_million}, {"1\nn\n"}},
       result("9007199254740994.00", "obese"),
       0},
      {"a tie decided beyond the twentieth digit",
       {{"100\n1.000000000000000111022302462515654042363166809082031250"},
        {"0", hundred_million},
        {"1\nn\n"}},
       result("1.00", "under weight"),
       0},
      {"a hundred million zeros after the point, then a 1",
       {{"0."}, {"0", hundred_million}, {"1\n75\n"}},
       "------------------------------\n",
       3},
      {"an exponent that makes up for a thousand million places",
       {{"0."}, {"0", 1'000'000'000}, {"18e1000000003\n75\nn\n"}},
       result("23.15", "Normal"),
       0},
      {"a hundred million blanks before a height",
       {{" ", hundred_million}, {"180\n75\nn\n"}},
       result("23.15", "Normal"),
       0},
      {"an answer of a hundred million bytes",
       {{"200\n36\n"}, {"y", hundred_million}, {"\n200\n36\nn\n"}},
       result("9.00", "under weight"),
       0},
      {"a million passes",
       {{"180\n75\ny\n", 1'000'000}, {"180\n75\nn\n"}},
       result("23.15", "Normal"),
       0},
  };
  for (const auto& [name, input, output, status] : cases) {
    SCOPED_TRACE(name);
    run_options options = with_output(output_to::capture);
    options.measure_peak = true;
    const auto run = run_bmi(input, options);
    EXPECT_TRUE(run.output.ends_with(output)) << run.output.substr(0, 200);
    EXPECT_EQ(run.status, status) << run.errors;
    if (can_measure_peak()) {
      EXPECT_LE(run.peak_kib, 1536);
    }
  }
}

}  // namespace
}  // namespace bmi::harness
