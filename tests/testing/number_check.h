// A GoogleTest check of a conversion's result, bit for bit, that shows both numbers exactly.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "tests/testing/same_number.h"

namespace bmi::harness {

inline testing::AssertionResult number_is(std::optional<double> actual,
                                          std::optional<double> expected) {
  if (same_number(actual, expected)) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << show_number(actual) << " instead of " << show_number(expected);
}

}  // namespace bmi::harness
