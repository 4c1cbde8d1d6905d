// The index from centimetres and kilograms.
#include "bmi/bmi.h"

namespace bmi {

double compute_BMI(double height, double weight) {
  const double height_2 = height / 100;  // not * 0.01: that rounds differently
  const double height_3 = height_2 * height_2;
  if (height_3 == 0)
    throw failure{failure_kind::division_by_zero, "the height squared in metres is zero"};
  return weight / height_3;
}

}  // namespace bmi
