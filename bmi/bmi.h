// The arithmetic of one pass: body-mass index, weight category and the report lines.
//
// Pure functions on IEEE 754 doubles, rounded to nearest: no input, no output, no state.
// Infinities and not-a-number are ordinary values and flow through every step.
#pragma once

#include <algorithm>  // std::max
#include <array>
#include <cfloat>  // FLT_EVAL_METHOD
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>

#include "failure/failure.h"  // division_by_zero
#include "text/fixed_text.h"

namespace bmi {

struct report_t;

// ---- The four operations ---------------------------------------------------------------------

// The index, in kilograms per square metre, of a height in centimetres and a weight in
// kilograms, computed exactly as
//   height_2 = height / 100;  height_3 = height_2 * height_2;  BMI = weight / height_3
// so that the last bit, which decides the category at its limits, is always the same.
// Throws failure{division_by_zero} when height_3 is zero, whatever the weight.
double compute_BMI(double height, double weight);

// A weight category, not an index, whatever the name says: "under weight", "Normal",
// "over weight" or "obese"; none for not-a-number.
using BMI_t = std::optional<std::string_view>;

// The category of an index: "under weight" below normal_from, "Normal" below over_weight_from,
// "over weight" below obese_from, "obese" from there on; each limit belongs to the higher
// category. Negative values and -inf are "under weight", +inf is "obese", not-a-number is none.
// BMI, here and below, is the index that compute_BMI gives.
BMI_t categorize_BMI(double BMI);
inline constexpr double normal_from = 18.5;
inline constexpr double over_weight_from = 25;
inline constexpr double obese_from = 30;
// The labels, from the lowest category up.
inline constexpr std::array<std::string_view, 4> BMI_labels{"under weight", "Normal", "over weight",
                                                            "obese"};

// The digits after the point in a written index.
inline constexpr int BMI_decimals = 2;
// The longest written index: a sign, the 309 integer digits of the largest double, the point
// and the decimals.
inline constexpr std::size_t BMI_text_size =
    1 + std::numeric_limits<double>::max_exponent10 + 1 + 1 + BMI_decimals;
using BMI_text = fixed_text<BMI_text_size>;

// The index in fixed notation with BMI_decimals decimals, rounded from the exact value, ties to
// even ("0.12" for 0.125), with every integer digit and a full stop; a minus sign on every
// negative value, negative zero included; "inf", "-inf", and "nan" whatever its sign.
BMI_text format_BMI(double BMI);

// The lines that report a pass, in the order they are written, without line ends: one, or two
// when the category is none (see report_t).
report_t report_lines(double BMI, BMI_t category);

// ---- What the operations give and throw -------------------------------------------------------

struct report_t {
  static constexpr std::string_view error_text = "ERROR, Please, try again";
  static constexpr std::string_view no_label = "None";
  static constexpr std::string_view result_start = "Your BMI is ";
  static constexpr std::string_view result_middle = " which is considered as ";

  std::optional<std::string_view> error_line;  // error_text when BMI_t is none
  BMI_text formatted_BMI;                      // format_BMI(BMI)
  std::string_view label;                      // BMI_t, or no_label

  // "Your BMI is <formatted_BMI> which is considered as <label>", as the pieces to write one after
  // another; they view this report, so keep it while they are in use.
  std::array<std::string_view, 4> result_line() const {
    return {result_start, formatted_BMI, result_middle, label};
  }

  // The most lines of a report, and the most bytes of them all, line ends not counted: for a
  // writer that makes room for a whole report at once.
  static constexpr std::size_t most_lines = 2;
  static constexpr std::size_t most_bytes = [] {
    std::size_t longest_label = no_label.size();
    for (const auto name : BMI_labels) longest_label = std::max(longest_label, name.size());
    return error_text.size() + result_start.size() + BMI_text_size + result_middle.size() +
           longest_label;
  }();
};

// ---- Doubles as the index needs them ---------------------------------------------------------

static_assert(std::numeric_limits<double>::is_iec559, "bmi needs IEEE 754 doubles");
static_assert(FLT_EVAL_METHOD == 0,
              "this compiler evaluates doubles in a wider format, which rounds twice and can move "
              "an index across a category limit: have it round each operation to a double (on "
              "32-bit x86, SSE2 arithmetic, -msse2 -mfpmath=sse, as CMakeLists.txt does there)");

}  // namespace bmi
