// Independent references that the program is checked against: a regular expression for the
// number grammar, and the C library (strtod, printf) for conversions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bmi::reference {

// The number a line holds, by a regular expression and strtod on the text without underscores.
std::optional<double> number(std::string_view line);

// printf's "%.2f", with an unsigned "nan".
std::string two_decimals(double value);

}  // namespace bmi::reference
