// The comparison that every fixture goes through: it fails on any difference of output, status
// or error stream, and names the pass and the answers where the output first differs.
#include "tests/testing/fixture_gave.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/testing/text_diff.h"
#include "tests/testing/transcript.h"

namespace bmi::harness {
namespace {

TEST(FixtureGave, FailsOnAnyDifference) {
  const std::string nine = nine_pass() + std::string{farewell};
  const fixture passes{"passes", "200\n36\nn\n", nine, 0, ""};
  // One byte too many and one too few: the part both texts share is equal, so a comparison that
  // stopped at the shorter length would pass them.
  const std::string run_on = nine + "x", stopped_short = nine.substr(0, nine.size() - 1);
  // Its error text is not empty, so the rows below can cut that text short or drop it.
  const fixture fails{"fails", "abc\n", std::string{height_prompt}, 1,
                      "bmi: not_a_number: height \"abc\" is not a number\n"};
  // Each failing row changes a single field of a run that would match, so no other difference can
  // account for its result.
  const struct {
    const char* name;
    const fixture& expected;
    fixture_run run;
    bool gave;
  } cases[] = {
      {"all the same", passes, {nine, 0, ""}, true},
      {"a failure all the same", fails, {fails.output, 1, fails.errors}, true},
      {"output that runs on", passes, {run_on, 0, ""}, false},
      {"output that stops short", passes, {stopped_short, 0, ""}, false},
      {"another status", passes, {nine, 1, ""}, false},
      {"errors where the fixture has none", passes, {nine, 0, "bmi: a report\n"}, false},
      {"errors that stop short", fails, {fails.output, 1, "bmi: not_a_number"}, false},
      {"no errors where the fixture has some", fails, {fails.output, 1, ""}, false},
  };
  for (const auto& [name, expected, run, gave] : cases) {
    SCOPED_TRACE(name);
    // A mismatch is the wanted result in most rows, so the outcome is compared as a value, not
    // asserted.
    EXPECT_EQ(static_cast<bool>(fixture_gave(expected, run)), gave);
  }
  // With another line end, the fixture's \n are the run's line ends.
  EXPECT_TRUE(fixture_gave(passes, {with_crlf(nine), 0, ""}, "\r\n"));
  EXPECT_FALSE(fixture_gave(passes, {nine, 0, ""}, "\r\n"));
}

TEST(FixtureGave, NamesThePassAndItsAnswersWhereTheOutputDiffers) {
  const std::string input = "180\n75\ny\n200\r\n36\nn\n";
  const std::string output =
      pass(result_line("23.15", "Normal")) + nine_pass() + std::string{farewell};
  const std::string second_pass = R"(pass 2: height "200", weight "36", answer "n")";
  EXPECT_EQ(pass_at(input, output, 0), "pass 1: height \"180\", weight \"75\", answer \"y\"");
  EXPECT_EQ(pass_at(input, output, output.find("9.00")), second_pass);
  EXPECT_EQ(pass_at("180\n", output, 0), "pass 1: height \"180\"");
  // A difference that starts at a pass's repeat prompt is still that pass's.
  EXPECT_EQ(pass_at(input, output, output.find(repeat_prompt)),
            "pass 1: height \"180\", weight \"75\", answer \"y\"");
  std::string wrong = output;
  wrong[wrong.find("9.00")] = '8';
  const std::string message =
      fixture_gave({"two passes", input, output, 0, ""}, {wrong, 0, ""}).message();
  EXPECT_EQ(message,
            "standard output differs in " + second_pass + ": " + first_difference(wrong, output));
}

}  // namespace
}  // namespace bmi::harness
