/*
 * Each call builds a new scanner, so nothing carries over from one line to the next.
 */
#include "tests/parse_number.h"

#include "app/number.h"

namespace bmi {

std::optional<double> parse_number(std::string_view line) {
  if (const auto number = parse_short_decimal(line)) return number;
  number_scanner scanner;
  scanner.feed(line);
  return scanner.finish();
}

}  // namespace bmi
