// How much of a typed line a terminal keeps, on this system. The build picks
// terminal_line_limit_linux.cc or _none.cc.
#pragma once

#include <cstddef>
#include <optional>

namespace bmi {

// The most bytes of a line that the terminal open as descriptor terminal keeps, dropping the
// rest without a word, in the mode it is in now; none where it cuts nothing, or no such limit
// is known.
std::optional<std::size_t> terminal_line_limit(int terminal);

}  // namespace bmi
