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
  // Only the end of input comes while a prompt waits on its line: an answer typed there ends
  // with a line end that the terminal shows.
  if (reported.kind() == failure_kind::end_of_input && !console.at_line_start() &&
      output_and_errors_are_terminals()) {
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
