// The weight category of an index.
#include "bmi/bmi.h"

namespace bmi {

BMI_t categorize_BMI(double BMI) {
  if (BMI < 18.5) return "under weight";
  if (BMI < 25) return "Normal";
  if (BMI < 30) return "over weight";
  if (BMI >= 30) return "obese";
  return std::nullopt;  // not-a-number fails every comparison
}

}  // namespace bmi
