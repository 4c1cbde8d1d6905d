// The index as text with BMI_decimals decimals.
#include <bit>
#include <charconv>  // std::to_chars: exact, locale-free
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "bmi/bmi.h"

namespace bmi {

namespace {

// One unit of the last decimal is 1 / units_per_one.
constexpr std::uint64_t units_per_one = [] {
  std::uint64_t units = 1;
  for (int i = 0; i < BMI_decimals; ++i) units *= 10;
  return units;
}();

// An IEEE 754 double: 52 stored significand bits under an 11-bit exponent biased by 1023.
constexpr int significand_bits = 52;
constexpr int exponent_bias = 1023;
constexpr std::uint64_t significand_mask = (std::uint64_t{1} << significand_bits) - 1;
constexpr std::uint64_t hidden_bit = std::uint64_t{1} << significand_bits;
// With m the integer significand (hidden bit included), |x| = m * 2^(field - integer_shift).
constexpr int integer_shift = exponent_bias + significand_bits;  // 1075
// Below 2^-11 the shift below would reach 64; such a value is under half a unit, so 0.
constexpr int smallest_field = integer_shift - 63;
static_assert(0x1p-11 < 0.5 / units_per_one);
// From 2^52 on, a value has no bits below the point and the shift would be zero or less: the
// general path takes it.
constexpr int largest_field = integer_shift - 1;
// m * units_per_one, with half a unit added, stays below 2^64.
static_assert(units_per_one < 1 << 10);

// magnitude in units of the last decimal, rounded to nearest, ties to even, when
// magnitude < 2^52: it is m / 2^shift with m an integer of 53 bits and a shift from 1 to 63, so
// m * units_per_one is exact and the shift rounds it. Several times faster than the general
// conversion, for every usual index.
std::optional<std::uint64_t> units(double magnitude) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int field = static_cast<int>(bits >> significand_bits);
  if (field < smallest_field) return 0;
  if (field > largest_field) return std::nullopt;  // 2^52 or more, inf, nan
  const std::uint64_t m = (bits & significand_mask) | hidden_bit;
  const int shift = integer_shift - field;  // 1 to 63
  const std::uint64_t scaled = m * units_per_one;
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  // Just under half rounds to nearest; the last bit kept makes a tie go to the even one.
  return (scaled + (half - 1) + ((scaled >> shift) & 1)) >> shift;
}

}  // namespace

BMI_text format_BMI(double BMI) {
  BMI_text text;
  if (std::isnan(BMI)) {
    text.append("nan");  // to_chars would write "-nan" for a negative one
    return text;
  }
  const auto n = units(std::fabs(BMI));
  if (!n) {
    text.resize_to(
        std::to_chars(text.end(), text.limit(), BMI, std::chars_format::fixed, BMI_decimals).ptr);
    return text;
  }
  char* out = text.end();
  if (std::signbit(BMI)) *out++ = '-';
  const std::uint64_t integer = *n / units_per_one;
  out = std::to_chars(out, text.limit(), integer).ptr;
  *out++ = '.';
  auto decimals = static_cast<unsigned>(*n - integer * units_per_one);
  for (char* digit = out + BMI_decimals; digit != out; decimals /= 10) {
    *--digit = static_cast<char>('0' + decimals % 10);
  }
  text.resize_to(out + BMI_decimals);
  return text;
}

}  // namespace bmi
