// How a failed run ends.
#pragma once

#include "app/console.h"
#include "bmi/failure.h"

namespace bmi {

// The exit status of each failure kind; scripts branch on these.
int exit_status(failure_kind kind);

// Sends out what the dialogue wrote, then one line naming the failure to standard error,
// and gives the exit status. Output that cannot be sent makes it a write_error.
int report_failure(failure_kind kind, console& console);

}  // namespace bmi
