// The one rounding from kept digits to a double: exact arithmetic where both operands are exact,
// fast_float on the kept digits written out otherwise (up to longest_text bytes). fast_float,
// not the standard library's from_chars, so that one conversion decides every last bit whichever
// standard library the build has (libc++ before LLVM 20 has no from_chars for a double at all).
#include "number/kept_decimal.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <cassert>
#include <charconv>  // std::to_chars of integers: locale-free
#include <limits>

namespace bmi {

void kept_decimal::add(char digit, bool in_fraction) {
  // A zero before the first nonzero digit lowers the point_power after the point, and is nothing
  // before it.
  if (count == 0 && digit == '0') {
    if (in_fraction) --point_power;
    return;
  }
  if (!in_fraction)
    ++point_power;  // even for a digit dropped below: it still stands before the point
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
  // The value is 0.d1 d2 ... * 10^p, p the power with the exponent, in [10^(p - 1), 10^p).
  const std::int64_t power_with_exponent =
      decimal.point_power + (decimal.exponent_negative ? -decimal.exponent : decimal.exponent);
  if (power_with_exponent > kept_decimal::infinite_above_power) return inf;
  if (power_with_exponent < kept_decimal::zero_below_power) return 0;
  // And d1 d2 ... as an integer times 10^integer_power.
  const auto integer_power = power_with_exponent - static_cast<std::int64_t>(decimal.count);
  constexpr auto largest_power = static_cast<std::int64_t>(largest_exact_power);
  // fast_float has this path too, but only behind the text written out and read again: for
  // the few digits that a person types, the text costs more than the arithmetic
  // (CONTRIBUTING.md, Performance).
  if (decimal.count <= uint64_digits && decimal.leading <= largest_exact_integer &&
      integer_power >= -largest_power && integer_power <= largest_power) {
    // Both operands exact, so the one rounding of * or / is the correct one.
    const auto integer = static_cast<double>(decimal.leading);
    const double ten_to =
        exact_powers[static_cast<std::size_t>(integer_power < 0 ? -integer_power : integer_power)];
    return integer_power < 0 ? integer / ten_to : integer * ten_to;
  }
  std::array<char, longest_text> text;
  char* end = std::to_chars(text.data(), text.data() + text.size(), decimal.leading).ptr;
  if (decimal.count > uint64_digits) {
    end = std::copy_n(decimal.rest.data(), decimal.count - uint64_digits, end);
  }
  // Dropped digits that were not all zeros stand as one final 1, a place further down: on the
  // same side of every halfway point as they were, and never on one.
  std::int64_t text_exponent = integer_power;
  if (decimal.dropped) {
    *end++ = '1';
    --text_exponent;
  }
  *end++ = 'e';
  end = std::to_chars(end, text.data() + text.size(), text_exponent).ptr;
  double value = 0;
  // Beyond a double's range, fast_float stores infinity or zero; some of its versions also
  // report the range in the result's error code, which is left unread.
  [[maybe_unused]] const auto read = fast_float::from_chars(text.data(), end, value);
  assert(read.ptr == end);
  return value;
}

}  // namespace bmi
