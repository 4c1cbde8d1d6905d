// The grammar as a regular expression; conversions by the C library, in the C locale, its
// numbers checked in exact arithmetic.
#include "tests/testing/reference.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>

#include "tests/testing/nearest_double.h"
#include "tests/testing/unicode_reference.h"

namespace bmi::reference {

std::optional<std::u32string> decode_utf8(std::string_view line) {
  std::u32string characters;
  for (std::size_t at = 0; at < line.size();) {
    const auto lead = static_cast<unsigned char>(line[at]);
    const int length = lead < 0x80            ? 1
                       : lead >> 5 == 0b110   ? 2
                       : lead >> 4 == 0b1110  ? 3
                       : lead >> 3 == 0b11110 ? 4
                                              : 0;
    if (length == 0 || at + static_cast<std::size_t>(length) > line.size()) return std::nullopt;
    char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i) {
      const auto byte = static_cast<unsigned char>(line[at + static_cast<std::size_t>(i)]);
      if (byte >> 6 != 0b10) return std::nullopt;
      c = c << 6 | (byte & 0x3F);
    }
    constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};  // below: an overlong form
    if (c < least[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return std::nullopt;
    characters += c;
    at += static_cast<std::size_t>(length);
  }
  return characters;
}

namespace {

// The line in ASCII: each digit as its ASCII digit, white space as a space, and the Arabic
// decimal separator as a point; or nothing where it is not UTF-8, holds another character beyond
// ASCII, digits of two scripts, or the Arabic separator beside digits of another script than
// Arabic-Indic (from U+0660) and Extended Arabic-Indic (from U+06F0), whose point it is.
std::optional<std::string> in_ascii(std::string_view line) {
  const auto characters = decode_utf8(line);
  if (!characters) return std::nullopt;
  std::string ascii;
  std::optional<char32_t> script;
  bool arabic_point = false;
  for (const char32_t c : *characters) {
    if (c < 0x80 && (c < '0' || c > '9')) {
      ascii += static_cast<char>(c);
      continue;
    }
    if (is_white_space(c)) {
      ascii += ' ';
      continue;
    }
    if (c == U'\u066B') {
      ascii += '.';
      arabic_point = true;
      continue;
    }
    const auto zero = digit_zero(c);
    if (!zero || script.value_or(*zero) != *zero) return std::nullopt;
    script = *zero;
    ascii += static_cast<char>('0' + (c - *zero));
  }
  if (arabic_point && script != U'\u0660' && script != U'\u06F0') return std::nullopt;
  return ascii;
}

// The line in ASCII without its white space and underscores, if it is a number of the grammar.
std::optional<std::string> number_text(std::string_view line) {
  static const std::regex grammar{
      "[ \t\n\v\f\r]*[+-]?"
      "(([0-9](_?[0-9])*(\\.([0-9](_?[0-9])*)?)?|\\.[0-9](_?[0-9])*)([eE][+-]?[0-9](_?[0-9])*)?"
      "|inf|infinity|nan)"
      "[ \t\n\v\f\r]*",
      std::regex::icase};
  auto digits = in_ascii(line);
  if (!digits || !std::regex_match(*digits, grammar)) return std::nullopt;
  std::erase_if(*digits,
                [](char c) { return c == '_' || std::isspace(static_cast<unsigned char>(c)); });
  return digits;
}

}  // namespace

std::optional<double> number(std::string_view line) {
  const auto text = number_text(line);
  if (!text) return std::nullopt;
  const double value = std::strtod(text->c_str(), nullptr);
  const bool word = text->find_first_of("nN") != std::string::npos;  // inf, infinity, nan
  // Checked, for mingw-w64's gives 2^-1022 for a tie between subnormals that rounds up to a
  // power of two below it.
  return word ? value : nearest_double(*text, value);
}

std::string two_decimals(double value) {
  if (std::isnan(value)) return "nan";
  char text[400];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

}  // namespace bmi::reference
