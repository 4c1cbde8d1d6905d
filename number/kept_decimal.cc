// The one rounding from kept digits to a double: exact arithmetic where both operands are exact,
// std::from_chars on a short text otherwise.
#include "number/kept_decimal.h"

#include <algorithm>
#include <charconv>  // std::from_chars, std::to_chars: correctly rounded, locale-free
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
    point -= in_fraction;
    return;
  }
  point += !in_fraction;
  if (count < uint64_digits) {
    leading = leading * 10 + static_cast<std::uint64_t>(digit - '0');
  } else if (count == kept_digits) {
    dropped = dropped || digit != '0';
    return;
  } else {
    rest[count - uint64_digits] = digit;
  }
  ++count;
}

void kept_decimal::add_exponent_digit(char digit) {
  exponent = std::min(exponent * 10 + (digit - '0'), exponent_limit);
}

namespace {

constexpr std::uint64_t largest_exact_integer = std::uint64_t{1} << 53;

// The text given to from_chars: the leading digits, the rest, a final 1 for the dropped ones,
// then e and a signed 64-bit exponent.
constexpr std::size_t longest_text =
    kept_digits + 1 + 1 + std::numeric_limits<std::int64_t>::digits10 + 2;

}  // namespace

double to_double(const kept_decimal& digits) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  if (digits.count == 0) return 0;
  // The value lies in [10^(point - 1), 10^point).
  const std::int64_t point =
      digits.point + (digits.exponent_negative ? -digits.exponent : digits.exponent);
  if (point > kept_decimal::infinite_from_point) return inf;
  if (point < kept_decimal::zero_below_point) return 0;
  const auto scale = point - static_cast<std::int64_t>(digits.count);  // value = integer * 10^scale
  constexpr auto largest_power = static_cast<std::int64_t>(largest_exact_power);
  if (digits.count <= uint64_digits && digits.leading <= largest_exact_integer &&
      scale >= -largest_power && scale <= largest_power) {
    // Both operands exact, so the one rounding of * or / is the correct one.
    const auto integer = static_cast<double>(digits.leading);
    const double power = exact_powers[static_cast<std::size_t>(scale < 0 ? -scale : scale)];
    return scale < 0 ? integer / power : integer * power;
  }
  std::array<char, longest_text> text;
  char* end = std::to_chars(text.data(), text.data() + text.size(), digits.leading).ptr;
  if (digits.count > uint64_digits) {
    end = std::copy_n(digits.rest.data(), digits.count - uint64_digits, end);
  }
  if (digits.dropped) *end++ = '1';
  *end++ = 'e';
  end = std::to_chars(end, text.data() + text.size(), scale - (digits.dropped ? 1 : 0)).ptr;
  double value = 0;
  if (std::from_chars(text.data(), end, value).ec == std::errc::result_out_of_range) {
    return point > 0 ? inf : 0;  // from_chars leaves value alone out of range
  }
  return value;
}

}  // namespace bmi
