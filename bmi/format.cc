// The index as text with two decimals.
#include <array>
#include <bit>
#include <charconv>  // std::to_chars: exact, locale-free
#include <cmath>
#include <cstdint>
#include <optional>

#include "bmi/bmi.h"

namespace bmi {

namespace {

// magnitude * 100 rounded to an integer, ties to even, when magnitude < 2^52: it is
// m / 2^shift with m an integer of 53 bits, so m * 100 fits in 64 bits and the shift
// divides exactly. Several times faster than the general conversion, for every usual index.
std::optional<std::uint64_t> hundredths(double magnitude) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int exponent = static_cast<int>(bits >> 52);  // magnitude = m * 2^(exponent - 1075)
  if (exponent < 1012) return 0;                      // below 2^-11: under half a hundredth
  if (exponent > 1074) return std::nullopt;           // 2^52 or more, inf, nan
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
  const int shift = 1075 - exponent;  // 1 to 63
  const std::uint64_t scaled = m * 100;
  const std::uint64_t whole = scaled >> shift;
  const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  return whole + (rest > half || (rest == half && whole % 2 == 1));
}

}  // namespace

std::string format_BMI(double BMI) {
  if (std::isnan(BMI)) return "nan";  // to_chars would write "-nan" for a negative one
  std::array<char, 320> text;         // the largest double has 309 integer digits
  char* end = text.data();
  if (const auto n = hundredths(std::fabs(BMI))) {
    if (std::signbit(BMI)) *end++ = '-';
    end = std::to_chars(end, text.end(), *n / 100).ptr;
    *end++ = '.';
    *end++ = static_cast<char>('0' + *n / 10 % 10);
    *end++ = static_cast<char>('0' + *n % 10);
  } else {
    end = std::to_chars(text.begin(), text.end(), BMI, std::chars_format::fixed, 2).ptr;
  }
  return {text.data(), end};
}

}  // namespace bmi
