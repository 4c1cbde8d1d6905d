/*
 * Reads a whole line as a number: first character by character through the short form's reader,
 * then, if that gives nothing, from the start again through the scanner.
 */
#include "tests/testing/parse_number.h"

#include "app/number/number_scanner.h"
#include "app/number/short_decimal.h"

namespace bmi {

std::optional<double> parse_short_decimal(std::string_view line) {
  short_decimal_reader reader;
  for (const char c : line) {
    if (!reader.take(c)) return std::nullopt;
  }
  return reader.value();
}

std::optional<double> parse_number(std::string_view line) {
  if (const auto number = parse_short_decimal(line)) return number;
  number_scanner scanner;
  scanner.feed(line);
  return scanner.finish();
}

}  // namespace bmi
