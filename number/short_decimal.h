// The usual number, read byte by byte in the pass that finds its line's end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "number/kept_decimal.h"  // exact_powers

namespace bmi {

// At most max_short_length bytes of digits and at most one point, the point counted among them,
// anywhere among or around the digits (175.3, 180, 5., .5). Several times faster than the
// scanner, which takes every other form.
inline constexpr std::size_t max_short_length = 8;

class short_decimal_reader {
 public:
  // Whether c can be the next byte of the form; a byte it refuses is left out.
  bool take(char c) {
    if (length_ == max_short_length) return false;
    if (const auto digit = static_cast<unsigned char>(c - '0'); digit < 10) [[likely]] {
      integer_ = integer_ * 10 + digit;
    } else if (c == '.' && point_ == no_point) {
      point_ = length_;
    } else {
      return false;
    }
    ++length_;
    return true;
  }
  // The number of the bytes taken, or nothing when they are none or a point alone.
  std::optional<double> value() const {
    const bool has_point = point_ != no_point;
    if (length_ == (has_point ? 1 : 0)) return std::nullopt;
    const std::size_t fraction_digits = has_point ? length_ - point_ - 1 : 0;
    // Both operands exact (under 10^8), so the one rounding of the division is the correct one.
    return static_cast<double>(integer_) / exact_powers[fraction_digits];
  }

 private:
  static constexpr std::size_t no_point = max_short_length;
  std::uint64_t integer_ = 0;  // the digits without the point
  std::size_t length_ = 0;
  std::size_t point_ = no_point;  // where the point stands
};

}  // namespace bmi
