// What a character is to a number: a decimal digit of some script, white space, the Arabic
// point, or nothing. The tables beyond ASCII are Unicode's own, generated into unicode_tables.h;
// ASCII is the grammar's.
#pragma once

#include <algorithm>
#include <optional>

#include "number/grammar.h"  // byte_classes
#include "unicode/in_ranges.h"
#include "unicode/unicode_tables.h"

namespace bmi {

// The zero of the run of ten decimal digits that c belongs to, which names its numbering system,
// or nothing where c is not a decimal digit. The digit's value is c minus that zero.
constexpr std::optional<char32_t> digit_zero(char32_t c) {
  const auto& zeros = unicode::digit_zeros;
  const auto after = std::upper_bound(zeros.begin(), zeros.end(), c);
  if (after == zeros.begin() || c - after[-1] >= 10) return std::nullopt;
  return after[-1];
}

// The point of the Arabic-Indic and Extended Arabic-Indic digits, U+066B ARABIC DECIMAL
// SEPARATOR: CLDR's decimal symbol for the arab and arabext numbering systems, and no other
// script's. Among those digits it may stand wherever an ASCII point may.
inline constexpr char32_t arabic_decimal_separator = U'\u066B';
constexpr bool has_arabic_decimal_separator(char32_t zero) {
  return zero == U'\u0660' || zero == U'\u06F0';
}

// Whether c has Unicode's White_Space property.
constexpr bool is_white_space(char32_t c) {
  if (c < 0x80) return byte_classes[c] == byte_class::white_space;
  return in_ranges(unicode::white_space_ranges, c);
}

}  // namespace bmi
