// The built program, run on input files: exact standard output, exit status, error stream.
#include <gtest/gtest.h>

#include <string>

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

TEST(EndToEnd, OutputThatCannotBeWrittenFailsLoudly) {
  for (const auto output : {output_to::full_disk, output_to::closed}) {
    const auto run = run_bmi("200\n36\nn\n", output);
    EXPECT_EQ(run.status, 4);
    EXPECT_EQ(run.errors, "bmi: write_error\n");
  }
}

TEST(EndToEnd, ClosedInputIsTheEndOfInput) {
  const auto run = run_bmi(std::nullopt);
  EXPECT_EQ(run.output, "Enter height in cm: ");
  EXPECT_EQ(run.status, 2);
}

}  // namespace
}  // namespace bmi::harness
