// The words of failure reports, after "bmi: <failure name>: ".
#pragma once

#include <algorithm>  // std::max
#include <cstddef>
#include <limits>
#include <string_view>

#include "app/line_quote.h"
#include "failure/failure.h"
#include "text/fixed_text.h"

namespace bmi {

using failure_detail = fixed_text<failure::detail_size>;

// "the input ended before the <asked_for>".
failure_detail input_ended_before_detail(std::string_view asked_for);
inline constexpr std::string_view input_ended_words = "the input ended before the ";
constexpr std::size_t longest_input_ended_detail(std::size_t asked_for_size) {
  return input_ended_words.size() + asked_for_size;
}

// The words around the quote of a not_a_number detail, and the most bytes that a byte of the
// quote is written as: \xhh.
inline constexpr std::string_view quote_opens = " \"";
inline constexpr std::string_view quote_closes = "\" is not a number";
inline constexpr std::string_view cut_quote_closes = "\"... is not a number";
inline constexpr std::size_t most_bytes_a_quoted_byte = 4;
// The longest not_a_number detail of a quote of line_quote::most_bytes, for an answer whose name
// has asked_for_size bytes: every byte of the quote written \xhh.
constexpr std::size_t longest_not_a_number_detail(std::size_t asked_for_size) {
  return asked_for_size + quote_opens.size() + line_quote::most_bytes * most_bytes_a_quoted_byte +
         std::max(quote_closes.size(), cut_quote_closes.size());
}

// "<asked_for> "<typed>" is not a number", the typed bytes quoted as the user reads them: each
// character that is well-formed UTF-8 and printable (see is_printable), and the ASCII space, as
// it is; " and \ as \" and \\; every other byte as \xhh (controls, format characters such as
// the bidirectional ones, invisible spaces, stray bytes). So nothing typed can move the cursor,
// reorder the line or hide. Where cut, the line went on: "..." follows the closing quote, and
// a character begun in the last bytes of typed and not complete there is left out whole.
failure_detail not_a_number_detail(std::string_view asked_for, std::string_view typed, bool cut);

// "<asked_for> of <limit> bytes or more is cut: a terminal keeps at most <limit> bytes of a line;
// pipe long answers in".
failure_detail cut_line_detail(std::string_view asked_for, std::size_t limit);
// Its words, around the limit written twice, and the most digits of a limit.
inline constexpr std::string_view cut_line_of = " of ";
inline constexpr std::string_view cut_line_is_cut =
    " bytes or more is cut: a terminal keeps at most ";
inline constexpr std::string_view cut_line_pipe = " bytes of a line; pipe long answers in";
inline constexpr std::size_t most_limit_digits = std::numeric_limits<std::size_t>::digits10 + 1;
constexpr std::size_t longest_cut_line_detail(std::size_t asked_for_size) {
  return asked_for_size + cut_line_of.size() + most_limit_digits + cut_line_is_cut.size() +
         most_limit_digits + cut_line_pipe.size();
}

}  // namespace bmi
