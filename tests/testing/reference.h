// Independent references that the program is checked against: a regular expression for the
// number grammar, Unicode's data as ICU has it (unicode_reference.h), and the C library
// (strtod, printf) for conversions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bmi::reference {

// The characters of a line of UTF-8, or nothing where it is not well formed. Decoded by the bit
// patterns first, then checked for overlong forms, surrogates and the range.
std::optional<std::u32string> decode_utf8(std::string_view line);

// The number a line holds, by a regular expression, then the C library's strtod on the whole
// text without underscores: its own code (glibc's, or mingw-w64's), nothing of the program's
// converter, its answer checked and mended where wrong by exact arithmetic (nearest_double.h).
// Digits of another script and white space beyond ASCII are read as their ASCII counterparts
// first, where all digits are of one script.
std::optional<double> number(std::string_view line);

// printf's "%.2f", with an unsigned "nan".
std::string two_decimals(double value);

}  // namespace bmi::reference
