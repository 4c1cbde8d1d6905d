// Decimal text to a double, from a line of any length in a fixed amount of memory.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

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
  bool wants_more() const { return state_ != state::rejected || seen_ <= typed_.size(); }
  // At the end of the line: its number, or nothing when the line is not one.
  std::optional<double> finish() const;

  // The first bytes of the line as typed, at most quoted_bytes, and whether more followed.
  std::string_view typed() const {
    return {typed_.data(), static_cast<std::size_t>(std::min<std::uint64_t>(seen_, quoted_bytes))};
  }
  bool cut() const { return seen_ > typed_.size(); }

  // Where the scanner stands after the bytes so far, one state for each step of the grammar.
  enum class state : std::uint8_t {
    before,              // white space before the number
    sign,                // + or -
    integer,             // a digit of the integer part
    integer_underscore,  // an underscore there
    lone_point,          // a point with no digit before it
    point,               // a point after digits
    fraction,            // a digit of the fraction
    fraction_underscore,
    exponent_mark,  // e or E
    exponent_sign,
    exponent,
    exponent_underscore,
    after_decimal,  // white space after the number
    // The letters of infinity and nan so far, and white space after a whole word.
    i,
    in,
    inf,
    infi,
    infin,
    infini,
    infinit,
    infinity,
    after_infinity,
    n,
    na,
    nan,
    after_nan,
    rejected,
    count
  };

 private:
  // The significant digits, from the first nonzero one: as many as can still decide a correctly
  // rounded double (a halfway point between two has at most 768), and whether a nonzero digit
  // was dropped after them. The value is 0.digits * 10^(point + exponent_).
  static constexpr std::size_t kept_digits = 800;
  struct digits_so_far {
    std::size_t count = 0;
    std::int64_t point = 0;
    std::uint64_t leading = 0;  // the first 19 digits as an integer
    bool dropped = false;
  };
  void take_digit(digits_so_far& digits, char c, bool in_fraction);
  double decimal_value() const;

  state state_ = state::before;
  bool negative_ = false;
  digits_so_far digits_so_far_;
  bool exponent_negative_ = false;
  std::int64_t exponent_ = 0;  // saturates far beyond any exponent that the point can offset
  std::uint64_t seen_ = 0;     // bytes fed
  std::array<char, quoted_bytes> typed_;
  std::array<char, kept_digits - 19> rest_;  // the digits after the first 19
};

// The usual number, digits [. digits] with at most 7 digits in its first 8 bytes, read
// from the start of bytes up to the first byte that is neither: its value and length. Nothing
// for any other text: the scanner takes it. Fast enough to find the line's end in the same pass.
struct short_decimal {
  double value;
  std::size_t length;
};
std::optional<short_decimal> parse_short_decimal(std::string_view bytes);

// The number a whole line holds, or nothing: the same as number_scanner, faster.
std::optional<double> parse_number(std::string_view line);

}  // namespace bmi
