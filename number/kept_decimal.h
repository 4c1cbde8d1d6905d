// The significant digits of a decimal number, as many as decide its double, its exponent, and
// the one rounding of them to the nearest double.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "number/exact_powers.h"

namespace bmi {

// The decimal digits that a 64-bit unsigned integer always holds: 19.
inline constexpr std::size_t uint64_digits = std::numeric_limits<std::uint64_t>::digits10;

// The most significant digits that a halfway point between two doubles has: the longest is
// just under 2^-1021, (2^54 - 1) * 2^-1075, whose digits are those of (2^54 - 1) * 5^1075,
// odd and so without trailing zeros: python3 -c 'print(len(str((2**54 - 1) * 5**1075)))'.
inline constexpr std::size_t longest_halfway_digits = 768;
// As many significant digits as are kept: a number whose other digits are dropped, save whether
// one was nonzero, is still on the same side of every halfway point as the whole number. 800,
// as Go's strconv keeps, is the 768 with a few to spare.
inline constexpr std::size_t kept_digits = 800;
static_assert(kept_digits >= longest_halfway_digits);

// A decimal number's significant digits, from its first nonzero one, and its exponent, in a
// fixed amount of memory however many digits either has. Its value is 0.d1 d2 d3 ... * 10^p,
// where p, the power with the exponent, is point_power + exponent, or point_power - exponent
// where exponent_negative.
struct kept_decimal {
  std::size_t count = 0;  // digits kept, at most kept_digits
  // Where the point stands, as a power of ten: before the exponent, the value is
  // 0.d1 d2 d3 ... * 10^point_power.
  std::int64_t point_power = 0;
  std::uint64_t leading = 0;  // the first uint64_digits of them, as an integer
  bool dropped = false;       // a nonzero digit came after kept_digits of them and was left out
  bool exponent_negative = false;
  std::int64_t exponent = 0;  // as written, without its sign, saturated at exponent_limit
  // The others, as text: [0, count - uint64_digits); only what add() wrote is read. Not zeroed:
  // each line is read by a new scanner, which would pay for it every time. Unsigned, so that
  // even a copy of bytes never written is well defined.
  std::array<unsigned char, kept_digits - uint64_digits> rest;

  // The next digit ('0' to '9') of the number, before or after the point.
  void add(char digit, bool in_fraction);
  // The exponent's sign, '+' or '-'.
  void set_exponent_sign(char sign) { exponent_negative = sign == '-'; }
  // The next digit ('0' to '9') of the exponent.
  void add_exponent_digit(char digit);

  // For to_double: a value 0.d1 d2 ... * 10^p lies in [10^(p - 1), 10^p). With p above
  // infinite_above_power it is beyond the largest double, and with p below zero_below_power
  // under half the smallest (reasons (a) and (b) below): each a few places beyond the closest
  // such bound, so that fast_float decides every case in between.
  static constexpr std::int64_t infinite_above_power = 310;
  static constexpr std::int64_t zero_below_power = -330;
  // Where the exponent saturates: point_power moves by one a digit, so no line shorter than
  // longest_line bytes (72 petabytes) moves a saturated exponent back into a double's range
  // (reasons (c) and (d) below). Nothing counts a line's bytes against it: at a gigabyte a
  // second, such a line would take two years to arrive.
  static constexpr std::int64_t exponent_limit = 100'000'000'000'000'000;  // 10^17
  static constexpr std::int64_t longest_line = std::int64_t{1} << 56;
};

// Whether 10^power_of_ten >= 2^power_of_two, for powers of at least 0: log2(10) is above 3.321.
constexpr bool ten_to_at_least_two_to(std::int64_t power_of_ten, std::int64_t power_of_two) {
  return power_of_ten * 3321 >= power_of_two * 1000;
}
// (a) With p above it, the value is at least 10^infinite_above_power, which is at least
// 2^max_exponent, above the largest double.
static_assert(ten_to_at_least_two_to(kept_decimal::infinite_above_power,
                                     std::numeric_limits<double>::max_exponent));
// (b) With p below it, the value is under 10^(zero_below_power - 1), at most half the smallest
// double, 2^(min_exponent - digits - 1) = 2^-1075, which rounds to zero.
static_assert(ten_to_at_least_two_to(1 - kept_decimal::zero_below_power,
                                     std::numeric_limits<double>::digits -
                                         std::numeric_limits<double>::min_exponent + 1));
// (c) A saturated exponent, less the most that a line's digits move the point_power, stays beyond
// each bound.
static_assert(kept_decimal::exponent_limit - kept_decimal::longest_line >
              kept_decimal::infinite_above_power);
static_assert(-kept_decimal::exponent_limit + kept_decimal::longest_line <
              kept_decimal::zero_below_power);
// (d) Neither the next exponent digit nor the point_power added to the exponent overflows.
static_assert(kept_decimal::exponent_limit <= (std::numeric_limits<std::int64_t>::max() - 9) / 10);
static_assert(kept_decimal::exponent_limit <=
              std::numeric_limits<std::int64_t>::max() - kept_decimal::longest_line);

// The double nearest to the number; infinity or zero beyond a double's range. One rounding,
// however many digits.
double to_double(const kept_decimal& decimal);

}  // namespace bmi
