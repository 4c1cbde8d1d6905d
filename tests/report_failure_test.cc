// How a failed run ends, in process: what standard output keeps, the one line on the error
// stream, and the exit status, a write that fails included.
#include "app/report_failure.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/testing/in_process.h"
#include "tests/testing/memory_stream.h"
#include "tests/testing/transcript.h"

namespace bmi {
namespace {

// A run in process, and all that it must leave.
struct in_process_case {
  std::string input;
  memory_reads reads;
  std::string line_end;
  std::string output;
  std::string errors;
  int status;
};

TEST(ReportFailure, SaysWhatWentWrongAndGivesItsStatus) {
  using namespace harness;
  const std::string nine = nine_pass();
  const std::string both_prompts = height_and_weight_prompts();
  const in_process_case cases[] = {
      {"abc\n",
       {},
       "\n",
       std::string{height_prompt},
       "bmi: not_a_number: height \"abc\" is not a number\n",
       1},
      {"",
       {},
       "\n",
       std::string{height_prompt},
       "bmi: end_of_input: the input ended before the height\n",
       2},
      {"0\n1\n",
       {},
       "\n",
       both_prompts + std::string{separator},
       "bmi: division_by_zero: the height squared in metres is zero\n",
       3},
      // Output that cannot be sent, in the dialogue or just before another failure's report.
      {"200\n36\nn\n",
       {.output_limit = 100},
       "\n",
       (nine + std::string{farewell}).substr(0, 100),
       "bmi: write_error: cannot write standard output: No space left on device\n",
       4},
      {"0\n1\n",
       {.output_limit = 30},
       "\n",
       both_prompts.substr(0, 30),
       "bmi: write_error: cannot write standard output: No space left on device\n",
       4},
      // On a screen, after a prompt that waits on its line, the report begins a line of its own.
      {"abc",
       {.output_and_errors_are_terminals = true},
       "\n",
       std::string{height_prompt},
       "\nbmi: not_a_number: height \"abc\" is not a number\n",
       1},
      {"abc",
       {.output_and_errors_are_terminals = true},
       "\r\n",
       std::string{height_prompt},
       "\r\nbmi: not_a_number: height \"abc\" is not a number\r\n",
       1},
      {"200\n36\n",
       {.output_and_errors_are_terminals = true},
       "\n",
       nine,
       "\nbmi: end_of_input: the input ended before the answer to the repeat question\n",
       2},
      {"0\n1\n",
       {.output_and_errors_are_terminals = true},
       "\n",
       both_prompts + std::string{separator},
       "bmi: division_by_zero: the height squared in metres is zero\n",
       3},
  };
  for (const auto& [input, reads, line_end, output, errors, status] : cases) {
    SCOPED_TRACE(testing::PrintToString(errors));
    const outcome run = run_in_process(memory_stream{input, reads}, line_end);
    EXPECT_EQ(run.output, output);
    EXPECT_EQ(run.errors, errors);
    EXPECT_EQ(run.status, status);
  }
}

// However long the system's reason, the report holds it: whole up to the failure's bound, and
// past it cut there with a mark that shows the cut.
TEST(ReportFailure, KeepsTheSystemsReasonWholeOrMarksWhereItIsCut) {
  const std::string reason =
      "Pipe not connected, and a reason that goes on: " + std::string(300, 'x');
  const std::pair<std::size_t, std::string> cases[] = {
      {18, "Pipe not connected"},
      {255, reason.substr(0, 255)},
      {256, reason.substr(0, 256)},
      {257, reason.substr(0, 253) + "..."},
      {reason.size(), reason.substr(0, 253) + "..."},
  };
  for (const auto& [length, shown] : cases) {
    SCOPED_TRACE(length);
    memory_stream stream{""};
    console console{stream, "\n"};
    EXPECT_EQ(report_failure(failure{failure_kind::write_error, reason.substr(0, length)}, console,
                             stream),
              4);
    EXPECT_EQ(stream.errors, "bmi: write_error: cannot write standard output: " + shown + "\n");
  }
}

// A reason cut between its characters, never inside one: a character of two, three or four
// bytes that would cross the cut is left out whole, and so is nothing else.
TEST(ReportFailure, CutsAReasonBetweenItsCharacters) {
  const std::pair<std::string, std::string> cases[] = {
      // The reason, and what is shown of it before the mark.
      {std::string(252, 'x') + "\u00e9" + std::string(9, 'x'), std::string(252, 'x')},
      {std::string(251, 'x') + "\u00e9" + std::string(9, 'x'), std::string(251, 'x') + "\u00e9"},
      {std::string(251, 'x') + "\u4e2d" + std::string(9, 'x'), std::string(251, 'x')},
      {std::string(250, 'x') + "\u4e2d" + std::string(9, 'x'), std::string(250, 'x') + "\u4e2d"},
      {std::string(250, 'x') + "\U0001F600" + std::string(9, 'x'), std::string(250, 'x')},
      {std::string(249, 'x') + "\U0001F600" + std::string(9, 'x'),
       std::string(249, 'x') + "\U0001F600"},
      {std::string(253, 'x') + "\u00e9" + std::string(9, 'x'), std::string(253, 'x')},
      // Japanese words throughout: 84 characters of three bytes fit before the mark.
      {[] {
         std::string words;
         for (int i = 0; i < 100; ++i) words += "\u30a2";
         return words;
       }(),
       [] {
         std::string words;
         for (int i = 0; i < 84; ++i) words += "\u30a2";
         return words;
       }()},
  };
  for (const auto& [reason, shown] : cases) {
    SCOPED_TRACE(reason);
    EXPECT_EQ(failure(failure_kind::write_error, reason).detail(), shown + "...");
  }
}

}  // namespace
}  // namespace bmi
