// Linux's terminals in their usual (canonical) mode keep at most 4095 bytes of a line, and
// its line end, dropping the bytes beyond without a word (N_TTY_BUF_SIZE, 4096). In
// non-canonical mode (stty -icanon) they hand every byte on as it comes, and cut nothing.
#include "platform/terminal_line_limit.h"

#include <termios.h>

namespace bmi {

std::optional<std::size_t> terminal_line_limit(int terminal) {
  termios mode{};
  if (::tcgetattr(terminal, &mode) != 0 || (mode.c_lflag & ICANON) == 0) return std::nullopt;
  return 4095;
}

}  // namespace bmi
