// bmi: body-mass index at the console.
#include "app/run.h"
#include "platform/standard_streams.h"

int main() {
  bmi::standard_io& streams = bmi::standard_streams();
  bmi::console console{streams, bmi::native_line_end};
  const int status = bmi::run_and_report(console, streams);
  bmi::hold_window_open();
  return status;
}
