// The whole run of the program: the dialogue, and the report of a failure that ends it.
#pragma once

#include <optional>

#include "console/console.h"
#include "console/standard_io.h"
#include "failure/failure.h"

namespace bmi {

// Runs the dialogue over console, whose bytes go through streams, and reports a failure that
// ends it (report_failure): the exit status either way. ended_by, where given, receives that
// failure.
int run_and_report(console& console, standard_io& streams,
                   std::optional<failure>* ended_by = nullptr);

}  // namespace bmi
