// Numbers compared bit for bit, as a conversion must give them.
#pragma once

#include <array>
#include <bit>
#include <charconv>  // std::to_chars: the shortest decimal
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace bmi::harness {

// Equal bit for bit, so that -0.0 differs from 0.0; any two NaNs are equal; nothing equals
// nothing.
inline bool same_number(std::optional<double> a, std::optional<double> b) {
  if (!a || !b) return a.has_value() == b.has_value();
  if (std::isnan(*a) || std::isnan(*b)) return std::isnan(*a) && std::isnan(*b);
  return std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b);
}

// A number as its exact hexadecimal text and the shortest decimal that reads back as it, or
// "nothing".
inline std::string show_number(std::optional<double> x) {
  if (!x) return "nothing";
  char text[64];
  std::snprintf(text, sizeof text, "%a", *x);
  std::array<char, 32> decimal{};
  const auto end = std::to_chars(decimal.data(), decimal.data() + decimal.size(), *x).ptr;
  return std::string{text} + " (" + std::string{decimal.data(), end} + ")";
}

}  // namespace bmi::harness
