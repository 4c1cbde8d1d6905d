// POSIX systems other than Linux: the limit as fpathconf gives it. Built and tested on Linux
// through terminal_line_limit.cc; no macOS or BSD machine has run it.
#include "platform/terminal_line_limit.h"

namespace bmi {

std::optional<std::size_t> terminal_line_limit(int terminal) {
  return max_canon_line_limit(terminal);
}

}  // namespace bmi
