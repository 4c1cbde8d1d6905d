// Decimal text to a double, from a line of any length in a fixed amount of memory.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/decimal.h"
#include "app/number_grammar.h"

namespace bmi {

// How many bytes of a rejected line its failure report quotes.
inline constexpr std::size_t quoted_bytes = 40;

// Reads one number from the bytes of a line, given piece by piece as they arrive. Accepted, with
// ASCII white space (space, \t, \n, \v, \f, \r) around it and nothing else:
//   [+-] digits [. [digits]] [(e|E) [+-] digits]   such as 180, +1_80, 1., 1.5e2
//   [+-] . digits [(e|E) [+-] digits]              such as .5, -.5E-3
//   [+-] inf | infinity | nan                      in any case
// where digits are 0-9 with single underscores between them (1_000_000). The value is the
// double nearest to the text; a magnitude too large for a double gives an infinity, one too
// small a zero, each with the sign written.
class number_scanner {
 public:
  // The line's next bytes.
  void feed(std::string_view bytes);
  // Whether more bytes could change anything: false once the line is known not to be a number
  // and the bytes quoted by typed() are all in.
  bool wants_more() const { return state_ != scan_state::rejected || seen_ <= typed_.size(); }
  // At the end of the line: its number, or nothing when the line is not one.
  std::optional<double> finish() const;

  // The first bytes of the line as typed, at most quoted_bytes, and whether more followed.
  std::string_view typed() const {
    return {typed_.data(), static_cast<std::size_t>(std::min<std::uint64_t>(seen_, quoted_bytes))};
  }
  bool cut() const { return seen_ > typed_.size(); }

 private:
  void take_digit(kept_decimal& digits, char c, bool in_fraction);

  scan_state state_ = scan_state::before;
  bool negative_ = false;
  kept_decimal digits_;
  bool exponent_negative_ = false;
  std::int64_t exponent_ = 0;  // saturates far beyond any exponent that the point can offset
  std::uint64_t seen_ = 0;     // bytes fed
  std::array<char, quoted_bytes> typed_;
  std::array<char, kept_digits - uint64_digits> rest_;  // the digits after the first ones
};

// The usual number, read byte by byte: at most max_short_length bytes of digits, with or
// without one point among or around them (175.3, 180, 5., .5). Several times faster than the
// scanner, which takes every other form.
inline constexpr std::size_t max_short_length = 8;
class short_decimal_reader {
 public:
  // Whether c can be the next byte of the form; a byte it refuses is left out.
  bool take(char c) {
    if (length_ == max_short_length) return false;
    if (const auto digit = static_cast<unsigned char>(c - '0'); digit < 10) {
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
