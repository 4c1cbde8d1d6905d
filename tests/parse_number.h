// The number a whole line holds, read as the dialogue reads it: the short form where the whole
// line is one, the scanner otherwise.
#pragma once

#include <optional>
#include <string_view>

namespace bmi {

std::optional<double> parse_number(std::string_view line);

}  // namespace bmi
