// The weight category of an index.
#include "bmi/bmi.h"

namespace bmi {

BMI_t categorize_BMI(double BMI) {
  if (BMI < normal_from) return BMI_labels[0];
  if (BMI < over_weight_from) return BMI_labels[1];
  if (BMI < obese_from) return BMI_labels[2];
  if (BMI >= obese_from) return BMI_labels[3];
  return std::nullopt;  // not-a-number fails every comparison
}

}  // namespace bmi
