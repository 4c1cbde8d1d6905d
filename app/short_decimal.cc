// A whole line through the reader of the usual form.
#include "app/number.h"

namespace bmi {

std::optional<double> parse_short_decimal(std::string_view line) {
  short_decimal_reader reader;
  for (const char c : line) {
    if (!reader.take(c)) return std::nullopt;
  }
  return reader.value();
}

}  // namespace bmi
