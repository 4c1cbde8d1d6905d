// The words of failure reports, after "bmi: <failure name>: ".
#pragma once

#include <string_view>

#include "bmi/bmi.h"

namespace bmi {

using failure_detail = fixed_text<failure_detail_size>;

// "the input ended before the <answer>".
failure_detail input_ended_before_detail(std::string_view answer);

// "<answer> "<typed>" is not a number", the typed bytes quoted with every byte outside printable
// ASCII escaped, so that nothing typed reaches a terminal raw, and "..." after them when cut.
failure_detail not_a_number_detail(std::string_view answer, std::string_view typed, bool cut);

// "<answer> of <limit> bytes or more is cut: a terminal keeps at most <limit> bytes of a line;
// pipe long answers in".
failure_detail cut_by_terminal_detail(std::string_view answer, std::size_t limit);

// "<what>: <reason>", such as "cannot read standard input: Is a directory".
failure_detail system_failure_detail(std::string_view what, std::string_view reason);

}  // namespace bmi
