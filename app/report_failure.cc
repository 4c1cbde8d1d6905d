// Failure reports and exit statuses.
#include "app/report_failure.h"

#include <algorithm>

#include "app/standard_streams.h"

namespace bmi {

namespace {

constexpr std::string_view report_start = "bmi: ";
constexpr std::string_view name_end = ": ";
constexpr std::size_t longest_line_end = 2;  // "\r\n"
constexpr std::size_t longest_name =
    std::ranges::max_element(failure_table, {}, [](const failure_info& row) {
      return row.name.size();
    })->name.size();
// A line end before the report, and the report's own line.
constexpr std::size_t longest_report = longest_line_end + report_start.size() + longest_name +
                                       name_end.size() + failure_detail_size + longest_line_end;

}  // namespace

int report_failure(const failure& failure, console& console) {
  auto reported = failure;
  if (failure.kind() != failure_kind::write_error) {
    try {
      console.flush();
    } catch (const bmi::failure& lost) {
      reported = lost;
    }
  }
  fixed_text<longest_report> line;
  // On a screen, a report starts a line of its own, not after a prompt that waits there.
  if (!console.cursor_at_line_start() && output_and_errors_are_terminals()) {
    line.append(native_line_end);
  }
  line.append(report_start);
  line.append(info(reported.kind()).name);
  if (!reported.detail().empty()) {
    line.append(name_end);
    line.append(reported.detail());
  }
  line.append(native_line_end);
  write_standard_error(line);
  return info(reported.kind()).exit_status;
}

}  // namespace bmi
