// One pass after another.
#include "app/dialogue.h"

#include "app/failure_text.h"
#include "app/number.h"
#include "bmi/bmi.h"

namespace bmi {

namespace {

// Starts the line of an answer, or fails naming the answer that the input ended at.
inline void begin_answer(console& console, std::string_view answer) {
  if (!console.next_line()) throw failure{failure_kind::end_of_input, ended_at(answer)};
}

// Whether the answer to the repeat question is n or N alone; the rest of a longer answer is
// left for next_line() to skip.
bool answer_is_no(console& console) {
  begin_answer(console, "repeat question");
  std::size_t length = 0;
  char first = 0;
  for (std::string_view piece; length < 2 && !(piece = console.read_more()).empty();) {
    if (length == 0) first = piece.front();
    length += piece.size();
  }
  return length == 1 && (first == 'n' || first == 'N');
}

}  // namespace

double read_number(console& console, std::string_view prompt, std::string_view answer) {
  console.write(prompt);
  begin_answer(console, answer);
  std::string_view piece = console.read_more();
  if (console.line_ended()) {  // the usual case: the whole line is at hand
    if (const auto number = parse_number(piece)) return *number;
    throw failure{
        failure_kind::not_a_number,
        not_a_number_detail(answer, piece.substr(0, quoted_bytes), piece.size() > quoted_bytes)};
  }
  number_scanner scanner;
  do {
    scanner.feed(piece);
  } while (scanner.wants_more() && !(piece = console.read_more()).empty());
  if (const auto number = scanner.finish()) return *number;
  throw failure{failure_kind::not_a_number,
                not_a_number_detail(answer, scanner.typed(), scanner.cut())};
}

int run_dialogue(console& console) {
  for (;;) {
    const double height = read_number(console, "Enter height in cm: ", "height");
    const double weight = read_number(console, "Enter weight in kg: ", "weight");
    console.write_line("------------------------------");
    const double BMI = compute_BMI(height, weight);
    const report_t report = report_lines(BMI, categorize_BMI(BMI));
    if (report.error_line) console.write_line(*report.error_line);
    console.write_line(report.result_line());
    console.write("-> do you want to perform another password? (y/n)");
    if (answer_is_no(console)) break;
  }
  console.write_line("program exited");
  console.flush();
  return 0;
}

}  // namespace bmi
