// One pass after another.
#include "app/dialogue.h"

#include "app/number.h"
#include "bmi/bmi.h"

namespace bmi {

double read_number(console& console, std::string_view prompt) {
  console.write(prompt);
  const auto number = parse_number(console.read_line());
  if (!number) throw failure{failure_kind::not_a_number};
  return *number;
}

int run_dialogue(console& console) {
  for (;;) {
    const double height = read_number(console, "Enter height in cm: ");
    const double weight = read_number(console, "Enter weight in kg: ");
    console.write_line("------------------------------");
    const double BMI = compute_BMI(height, weight);
    const report_t report = report_lines(BMI, categorize_BMI(BMI));
    if (report.error_line) console.write_line(*report.error_line);
    console.write_line(report.result_line);
    console.write("-> do you want to perform another password? (y/n)");
    const std::string_view repeat = console.read_line();
    if (repeat == "n" || repeat == "N") break;
  }
  console.write_line("program exited");
  console.flush();
  return 0;
}

}  // namespace bmi
