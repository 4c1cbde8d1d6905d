// Decimal text to a double: the number library's one entry, for a line given piece by piece as
// its bytes arrive.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

#include "number/number_scanner.h"
#include "number/short_decimal.h"

namespace bmi {

// Reads the number of one line, of the forms that number_scanner describes. The usual short form
// (see short_decimal_reader) is read by itself; the scanner begins at the first byte that does
// not go on it.
class number_reader {
 public:
  // The line's next bytes.
  void feed(std::string_view piece) {
    if (!scanning_) {
      const std::size_t taken = short_.take(piece);
      if (taken == piece.size()) return;
      scanning_ = true;
      scanner_ = number_scanner::begun();
      std::array<char, max_short_length> room;
      scanner_.feed(short_.taken(room));
      piece.remove_prefix(taken);
    }
    scanner_.feed(piece);
  }
  // Whether more bytes could change anything: false once the line is known not to be a number.
  bool wants_more() const { return !scanning_ || scanner_.wants_more(); }
  // At the end of the line: its number, or nothing when the line is not one.
  std::optional<double> finish() const { return scanning_ ? scanner_.finish() : short_.value(); }

 private:
  short_decimal_reader short_;
  bool scanning_ = false;  // from the first byte that the short form does not take
  // Begun then, and only then: begun with every reader, a pass took 20 instructions more.
  number_scanner scanner_;
  static_assert(std::is_trivial_v<number_scanner>);  // so held unbegun at no cost
};

}  // namespace bmi
