// The weight category of an index.
#include "bmi/bmi.h"

namespace bmi {

BMI_t categorize_BMI(double BMI) {
  if (BMI < normal_from) return "under weight";
  if (BMI < over_weight_from) return "Normal";
  if (BMI < obese_from) return "over weight";
  if (BMI >= obese_from) return "obese";
  return std::nullopt;  // not-a-number fails every comparison
}

}  // namespace bmi
