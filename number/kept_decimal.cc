// The one rounding from kept digits to a double: exact arithmetic where both operands are exact,
// fast_float on the kept digits written out otherwise (up to some 820 bytes). fast_float, not the
// standard library's from_chars, so that one conversion decides every last bit whichever
// standard library the build has (libc++ before LLVM 20 has no from_chars for a double at all).
#include "number/kept_decimal.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <cassert>
#include <charconv>  // std::to_chars of integers: locale-free
#include <limits>

namespace bmi {

constexpr std::array<double, largest_exact_power + 1> exact_powers = [] {
  std::array<double, largest_exact_power + 1> powers{};
  double power = 1;
  for (double& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

void kept_decimal::add(char digit, bool in_fraction) {
  if (count == 0 && digit == '0') {  // a leading zero only moves the point
    if (in_fraction) --point;
    return;
  }
  if (!in_fraction) ++point;
  if (count < uint64_digits) {
    leading = leading * 10 + static_cast<std::uint64_t>(digit - '0');
  } else if (count == kept_digits) {
    dropped = dropped || digit != '0';
    return;
  } else {
    rest[count - uint64_digits] = static_cast<unsigned char>(digit);
  }
  ++count;
}

void kept_decimal::add_exponent_digit(char digit) {
  exponent = std::min(exponent * 10 + (digit - '0'), exponent_limit);
}

namespace {

// Every integer up to it is a double: its significand's bits.
constexpr std::uint64_t largest_exact_integer = std::uint64_t{1}
                                                << std::numeric_limits<double>::digits;

// The text given to fast_float: the kept digits, a final 1 for the dropped ones, then e and a
// signed 64-bit exponent, whose digits10 + 1 digits and sign are the most that to_chars writes.
constexpr std::size_t sticky_digit_size = 1;
constexpr std::size_t exponent_mark_size = 1;
constexpr std::size_t longest_exponent_size = std::numeric_limits<std::int64_t>::digits10 + 1 + 1;
constexpr std::size_t longest_text =
    kept_digits + sticky_digit_size + exponent_mark_size + longest_exponent_size;

}  // namespace

double to_double(const kept_decimal& decimal) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  if (decimal.count == 0) return 0;
  // The value lies in [10^(scaled_point - 1), 10^scaled_point).
  const std::int64_t scaled_point =
      decimal.point + (decimal.exponent_negative ? -decimal.exponent : decimal.exponent);
  if (scaled_point > kept_decimal::infinite_above_point) return inf;
  if (scaled_point < kept_decimal::zero_below_point) return 0;
  const auto scale =
      scaled_point - static_cast<std::int64_t>(decimal.count);  // value = integer * 10^scale
  constexpr auto largest_power = static_cast<std::int64_t>(largest_exact_power);
  // fast_float has this path too, but only behind the text written out and read again: for
  // the few digits that a person types, the text costs more than the arithmetic
  // (CONTRIBUTING.md, Performance).
  if (decimal.count <= uint64_digits && decimal.leading <= largest_exact_integer &&
      scale >= -largest_power && scale <= largest_power) {
    // Both operands exact, so the one rounding of * or / is the correct one.
    const auto integer = static_cast<double>(decimal.leading);
    const double power = exact_powers[static_cast<std::size_t>(scale < 0 ? -scale : scale)];
    return scale < 0 ? integer / power : integer * power;
  }
  std::array<char, longest_text> text;
  char* end = std::to_chars(text.data(), text.data() + text.size(), decimal.leading).ptr;
  if (decimal.count > uint64_digits) {
    end = std::copy_n(decimal.rest.data(), decimal.count - uint64_digits, end);
  }
  // Dropped digits that were not all zeros stand as one final 1, a place further down: on the
  // same side of every halfway point as they were, and never on one.
  std::int64_t exponent = scale;
  if (decimal.dropped) {
    *end++ = '1';
    --exponent;
  }
  *end++ = 'e';
  end = std::to_chars(end, text.data() + text.size(), exponent).ptr;
  double value = 0;
  // Beyond a double's range it gives infinity or zero, whether or not its version also reports
  // the range.
  [[maybe_unused]] const auto read = fast_float::from_chars(text.data(), end, value);
  assert(read.ptr == end);
  return value;
}

}  // namespace bmi
