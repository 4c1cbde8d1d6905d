// The arithmetic of one pass: body-mass index, weight category and the report lines.
//
// Pure functions on IEEE 754 doubles, rounded to nearest: no input, no output, no state.
// Infinities and not-a-number are ordinary values and flow through every step.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "bmi/failure.h"

namespace bmi {

// The weight category: "under weight", "Normal", "over weight" or "obese"; none for not-a-number.
using BMI_t = std::optional<std::string_view>;

// The index, in kilograms per square metre, of a height in centimetres and a weight in
// kilograms, computed exactly as
//   height_2 = height / 100;  height_3 = height_2 * height_2;  BMI = weight / height_3
// so that the last bit, which decides the category at its limits, is always the same.
// Throws failure{division_by_zero} when height_3 is zero, whatever the weight.
double compute_BMI(double height, double weight);

// The category of an index; each limit (18.5, 25, 30) belongs to the higher category.
// Negative values and -inf are "under weight", +inf is "obese", not-a-number is none.
BMI_t categorize_BMI(double BMI);

// The index in fixed notation with two decimals, rounded from the exact value, ties to even
// ("0.12" for 0.125), with every integer digit and a full stop; a minus sign on every negative
// value, negative zero included; "inf", "-inf", and "nan" whatever its sign.
std::string format_BMI(double BMI);

// A line of text held in place, so that reporting a pass allocates nothing. The longest report
// line, with the largest double written in full, has 361 characters.
class line_t {
 public:
  line_t& operator+=(std::string_view text) {
    size_ += text.copy(chars_.data() + size_, chars_.size() - size_);
    return *this;
  }
  operator std::string_view() const { return {chars_.data(), size_}; }

 private:
  std::array<char, 384> chars_;
  std::size_t size_ = 0;
};

// The lines that report a pass, without line ends, in the order they are written.
struct report_t {
  std::optional<std::string_view> error_line;  // "ERROR, Please, try again" when category is none
  line_t result_line;  // "Your BMI is <format_BMI(BMI)> which is considered as <category>",
                       // the category being "None" when it is none
};

report_t report_lines(double BMI, BMI_t category);

}  // namespace bmi
