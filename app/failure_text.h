// The words of failure reports, after "bmi: <failure name>: ".
#pragma once

#include <string_view>

#include "failure/failure.h"
#include "text/fixed_text.h"

namespace bmi {

using failure_detail = fixed_text<failure::detail_size>;

// "the input ended before the <asked_for>".
failure_detail input_ended_before_detail(std::string_view asked_for);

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

}  // namespace bmi
