// What a fuzz target asserts: a condition that fails aborts, which libFuzzer reports with the
// input that led there.
#pragma once

#include <cstdlib>

namespace bmi::fuzzing {

inline void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace bmi::fuzzing
