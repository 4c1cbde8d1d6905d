// How a failed run ends: the report on the error stream and the exit status.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "console/console.h"
#include "console/standard_io.h"
#include "failure/failure.h"

namespace bmi {

// What a report says of each kind of failure, and the exit status; scripts rely on both.
struct failure_info {
  failure_kind kind;
  std::string_view name;  // the report's first word
  int exit_status;
  std::string_view reason_of;  // for a failure that carries the system's reason: what failed
};
inline constexpr failure_info failure_table[] = {
    {failure_kind::not_a_number, "not_a_number", 1, {}},
    {failure_kind::end_of_input, "end_of_input", 2, {}},
    {failure_kind::division_by_zero, "division_by_zero", 3, {}},
    {failure_kind::read_error, "end_of_input", 2, "cannot read standard input"},
    {failure_kind::write_error, "write_error", 4, "cannot write standard output"},
};
constexpr const failure_info& info(failure_kind kind) {
  return failure_table[static_cast<std::size_t>(kind)];
}
static_assert(std::all_of(std::begin(failure_table), std::end(failure_table),
                          [](const failure_info& row) {
                            return &info(row.kind) == &row;  // the table is in the enum's order
                          }));

// Sends out what the dialogue wrote through console, then one line naming the failure and
// explaining it to the error stream of streams, and gives the failure's exit status. Output
// that cannot be sent makes it a write_error. Where standard output and error go to a
// terminal, the report starts on a line of its own.
int report_failure(const failure& failure, console& console, standard_io& streams);

}  // namespace bmi
