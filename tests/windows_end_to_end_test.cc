// The built program where only Windows sets the scene: reports with the system's own words.
#include <gtest/gtest.h>

#include <string>

#include "tests/testing/run_bmi.h"
#include "tests/testing/transcript.h"

namespace bmi::harness {
namespace {

TEST(WindowsEndToEnd, FailureReportsGiveTheSystemsReason) {
  const auto run = run_bmi(std::nullopt);  // standard input closed
  EXPECT_EQ(run.output, height_prompt);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.errors, "bmi: end_of_input: cannot read standard input: Invalid handle\r\n");
}

}  // namespace
}  // namespace bmi::harness
