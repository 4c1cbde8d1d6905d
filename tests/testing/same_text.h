// A GoogleTest check of long texts that names where they part, not both whole.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/testing/text_diff.h"

namespace bmi::harness {

inline testing::AssertionResult same_text(std::string_view actual, std::string_view expected) {
  const std::string difference = first_difference(actual, expected);
  if (difference.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << difference;
}

}  // namespace bmi::harness
