// Failure reports and exit statuses.
#include "app/exit.h"

#include "app/standard_streams.h"

namespace bmi {

int report_failure(const failure& failure, console& console) {
  auto reported = failure;
  if (failure.kind() != failure_kind::write_error) {
    try {
      console.flush();
    } catch (const bmi::failure& lost) {
      reported = lost;
    }
  }
  fixed_text<512> line;
  // On a screen, a report starts a line of its own, not after a prompt that waits there.
  if (!console.cursor_at_line_start() && output_and_errors_are_terminals()) {
    line.append(native_line_end);
  }
  line.append("bmi: ");
  line.append(info(reported.kind()).name);
  if (!reported.detail().empty()) {
    line.append(": ");
    line.append(reported.detail());
  }
  line.append(native_line_end);
  write_standard_error(line);
  return info(reported.kind()).exit_status;
}

}  // namespace bmi
