// bmi: body-mass index at the console.
#include "app/dialogue.h"
#include "app/report_failure.h"
#include "app/standard_streams.h"

int main() {
  bmi::standard_streams streams;
  bmi::console console{streams, bmi::native_line_end};
  try {
    return bmi::run_dialogue(console);
  } catch (const bmi::failure& failure) {
    return bmi::report_failure(failure, console);
  }
}
