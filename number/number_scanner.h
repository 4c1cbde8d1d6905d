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
// A new scanner is before the line's first byte.
class number_scanner {
 public:
  // The line's next bytes.
  void feed(std::string_view bytes);
  // Whether more bytes could change anything: false once the line is known not to be a number.
  bool wants_more() const { return state_ != scan_state::rejected; }
  // At the end of the line: its number, or nothing when the line is not one.
  std::optional<double> finish() const;

 private:
  // Takes one ASCII byte of the given class; false, taking nothing, where the grammar refuses it.
  bool step(char c, byte_class cls);
  // The rest of the line from the first byte that the tables refuse, ASCII or not, through the
  // UTF-8 decoder: the long way.
  void feed_beyond_ascii(std::string_view bytes);
  // Takes one character that the ASCII loop did not; false where the grammar refuses it, and the
  // line is then rejected, whatever this left set.
  bool take_character(char32_t c);
  // Whether a digit of the numbering system whose zero is given may follow the digits so far:
  // the first digit's system is theirs, and after U+066B before any digit, only Arabic-Indic
  // (U+0660) or Extended Arabic-Indic (U+06F0) digits may come.
  bool fits_numbering_system(char32_t zero) const;

  scan_state state_ = scan_state::before;
  bool negative_ = false;
  // The long way's, from the first byte that the tables refuse to the end of the line. Between
  // two pieces of it, state_ is beyond_ascii, a marker rather than a state of the grammar (its
  // row refuses every byte, which sends the next piece the long way too), and the scan's own
  // state is held here.
  scan_state held_state_ = scan_state::before;
  utf8_decoder decoder_;
  // The zero of the digits' numbering system, once a digit has come: it names the system.
  std::optional<char32_t> digit_zero_;
  // The Arabic decimal separator came before any digit: only Arabic-Indic or Extended
  // Arabic-Indic digits may follow it.
  bool arabic_point_first_ = false;
  kept_decimal decimal_;  // its digits and exponent
};

}  // namespace bmi
