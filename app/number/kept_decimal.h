// The significant digits of a decimal number, as many as decide its double, and the one
// rounding of them to the nearest double.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace bmi {

// The decimal digits that a 64-bit unsigned integer always holds.
inline constexpr std::size_t uint64_digits = 19;

// As many significant digits as can still decide a correctly rounded double: a halfway point
// between two doubles has at most 768.
inline constexpr std::size_t kept_digits = 800;

// 10^0 to 10^22: the powers of ten that a double holds exactly.
inline constexpr std::size_t largest_exact_power = 22;
extern const std::array<double, largest_exact_power + 1> exact_powers;

// A decimal number's significant digits, from its first nonzero one, in a fixed amount of
// memory however many it has. Its value is 0.d1 d2 d3 ... * 10^point.
struct kept_decimal {
  std::size_t count = 0;      // digits kept, at most kept_digits
  std::int64_t point = 0;     // where the point stands, in digits after the first one's place
  std::uint64_t leading = 0;  // the first uint64_digits of them, as an integer
  std::array<char, kept_digits - uint64_digits> rest;  // the others, as text: [0, count - 19)
  bool dropped = false;  // a nonzero digit came after kept_digits of them and was left out

  // The next digit ('0' to '9'), before or after the point.
  void add(char digit, bool in_fraction);
};

// The double nearest to digits * 10^exponent; infinity or zero beyond a double's range. One
// rounding, however many digits.
double to_double(const kept_decimal& digits, std::int64_t exponent);

}  // namespace bmi
