// Decimal text to a double: the number library's one entry, for a line given whole or piece by
// piece as its bytes arrive.
#pragma once

#include <memory>  // std::construct_at
#include <optional>
#include <string_view>
#include <type_traits>

#include "number/number_scanner.h"
#include "number/short_decimal.h"

namespace bmi {

// Reads the number of one line, of the forms that number_scanner describes, in one of two ways:
// - in the pass that finds the line's end, offering each byte to take() until the line ends or
//   take() refuses a byte; when it took the whole line, short_number() is its number, if
//   the line is of the usual short form (see short_decimal_reader);
// - otherwise, feeding the line from its start, piece by piece, to feed() while wants_more(),
//   and then asking finish().
class number_reader {
 public:
  number_reader() {}  // NOLINT(modernize-use-equals-default): the scanner waits for feed()

  bool take(char c) { return short_.take(c); }
  std::optional<double> short_number() const { return short_.value(); }

  void feed(std::string_view piece) {
    if (!scanning_) {
      std::construct_at(&scanner_);
      scanning_ = true;
    }
    scanner_.feed(piece);
  }
  bool wants_more() const { return !scanning_ || scanner_.wants_more(); }
  std::optional<double> finish() const {
    return scanning_ ? scanner_.finish() : number_scanner{}.finish();
  }

 private:
  short_decimal_reader short_;
  // Begun by the first feed(), since the usual line never needs it: a std::optional here is
  // zeroed whole by g++ 12, its 800 kept digits included, at every number.
  bool scanning_ = false;
  static_assert(std::is_trivially_destructible_v<number_scanner>);
  union {
    number_scanner scanner_;
  };
};

// The number of a whole line, read as the two ways above read it, or nothing when the line is
// not one.
inline std::optional<double> parse_number(std::string_view line) {
  number_reader reader;
  std::size_t taken = 0;
  while (taken < line.size() && reader.take(line[taken])) ++taken;
  if (taken == line.size()) {
    if (const auto number = reader.short_number()) return number;
  }
  reader.feed(line);
  return reader.finish();
}

}  // namespace bmi
