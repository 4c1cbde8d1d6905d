// Decimal text to a double, from a line of any length in a fixed amount of memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "number/grammar.h"
#include "number/kept_decimal.h"
#include "unicode/utf8_decoder.h"

namespace bmi {

// Reads one number from the bytes of a line, given piece by piece as they arrive. The line is
// UTF-8, read strictly. Accepted, with white space (Unicode's White_Space: the ASCII space, \t,
// \n, \v, \f, \r, and the no-break and other spaces beyond ASCII) around it and nothing else:
//   [+-] digits [. [digits]] [(e|E) [+-] digits]   such as 180, +1_80, 1., 1.5e2, ١٨٠
//   [+-] . digits [(e|E) [+-] digits]              such as .5, -.5E-3
//   [+-] inf | infinity | nan                      in any case
// where digits are decimal digits with single underscores between them (1_000_000), all of one
// numbering system: 0-9, or the ten digits of another script (١٨٠.٥, १८०, １８０). The sign, the
// point, e and the words are ASCII alone, but for one point: among Arabic-Indic or Extended
// Arabic-Indic digits, U+066B ARABIC DECIMAL SEPARATOR may stand for the ASCII one (١٨٠٫٥).
// The value is the double nearest to the text; a magnitude too large for a double gives an
// infinity, one too small a zero, each with the sign written.
//
// A scanner begins with begun(), to read a line. It has no initializers of its own, so that a
// number_reader can hold one unbegun, and begin it only for the rare line that the usual short
// form does not read; no one else can make one but by begun().
class number_scanner {
 public:
  static number_scanner begun() { return number_scanner{}; }

  // The line's next bytes.
  void feed(std::string_view bytes);
  // Whether more bytes could change anything: false once the line is known not to be a number.
  bool wants_more() const { return state_ != scan_state::rejected; }
  // At the end of the line: its number, or nothing when the line is not one.
  std::optional<double> finish() const;

 private:
  // Takes one ASCII byte of the given class; false, taking nothing, where the grammar refuses it.
  bool step(char c, byte_class cls);
  // The rest of the line from the first byte that ASCII alone does not take.
  void feed_beyond_ascii(std::string_view bytes);
  void take_character(char32_t c);
  // Whether a digit of the run that starts at zero may follow the digits so far.
  bool same_numbering_system(char32_t zero);

  // All zero at the start: scan_state::before, no sign, no digit.
  scan_state state_;
  bool negative_;
  // Beyond ASCII, from the first byte that ASCII alone does not take to the end of the line.
  scan_state held_state_;  // the scan's state while state_ is beyond_ascii
  utf8_decoder decoder_;
  // The zero of the digits' numbering system; before any digit, 0, or arabic_decimal_separator
  // after that point, which only Arabic-Indic or Extended Arabic-Indic digits may follow.
  char32_t digit_zero_;
  kept_decimal digits_;  // and the exponent

  number_scanner() = default;  // all zero where value-initialized, as begun() does
  friend class number_reader;
};
static_assert(scan_state::before == scan_state{});

}  // namespace bmi
