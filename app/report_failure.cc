// Failure reports and exit statuses.
#include "app/report_failure.h"

#include "text/fixed_text.h"

namespace bmi {

namespace {

constexpr std::string_view report_start = "bmi: ";
constexpr std::string_view separator = ": ";
constexpr std::size_t longest_line_end = 2;  // "\r\n"
// The longest text of one column of the failure table.
constexpr std::size_t longest(std::string_view failure_info::*column) {
  std::size_t most = 0;
  for (const failure_info& row : failure_table) most = std::max(most, (row.*column).size());
  return most;
}
// A line end before the report, and the report's own line.
constexpr std::size_t longest_report =
    longest_line_end + report_start.size() + longest(&failure_info::name) + separator.size() +
    longest(&failure_info::reason_of) + separator.size() + failure::detail_size + longest_line_end;

}  // namespace

int report_failure(const failure& failure, console& console, standard_io& streams) {
  auto reported = failure;
  if (failure.kind() != failure_kind::write_error) {
    try {
      console.flush();
    } catch (const bmi::failure& lost) {
      reported = lost;
    }
  }
  const failure_info& what = info(reported.kind());
  fixed_text<longest_report> line;
  // On a screen, a report starts a line of its own, not after a prompt that waits there.
  if (!console.cursor_at_line_start() && streams.output_and_errors_are_terminals()) {
    line.append(console.written_line_end());
  }
  line.append(report_start);
  line.append(what.name);
  if (!what.reason_of.empty()) {
    line.append(separator);
    line.append(what.reason_of);
  }
  if (!reported.detail().empty()) {
    line.append(separator);
    line.append(reported.detail());
  }
  line.append(console.written_line_end());
  streams.write_standard_error(line);
  return what.exit_status;
}

}  // namespace bmi
