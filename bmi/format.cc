// The index as text with two decimals.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>  // std::to_chars: exact, locale-free
#include <cmath>
#include <cstdint>
#include <optional>

#include "bmi/bmi.h"

namespace bmi {

namespace {

// An IEEE 754 double: 52 stored significand bits under an 11-bit exponent biased by 1023.
constexpr int significand_bits = 52;
constexpr int exponent_bias = 1023;
constexpr std::uint64_t significand_mask = (std::uint64_t{1} << significand_bits) - 1;
constexpr std::uint64_t hidden_bit = std::uint64_t{1} << significand_bits;
// With m the integer significand (hidden bit included), |x| = m * 2^(field - integer_shift).
constexpr int integer_shift = exponent_bias + significand_bits;  // 1075
// Below 2^-11 a value is under half a hundredth (2^-11 < 0.005 < 2^-7): it rounds to 0.00.
constexpr int smallest_field = integer_shift - 63;  // 2^-11: the shift below stays under 64
// From 2^52 on, a value has no bits below the point and the shift would be zero or less: the
// general path takes it.
constexpr int largest_field = integer_shift - 1;  // just below 2^52

// "00", "01", ... "99", one after another.
constexpr auto digit_pairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// magnitude * 100 rounded to an integer, ties to even, when magnitude < 2^52: it is
// m / 2^shift with m an integer of 53 bits and a shift from 1 to 63, so m * 100 (under 2^60)
// is exact and the shift splits it into the whole part and the rest. Several times faster than
// the general conversion, for every usual index.
std::optional<std::uint64_t> hundredths(double magnitude) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int field = static_cast<int>(bits >> significand_bits);
  if (field < smallest_field) return 0;
  if (field > largest_field) return std::nullopt;  // 2^52 or more, inf, nan
  const std::uint64_t m = (bits & significand_mask) | hidden_bit;
  const int shift = integer_shift - field;  // 1 to 63
  const std::uint64_t scaled = m * 100;
  const std::uint64_t whole = scaled >> shift;
  const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  return whole + (rest > half || (rest == half && whole % 2 == 1));
}

}  // namespace

BMI_text format_BMI(double BMI) {
  BMI_text text;
  if (std::isnan(BMI)) {
    text.append("nan");  // to_chars would write "-nan" for a negative one
  } else if (const auto n = hundredths(std::fabs(BMI))) {
    // Backwards, two digits at a time: the decimals, the point, then the integer part.
    std::array<char, 24> digits;  // 2^52 * 100 has 18 digits
    char* first = digits.end();
    const auto put_two_digits = [&](std::uint64_t pair) {
      first -= 2;
      std::copy_n(digit_pairs.data() + 2 * pair, 2, first);
    };
    put_two_digits(*n % 100);
    *--first = '.';
    std::uint64_t whole = *n / 100;
    for (; whole >= 100; whole /= 100) put_two_digits(whole % 100);
    if (whole >= 10) {
      put_two_digits(whole);
    } else {
      *--first = static_cast<char>('0' + whole);
    }
    if (std::signbit(BMI)) *--first = '-';
    text.append({first, digits.end()});
  } else {
    text.resize_to(std::to_chars(text.end(), text.limit(), BMI, std::chars_format::fixed, 2).ptr);
  }
  return text;
}

}  // namespace bmi
