// Decimal text to a double.
#pragma once

#include <optional>
#include <string_view>

namespace bmi {

// The double nearest to text, or nothing when text is not one number. Accepted, with ASCII
// white space (space, \t, \n, \v, \f, \r) around it and nothing else:
//   [+-] digits [. [digits]] [(e|E) [+-] digits]   such as 180, +1_80, 1., 1.5e2
//   [+-] . digits [(e|E) [+-] digits]              such as .5, -.5E-3
//   [+-] inf | infinity | nan                      in any case
// where digits are 0-9 with single underscores between them (1_000_000). A magnitude too large
// for a double gives an infinity, one too small a zero, each with the sign written.
std::optional<double> parse_number(std::string_view text);

}  // namespace bmi
