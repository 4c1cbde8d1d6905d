// Names of the failure kinds.
#include "bmi/failure.h"

namespace bmi {

// The names are string literals, so the pointer that what() hands on outlives the exception.
const char* name(failure_kind kind) noexcept {
  switch (kind) {
    case failure_kind::not_a_number:
      return "not_a_number";
    case failure_kind::end_of_input:
      return "end_of_input";
    case failure_kind::division_by_zero:
      return "division_by_zero";
    case failure_kind::write_error:
      return "write_error";
  }
  // Reached only by a value outside the four enumerators, such as a cast integer.
  return "unknown failure";
}

}  // namespace bmi
