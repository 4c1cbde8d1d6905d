// The built program where only Windows sets the scene: reports with the system's own words.
#include <gtest/gtest.h>

#include <string>

#include "tests/testing/report_case.h"
#include "tests/testing/run_bmi.h"
#include "tests/testing/transcript.h"

namespace bmi::harness {
namespace {

TEST(WindowsEndToEnd, FailureReportsGiveTheSystemsReason) {
  const report_case cases[] = {
      {.output = std::string{height_prompt},
       .status = 2,
       .errors = "bmi: end_of_input: cannot read standard input: Invalid handle\n"},
      // Output that cannot be written: a handle that refuses writes, none at all, and a full
      // device (wine's view of Linux's /dev/full).
      unwritable(output_to::read_only, "Access denied"),
      unwritable(output_to::closed, "Invalid handle"),
      unwritable(output_to::full_disk, "Disk full"),
  };
  expect_reports(cases);
}

}  // namespace
}  // namespace bmi::harness
