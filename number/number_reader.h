// Decimal text to a double: the number library's one entry, for a line given piece by piece as
// its bytes arrive.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "number/number_scanner.h"
#include "number/short_decimal.h"

namespace bmi {

// Reads the number of one line, given piece by piece as its bytes arrive. The line is UTF-8, read
// strictly. Accepted, with white space (Unicode's White_Space: the ASCII space, \t, \n, \v, \f,
// \r, and the no-break and other spaces beyond ASCII) around it and nothing else:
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
// The usual short form (see short_decimal_reader) is read by itself. At the first byte that does
// not go on it, the scanner is fed the bytes that the short form took, written again from the
// number they make, then everything after.
class number_reader {
 public:
  // The line's next bytes.
  void feed(std::string_view piece) {
    if (!scanning_) {
      const std::size_t taken = short_.take(piece);
      if (taken == piece.size()) return;
      scanning_ = true;
      std::array<char, max_short_length> room;
      scanner_.feed(short_.taken(room));
      piece.remove_prefix(taken);
    }
    scanner_.feed(piece);
  }
  // Whether more bytes could change anything: false once the line is known not to be a number.
  bool wants_more() const { return !scanning_ || scanner_.wants_more(); }
  // At the end of the line: its number, or nothing when the line is not one of the forms above.
  std::optional<double> finish() const { return scanning_ ? scanner_.finish() : short_.value(); }

 private:
  short_decimal_reader short_;
  bool scanning_ = false;  // from the first byte that the short form does not take
  number_scanner scanner_;
};

}  // namespace bmi
