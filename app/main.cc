// bmi: body-mass index at the console.
#include "app/dialogue.h"
#include "app/report_failure.h"
#include "platform/standard_streams.h"

int main() {
  bmi::byte_stream& streams = bmi::standard_streams();
  bmi::console console{streams, bmi::native_line_end};
  int status = 0;
  try {
    status = bmi::run_dialogue(console);
  } catch (const bmi::failure& failure) {
    status = bmi::report_failure(failure, console, streams);
  }
  bmi::hold_window_open();
  return status;
}
