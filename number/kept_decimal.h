// The significant digits of a decimal number, as many as decide its double, its exponent, and
// the one rounding of them to the nearest double.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace bmi {

// The decimal digits that a 64-bit unsigned integer always holds: 19.
inline constexpr std::size_t uint64_digits = std::numeric_limits<std::uint64_t>::digits10;

// As many significant digits as can still decide a correctly rounded double: a halfway point
// between two doubles has at most 768.
inline constexpr std::size_t kept_digits = 800;

// 10^0 to 10^22: the powers of ten that a double holds exactly.
inline constexpr std::size_t largest_exact_power = 22;
extern const std::array<double, largest_exact_power + 1> exact_powers;

// A decimal number's significant digits, from its first nonzero one, and its exponent, in a
// fixed amount of memory however many digits either has. Its value is
// 0.d1 d2 d3 ... * 10^(point + exponent).
struct kept_decimal {
  std::size_t count = 0;      // digits kept, at most kept_digits
  std::int64_t point = 0;     // where the point stands, in digits after the first one's place
  std::uint64_t leading = 0;  // the first uint64_digits of them, as an integer
  bool dropped = false;       // a nonzero digit came after kept_digits of them and was left out
  bool exponent_negative = false;
  std::int64_t exponent = 0;  // as written, without its sign, saturated at exponent_limit
  // The others, as text: [0, count - uint64_digits). Left as the memory holds it, for it is
  // large and every number is read with a scanner made for it: only what add() wrote is read,
  // and unsigned, so that even a copy of what was never written is well defined.
  std::array<unsigned char, kept_digits - uint64_digits> rest;

  // The next digit ('0' to '9') of the number, before or after the point.
  void add(char digit, bool in_fraction);
  // The next digit ('0' to '9') of the exponent.
  void add_exponent_digit(char digit);

  // A value 0.d1 d2 ... * 10^p with p above infinite_from_point is beyond the largest double
  // (1.8 * 10^308), and with p below zero_below_point under half the smallest (4.9 * 10^-324):
  // far enough out that fast_float decides every case in between.
  static constexpr std::int64_t infinite_from_point = 310;
  static constexpr std::int64_t zero_below_point = -330;
  // Where the exponent saturates: the point moves by one place a digit, so no line shorter than
  // longest_line bytes (72 petabytes) moves a saturated exponent back into a double's range.
  static constexpr std::int64_t exponent_limit = 100'000'000'000'000'000;  // 10^17
  static constexpr std::int64_t longest_line = std::int64_t{1} << 56;
};
static_assert(kept_decimal::exponent_limit - kept_decimal::longest_line >
              kept_decimal::infinite_from_point);
static_assert(-kept_decimal::exponent_limit + kept_decimal::longest_line <
              kept_decimal::zero_below_point);
// Neither the next exponent digit nor the point added to the exponent overflows.
static_assert(kept_decimal::exponent_limit <= (std::numeric_limits<std::int64_t>::max() - 9) / 10);
static_assert(kept_decimal::exponent_limit <=
              std::numeric_limits<std::int64_t>::max() - kept_decimal::longest_line);

// The double nearest to the number; infinity or zero beyond a double's range. One rounding,
// however many digits.
double to_double(const kept_decimal& digits);

}  // namespace bmi
