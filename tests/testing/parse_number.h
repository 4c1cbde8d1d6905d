// Whole lines read as the dialogue reads them, for tests, benchmarks and fuzzers.
#pragma once

#include <optional>
#include <string_view>

namespace bmi {

// The number a whole line holds when it is the usual short form, through its reader, or nothing.
std::optional<double> parse_short_decimal(std::string_view line);

// The number a whole line holds, or nothing: the short form where the whole line is one, the
// scanner otherwise.
std::optional<double> parse_number(std::string_view line);

}  // namespace bmi
