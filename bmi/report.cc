// The lines that report one pass.
#include "bmi/bmi.h"

namespace bmi {

report_t report_lines(double BMI, BMI_t category) {
  report_t report{
      .error_line = std::nullopt, .value = format_BMI(BMI), .label = category.value_or("None")};
  if (!category) report.error_line = "ERROR, Please, try again";
  return report;
}

}  // namespace bmi
