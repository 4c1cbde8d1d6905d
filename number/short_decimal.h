// The usual number: a few digits and perhaps a point, read without the scanner's tables.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "number/exact_powers.h"

namespace bmi {

// At most max_short_length bytes of digits and at most one point, the point counted among them,
// anywhere among or around the digits (175.3, 180, 5., .5). Several times faster than the
// scanner, which takes every other form.
inline constexpr std::size_t max_short_length = 8;

class short_decimal_reader {
 public:
  // Takes the bytes of piece from its start while they can go on the form; how many it took.
  std::size_t take(std::string_view piece) {
    // In locals, stored once: g++ keeps them in registers (CONTRIBUTING.md, Performance).
    std::uint64_t integer = integer_;
    std::size_t point = point_, at = 0;
    const std::size_t first = length_, end = std::min(piece.size(), max_short_length - first);
    for (; at < end; ++at) {
      const char c = piece[at];
      if (const auto digit = static_cast<unsigned char>(c - '0'); digit < 10) [[likely]] {
        integer = integer * 10 + digit;
      } else if (c == '.' && point == no_point) {
        point = first + at;
      } else {
        break;
      }
    }
    integer_ = integer;
    length_ = first + at;
    point_ = point;
    return at;
  }
  // The bytes taken, written again into room from what they left, for the scanner to read on
  // from where the form ended.
  std::string_view taken(std::array<char, max_short_length>& room) const {
    std::uint64_t digits = integer_;
    for (std::size_t at = length_; at-- > 0;) {
      if (at == point_) {
        room[at] = '.';
      } else {
        room[at] = static_cast<char>('0' + digits % 10);
        digits /= 10;
      }
    }
    return {room.data(), length_};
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
