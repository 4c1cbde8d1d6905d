// A whole line's number, read each of the ways that the number library reads one: as the
// dialogue reads a line that comes in one piece, by the scanner alone, and by the short form
// alone.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "number/number_reader.h"
#include "number/number_scanner.h"
#include "number/short_decimal.h"

namespace bmi::harness {

// The line's number as a number_reader reads it when the line is one piece.
inline std::optional<double> parse_number(std::string_view line) {
  number_reader reader;
  reader.feed(line);
  return reader.finish();
}

// The line's number by the scanner alone, past the short form: the line fed in the pieces given.
inline std::optional<double> scan(std::span<const std::string_view> pieces) {
  number_scanner scanner;
  for (const auto piece : pieces) scanner.feed(piece);
  return scanner.finish();
}
inline std::optional<double> scan(std::string_view line) { return scan(std::span{&line, 1}); }

// The line's number by the short form alone, or nothing when the form does not take it all.
inline std::optional<double> parse_short_decimal(std::string_view line) {
  short_decimal_reader reader;
  if (reader.take(line) != line.size()) return std::nullopt;
  return reader.value();
}

}  // namespace bmi::harness
