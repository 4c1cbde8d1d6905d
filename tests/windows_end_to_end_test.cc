// The built program where only Windows sets the scene: reports with the system's own words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/testing/report_case.h"
#include "tests/testing/run_bmi.h"
#include "tests/testing/transcript.h"

namespace bmi::harness {
namespace {

TEST(WindowsEndToEnd, FailureReportsGiveTheSystemsReason) {
  const input_pieces one_pass{{"180\n75\nn\n"}};
  std::vector<report_case> cases = {
      {.output = std::string{height_prompt},
       .status = 2,
       .errors = "bmi: end_of_input: cannot read standard input: Invalid handle\n"},
      // Output that cannot be written: a handle that refuses writes, and none at all.
      {.input = one_pass,
       .options = {.output = output_to::read_only},
       .status = 4,
       .errors = "bmi: write_error: cannot write standard output: Access denied\n"},
      {.input = one_pass,
       .options = {.output = output_to::closed},
       .status = 4,
       .errors = "bmi: write_error: cannot write standard output: Invalid handle\n"},
  };
  if (can_fill_the_disk()) {
    cases.push_back({.input = one_pass,
                     .options = {.output = output_to::full_disk},
                     .status = 4,
                     .errors = "bmi: write_error: cannot write standard output: Disk full\n"});
  } else {
    ADD_FAILURE() << "no device that is always full here (wine shows Linux's /dev/full)";
  }
  expect_reports(cases);
}

}  // namespace
}  // namespace bmi::harness
