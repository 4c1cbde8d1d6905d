// The index as text with two decimals.
#include <array>
#include <charconv>  // std::to_chars: exact, locale-free
#include <cmath>

#include "bmi/bmi.h"

namespace bmi {

std::string format_BMI(double BMI) {
  if (std::isnan(BMI)) return "nan";  // to_chars would write "-nan" for a negative one
  // The largest double has 309 integer digits.
  std::array<char, 320> text;
  const auto end = std::to_chars(text.begin(), text.end(), BMI, std::chars_format::fixed, 2).ptr;
  return {text.begin(), end};
}

}  // namespace bmi
