// Linux's terminals in their usual (canonical) mode keep at most 4095 bytes of a line, and
// its line end, dropping the bytes beyond without a word (N_TTY_BUF_SIZE, 4096).
#include "platform/terminal_line_limit.h"

namespace bmi {

std::optional<std::size_t> terminal_line_limit() { return 4095; }

}  // namespace bmi
