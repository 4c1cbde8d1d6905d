// One pass after another.
#include "app/dialogue.h"

#include <utility>  // std::exchange

#include "app/failure_text.h"
#include "app/number/number_scanner.h"
#include "app/number/short_decimal.h"
#include "bmi/bmi.h"

namespace bmi {

namespace {

// The readers of one pass are inline: not dead words in an unnamed namespace, but what makes
// g++ inline them into the loop (about 80 instructions a pass fewer, by callgrind).

[[noreturn]] void input_ended_before(std::string_view answer) {
  throw failure{failure_kind::end_of_input, input_ended_before_detail(answer)};
}

// Starts the line of an answer, or fails naming the answer that the input ended at.
inline void begin_answer(console& console, std::string_view answer) {
  if (!console.next_line()) input_ended_before(answer);
}

// Whether the answer to the repeat question is n or N alone; the rest of a longer answer is
// left for next_line() to skip.
inline bool answer_is_no(console& console) {
  begin_answer(console, "answer to the repeat question");
  // The usual answer, one byte, taken in the pass that finds its line end.
  bool first_byte = true;
  const auto take = [&](char c) {
    return c != '\n' && c != '\r' && std::exchange(first_byte, false);
  };
  if (const auto line = console.take_line(take)) {
    return *line == "n" || *line == "N";
  }
  std::size_t length = 0;
  char first = 0;
  for (std::string_view piece; length < 2 && !(piece = console.read_more()).empty();) {
    if (length == 0) first = piece.front();
    length += piece.size();
  }
  return length == 1 && (first == 'n' || first == 'N');
}

// A line scanned piece by piece as its bytes arrive, from its first piece on.
double scan_number(console& console, std::string_view answer, std::string_view first) {
  number_scanner scanner;
  scanner.feed(first);
  for (std::string_view piece; scanner.wants_more() && !(piece = console.read_more()).empty();) {
    scanner.feed(piece);
  }
  const auto number = scanner.finish();
  // A line as long as the terminal keeps may have lost its end: a number that it is not.
  if (const auto limit = console.terminal_line_limit();
      number && limit && scanner.length() >= *limit) {
    throw failure{failure_kind::not_a_number, cut_by_terminal_detail(answer, *limit)};
  }
  if (number) return *number;
  throw failure{failure_kind::not_a_number,
                not_a_number_detail(answer, scanner.typed(), scanner.cut())};
}

// Writes prompt, reads a line and converts it; answer names what is asked for ("height") in a
// failure's report. Throws failure{not_a_number} (quoting the line's first bytes as typed),
// failure{end_of_input} or failure{write_error}.
inline double read_number(console& console, std::string_view prompt, std::string_view answer) {
  console.write(prompt);
  begin_answer(console, answer);
  // The usual answer, a short decimal, taken in the pass that finds its line end.
  short_decimal_reader usual;
  const auto line = console.take_line([&](char c) { return usual.take(c); });
  if (line) {
    if (const auto number = usual.value()) return *number;
  }
  return scan_number(console, answer, line.value_or(std::string_view{}));
}

}  // namespace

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
