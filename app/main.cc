// bmi: body-mass index at the console.
#include "app/dialogue.h"
#include "app/report_failure.h"
#include "app/standard_streams.h"

int main() {
  bmi::standard_streams streams;
  bmi::console console{streams, bmi::native_line_end};
  int status = 0;
  try {
    status = bmi::run_dialogue(console);
  } catch (const bmi::failure& failure) {
    status = bmi::report_failure(failure, console);
  }
  bmi::hold_window_open();
  return status;
}
