// Decimal text to a double, from a line of any length in a fixed amount of memory.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/number/grammar.h"
#include "app/number/kept_decimal.h"
#include "app/number/utf8_decoder.h"

namespace bmi {

// How many bytes of a rejected line its failure report quotes.
inline constexpr std::size_t quoted_bytes = 40;

// Reads one number from the bytes of a line, given piece by piece as they arrive. The line is
// UTF-8, read strictly. Accepted, with white space (Unicode's White_Space: the ASCII space, \t,
// \n, \v, \f, \r, and the no-break and other spaces beyond ASCII) around it and nothing else:
//   [+-] digits [. [digits]] [(e|E) [+-] digits]   such as 180, +1_80, 1., 1.5e2, ١٨٠
//   [+-] . digits [(e|E) [+-] digits]              such as .5, -.5E-3
//   [+-] inf | infinity | nan                      in any case
// where digits are decimal digits with single underscores between them (1_000_000), all of one
// numbering system: 0-9, or the ten digits of another script (١٨٠.٥, १८०, １８０). The sign, the
// point, e and the words are ASCII alone. The value is the double nearest to the text; a
// magnitude too large for a double gives an infinity, one too small a zero, each with the sign
// written.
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
  // The bytes fed so far.
  std::uint64_t length() const { return seen_; }

 private:
  // Takes one ASCII byte of the given class; false, taking nothing, where the grammar refuses it.
  bool step(char c, byte_class cls);
  // The rest of the line from the first byte that ASCII alone does not take.
  void feed_beyond_ascii(std::string_view bytes);
  void take_character(char32_t c);
  // Whether a digit of the run that starts at zero may follow the digits so far.
  bool same_numbering_system(char32_t zero);

  scan_state state_ = scan_state::before;
  bool negative_ = false;
  kept_decimal digits_;
  bool exponent_negative_ = false;
  std::int64_t exponent_ = 0;  // saturates far beyond any exponent that the point can offset
  std::uint64_t seen_ = 0;     // bytes fed
  std::array<char, quoted_bytes> typed_;
  // Beyond ASCII, from the first byte that ASCII alone does not take to the end of the line.
  scan_state held_state_ = scan_state::before;  // the scan's state while state_ is beyond_ascii
  utf8_decoder decoder_;
  char32_t digit_zero_ = 0;  // the zero of the digits' numbering system; 0 before any digit
};

}  // namespace bmi
