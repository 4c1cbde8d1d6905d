// How a failed run ends.
#pragma once

#include "app/console.h"
#include "bmi/bmi.h"

namespace bmi {

// Sends out what the dialogue wrote, then one line naming the failure and explaining it to
// standard error, and gives the failure's exit status. Output that cannot be sent makes it a
// write_error. Where standard output and error go to a terminal, the report starts on a line
// of its own.
int report_failure(const failure& failure, console& console);

}  // namespace bmi
