// bmi: body-mass index at the console.
#include "app/dialogue.h"
#include "app/exit.h"
#include "app/fd_stream.h"

int main() {
  bmi::fd_stream standard_streams;
  bmi::console console{standard_streams};
  try {
    return bmi::run_dialogue(console);
  } catch (const bmi::failure& failure) {
    return bmi::report_failure(failure.kind(), console);
  }
}
