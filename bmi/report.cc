// The lines that report one pass.
#include "bmi/bmi.h"

namespace bmi {

report_t report_lines(double BMI, BMI_t category) {
  return {category ? std::nullopt : std::optional{report_t::error_text}, format_BMI(BMI),
          category.value_or(report_t::no_label)};
}

}  // namespace bmi
