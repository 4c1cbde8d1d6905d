// The lines that report one pass.
#include "bmi/bmi.h"

namespace bmi {

report_t report_lines(double BMI, BMI_t category) {
  const auto error_line =
      category ? std::nullopt : std::optional<std::string_view>{"ERROR, Please, try again"};
  return {error_line, format_BMI(BMI), category.value_or("None")};
}

}  // namespace bmi
