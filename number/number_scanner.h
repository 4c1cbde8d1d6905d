// Decimal text to a double, from a line of any length in a fixed amount of memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "number/grammar.h"
#include "number/kept_decimal.h"
#include "unicode/utf8_decoder.h"

namespace bmi {

// Reads one number from the bytes of a line, given piece by piece as they arrive, by the grammar
// that number_reader.h states: its tables (grammar.h) run over ASCII, and the long way beyond it.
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
