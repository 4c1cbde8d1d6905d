// The grammar as a regular expression; conversions by the libraries, in the C locale.
#include "tests/testing/reference.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>

namespace bmi::reference {

namespace {

// The line without its white space and underscores, if it is a number of the grammar.
std::optional<std::string> number_text(std::string_view line) {
  static const std::regex grammar{
      "[ \t\n\v\f\r]*[+-]?"
      "(([0-9](_?[0-9])*(\\.([0-9](_?[0-9])*)?)?|\\.[0-9](_?[0-9])*)([eE][+-]?[0-9](_?[0-9])*)?"
      "|inf|infinity|nan)"
      "[ \t\n\v\f\r]*",
      std::regex::icase};
  const std::string text{line};
  if (!std::regex_match(text, grammar)) return std::nullopt;
  std::string digits = text;
  std::erase_if(digits,
                [](char c) { return c == '_' || std::isspace(static_cast<unsigned char>(c)); });
  return digits;
}

}  // namespace

std::optional<double> c_library_number(std::string_view line) {
  const auto text = number_text(line);
  if (!text) return std::nullopt;
  return std::strtod(text->c_str(), nullptr);
}

std::optional<double> number(std::string_view line) {
  const auto text = number_text(line);
  if (!text) return std::nullopt;
  const bool negative = text->starts_with('-');
  const char* first = text->data() + (negative || text->starts_with('+') ? 1 : 0);
  double value = 0;
  const auto [end, error] = std::from_chars(first, text->data() + text->size(), value);
  if (end != text->data() + text->size()) return std::nullopt;  // never: the grammar holds
  if (error == std::errc::result_out_of_range) value = std::fabs(std::strtod(first, nullptr));
  return negative ? -value : value;
}

std::string two_decimals(double value) {
  if (std::isnan(value)) return "nan";
  char text[400];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

}  // namespace bmi::reference
