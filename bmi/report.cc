// The lines that report one pass.
#include "bmi/bmi.h"

namespace bmi {

report_t report_lines(double BMI, BMI_t category) {
  report_t report;
  if (!category) report.error_line = "ERROR, Please, try again";
  report.result_line += "Your BMI is ";
  report.result_line += format_BMI(BMI);
  report.result_line += " which is considered as ";
  report.result_line += category.value_or("None");
  return report;
}

}  // namespace bmi
