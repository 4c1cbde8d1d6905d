// The powers of ten that a double holds exactly: an integer that a double also holds exactly,
// times or over one of them, is the number it stands for after one rounding.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace bmi {

// 10^0 to 10^22: the powers of ten that a double holds exactly, for 10^n is 5^n * 2^n, and 5^n
// fits in a double's significand up to 5^22.
inline constexpr std::size_t largest_exact_power = 22;
constexpr std::uint64_t power_of_five(std::size_t n) {
  std::uint64_t power = 1;
  for (; n > 0; --n) power *= 5;
  return power;
}
static_assert(power_of_five(largest_exact_power) <= std::uint64_t{1}
                                                        << std::numeric_limits<double>::digits);
static_assert(power_of_five(largest_exact_power + 1) > std::uint64_t{1}
                                                           << std::numeric_limits<double>::digits);

inline constexpr std::array<double, largest_exact_power + 1> exact_powers = [] {
  std::array<double, largest_exact_power + 1> powers{};
  double power = 1;
  for (double& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

}  // namespace bmi
