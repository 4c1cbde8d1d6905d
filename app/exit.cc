// Failure reports and exit statuses.
#include "app/exit.h"

#include <unistd.h>

#include <string>

namespace bmi {

int exit_status(failure_kind kind) {
  switch (kind) {
    case failure_kind::not_a_number:
      return 1;
    case failure_kind::end_of_input:
      return 2;
    case failure_kind::division_by_zero:
      return 3;
    case failure_kind::write_error:
      return 4;
  }
  return 5;
}

int report_failure(failure_kind kind, console& console) {
  if (kind != failure_kind::write_error) {
    try {
      console.flush();
    } catch (const failure& lost) {
      kind = lost.kind();
    }
  }
  const std::string line = std::string{"bmi: "} + name(kind) + "\n";
  [[maybe_unused]] const auto ignored = ::write(STDERR_FILENO, line.data(), line.size());
  return exit_status(kind);
}

}  // namespace bmi
