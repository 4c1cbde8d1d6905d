// The lines that report one pass.
#include "bmi/bmi.h"

namespace bmi {

std::vector<std::string> report_lines(double BMI, BMI_t category) {
  std::vector<std::string> lines;
  if (!category) lines.emplace_back("ERROR, Please, try again");
  std::string result = "Your BMI is ";
  result += format_BMI(BMI);
  result += " which is considered as ";
  result += category.value_or("None");
  lines.push_back(std::move(result));
  return lines;
}

}  // namespace bmi
