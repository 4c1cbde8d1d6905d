// The built program, run on input: exact standard output, exit status, error stream.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "platform/standard_streams.h"  // native_line_end
#include "tests/testing/fixture_gave.h"
#include "tests/testing/fixtures.h"
#include "tests/testing/report_case.h"
#include "tests/testing/run_bmi.h"
#include "tests/testing/same_text.h"
#include "tests/testing/transcript.h"

namespace bmi::harness {
namespace {

// Runs the built executable on the same fixtures that the dialogue test runs in process. The
// platform's own line end is passed to the comparison, since the output here comes from the real
// program.
TEST(EndToEnd, Fixtures) {
  for (const fixture& expected : all_fixtures()) {
    SCOPED_TRACE(expected.name);
    const auto run = run_bmi(expected.input);
    EXPECT_TRUE(fixture_gave(expected, {run.output, run.status, run.errors}, native_line_end));
  }
}

// A row whose input is piped in whole.
report_case typed(std::string input, std::string output, int status, std::string errors) {
  // The single inner piece is the whole input, and the empty second member leaves that setting at
  // its default. The strings are taken by value so that rows can build them in place and move them
  // on.
  return {input_pieces{{std::move(input)}}, {}, std::move(output), status, std::move(errors)};
}

// The exit status follows the kind of failure: 1 for not a number, 2 for end of input, 3 for
// division by zero. The expected output shows how far the dialogue got: a bad height stops it
// before the weight prompt, while a zero height fails only after the separator is out.
TEST(EndToEnd, FailureReportsSayWhatWentWrong) {
  const std::string nine = nine_pass();
  const std::string both_prompts = height_and_weight_prompts();
  // The quote limit counts bytes of the line, spaces included: "180" and 37 spaces make 40.
  // Exactly 40 bytes are quoted without dots, and a 41st adds them.
  const report_case cases[] = {
      // Which answer, and the text as typed, quoted, escaped, cut after 40 bytes.
      typed("abc\n", std::string{height_prompt}, 1,
            "bmi: not_a_number: height \"abc\" is not a number\n"),
      typed("180\n1 80\n", both_prompts, 1, "bmi: not_a_number: weight \"1 80\" is not a number\n"),
      typed("\x1b[2J\t\"\\\xc2\xa0\x7f\r\n", std::string{height_prompt}, 1,
            R"(bmi: not_a_number: height "\x1b[2J\x09\"\\\xc2\xa0\x7f" is not a number)"
            "\n"),
      typed(std::string(40, 'x') + "\n", std::string{height_prompt}, 1,
            "bmi: not_a_number: height \"" + std::string(40, 'x') + "\" is not a number\n"),
      typed(std::string(41, 'x'), std::string{height_prompt}, 1,
            "bmi: not_a_number: height \"" + std::string(40, 'x') + "\"... is not a number\n"),
      typed("180 " + std::string(100, ' ') + "cm\n", std::string{height_prompt}, 1,
            "bmi: not_a_number: height \"180" + std::string(37, ' ') + "\"... is not a number\n"),
      // Which answer the input ended at.
      typed("", std::string{height_prompt}, 2,
            "bmi: end_of_input: the input ended before the height\n"),
      typed("180\n", both_prompts, 2, "bmi: end_of_input: the input ended before the weight\n"),
      typed("200\n36\n", nine, 2,
            "bmi: end_of_input: the input ended before the answer to the repeat question\n"),
      typed("0\n1\n", both_prompts + std::string{separator}, 3,
            "bmi: division_by_zero: the height squared in metres is zero\n"),
  };
  expect_reports(cases);
}

TEST(EndToEnd, WhatWasWrittenComesBeforeTheReport) {
  // Both streams go into one capture, so their relative order shows. Prompts still buffered when
  // the report is written would land after it and fail the comparison.
  EXPECT_EQ(run_bmi("180\n0x50\n", {.output = output_to::capture_with_errors}).output,
            native(std::string{height_prompt}
                       .append(weight_prompt)
                       .append("bmi: not_a_number: weight \"0x50\" is not a number\n")));
}

}  // namespace
}  // namespace bmi::harness
