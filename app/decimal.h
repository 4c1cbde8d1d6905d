// Significant decimal digits and an exponent, as the scanner keeps them, to the nearest double.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace bmi {

// The decimal digits that a 64-bit unsigned integer always holds.
inline constexpr std::size_t uint64_digits = 19;

// As many significant digits as can still decide a correctly rounded double: a halfway point
// between two doubles has at most 768.
inline constexpr std::size_t kept_digits = 800;

// 10^0 to 10^22: the powers of ten that a double holds exactly.
inline constexpr std::size_t largest_exact_power = 22;
extern const std::array<double, largest_exact_power + 1> exact_powers;

// The significant digits of a decimal number, from its first nonzero one: the first
// uint64_digits as an integer, the rest as text, and whether a nonzero digit was dropped after
// kept_digits of them. Its value is 0.digits * 10^point.
struct kept_decimal {
  std::size_t count = 0;
  std::int64_t point = 0;
  std::uint64_t leading = 0;
  bool dropped = false;
};

// The double nearest to digits * 10^exponent, where rest holds the digits after the first
// uint64_digits; infinity or zero beyond a double's range. One rounding, however many digits.
double to_double(const kept_decimal& digits, std::string_view rest, std::int64_t exponent);

}  // namespace bmi
