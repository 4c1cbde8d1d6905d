// The arithmetic of one pass: body-mass index, weight category and the report lines; and the
// one failure type that carries every failure of the program to its entry point.
//
// Pure functions on IEEE 754 doubles, rounded to nearest: no input, no output, no state.
// Infinities and not-a-number are ordinary values and flow through every step.
#pragma once

#include <algorithm>
#include <array>
#include <cfloat>  // FLT_EVAL_METHOD
#include <cstddef>
#include <exception>
#include <limits>
#include <optional>
#include <string_view>

namespace bmi {

template <std::size_t capacity>
class fixed_text;
struct report_t;

// ---- The four operations ---------------------------------------------------------------------

// The index, in kilograms per square metre, of a height in centimetres and a weight in
// kilograms, computed exactly as
//   height_2 = height / 100;  height_3 = height_2 * height_2;  BMI = weight / height_3
// so that the last bit, which decides the category at its limits, is always the same.
// Throws failure{division_by_zero} when height_3 is zero, whatever the weight.
double compute_BMI(double height, double weight);

// The weight category: "under weight", "Normal", "over weight" or "obese"; none for not-a-number.
using BMI_t = std::optional<std::string_view>;

// The category of an index: "under weight" below normal_from, "Normal" below over_weight_from,
// "over weight" below obese_from, "obese" from there on; each limit belongs to the higher
// category. Negative values and -inf are "under weight", +inf is "obese", not-a-number is none.
BMI_t categorize_BMI(double BMI);
inline constexpr double normal_from = 18.5;
inline constexpr double over_weight_from = 25;
inline constexpr double obese_from = 30;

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

// Text of bounded length held in place, so that reporting a pass allocates nothing; what does
// not fit is cut off.
template <std::size_t capacity>
class fixed_text {
 public:
  // User-provided, so that value-initialising a report does not zero all the characters, which
  // are never read beyond size().
  fixed_text() noexcept {}  // NOLINT(modernize-use-equals-default)
  void append(std::string_view text) {
    size_ += text.copy(chars_.data() + size_, capacity - size_);
  }
  void push_back(char c) {
    if (size_ < capacity) chars_[size_++] = c;
  }
  // For writing in place: the end of the text, the end of its room, and the new end.
  char* end() { return chars_.data() + size_; }
  char* limit() { return chars_.data() + capacity; }
  void resize_to(const char* end) { size_ = static_cast<std::size_t>(end - chars_.data()); }
  operator std::string_view() const { return {chars_.data(), size_}; }

 private:
  std::array<char, capacity> chars_;
  std::size_t size_ = 0;
};

struct report_t {
  std::optional<std::string_view> error_line;  // "ERROR, Please, try again" when BMI_t is none
  BMI_text value;                              // format_BMI(BMI)
  std::string_view label;                      // BMI_t, or "None"

  // "Your BMI is <value> which is considered as <label>", as the pieces to write one after
  // another; they view this report, so keep it while they are in use.
  std::array<std::string_view, 4> result_line() const {
    return {"Your BMI is ", value, " which is considered as ", label};
  }
};

enum class failure_kind {
  not_a_number,      // a height or weight line does not convert
  end_of_input,      // the input ended, or could not be read, where a line was needed
  division_by_zero,  // the height squared in metres is zero
  write_error,       // standard output could not be written
};

// Each kind's name, which reports start with, and exit status; scripts rely on both.
struct failure_info {
  failure_kind kind;
  std::string_view name;
  int exit_status;
};
inline constexpr failure_info failure_table[] = {
    {failure_kind::not_a_number, "not_a_number", 1},
    {failure_kind::end_of_input, "end_of_input", 2},
    {failure_kind::division_by_zero, "division_by_zero", 3},
    {failure_kind::write_error, "write_error", 4},
};
constexpr const failure_info& info(failure_kind kind) {
  return failure_table[static_cast<std::size_t>(kind)];
}
static_assert(std::ranges::all_of(failure_table, [](const failure_info& row) {
  return &info(row.kind) == &row;  // the table is in the enum's order
}));

// The most bytes of a failure's explanation.
inline constexpr std::size_t failure_detail_size = 256;

// A failure and a short explanation for the report, cut to fit: it never allocates.
class failure : public std::exception {
 public:
  explicit failure(failure_kind kind, std::string_view detail = {}) noexcept : kind_{kind} {
    size_ = detail.copy(detail_.data(), detail_.size());
  }
  failure_kind kind() const noexcept { return kind_; }
  std::string_view detail() const noexcept { return {detail_.data(), size_}; }
  const char* what() const noexcept override { return info(kind_).name.data(); }

 private:
  failure_kind kind_;
  std::array<char, failure_detail_size> detail_;
  std::size_t size_;
};

// ---- Doubles as the index needs them ---------------------------------------------------------

static_assert(std::numeric_limits<double>::is_iec559, "bmi needs IEEE 754 doubles");
static_assert(FLT_EVAL_METHOD == 0,
              "this compiler evaluates doubles in a wider format (the x87 unit of 32-bit x86), "
              "which rounds twice and can move an index across a category limit: compile with "
              "SSE2 arithmetic (-msse2 -mfpmath=sse), as CMakeLists.txt does for 32-bit x86");

}  // namespace bmi
