// The C library in the C locale: correctly rounded both ways.
#include "tests/reference.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>

namespace bmi::reference {

std::optional<double> number(std::string_view line) {
  // An underscore stands only between two digits: "1_0" matches, "_1" and "1__0" do not.
  static const std::regex grammar{
      "[ \t\n\v\f\r]*[+-]?"
      "(([0-9](_?[0-9])*(\\.([0-9](_?[0-9])*)?)?|\\.[0-9](_?[0-9])*)([eE][+-]?[0-9](_?[0-9])*)?"
      "|inf|infinity|nan)"
      "[ \t\n\v\f\r]*",
      std::regex::icase};
  const std::string text{line};
  // The whole line must match, since strtod alone would take "12abc" as 12 and also read
  // hexadecimal.
  if (!std::regex_match(text, grammar)) return std::nullopt;
  std::string digits = text;
  std::erase(digits, '_');
  return std::strtod(digits.c_str(), nullptr);
}

std::string two_decimals(double value) {
  if (std::isnan(value)) return "nan";
  // The largest double has 309 integer digits; sign, point, decimals and terminator bring that to
  // 314.
  char text[400];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

}  // namespace bmi::reference
