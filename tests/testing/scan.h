// A line's number by the long way alone, the scanner, past the short form: the line fed in the
// pieces given.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "number/number_reader.h"

namespace bmi::harness {

inline std::optional<double> scan(std::span<const std::string_view> pieces) {
  number_reader reader;
  for (const auto piece : pieces) reader.feed(piece);
  return reader.finish();
}
inline std::optional<double> scan(std::string_view line) { return scan(std::span{&line, 1}); }

}  // namespace bmi::harness
