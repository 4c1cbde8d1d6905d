// One pass after another.
#include "app/dialogue.h"

#include "app/failure_text.h"
#include "app/line_quote.h"
#include "bmi/bmi.h"
#include "number/number_reader.h"

namespace bmi {

namespace {

constexpr std::string_view height_prompt = "Enter height in cm: ";
constexpr std::string_view weight_prompt = "Enter weight in kg: ";
constexpr std::string_view separator = "------------------------------";
constexpr std::string_view repeat_prompt = "-> do you want to perform another password? (y/n)";
constexpr std::string_view farewell = "program exited";

// The line ends that a pass may write: the separator's, the report's, and the farewell's, which
// only the last pass writes and every pass makes room for, since the pass does not know it is
// the last until its answer is read, and a pipe's answers are at hand without a flush.
constexpr std::size_t most_pass_lines = 1 + report_t::most_lines + 1;
// The most bytes that a pass writes, the farewell included: its room is made once.
constexpr std::size_t most_pass_bytes =
    height_prompt.size() + weight_prompt.size() + separator.size() + report_t::most_bytes +
    repeat_prompt.size() + farewell.size() + most_pass_lines * console::longest_line_end;
static_assert(most_pass_bytes <= console::buffer_size);

// What was asked for, as a failure's report names it (the readers' asked_for).
constexpr std::string_view height_asked_for = "height";
constexpr std::string_view weight_asked_for = "weight";
constexpr std::string_view repeat_asked_for = "answer to the repeat question";
// Every detail fits a failure's whole, or it would lose its end without a word: a rejected
// number's quote with every byte written \xhh, a cut number's limits, and the end of input
// before any answer (the repeat answer is never quoted).
constexpr std::size_t longest_number_asked_for =
    std::max(height_asked_for.size(), weight_asked_for.size());
static_assert(longest_not_a_number_detail(longest_number_asked_for) <= failure::detail_size);
static_assert(longest_cut_line_detail(longest_number_asked_for) <= failure::detail_size);
static_assert(longest_input_ended_detail(std::max(longest_number_asked_for,
                                                  repeat_asked_for.size())) <=
              failure::detail_size);

using line_status = console::line_status;

// begin_answer, read_answer_is_no and read_number are declared inline: in an unnamed namespace
// that says nothing to the linker, but it makes g++ inline them into the loop (CONTRIBUTING.md,
// Performance). What the usual pass never reaches, refuse_answer and read_rest_of_number, is
// kept out of it with gnu::noinline.

// Starts the line of an answer, or fails naming what was asked for where the input ended.
inline void begin_answer(console& console, std::string_view asked_for) {
  if (!console.next_line()) {
    throw failure{failure_kind::end_of_input, input_ended_before_detail(asked_for)};
  }
}

// Whether the answer to the repeat question is the line n or N. The line is read to its end
// before anything more is written: at a terminal that hands on every key, the next prompt would
// otherwise stand inside the answer still being typed.
inline bool read_answer_is_no(console& console) {
  begin_answer(console, repeat_asked_for);
  const std::string_view first_piece = console.read_more();
  // Kept as a byte: the view lasts only until the next read.
  const char first = first_piece.empty() ? '\0' : first_piece.front();
  std::size_t length = first_piece.size();
  while (console.current_line_status() == line_status::going_on)
    length += console.read_more().size();
  return length == 1 && (first == 'n' || first == 'N');
}

// Out of line: the throw stays out of the pass that it ends.
[[noreturn, gnu::noinline]] void refuse_answer(std::string_view asked_for,
                                               const line_quote& quote) {
  throw failure{failure_kind::not_a_number,
                not_a_number_detail(asked_for, quote.bytes(), quote.cut())};
}

// The number of a line that is not ended after its first piece: the line goes on, or may have
// been cut. first_piece has been fed to reader already; the rest of the line is fed to the
// reader and to the quote as far as either wants it. Throws failure{not_a_number} where the line
// may have been cut where it was typed, or holds no number. Out of line: inlined, it slows the
// usual pass (CONTRIBUTING.md, Performance).
[[gnu::noinline]] double read_rest_of_number(console& console, std::string_view asked_for,
                                             number_reader& reader, std::string_view first_piece) {
  line_quote quote{first_piece};
  // No piece is asked for once none is wanted: at a terminal that hands on every key, the next
  // may never come.
  while (console.current_line_status() == line_status::going_on &&
         (reader.wants_more() || quote.wants_more())) {
    const std::string_view piece = console.read_more();
    if (reader.wants_more()) reader.feed(piece);
    if (quote.wants_more()) quote.add(piece);
  }
  if (console.current_line_status() == line_status::possibly_cut) {
    throw failure{failure_kind::not_a_number,
                  cut_line_detail(asked_for, *console.terminal_line_limit())};
  }
  if (const auto number = reader.finish()) return *number;
  refuse_answer(asked_for, quote);
}

// Writes prompt, reads a line and converts it; asked_for names the answer ("height") in a
// failure's report. Throws failure{not_a_number} (quoting the line's first bytes as typed),
// failure{end_of_input}, failure{read_error} or failure{write_error}.
inline double read_number(console& console, std::string_view prompt, std::string_view asked_for) {
  console.write(prompt);
  begin_answer(console, asked_for);
  const std::string_view first_piece = console.read_more();
  // Made right before its first feed, so that g++ sees the reader's first state and inlines the
  // short form into the loop (CONTRIBUTING.md, Performance).
  number_reader reader;
  reader.feed(first_piece);
  if (console.current_line_status() != line_status::ended) {
    return read_rest_of_number(console, asked_for, reader, first_piece);
  }
  // The usual line: whole in one piece.
  if (const auto number = reader.finish()) return *number;
  refuse_answer(asked_for, line_quote{first_piece});
}

}  // namespace

int run_dialogue(console& console) {
  for (;;) {
    console.make_room(most_pass_bytes);
    const double height = read_number(console, height_prompt, height_asked_for);
    const double weight = read_number(console, weight_prompt, weight_asked_for);
    console.write_line(separator);
    const double BMI = compute_BMI(height, weight);  // the index; its category is a BMI_t
    const report_t report = report_lines(BMI, categorize_BMI(BMI));
    if (report.error_line) console.write_line(*report.error_line);
    console.write_line(report.result_line());
    console.write(repeat_prompt);
    if (read_answer_is_no(console)) break;
  }
  console.write_line(farewell);
  console.flush();
  return farewell_exit_status;
}

}  // namespace bmi
